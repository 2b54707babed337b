/*
 * Carries out the changes a logged-in user makes on the save server: publishing, deleting,
 * reporting, voting, commenting, tagging and uploading. The blocking calls share one path: clear
 * the last error, take a copy of the user, send the request, and let EvaluateServerReply judge the
 * answer, where 0 means success. Callers get 1 or an empty optional on failure and find the text
 * in the last error. The profile update at the end differs: it only builds a request whose outcome
 * arrives later through a StatusParser.
 */
#include <map>
#include <optional>
#include <stdexcept>

#include "base/Text.h"
#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/ReplyParsers.h"
#include "client/SaveServerRequests.h"
#include "client/requests/APIRequest.h"
#include "saves/GameSave.h"

namespace {
constexpr char NotAuthenticated[] = "Not authenticated";
// The upload's reply is "OK", a space and the new id.
constexpr std::size_t UploadIdOffset = 3;

// The logged-in user, or none after failing with "Not authenticated".
std::optional<User> RequireLogin(Client& client)
{
    // The copy keeps UserID, SessionID and SessionKey consistent for the whole call. UserID 0
    // stands for nobody logged in, the same rule by which the request helpers decide whether to
    // authenticate.
    User user = client.GetLoggedInUser();
    if (user.UserID == 0) {
        client.SetLastError(NotAuthenticated);
        return std::nullopt;
    }
    return user;
}

std::string KeyParameter(const User& user)
{
    // The key is encoded so that characters such as "&" or "=" in it cannot end the parameter
    // early: "a+b=" is sent as "a%2Bb%3D".
    return "&Key=" + saveserver::EncodeKey(user.SessionKey);
}

// Reads "Tags" of an accepted tag reply; a redirect's empty body does not read.
std::optional<std::vector<std::string>> ReadTagReply(Client& client, const saveserver::Reply& reply)
{
    std::vector<std::string> tags;
    std::string message;
    const bool read = ReadJsonReply(
        reply.TextOrEmpty(),
        [&](const Json::Value& document) {
            // Without this check a reply of null would read as an empty tag list, because JsonCpp
            // lets members be looked up in null. The exception makes ReadJsonReply report failure
            // instead.
            if (!document.isObject())
                throw std::runtime_error("The reply is not an object.");
            const Json::Value& list = JsonArray(document["Tags"]);
            for (Json::ArrayIndex i = 0; i < list.size(); i++)
                tags.push_back(list[i].asString());
        },
        message);
    if (!read) {
        client.SetLastError(saveserver::UnreadableText(message));
        return std::nullopt;
    }
    return tags;
}
} // namespace

int Client::SetSavePublic(int saveId)
{
    // Cleared before the login check, so that an error found after the call belongs to this call
    // and not to an earlier one.
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return 1;
    const std::string url =
        "http://" + settings.saveServerHost + "/Browse/View.json?ID=" + std::to_string(saveId) + KeyParameter(*user);
    // The field's value is one NUL byte. It needs the count constructor, since a string built from
    // the literal "\0" would be empty; PostForm passes lengths along, so the byte is not lost.
    const saveserver::Reply reply = saveserver::PostForm(url, {{"ActionPublish", std::string(1, '\0')}}, &*user);
    return EvaluateServerReply(reply.Text(), reply.status, true);
}

int Client::SetSavePrivate(int saveId)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return 1;
    // This address differs from the one in RemoveSave only in its Mode: "Unpublish" hides the
    // save, "Delete" removes it. Take care when merging or copying the two.
    const std::string url = "http://" + settings.saveServerHost + "/Browse/Delete.json?ID=" + std::to_string(saveId) +
                            "&Mode=Unpublish" + KeyParameter(*user);
    const saveserver::Reply reply = saveserver::Get(url, &*user);
    return EvaluateServerReply(reply.Text(), reply.status, true);
}

int Client::RemoveSave(int saveId)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return 1;
    const std::string url = "http://" + settings.saveServerHost + "/Browse/Delete.json?ID=" + std::to_string(saveId) +
                            "&Mode=Delete" + KeyParameter(*user);
    const saveserver::Reply reply = saveserver::Get(url, &*user);
    return EvaluateServerReply(reply.Text(), reply.status, true);
}

int Client::SendSaveReport(int saveId, const std::string& reason)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return 1;
    const std::string url =
        "http://" + settings.saveServerHost + "/Browse/Report.json?ID=" + std::to_string(saveId) + KeyParameter(*user);
    const saveserver::Reply reply = saveserver::PostForm(url, {{"Reason", reason}}, &*user);
    return EvaluateServerReply(reply.Text(), reply.status, true);
}

int Client::SetSaveFavourite(int saveId, bool favourite)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return 1;
    std::string url = "http://" + settings.saveServerHost + "/Browse/Favourite.json?ID=" + std::to_string(saveId) +
                      KeyParameter(*user);
    // Adding has no Mode of its own; the bare address marks the save as a favourite, and only
    // removal is spelled out.
    if (!favourite)
        url += "&Mode=Remove";
    const saveserver::Reply reply = saveserver::Get(url, &*user);
    return EvaluateServerReply(reply.Text(), reply.status, true);
}

