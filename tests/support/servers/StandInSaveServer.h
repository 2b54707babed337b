#pragma once

// A stand-in for the save server and the static content server in one: accounts that log in, saves with their
// data, thumbnails, tags, votes, favourites, comments and reports, and user profiles, kept in memory and changed by
// the calls the game makes. Tests fill it, point both server settings at Address(), and read the state back.

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/servers/StandInServer.h"

namespace standin {

class StandInSaveServer
{
public:
    struct Account
    {
        int id = 0;
        std::string name;
        std::string password;
        std::string elevation = "None"; // "Admin", "Mod" or "None", as the login reply gives it
        std::string sessionId;
        std::string sessionKey;
        int age = 0;
        std::string biography;
        std::string location;
        std::string website;
        int forumTopics = 0;
        int forumReplies = 0;
        int forumReputation = 0;
    };

    struct StoredComment
    {
        int userId = 0;
        std::string username;
        std::string text;
    };

    struct StoredSave
    {
        int id = 0;
        int date = 0;
        int version = 0;
        std::string owner;
        std::string name;
        std::string description;
        bool published = true;
        std::vector<std::string> tags; // in the order they were added
        std::set<int> upVoters;
        std::set<int> downVoters;
        std::set<int> favouredBy;
        std::vector<StoredComment> comments; // newest last
        std::vector<std::string> reports;
        int views = 0;
        std::string data;                // the save in its container format
        std::vector<uint32_t> thumbnail; // 0x00RRGGBB, thumbnailWidth x thumbnailHeight
        std::string packedThumbnail;     // when not empty, served as it stands in place of the thumbnail above
        int thumbnailWidth = 0;
        int thumbnailHeight = 0;
    };

    StandInSaveServer();

    // Host and port, for the save server and the static server settings alike.
    std::string Address() const { return http.Address(); }
    // The core server: its received requests, and room for routes that replace these.
    Server& Http() { return http; }
    const Server& Http() const { return http; }

    // The account with the given name and password; its SessionID and SessionKey are made now. Gives the user id.
    int AddAccount(const std::string& name, const std::string& password, const std::string& elevation = "None");
    // Changes what the account's login hands out as its SessionKey.
    void SetSessionKey(int userId, const std::string& key);
    // A notice that every successful login reply carries.
    void AddLoginNotice(const std::string& text, const std::string& link);
    // Gives the save its id (and its date and version, when 0) and stores it.
    int AddSave(StoredSave save);

    std::optional<Account> FindAccount(int userId) const;
    // The colour of every pixel of the account's avatar.
    // A packed image of the sides given, all black: a few hundred bytes even for 8000 x 8000, made without holding
    // the planes in memory.
    static std::string PackedBlankPicture(int width, int height);
    static uint32_t AvatarColour(int userId) { return 0x405060u + static_cast<uint32_t>(userId); }
    std::optional<StoredSave> FindSave(int saveId) const;

private:
    Reply Login(const Request& request);
    Reply Browse(const Request& request);
    Reply Tags(const Request& request);
    Reply View(const Request& request);
    Reply Publish(const Request& request);
    Reply Delete(const Request& request);
    Reply Report(const Request& request);
    Reply Favourite(const Request& request);
    Reply Comments(const Request& request);
    Reply PostComment(const Request& request);
    Reply Vote(const Request& request);
    Reply EditTag(const Request& request);
    Reply Upload(const Request& request);
    Reply Profile(const Request& request);
    Reply SaveProfile(const Request& request);
    Reply StaticContent(const Request& request);
    Reply Avatar(const std::string& file);

    // The account the authentication headers name, when they carry its SessionID; the caller holds the lock.
    Account* Authenticated(const Request& request);
    // The same, when the query's "Key" is also its SessionKey.
    Account* AuthenticatedWithKey(const Request& request);
    StoredSave* FindSaveLocked(const Request& request);
    int NextDate();

    mutable std::mutex mutex; // guards everything below
    std::vector<Account> accounts;
    std::vector<StoredSave> saves;
    std::vector<std::pair<std::string, std::string>> loginNotices;
    int nextSaveId = 1000;
    int clock = 1700000000;

    Server http; // last, so that its threads end before the state they use
};

} // namespace standin
