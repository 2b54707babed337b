#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <json/json.h>

#include "base/Settings.h"
#include "base/Singleton.h"
#include "client/OnlineSave.h"
#include "client/UpdateOffer.h"
#include "client/User.h"
#include "client/UserInfo.h"

class Client;
class GameSave;
class SaveFile;
class WebRequest;
class APIRequest;
struct HttpRequestContext;

// A notice from a server: its text first, then its link.
using ServerNotice = std::pair<std::string, std::string>;

// An object that follows the client. Notifications run on the thread of the operation that causes them, over the
// listeners in the order they were attached; a listener detaches itself before it goes, and attaches or detaches
// nobody from inside a notification.
class ClientListener
{
public:
    virtual ~ClientListener() = default;
    virtual void NotifyUpdateAvailable(Client*) {}
    virtual void NotifyLoginChanged(Client*) {}
    virtual void NotifyMotdChanged(Client*) {}
    virtual void NotifyNewNotification(Client*, ServerNotice) {}
};

// Everything that outlives a screen: the preferences document ("kelvane.pref" in the working directory), the
// logged-in user, the listeners, the stamps, the start-up requests with their notices, message of the day and update
// offer, and the save-server calls. The game reaches the one instance through Instance(); tests build their own.
//
// One lock (stateLock) guards the user, the preferences document, the last-error texts, the listener list and the
// notices. It is never held across a request or a listener call.
class Client : public Singleton<Client>
{
public:
    // Reads "kelvane.pref" from the working directory.
    explicit Client(Settings settings = GetSettings());
    ~Client() override;

    bool IsNewInstall() const { return freshInstall; }
    // Stops the request broker, the thumbnail slots and the HTTP layer, then writes the preferences.
    void Teardown();
    // Restarts the HTTP layer with the proxy ("host[:port]"), or with none when the text is empty.
    void ChangeProxy(const std::string& proxy);
    void ResetThumbnailSlots();

    // Preferences. A dotted path names a member: "Renderer.ColourMode" is "ColourMode" of the object "Renderer".
    // Reading never changes the document; a missing or mistyped value gives the default, a present null the zero
    // value of the type. Lists: anything but an array of convertible values gives an empty list.
    std::string ReadPrefString(const std::string& path, const std::string& fallback) const;
    double ReadPrefNumber(const std::string& path, double fallback) const;
    int ReadPrefInt(const std::string& path, int fallback) const;
    unsigned int ReadPrefUInt(const std::string& path, unsigned int fallback) const;
    bool ReadPrefBool(const std::string& path, bool fallback) const;
    std::vector<double> ReadPrefNumberList(const std::string& path) const;
    std::vector<int> ReadPrefIntList(const std::string& path) const;
    std::vector<unsigned int> ReadPrefUIntList(const std::string& path) const;
    std::vector<std::string> ReadPrefStringList(const std::string& path) const;
    std::vector<bool> ReadPrefBoolList(const std::string& path) const;

    // Sets the value at the path, creating the objects on the way. A path through a member that is neither an object
    // nor null is left alone. An empty list is stored as null.
    void StorePref(const std::string& path, const Json::Value& value);
    void StorePrefList(const std::string& path, const std::vector<Json::Value>& values);
    // Writes the user into the document and the document, tab-indented, to "kelvane.pref" (0600). A file that cannot
    // be replaced stays as it was.
    void SavePreferences();

    static Json::Value LookupPref(Json::Value root, const std::string& path, const Json::Value& fallback);
    static Json::Value MergePrefPath(Json::Value node, const std::string& path, const Json::Value& value);

    // The logged-in user; UserID 0 means nobody.
    void SetLoggedInUser(const User& user);
    User GetLoggedInUser() const;

    void AttachListener(ClientListener* listener);
    void DetachListener(ClientListener* listener);
    void BroadcastUpdateAvailable();
    void BroadcastLoginChanged();
    void BroadcastMotdChanged();
    void BroadcastNotification(const ServerNotice& notice);

    // The reason of the calling thread's last failed save-server call; empty after a success. Each thread has its
    // own, so a worker reads what its own call left, whatever other threads do meanwhile.
    std::string LastErrorText() const;
    void SetLastError(std::string text);

    // Start-up: finishes a pending update, starts the HTTP layer, loads the stamp index and sends the two start-up
    // requests, which Poll then advances (the frame loop calls it about once a second).
    void Startup(const std::string& proxy);
    void Poll();
    bool ProcessStartupReply(HttpRequestContext* request, bool fromSaveServer);
    void SetMotd(const std::string& text);
    std::string GetMotd() const;
    void AddNotice(const ServerNotice& notice);
    std::vector<ServerNotice> GetNotices() const;
    UpdateOffer GetUpdateOffer() const;

    // Stamps: encoded saves in "stamps/<id>.stm", their order, newest first, in "stamps/stamps.def".
    // StoreStamp gives the new id, or "" when the stamp could not be written.
    std::string StoreStamp(const GameSave* save);
    std::unique_ptr<SaveFile> LoadStamp(const std::string& id);
    void PromoteStamp(const std::string& id);
    void RemoveStamp(const std::string& id);
    void RebuildStampIndex();
    int StampCount() const;
    std::vector<std::string> ListStamps(int start, int count) const;
    void WriteStampIndex();