int Client::PostComment(int saveId, const std::string& comment)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return 1;
    // No Key goes into this address; the user is identified by the UserID and SessionID that
    // PostForm sends along.
    const std::string url = "http://" + settings.saveServerHost + "/Browse/Comments.json?ID=" + std::to_string(saveId);
    const saveserver::Reply reply = saveserver::PostForm(url, {{"Comment", comment}}, &*user);
    return EvaluateServerReply(reply.Text(), reply.status, true);
}

int Client::CastVote(int saveId, int direction)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return 1;
    // Only 1 votes up; 0 and -1 alike are sent as "Down". The last argument of EvaluateServerReply
    // is false for the ".api" addresses and true for the ".json" ones.
    const saveserver::Reply reply =
        saveserver::PostForm("http://" + settings.saveServerHost + "/Vote.api",
                             {{"ID", std::to_string(saveId)}, {"Action", direction == 1 ? "Up" : "Down"}}, &*user);
    return EvaluateServerReply(reply.Text(), reply.status, false);
}

std::optional<std::vector<std::string>> Client::TagSave(int saveId, const std::string& tag)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return std::nullopt;
    std::string url =
        "http://" + settings.saveServerHost + "/Browse/EditTag.json?Op=add&ID=" + std::to_string(saveId) + "&Tag=";
    // AppendPercentEncoded appends to url and returns it, so the key lands behind the encoded tag.
    // The tag is free text and could otherwise add parameters of its own.
    AppendPercentEncoded(url, tag) += KeyParameter(*user);
    const saveserver::Reply reply = saveserver::Get(url, &*user);
    if (EvaluateServerReply(reply.Text(), reply.status, true) != 0)
        return std::nullopt;
    // The list is the one in the server's answer, not a local guess. An empty list means no tags
    // are left, while an empty optional means the call failed.
    return ReadTagReply(*this, reply);
}

std::optional<std::vector<std::string>> Client::UntagSave(int saveId, const std::string& tag)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return std::nullopt;
    std::string url =
        "http://" + settings.saveServerHost + "/Browse/EditTag.json?Op=delete&ID=" + std::to_string(saveId) + "&Tag=";
    AppendPercentEncoded(url, tag) += KeyParameter(*user);
    const saveserver::Reply reply = saveserver::Get(url, &*user);
    if (EvaluateServerReply(reply.Text(), reply.status, true) != 0)
        return std::nullopt;
    return ReadTagReply(*this, reply);
}

int Client::SubmitSave(OnlineSave& save)
{
    SetLastError("");
    const std::optional<User> user = RequireLogin(*this);
    if (!user)
        return 1;
    if (save.GetContent() == nullptr) {
        SetLastError("Empty game save");
        return 1;
    }
    // From here on a failure leaves the save with ID 0, so it does not pass for an uploaded one.
    // The earlier returns keep the old ID.
    save.SetID(0);
    std::vector<char> encoded = save.GetContent()->Encode();
    if (encoded.empty()) {
        SetLastError("Cannot upload game save");
        return 1;
    }
    // "Data:save.bin" makes the save a file part named save.bin. The string is built from a range,
    // so NUL bytes inside the encoded save survive.
    const saveserver::Reply reply =
        saveserver::PostForm("http://" + settings.saveServerHost + "/Save.api",
                             {{"Name", save.GetName()},
                              {"Description", save.GetDescription()},
                              {"Data:save.bin", std::string(encoded.begin(), encoded.end())},
                              {"Publish", save.GetPublished() ? "Public" : "Private"}},
                             &*user);
    if (EvaluateServerReply(reply.Text(), reply.status, false) != 0)
        return 1;
    const std::string text = reply.TextOrEmpty();
    // "OK 12345" has 8 characters, and the text from offset 3 is "12345". "OK" alone would make
    // substr throw, so anything of 3 characters or fewer yields 0, which is treated as no id.
    const int id = text.size() > UploadIdOffset ? StringToInt(text.substr(UploadIdOffset)) : 0;
    if (id == 0) {
        SetLastError("Server did not return Save ID");
        return 1;
    }
    save.SetID(id);
    return 0;
}

std::unique_ptr<APIRequest> Client::SaveUserInfoAsync(UserInfo info)
{
    // Only these two fields are sent; changes to other members of info do not reach the server.
    // The parameter is a copy, so its texts can be moved out.
    std::map<std::string, std::string> fields{{"Biography", std::move(info.Biography)},
                                              {"Location", std::move(info.Location)}};
    return std::make_unique<APIRequest>("http://" + settings.saveServerHost + "/Profile.json",
                                        std::make_unique<StatusParser>(), std::move(fields));
}
