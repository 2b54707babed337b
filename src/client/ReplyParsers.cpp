/*
 * Turns save-server JSON into result objects, for background requests and blocking calls alike.
 * The parsers that expect JSON pass a reader to ReadJsonReply; what it builds leaves ParseReply as
 * a bare void pointer. From then on ownership lies with the receiver or with FreeResult of the
 * same parser, which has to cast back to exactly the type that ParseReply released. The readers at
 * the end know nothing of the parsers and keep no state.
 */
#include "client/ReplyParsers.h"

#include <cstdint>

#include "base/Text.h"
#include "client/JsonReply.h"

namespace {
// The font's markup for light blue.
constexpr char HighlightMarkup[] = "\bt";

std::vector<std::string> ReadTextList(const Json::Value& value)
{
    const Json::Value& list = JsonArray(value);
    std::vector<std::string> texts;
    for (Json::ArrayIndex i = 0; i < list.size(); i++)
        texts.push_back(list[i].asString());
    return texts;
}

// Result is a unique_ptr type, so an object already built is freed if reading fails. A reader that
// returns null for a refusal still counts as read, and release() then yields the same null as an
// unreadable body.
template <typename Result> void* ParseWith(const char* body, Result (*read)(const Json::Value&))
{
    Result result{};
    std::string message;
    if (!ReadJsonReply(
            body, [&](const Json::Value& document) { result = read(document); }, message))
        return nullptr;
    return result.release();
}

std::unique_ptr<UserInfo> ReadProfileReply(const Json::Value& reply)
{
    // The reason is dropped here: a parser can only answer null, so the listener cannot tell a
    // refusal from a broken reply. FetchSaveInfo is the call that keeps the text.
    std::string reason;
    if (ReadRefusal(reply, reason))
        return nullptr;
    return std::make_unique<UserInfo>(ReadUserInfo(reply));
}

std::unique_ptr<OnlineSave> ReadRecordReply(const Json::Value& reply)
{
    std::string reason;
    if (ReadRefusal(reply, reason))
        return nullptr;
    return ReadSaveRecord(reply);
}
} // namespace

void* APIResultParser::ParseReply(const char*, int)
{
    return nullptr;
}

void APIResultParser::FreeResult(void*) {}

void* StatusParser::ParseReply(const char* body, int)
{
    // JsonCpp reads a missing member of a const object as null, and null as 0, so {} is not
    // accepted while {"Status":1} is. This is stricter than ReadRefusal, which lets a reply
    // without "Status" pass.
    bool accepted = false;
    std::string message;
    const bool read = ReadJsonReply(
        body, [&](const Json::Value& reply) { accepted = reply["Status"].asInt() == 1; }, message);
    // The token is no object: only its being non-null means anything.
    return read && accepted ? reinterpret_cast<void*>(std::uintptr_t{1}) : nullptr;
}

// The token 1 is not the address of an allocation, so it must not be deleted.
void StatusParser::FreeResult(void*) {}

void* UserInfoParser::ParseReply(const char* body, int)
{
    return ParseWith(body, &ReadProfileReply);
}

void UserInfoParser::FreeResult(void* result)
{
    delete static_cast<UserInfo*>(result);
}

void* SaveInfoParser::ParseReply(const char* body, int)
{
    return ParseWith(body, &ReadRecordReply);
}

void SaveInfoParser::FreeResult(void* result)
{
    delete static_cast<OnlineSave*>(result);
}

CommentsParser::CommentsParser(std::string highlightedCommenter) : highlightedCommenter(std::move(highlightedCommenter))
{}

void* CommentsParser::ParseReply(const char* body, int)
{
    // The reader needs the member highlightedCommenter, which the plain function pointer of
    // ParseWith cannot carry, hence the separate lambda.
    std::unique_ptr<CommentList> comments;
    std::string message;
    const bool read = ReadJsonReply(
        body,
        [&](const Json::Value& reply) {
            comments = std::make_unique<CommentList>(ReadComments(reply, highlightedCommenter));
        },
        message);
    return read ? comments.release() : nullptr;
}

void CommentsParser::FreeResult(void* result)
{
    delete static_cast<CommentList*>(result);
}

bool ReadRefusal(const Json::Value& reply, std::string& reason)
{
    // The order matters: isMember may only be asked of an object, and a missing "Status" must not
    // be read as 0, since accepted records can come without one. {"Status":0} gives "Unspecified
    // Error"; {"ID":5} is no refusal, and reason stays untouched.
    if (!reply.isObject() || !reply.isMember("Status") || reply["Status"].asInt() == 1)
        return false;
    const Json::Value& error = reply["Error"];
    reason = error.isNull() ? "Unspecified Error" : error.asString();
    return true;
}

std::unique_ptr<OnlineSave> ReadSaveRecord(const Json::Value& record)
{
    // Does not look at "Status" itself, so callers ask ReadRefusal first; otherwise a refusal
    // would become a save full of zeros and empty texts.
    auto save = std::make_unique<OnlineSave>(
        record["ID"].asInt(), record["Date"].asInt(), record["ScoreUp"].asInt(), record["ScoreDown"].asInt(),
        record["ScoreMine"].asInt(), record["Username"].asString(), record["Name"].asString(),
        record["Description"].asString(), record["Published"].asBool(), ReadTextList(record["Tags"]));
    save->Favourite = record["Favourite"].asBool();
    save->Comments = record["Comments"].asInt();
    save->Views = record["Views"].asInt();
    save->SetVersion(record["Version"].asInt());
    return save;
}

UserInfo ReadUserInfo(const Json::Value& reply)
{
    // A missing "Saves" or "Forum" gives JsonCpp's shared null value, whose members are null
    // again, so the numbers below become 0 instead of failing.
    const Json::Value& user = reply["User"];
    const Json::Value& saves = user["Saves"];
    const Json::Value& forum = user["Forum"];
    UserInfo info;
    info.ID = user["ID"].asInt();
    info.Age = user["Age"].asInt();
    info.Username = user["Username"].asString();
    info.Biography = user["Biography"].asString();
    info.Location = user["Location"].asString();
    info.Website = user["Website"].asString();
    info.SavesCount = saves["Count"].asInt();
    info.SavesAverageScore = static_cast<float>(saves["AverageScore"].asInt());
    info.SavesHighestScore = saves["HighestScore"].asInt();
    info.ForumTopics = forum["Topics"].asInt();
    info.ForumReplies = forum["Replies"].asInt();
    info.ForumReputation = forum["Reputation"].asInt();
    return info;
}

CommentList ReadComments(const Json::Value& reply, const std::string& highlightedCommenter)
{
    const Json::Value& list = JsonArray(reply);
    CommentList comments;
    for (Json::ArrayIndex i = 0; i < list.size(); i++) {
        const Json::Value& item = list[i];
        auto comment = std::make_unique<Comment>();
        // The id arrives as text here, unlike the numeric ids of the other replies.
        comment->UserID = StringToInt(item["UserID"].asString());
        comment->Username = item["Username"].asString();
        comment->FormattedUsername = item["FormattedUsername"].asString();
        comment->Text = item["Text"].asString();
        // Without the test for empty, a comment with an empty shown name would match "nobody" and
        // get bare markup. The match is on the whole shown name: with "admin" set, "admin" becomes
        // the markup followed by "admin", and a name that already carries other markup stays as it
        // is. Username is left plain.
        if (!highlightedCommenter.empty() && comment->FormattedUsername == highlightedCommenter)
            comment->FormattedUsername = HighlightMarkup + comment->FormattedUsername;
        comments.push_back(std::move(comment));
    }
    return comments;
}
