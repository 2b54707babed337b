/*
 * Answers the save service's requests from accounts and saves held in memory. The constructor
 * binds paths to handlers, and what no route takes goes to StaticContent, which serves save data,
 * thumbnails and avatars. Tests fill the store through the Add calls and read copies back through
 * the Find calls, while requests change the same store. One mutex guards it all: the handlers and
 * the public calls that touch the store take it, and the small lookup helpers expect it to be held
 * already.
 */
#include "support/servers/StandInSaveServer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include <bzlib.h>
#include <json/json.h>

#include "client/MD5.h"
#include "graphics/PackedImage.h"

namespace standin {

namespace {
constexpr int ThumbnailSide = 8;
constexpr char SortByDate[] = "sort:date";
constexpr char AvatarFolder[] = "/avatars/";
constexpr int AvatarSide = 4;

// The buffer holds the 32 hex digits of an MD5 digest and the terminating zero that ends the
// returned string.
std::string Digest(const std::string& text)
{
    char digest[33];
    MD5HexDigest(digest, text.c_str(), text.size());
    return digest;
}

// An empty indentation makes the writer put the whole value on one line.
std::string Write(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

Reply Json(const Json::Value& value)
{
    return Reply::Text(Write(value));
}

Reply Accepted()
{
    Json::Value reply;
    reply["Status"] = 1;
    return Json(reply);
}

// A refusal travels as a normal JSON reply with Status 0 and the reason in Error, so clients must
// look at Status to tell it from Accepted.
Reply Refused(const std::string& error)
{
    Json::Value reply;
    reply["Status"] = 0;
    reply["Error"] = error;
    return Json(reply);
}

// A missing or empty value gives the fallback, but text that does not start with a number gives 0,
// since that is what atoi returns for it.
int QueryInt(const Request& request, const std::string& key, int fallback)
{
    const auto found = request.query.find(key);
    if (found == request.query.end() || found->second.empty())
        return fallback;
    return std::atoi(found->second.c_str());
}

std::string QueryText(const Request& request, const std::string& key)
{
    const auto found = request.query.find(key);
    return found == request.query.end() ? std::string() : found->second;
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Cuts one page out of a list, clamping both ends so that a start or count from the query cannot
// reach outside it. With 50 entries, start 40 and count 20 give entries 40 to 49, start 60 gives
// an empty page, and a negative start counts as 0.
template <typename List> List Page(const List& list, int start, int count)
{
    const auto from = std::min<std::size_t>(list.size(), static_cast<std::size_t>(std::max(start, 0)));
    const auto to = std::min<std::size_t>(list.size(), from + static_cast<std::size_t>(std::max(count, 0)));
    return List(list.begin() + static_cast<long>(from), list.begin() + static_cast<long>(to));
}

// The sizes are cast before subtracting, because they are unsigned and a save with more down votes
// than up votes must score below zero.
int Score(const StandInSaveServer::StoredSave& save)
{
    return static_cast<int>(save.upVoters.size()) - static_cast<int>(save.downVoters.size());
}

// A word matches anywhere inside the name but must equal a tag in full; both comparisons are
// case-sensitive. For example, "bomb" finds a save named "big bombs" but not one whose tag is
// "bombs".
bool Matches(const StandInSaveServer::StoredSave& save, const std::string& word)
{
    return save.name.find(word) != std::string::npos ||
           std::find(save.tags.begin(), save.tags.end(), word) != save.tags.end();
}

// A plain picture that tells saves apart.
std::vector<uint32_t> MakeThumbnail(int saveId)
{
    // All 64 pixels share one colour that grows with the id, so save 1 gets 0x102031 and save 2
    // gets 0x102032.
    return std::vector<uint32_t>(ThumbnailSide * ThumbnailSide, 0x102030u + static_cast<uint32_t>(saveId));
}
} // namespace

StandInSaveServer::StandInSaveServer()
{
    // Wraps a member function as a route handler. The handler keeps this, so the server object has
    // to stay at the same address for as long as requests are answered.
    const auto route = [this](const char* method, const char* path, Reply (StandInSaveServer::*call)(const Request&)) {
        http.Route(method, path, [this, call](const Request& request) { return (this->*call)(request); });
    };
    route("POST", "/Login.json", &StandInSaveServer::Login);
    route("GET", "/Browse.json", &StandInSaveServer::Browse);
    route("GET", "/Browse/Tags.json", &StandInSaveServer::Tags);
    route("GET", "/Browse/View.json", &StandInSaveServer::View);
    route("POST", "/Browse/View.json", &StandInSaveServer::Publish);
    route("GET", "/Browse/Delete.json", &StandInSaveServer::Delete);
    route("POST", "/Browse/Report.json", &StandInSaveServer::Report);
    route("GET", "/Browse/Favourite.json", &StandInSaveServer::Favourite);
    route("GET", "/Browse/Comments.json", &StandInSaveServer::Comments);
    route("POST", "/Browse/Comments.json", &StandInSaveServer::PostComment);
    route("POST", "/Vote.api", &StandInSaveServer::Vote);
    route("GET", "/Browse/EditTag.json", &StandInSaveServer::EditTag);
    route("POST", "/Save.api", &StandInSaveServer::Upload);
    route("GET", "/User.json", &StandInSaveServer::Profile);
    route("POST", "/Profile.json", &StandInSaveServer::SaveProfile);
    http.Fallback([this](const Request& request) { return StaticContent(request); });
}

// Ids count up from 1 with the size of the list, and the session values follow from the id: the
// first account gets id 1, "sid-1" and "key-1". Accounts must stay in the list, or a later one
// would repeat an id.
int StandInSaveServer::AddAccount(const std::string& name, const std::string& password, const std::string& elevation)
{
    const std::lock_guard lock(mutex);
    Account account;
    account.id = static_cast<int>(accounts.size()) + 1;
    account.name = name;
    account.password = password;
    account.elevation = elevation;
    account.sessionId = "sid-" + std::to_string(account.id);
    account.sessionKey = "key-" + std::to_string(account.id);
    accounts.push_back(account);
    return account.id;
}

// Replaces the key that AuthenticatedWithKey compares. Requests still carrying the old key are
// then refused there, while those that need just the session headers go on working. An unknown id
// changes nothing.
void StandInSaveServer::SetSessionKey(int userId, const std::string& key)
{
    const std::lock_guard lock(mutex);
    for (Account& account : accounts)
        if (account.id == userId)
            account.sessionKey = key;
}

void StandInSaveServer::AddLoginNotice(const std::string& text, const std::string& link)
{
    const std::lock_guard lock(mutex);
    loginNotices.emplace_back(text, link);
}

// Stores a save, giving it a fresh id whatever id the caller set. Date, version and thumbnail are
// filled in just where the caller left them at zero or empty, so a test can fix any of them.
int StandInSaveServer::AddSave(StoredSave save)
{
    const std::lock_guard lock(mutex);
    save.id = nextSaveId++;
    if (save.date == 0)
        save.date = NextDate();
    // Has to follow the date, because the version defaults to it.
    if (save.version == 0)
        save.version = save.date;
    if (save.thumbnail.empty()) {
        save.thumbnail = MakeThumbnail(save.id);
        save.thumbnailWidth = ThumbnailSide;
        save.thumbnailHeight = ThumbnailSide;
    }
    saves.push_back(save);
    return save.id;
}

// Returns a copy, so the caller can go on using it after the lock is released and while requests
// change the stored account.
std::optional<StandInSaveServer::Account> StandInSaveServer::FindAccount(int userId) const
{
    const std::lock_guard lock(mutex);
    for (const Account& account : accounts)
        if (account.id == userId)
            return account;
    return std::nullopt;
}

std::optional<StandInSaveServer::StoredSave> StandInSaveServer::FindSave(int saveId) const
{
    const std::lock_guard lock(mutex);
    for (const StoredSave& save : saves)
        if (save.id == saveId)
            return save;
    return std::nullopt;
}

// A counter stands for time: each call gives a later date than the one before, which keeps sorting
// by date repeatable. The caller holds the lock.
int StandInSaveServer::NextDate()
{
    return ++clock;
}

// Finds the account whose id and session both match the request headers, or null. The caller must
// hold the lock and keep holding it while using the pointer, since adding an account can move the
// list's storage.
StandInSaveServer::Account* StandInSaveServer::Authenticated(const Request& request)
{
    const std::string id = request.Header("X-Auth-User-Id");
    const std::string session = request.Header("X-Auth-Session-Key");
    for (Account& account : accounts)
        if (!id.empty() && std::to_string(account.id) == id && account.sessionId == session)
            return &account;
    return nullptr;
}

// The stricter check for requests that must also carry the session key in the query. It builds on
// Authenticated, so the headers have to be right as well.
StandInSaveServer::Account* StandInSaveServer::AuthenticatedWithKey(const Request& request)
{
    Account* account = Authenticated(request);
    const auto key = request.query.find("Key");
    if (account == nullptr || key == request.query.end() || key->second != account->sessionKey)
        return nullptr;
    return account;
}

// Looks the save up by the query's ID; a missing one becomes 0, and ids come from nextSaveId. The
// pointer goes into the saves vector, so it holds until the lock is released or a save is added or
// erased.
StandInSaveServer::StoredSave* StandInSaveServer::FindSaveLocked(const Request& request)
{
    const int id = QueryInt(request, "ID", 0);
    for (StoredSave& save : saves)
        if (save.id == id)
            return &save;
    return nullptr;
}

Reply StandInSaveServer::Login(const Request& request)
{
    const std::lock_guard lock(mutex);
    const auto fields = request.FormFields();
    const auto name = fields.find("Username");
    const auto hash = fields.find("Hash");
    for (const Account& account : accounts) {
        // A form without a name or hash skips all accounts and ends in the same refusal as a wrong
        // password.
        if (name == fields.end() || hash == fields.end() || account.name != name->second)
            continue;
        // The client sends MD5(name + "-" + MD5(password)), both in hex, so the same digest is
        // rebuilt here from the stored password. The first account with the name decides: a wrong
        // hash ends the search.
        if (Digest(account.name + "-" + Digest(account.password)) != hash->second)
            break;
        Json::Value reply;
        reply["Status"] = 1;
        reply["UserID"] = account.id;
        reply["SessionID"] = account.sessionId;
        reply["SessionKey"] = account.sessionKey;
        reply["Elevation"] = account.elevation;
        reply["Notifications"] = Json::Value(Json::arrayValue);
        for (const auto& [text, link] : loginNotices) {
            Json::Value notice;
            notice["Text"] = text;
            notice["Link"] = link;
            reply["Notifications"].append(notice);
        }
        return Json(reply);
    }
    return Refused("Username or Password incorrect");
}

// Lists saves in three steps: filter by category and words, sort, then cut out the requested page.
// Being signed in is optional and matters for the favourites and for a user's own unpublished
// saves.
Reply StandInSaveServer::Browse(const Request& request)
{
    const std::lock_guard lock(mutex);
    const Account* user = Authenticated(request);
    const std::string category = QueryText(request, "Category");
    bool byDate = false;
    std::vector<std::string> words;
    for (const std::string& word : Words(QueryText(request, "Search_Query"))) {
        // The sort order arrives as a word within the search text, so it is taken out before the
        // rest are matched against names and tags.
        if (word == SortByDate)
            byDate = true;
        else
            words.push_back(word);
    }

    // Pointers avoid copying the save data; they stay valid because the lock is held and this
    // method does not change the list.
    std::vector<const StoredSave*> found;
    for (const StoredSave& save : saves) {
        bool listed = save.published;
        // The category replaces the published test rather than adding to it: favourites can
        // include unpublished saves, and nobody signed in means none are listed.
        if (category == "Favourites")
            listed = user != nullptr && save.favouredBy.count(user->id) != 0;
        else if (category.rfind("by:", 0) == 0)
            listed =
                save.owner == category.substr(3) && (save.published || (user != nullptr && user->name == save.owner));
        for (const std::string& word : words)
            listed = listed && Matches(save, word);
        if (listed)
            found.push_back(&save);
    }
    // Newest or highest first. The stable sort leaves equal saves in the order they were added, so
    // pages do not shift between requests.
    std::stable_sort(found.begin(), found.end(), [byDate](const StoredSave* a, const StoredSave* b) {
        return byDate ? a->date > b->date : Score(*a) > Score(*b);
    });

    Json::Value reply;
    // Counts all matches before paging, so a client can work out how many pages there are.
    reply["Count"] = static_cast<int>(found.size());
    reply["Saves"] = Json::Value(Json::arrayValue);
    for (const StoredSave* save : Page(found, QueryInt(request, "Start", 0), QueryInt(request, "Count", 20))) {
        Json::Value item;
        item["ID"] = save->id;
        item["Date"] = save->date;
        item["ScoreUp"] = static_cast<int>(save->upVoters.size());
        item["ScoreDown"] = static_cast<int>(save->downVoters.size());
        item["Username"] = save->owner;
        item["Name"] = save->name;
        item["Version"] = save->version;
        item["Published"] = save->published;
        reply["Saves"].append(item);
    }
    return Json(reply);
}

Reply StandInSaveServer::Tags(const Request& request)
{
    const std::lock_guard lock(mutex);
    const std::string query = QueryText(request, "Search_Query");
    // The map hands the tags over in alphabetical order, and the stable sort by use count then
    // keeps that order among tags used equally often.
    std::map<std::string, int> uses;
    for (const StoredSave& save : saves)
        if (save.published)
            for (const std::string& tag : save.tags)
                if (tag.find(query) != std::string::npos)
                    uses[tag]++;
    std::vector<std::pair<std::string, int>> ranked(uses.begin(), uses.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    Json::Value reply;
    reply["TagTotal"] = static_cast<int>(ranked.size());
    reply["Tags"] = Json::Value(Json::arrayValue);
    for (const auto& [tag, count] : Page(ranked, QueryInt(request, "Start", 0), QueryInt(request, "Count", 20))) {
        Json::Value item;
        item["Tag"] = tag;
        item["Count"] = count;
        reply["Tags"].append(item);
    }
    return Json(reply);
}

// Gives a save's details. An unknown id, a date other than the current version and an unpublished
// save viewed by someone other than its owner all get the same 404. A date of 0, or none, asks for
// the current version.
Reply StandInSaveServer::View(const Request& request)
{
    const std::lock_guard lock(mutex);
    const Account* user = Authenticated(request);
    StoredSave* save = FindSaveLocked(request);
    const int date = QueryInt(request, "Date", 0);
    if (save == nullptr || (date != 0 && date != save->version) ||
        (!save->published && (user == nullptr || user->name != save->owner)))
        return Reply::Text("Not Found", 404);
    // Counted before the reply is built, so Views already includes this request.
    save->views++;

    Json::Value reply;
    reply["ID"] = save->id;
    reply["Date"] = save->date;
    reply["Version"] = save->version;
    reply["ScoreUp"] = static_cast<int>(save->upVoters.size());
    reply["ScoreDown"] = static_cast<int>(save->downVoters.size());
    // Gives 1, -1 or 0 for the user's own vote. Vote keeps a user on one side at most, so the
    // order of the two tests matters just for saves a test filled by hand.
    reply["ScoreMine"] = user != nullptr && save->upVoters.count(user->id)     ? 1
                         : user != nullptr && save->downVoters.count(user->id) ? -1
                                                                               : 0;
    reply["Username"] = save->owner;
    reply["Name"] = save->name;
    reply["Description"] = save->description;
    reply["Published"] = save->published;
    reply["Favourite"] = user != nullptr && save->favouredBy.count(user->id) != 0;
    reply["Comments"] = static_cast<int>(save->comments.size());
    reply["Views"] = save->views;
    reply["Tags"] = Json::Value(Json::arrayValue);
    for (const std::string& tag : save->tags)
        reply["Tags"].append(tag);
    return Json(reply);
}

// Shares its path with View and is told apart by the POST method. The save must belong to the
// user, and the form must hold an ActionPublish field, whose value does not matter.
Reply StandInSaveServer::Publish(const Request& request)
{
    const std::lock_guard lock(mutex);
    const Account* user = AuthenticatedWithKey(request);
    if (user == nullptr)
        return Refused("Not authenticated");
    StoredSave* save = FindSaveLocked(request);
    if (save == nullptr || save->owner != user->name)
        return Refused("You cannot publish this save");
    if (request.FormFields().count("ActionPublish") == 0)
        return Refused("Unknown action");
    save->published = true;
    return Accepted();
}

// Handles both withdrawing and erasing a save, as the Mode parameter says. The owner may do
// either, and so may an account whose elevation is "Admin" or "Mod".
Reply StandInSaveServer::Delete(const Request& request)
{
    const std::lock_guard lock(mutex);
    const Account* user = AuthenticatedWithKey(request);
    if (user == nullptr)
        return Refused("Not authenticated");
    StoredSave* save = FindSaveLocked(request);
    const bool moderator = user->elevation == "Admin" || user->elevation == "Mod";
    if (save == nullptr || (save->owner != user->name && !moderator))
        return Refused("You cannot change this save");
    const std::string mode = QueryText(request, "Mode");
    if (mode == "Unpublish") {
        save->published = false;
        return Accepted();
    }
    if (mode == "Delete") {
        // Subtracting the start of the storage turns the pointer into the index that erase needs.
        // The save pointer must not be used after this.
        saves.erase(saves.begin() + (save - saves.data()));
        return Accepted();
    }
    return Refused("Unknown mode");
}

Reply StandInSaveServer::Report(const Request& request)
{
    const std::lock_guard lock(mutex);
    if (AuthenticatedWithKey(request) == nullptr)
        return Refused("Not authenticated");
    StoredSave* save = FindSaveLocked(request);
    if (save == nullptr)
        return Refused("No such save");
    const auto fields = request.FormFields();
    const auto reason = fields.find("Reason");
    if (reason == fields.end() || reason->second.empty())
        return Refused("A report needs a reason");
    save->reports.push_back(reason->second);
    return Accepted();
}

Reply StandInSaveServer::Favourite(const Request& request)
{
    const std::lock_guard lock(mutex);
    const Account* user = AuthenticatedWithKey(request);
    if (user == nullptr)
        return Refused("Not authenticated");
    StoredSave* save = FindSaveLocked(request);
    if (save == nullptr)
        return Refused("No such save");
    // Any Mode other than "Remove", including none at all, adds the favourite.
    if (QueryText(request, "Mode") == "Remove")
        save->favouredBy.erase(user->id);
    else
        save->favouredBy.insert(user->id);
    return Accepted();
}

// Open to everyone, signed in or not. On success the reply is a bare array, unlike the object with
// a Status that a refusal sends.
Reply StandInSaveServer::Comments(const Request& request)
{
    const std::lock_guard lock(mutex);
    const StoredSave* save = FindSaveLocked(request);
    if (save == nullptr)
        return Refused("No such save");
    // PostComment appends, so reading the list backwards puts the newest on the first page.
    std::vector<StoredComment> newestFirst(save->comments.rbegin(), save->comments.rend());
    Json::Value reply(Json::arrayValue);
    for (const StoredComment& comment :
         Page(newestFirst, QueryInt(request, "Start", 0), QueryInt(request, "Count", 20))) {
        Json::Value item;
        item["UserID"] = std::to_string(comment.userId);
        item["Username"] = comment.username;
        item["FormattedUsername"] = comment.username;
        item["Text"] = comment.text;
        reply.append(item);
    }
    return Json(reply);
}

// Needs the session headers but not the key in the query, unlike Report, Favourite and EditTag.
Reply StandInSaveServer::PostComment(const Request& request)
{
    const std::lock_guard lock(mutex);
    const Account* user = Authenticated(request);
    if (user == nullptr)
        return Refused("Not authenticated");
    StoredSave* save = FindSaveLocked(request);
    if (save == nullptr)
        return Refused("No such save");
    const auto fields = request.FormFields();
    const auto text = fields.find("Comment");
    if (text == fields.end() || text->second.empty())
        return Refused("The comment is empty");
    save->comments.push_back({user->id, user->name, text->second});
    return Accepted();
}

// Answers in plain text rather than JSON: "OK" or the reason for refusing. A user cannot vote on
// their own save.
Reply StandInSaveServer::Vote(const Request& request)
{
    const std::lock_guard lock(mutex);
    const Account* user = Authenticated(request);
    if (user == nullptr)
        return Reply::Text("Not authenticated");
    const auto fields = request.FormFields();
    const auto id = fields.find("ID");
    const auto action = fields.find("Action");
    StoredSave* save = nullptr;
    // The id comes in the form body here, not in the query, so FindSaveLocked cannot be used.
    for (StoredSave& candidate : saves)
        if (id != fields.end() && std::to_string(candidate.id) == id->second)
            save = &candidate;
    if (save == nullptr)
        return Reply::Text("No such save");
    if (save->owner == user->name)
        return Reply::Text("You cannot vote on your own save");
    if (action == fields.end() || (action->second != "Up" && action->second != "Down"))
        return Reply::Text("Unknown action");
    // Any earlier vote is removed from both sides first, so voting again replaces the old vote.
    // Going from Up to Down lowers the score by 2.
    save->upVoters.erase(user->id);
    save->downVoters.erase(user->id);
    (action->second == "Up" ? save->upVoters : save->downVoters).insert(user->id);
    return Reply::Text("OK");
}

// Adds or removes one tag and replies with the list that results. Adding a tag that is there, or
// deleting one that is not, changes nothing and still succeeds.
Reply StandInSaveServer::EditTag(const Request& request)
{
    const std::lock_guard lock(mutex);
    if (AuthenticatedWithKey(request) == nullptr)
        return Refused("Not authenticated");
    StoredSave* save = FindSaveLocked(request);
    if (save == nullptr)
        return Refused("No such save");
    const std::string op = QueryText(request, "Op");
    const std::string tag = QueryText(request, "Tag");
    if (tag.empty())
        return Refused("Invalid tag");
    const auto found = std::find(save->tags.begin(), save->tags.end(), tag);
    if (op == "add" && found == save->tags.end())
        save->tags.push_back(tag);
    else if (op == "delete" && found != save->tags.end())
        save->tags.erase(found);
    else if (op != "add" && op != "delete")
        return Refused("Unknown operation");

    Json::Value reply;
    reply["Status"] = 1;
    reply["Tags"] = Json::Value(Json::arrayValue);
    for (const std::string& kept : save->tags)
        reply["Tags"].append(kept);
    return Json(reply);
}

// Creates a new save from a multipart form and replies "OK" with its id, such as "OK 12". Each
// upload gets a new id, even under a name the user already has.
Reply StandInSaveServer::Upload(const Request& request)
{
    const std::lock_guard lock(mutex);
    const Account* user = Authenticated(request);
    if (user == nullptr)
        return Reply::Text("Not authenticated");
    const auto fields = request.FormFields();
    // Missing fields read as empty, so the checks below refuse both cases alike.
    const auto field = [&fields](const char* name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    if (field("Name").empty())
        return Reply::Text("A save needs a name");
    // The data must come as a file part named "save.bin"; an ordinary form field is turned down.
    if (field("Data").empty() || request.FormFileName("Data") != "save.bin")
        return Reply::Text("No save data");

    StoredSave save;
    save.id = nextSaveId++;
    save.date = NextDate();
    save.version = save.date;
    save.owner = user->name;
    save.name = field("Name");
    save.description = field("Description");
    // Any other value, or none, leaves the save unpublished, to be released later through Publish.
    save.published = field("Publish") == "Public";
    save.data = field("Data");
    save.thumbnail = MakeThumbnail(save.id);
    save.thumbnailWidth = ThumbnailSide;
    save.thumbnailHeight = ThumbnailSide;
    saves.push_back(save);
    return Reply::Text("OK " + std::to_string(save.id));
}

// Finds an account by its exact name and works out its save figures afresh from the published
// saves.
Reply StandInSaveServer::Profile(const Request& request)
{
    const std::lock_guard lock(mutex);
    const std::string name = QueryText(request, "Name");
    for (const Account& account : accounts) {
        if (account.name != name)
            continue;
        int count = 0;
        int total = 0;
        int highest = 0;
        for (const StoredSave& save : saves) {
            if (save.owner != name || !save.published)
                continue;
            count++;
            total += Score(save);
            highest = std::max(highest, Score(save));
        }
        Json::Value user;
        user["ID"] = account.id;
        user["Age"] = account.age;
        user["Username"] = account.name;
        user["Biography"] = account.biography;
        user["Location"] = account.location;
        user["Website"] = account.website;
        user["Saves"]["Count"] = count;
        // Dividing as double keeps the fraction: scores of 3 and 4 give 3.5. Without published
        // saves the average is 0 instead of a division by zero.
        user["Saves"]["AverageScore"] = count == 0 ? 0.0 : static_cast<double>(total) / count;
        user["Saves"]["HighestScore"] = highest;
        user["Forum"]["Topics"] = account.forumTopics;
        user["Forum"]["Replies"] = account.forumReplies;
        user["Forum"]["Reputation"] = account.forumReputation;
        Json::Value reply;
        reply["User"] = user;
        return Json(reply);
    }
    return Refused("User not found");
}

Reply StandInSaveServer::SaveProfile(const Request& request)
{
    const std::lock_guard lock(mutex);
    Account* user = Authenticated(request);
    if (user == nullptr)
        return Refused("Not authenticated");
    const auto fields = request.FormFields();
    // A field that is absent keeps its old value, while one sent empty clears it.
    if (const auto found = fields.find("Biography"); found != fields.end())
        user->biography = found->second;
    if (const auto found = fields.find("Location"); found != fields.end())
        user->location = found->second;
    return Accepted();
}

// "/avatars/<name>.kvi": a plain picture of the account's own colour.
Reply StandInSaveServer::Avatar(const std::string& file)
{
    // Avatar takes the lock itself, which is why StaticContent calls it before locking.
    const std::lock_guard lock(mutex);
    for (const Account& account : accounts) {
        if (file != account.name + ".kvi")
            continue;
        const std::vector<uint32_t> pixels(AvatarSide * AvatarSide, AvatarColour(account.id));
        const auto packed = PackImage(pixels.data(), AvatarSide, AvatarSide);
        if (!packed)
            return Reply::Text("Internal Server Error", 500);
        return Reply::Text(std::string(packed->begin(), packed->end()));
    }
    return Reply::Text("Not Found", 404);
}

// "/<id>.kvb" and "/<id>_<date>.kvb" give a save's data, "/<id>_small.kvi" and "/<id>_<date>_small.kvi" its
// thumbnail; a date names the save's current version only.
Reply StandInSaveServer::StaticContent(const Request& request)
{
    const std::string& path = request.path;
    // The name is decoded after the folder is cut off, so account names with spaces or other
    // escaped characters can be matched.
    if (request.method == "GET" && path.rfind(AvatarFolder, 0) == 0)
        return Avatar(PercentDecode(path.substr(std::strlen(AvatarFolder))));
    // The length is tested first, since subtracting the suffix length from a shorter path would
    // wrap round.
    const bool data = path.size() > 4 && path.compare(path.size() - 4, 4, ".kvb") == 0;
    const bool thumbnail = path.size() > 10 && path.compare(path.size() - 10, 10, "_small.kvi") == 0;
    if (request.method != "GET" || path.empty() || path[0] != '/' || (!data && !thumbnail))
        return Reply::Text("Not Found", 404);
    // Strips the leading slash and the suffix: "/12_5_small.kvi" has 15 characters, so 15 - 1 - 10
    // = 4 of them remain, "12_5", which gives id 12 and date 5. "/12.kvb" leaves "12" and no date.
    const std::string stem = path.substr(1, path.size() - 1 - (data ? 4 : 10));
    const std::size_t underscore = stem.find('_');
    const std::string idText = stem.substr(0, underscore);
    const std::string dateText = underscore == std::string::npos ? std::string() : stem.substr(underscore + 1);
    // Both parts must be all digits, and an underscore must be followed by a date, so "/12_.kvb"
    // is not found.
    if (idText.empty() || idText.find_first_not_of("0123456789") != std::string::npos ||
        (underscore != std::string::npos &&
         (dateText.empty() || dateText.find_first_not_of("0123456789") != std::string::npos)))
        return Reply::Text("Not Found", 404);

    const std::lock_guard lock(mutex);
    for (const StoredSave& save : saves) {
        if (std::to_string(save.id) != idText || (!dateText.empty() && std::to_string(save.version) != dateText))
            continue;
        if (data)
            return Reply::Text(save.data);
        // A packed thumbnail set on the save goes out byte for byte, ahead of the pixels, so a
        // test can choose exactly what a client receives.
        if (!save.packedThumbnail.empty())
            return Reply::Text(save.packedThumbnail);
        const auto packed = PackImage(save.thumbnail.data(), save.thumbnailWidth, save.thumbnailHeight);
        if (!packed)
            return Reply::Text("Internal Server Error", 500);
        return Reply::Text(std::string(packed->begin(), packed->end()));
    }
    return Reply::Text("Not Found", 404);
}

// Builds a packed picture whose pixel bytes are all zero without holding it in memory, so the
// stated size can be large. Returns an empty string when compression fails.
std::string StandInSaveServer::PackedBlankPicture(int width, int height)
{
    // Width and height are stored as two bytes each, low byte first: 612 is 0x264 and becomes
    // 0x64, 0x02. Larger values than 65535 do not fit.
    std::string packed = {'K',
                          'V',
                          'i',
                          1,
                          static_cast<char>(width & 0xFF),
                          static_cast<char>(width >> 8),
                          static_cast<char>(height & 0xFF),
                          static_cast<char>(height >> 8)};
    bz_stream stream{};
    if (BZ2_bzCompressInit(&stream, 9, 0, 0) != BZ_OK)
        return {};
    std::vector<char> zeros(1 << 20, 0);
    std::vector<char> out(1 << 16);
    // Three bytes per pixel, counted in 64 bits so that large sizes do not overflow. A 1000 x 1000
    // picture needs 3,000,000 bytes, fed as two chunks of 1,048,576 and one of 902,848.
    unsigned long long left = 3ull * static_cast<unsigned>(width) * static_cast<unsigned>(height);
    for (;;) {
        // The same block of zeros is handed over again each time the compressor has used it up.
        if (stream.avail_in == 0 && left > 0) {
            const unsigned chunk = static_cast<unsigned>(std::min<unsigned long long>(left, zeros.size()));
            stream.next_in = zeros.data();
            stream.avail_in = chunk;
            left -= chunk;
        }
        stream.next_out = out.data();
        stream.avail_out = static_cast<unsigned>(out.size());
        // BZ_FINISH may begin just when all input has been consumed, and is then repeated until
        // the stream reports its end, as the output may need several rounds of the buffer.
        const int result = BZ2_bzCompress(&stream, left == 0 && stream.avail_in == 0 ? BZ_FINISH : BZ_RUN);
        // What is left in avail_out was not written, so the difference is the number of bytes
        // produced in this round.
        packed.append(out.data(), out.size() - stream.avail_out);
        if (result == BZ_STREAM_END)
            break;
        if (result < 0) {
            packed.clear();
            break;
        }
    }
    // Both ways out of the loop pass here, so the compressor's memory is released after a failure
    // too.
    BZ2_bzCompressEnd(&stream);
    return packed;
}

} // namespace standin