    // File operations; they use no client state and run on any thread.
    static std::vector<unsigned char> ReadWholeFile(const std::string& path);
    // 0 when the file was replaced whole, 1 when not (the old file then stays as it was).
    static int WriteWholeFile(const std::vector<char>& bytes, const std::string& path);
    static int WriteWholeFile(const std::vector<unsigned char>& bytes, const std::string& path);
    static bool PathExists(const std::string& path);
    static int CreateFolder(const std::string& path);
    static std::vector<std::string> ListDirectory(std::string directory, const std::string& search,
                                                  const std::vector<std::string>& extensions);
    static std::vector<std::string> ListDirectory(const std::string& directory, const std::string& search,
                                                  const std::string& extension);

    // Registers the save-file type, the save-link scheme, the menu entries and the icon with the desktop.
    bool InstallDesktopIntegration();

    const Settings& GetServerSettings() const { return settings; }

    // ---- Save-server calls: login, queries, actions (defined in their own files) ----

    // Judges a save-server reply: 0 for success, 1 for failure with the reason left as the last error. The body is
    // NUL-terminated text or null; json says whether a JSON reply is expected rather than a plain "OK".
    int EvaluateServerReply(const char* body, int status, bool json);
    // Logs in: 0 with the user's id, SessionID and SessionKey filled, 1 with the reason as the last error. The
    // logged-in user is left as it is; the caller decides whether to take the result.
    int Authenticate(const std::string& username, const std::string& password, User& user);

    // Queries. The list calls keep what they read before a reply turned out unreadable; total receives the server's
    // count of all matches.
    std::vector<OnlineSave> BrowseSaves(int start, int count, const std::string& query, const std::string& sort,
                                        const std::string& category, int& total);
    std::vector<std::pair<std::string, int>> ListTags(int start, int count, const std::string& query, int& total);
    // A date of 0 asks for the newest version of the save.
    std::unique_ptr<OnlineSave> FetchSaveInfo(int saveId, int saveDate);
    std::unique_ptr<char[]> DownloadSaveData(int saveId, int saveDate, int& length);
    std::vector<char> DownloadSaveData(int saveId, int saveDate);
    // Requests for the broker, built and not yet submitted.
    std::unique_ptr<WebRequest> FetchSaveDataAsync(int saveId, int saveDate);
    std::unique_ptr<APIRequest> GetUserInfoAsync(const std::string& username);
    std::unique_ptr<APIRequest> GetSaveAsync(int saveId, int saveDate);
    std::unique_ptr<APIRequest> GetCommentsAsync(int saveId, int start, int count);

    // Actions of the logged-in user: 0 for success, 1 for failure with the reason as the last error.
    int SetSavePublic(int saveId);
    int SetSavePrivate(int saveId);
    int RemoveSave(int saveId);
    int SendSaveReport(int saveId, const std::string& reason);
    int SetSaveFavourite(int saveId, bool favourite);
    int PostComment(int saveId, const std::string& comment);
    // 1 votes up, anything else down.
    int CastVote(int saveId, int direction);
    // The save's tags after the change, in the server's order; none on failure.
    std::optional<std::vector<std::string>> TagSave(int saveId, const std::string& tag);
    std::optional<std::vector<std::string>> UntagSave(int saveId, const std::string& tag);
    // Uploads the record's content under its name, description and published flag; on success its ID is the new
    // save's id.
    int SubmitSave(OnlineSave& save);
    // Saves the biography and location; the request's listener receives a result when the server accepted them.
    std::unique_ptr<APIRequest> SaveUserInfoAsync(UserInfo info);

    // ---- end of the save-server calls ----

private:
    struct ThumbnailSlot
    {
        HttpRequestContext* request = nullptr;
        int first = 0;
        int second = 0;
    };
    static constexpr int ThumbnailSlotCount = 5;

    void ReadPreferencesFile();
    void LoadStampIndex();
    std::string MakeStampId();
    void ReadStartupReply(const Json::Value& reply, bool fromSaveServer, const User& judged);
    void ReadUpdateOffers(const Json::Value& updates);
    std::vector<ClientListener*> ListenersSnapshot() const;

    const Settings settings;

    HttpRequestContext* saveServerStartup = nullptr;
    HttpRequestContext* updateServerStartup = nullptr;
    // The user whose session the save server's start-up request carried: only that session may be ended by its reply.
    User startupSession;
    bool hasUpdateOffer = false;
    UpdateOffer currentOffer;
    bool freshInstall = false;
    std::vector<std::string> stampList;
    long long stampSecond = 0;
    int stampSerial = 0;
    std::array<ThumbnailSlot, ThumbnailSlotCount> thumbnailSlots;

    mutable std::mutex stateLock; // guards every field below
    std::vector<ClientListener*> listenerList;
    std::string motdText;
    // Kept in arrival order; the login, on whichever thread it runs, adds to them too.
    std::vector<ServerNotice> noticeList;
    User loggedInUser;
    Json::Value prefDocument;
    std::map<std::thread::id, std::string> errorTexts;
    // The bytes of a preferences file that could not be read as a document; they are kept as "kelvane.pref.bad"
    // before the file is first replaced, and dropped once that is done.
    std::string unreadableFile;
    bool keepUnreadableFile = false;
    // A file too large to read is set aside by renaming it, not by copying its bytes.
    bool moveUnreadableFile = false;
    // The file is there but could not be read at all (no permission, no regular file): it is never replaced, since
    // nothing of it could be kept.
    bool preferencesLocked = false;
};
