/*
 * Logs a user in to the save server and judges the server's replies. Authenticate posts the name
 * and a hash, lets EvaluateServerReply decide whether the reply is a success, and only then reads
 * the session out of the same body. Both report failure by returning 1 with the reason left in the
 * client's last error, which they clear on entry.
 */
#include <cstring>
#include <stdexcept>

#include "base/Text.h"
#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/MD5.h"
#include "client/SaveServerRequests.h"

namespace {
constexpr char ErrorPrefix[] = "Error: ";

// A value with no member or element says nothing against success.
bool IsBare(const Json::Value& value)
{
    // Null, a number, a text, {} and [] are all bare.
    return !(value.isObject() || value.isArray()) || value.empty();
}

std::string HexDigest(const std::string& text)
{
    // 32 digits and the closing NUL.
    char digest[33];
    MD5HexDigest(digest, text.c_str(), text.size());
    return digest;
}

ElevationLevel ElevationFromReply(const std::string& text)
{
    if (text == "Admin")
        return ElevationLevel::Admin;
    if (text == "Mod")
        return ElevationLevel::Mod;
    return ElevationLevel::None;
}
} // namespace

// Returns 0 for success and 1 for a refusal or an unreadable reply. The order of tests matters: a
// null body with StatusOk is turned into an error first, so everything after the status tests may
// use body. StatusFound succeeds without a look at the body.
int Client::EvaluateServerReply(const char* body, int status, bool json)
{
    SetLastError("");
    if (status == saveserver::StatusOk && body == nullptr)
        status = HttpMalformedResponse;
    if (status == saveserver::StatusFound)
        return 0;
    if (status != saveserver::StatusOk) {
        SetLastError(saveserver::HttpErrorText(status));
        return 1;
    }
    if (!json) {
        // Only the first two characters count; whatever follows "OK" is ignored.
        if (std::strncmp(body, "OK", 2) == 0)
            return 0;
        SetLastError(body);
        return 1;
    }

    bool accepted = false;
    std::string refusal;
    std::string message;
    const bool read = ReadJsonReply(
        body,
        [&](const Json::Value& document) {
            // This must precede the lookup of "Status", which throws on a text or a number.
            if (IsBare(document)) {
                accepted = true;
                return;
            }
            const Json::Value& statusValue = document["Status"];
            // Only an absent "Status" stands for 1: a present null reads as 0, a refusal.
            if (!document.isMember("Status") || statusValue.asInt() == 1) {
                accepted = true;
                return;
            }
            const Json::Value& error = document["Error"];
            // {"Status":0,"Error":"Bad"} is refused with "Bad", {"Status":0} with the stock text.
            refusal = error.isNull() ? "Unspecified Error" : error.asString();
        },
        message);
    if (read) {
        if (accepted)
            return 0;
        SetLastError(refusal);
        return 1;
    }
    // Such a body is no JSON, so it arrives here through the failed parse: "Error: 404" gives the
    // text for status 404.
    if (std::strncmp(body, ErrorPrefix, std::strlen(ErrorPrefix)) == 0)
        SetLastError(saveserver::HttpErrorText(StringToInt(body + std::strlen(ErrorPrefix))));
    else
        SetLastError(saveserver::UnreadableText(message));
    return 1;
}

int Client::Authenticate(const std::string& username, const std::string& password, User& user)
{
    SetLastError("");
    user.UserID = 0;
    user.Username.clear();
    user.SessionID.clear();
    user.SessionKey.clear();

    // The form carries the digest of the name, a dash and the password's own hex digest, not the
    // password.
    const std::string hash = HexDigest(username + "-" + HexDigest(password));
    const saveserver::Reply reply = saveserver::PostForm("http://" + settings.saveServerHost + "/Login.json",
                                                         {{"Username", username}, {"Hash", hash}}, nullptr);
    if (EvaluateServerReply(reply.Text(), reply.status, true) != 0)
        return 1;

    // Filled apart from user, so that a throw halfway leaves user with ID 0 and empty session
    // strings.
    User session;
    std::string message;
    const bool read = ReadJsonReply(
        reply.TextOrEmpty(),
        [&](const Json::Value& document) {
            // Null passes EvaluateServerReply as bare, and its members would all read as null,
            // giving a login with ID 0.
            if (!document.isObject())
                throw std::runtime_error("The reply is not an object.");
            session.UserID = document["UserID"].asInt();
            session.SessionID = document["SessionID"].asString();
            session.SessionKey = document["SessionKey"].asString();
            session.Elevation = ElevationFromReply(document["Elevation"].asString());
            const Json::Value& notices = JsonArray(document["Notifications"]);
            for (Json::ArrayIndex i = 0; i < notices.size(); i++) {
                const Json::Value& notice = notices[i];
                const std::string link = notice["Link"].asString();
                AddNotice({notice["Text"].asString(), link});
            }
        },
        message);
    if (!read) {
        SetLastError(saveserver::UnreadableText(message));
        return 1;
    }
    user.Username = username;
    user.UserID = session.UserID;
    user.SessionID = session.SessionID;
    user.SessionKey = session.SessionKey;
    user.Elevation = session.Elevation;
    return 0;
}
