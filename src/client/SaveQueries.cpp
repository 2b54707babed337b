/*
 * Fetches saves, tags, save data, profiles and comments. The blocking calls clear the last error,
 * build the address, send it and read the reply into local objects, leaving a text in the last
 * error when that fails. They work without a login: where a user is passed, Get authenticates only
 * if its UserID is not 0. The Async calls only build a request with its address and, for JSON, the
 * parser that will produce the result.
 */
#include <cstring>

#include "base/Text.h"
#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/ReplyParsers.h"
#include "client/SaveServerRequests.h"
#include "client/requests/APIRequest.h"
#include "client/requests/WebRequest.h"

namespace {
std::string SaveDataUrl(const std::string& host, int saveId, int saveDate)
{
    // Date 0 asks for the current data: id 2157 gives "/2157.kvb", and with date 1500 it gives
    // "/2157_1500.kvb".
    std::string url = "http://" + host + "/" + std::to_string(saveId);
    if (saveDate != 0)
        url += "_" + std::to_string(saveDate);
    return url + ".kvb";
}
} // namespace

std::vector<OnlineSave> Client::BrowseSaves(int start, int count, const std::string& query, const std::string& sort,
                                            const std::string& category, int& total)
{
    SetLastError("");
    total = 0;
    std::vector<OnlineSave> saves;

    std::string url = "http://" + settings.saveServerHost + "/Browse.json?Start=" + std::to_string(start) +
                      "&Count=" + std::to_string(count);
    // The sort order travels inside the search text: query "city" with sort "date" searches for
    // "city sort:date", and without a query for "sort:date" alone. A sort other than "date" adds
    // no term, which leaves the server's own order.
    if (!query.empty() || !sort.empty()) {
        url += "&Search_Query=";
        if (!query.empty())
            AppendPercentEncoded(url, query);
        if (sort == "date") {
            if (!query.empty())
                AppendPercentEncoded(url, " ");
            AppendPercentEncoded(url, "sort:");
            AppendPercentEncoded(url, sort);
        }
    }
    if (!category.empty()) {
        url += "&Category=";
        AppendPercentEncoded(url, category);
    }

    const User user = GetLoggedInUser();
    const saveserver::Reply reply = saveserver::Get(url, &user);
    // The returned judgement is not used, because a redirect can pass it without bringing a list.
    // Delivered() decides whether there is a body to read.
    EvaluateServerReply(reply.Text(), reply.status, true);
    if (!reply.Delivered())
        return saves;

    std::string message;
    const bool read = ReadJsonReply(
        reply.Text(),
        [&](const Json::Value& document) {
            // The list is filled as it is read. A mistyped entry ends the reading, but total and
            // the saves before it are still returned, together with an error text.
            total = document["Count"].asInt();
            const Json::Value& list = JsonArray(document["Saves"]);
            for (Json::ArrayIndex i = 0; i < list.size(); i++) {
                const Json::Value& item = list[i];
                OnlineSave save(item["ID"].asInt(), item["Date"].asInt(), item["ScoreUp"].asInt(),
                                item["ScoreDown"].asInt(), item["Username"].asString(), item["Name"].asString());
                save.SetVersion(item["Version"].asInt());
                save.SetPublished(item["Published"].asBool());
                saves.push_back(std::move(save));
            }
        },
        message);
    if (!read)
        SetLastError(saveserver::UnreadableText(message));
    return saves;
}

std::vector<std::pair<std::string, int>> Client::ListTags(int start, int count, const std::string& query, int& total)
{
    SetLastError("");
    total = 0;
    std::vector<std::pair<std::string, int>> tags;

    std::string url = "http://" + settings.saveServerHost + "/Browse/Tags.json?Start=" + std::to_string(start) +
                      "&Count=" + std::to_string(count);
    if (!query.empty()) {
        url += "&Search_Query=";
        AppendPercentEncoded(url, query);
    }

    // Tags are asked for without a user, so the result does not depend on the login.
    const saveserver::Reply reply = saveserver::Get(url, nullptr);
    if (!reply.Delivered()) {
        // FailureStatus turns a 200 reply without a body into a malformed response, so the error
        // text does not describe a success.
        SetLastError(HttpStatusText(reply.FailureStatus()));
        return tags;
    }
    std::string message;
    const bool read = ReadJsonReply(
        reply.Text(),
        [&](const Json::Value& document) {
            total = document["TagTotal"].asInt();
            const Json::Value& list = JsonArray(document["Tags"]);
            for (Json::ArrayIndex i = 0; i < list.size(); i++) {
                const Json::Value& item = list[i];
                std::string tag = item["Tag"].asString();
                tags.emplace_back(std::move(tag), item["Count"].asInt());
            }
        },
        message);
    if (!read)
        SetLastError(saveserver::UnreadableText(message));
    return tags;
}

std::unique_ptr<OnlineSave> Client::FetchSaveInfo(int saveId, int saveDate)
{
    SetLastError("");
    std::string url = "http://" + settings.saveServerHost + "/Browse/View.json?ID=" + std::to_string(saveId);
    if (saveDate != 0)
        url += "&Date=" + std::to_string(saveDate);

    const User user = GetLoggedInUser();
    const saveserver::Reply reply = saveserver::Get(url, &user);
    if (!reply.Delivered()) {
        SetLastError(HttpStatusText(reply.FailureStatus()));
        return nullptr;
    }
    std::unique_ptr<OnlineSave> save;
    std::string refusal;
    std::string message;
    const bool read = ReadJsonReply(
        reply.Text(),
        [&](const Json::Value& document) {
            // A refusal is no reading error: the lambda returns normally with save still null.
            // {"Status":0,"Error":"Gone"} therefore passes the check of read below and ends with
            // "Gone" as the last error.
            if (!ReadRefusal(document, refusal))
                save = ReadSaveRecord(document);
        },
        message);
    if (!read) {
        SetLastError(saveserver::UnreadableText(message));
        return nullptr;
    }
    if (!save)
        SetLastError(refusal);
    return save;
}

std::unique_ptr<char[]> Client::DownloadSaveData(int saveId, int saveDate, int& length)
{
    SetLastError("");
    length = 0;
    // Save data comes from the static host, without authentication. The larger limit is needed
    // because Get otherwise allows only the size of a document.
    const saveserver::Reply reply = saveserver::Get(SaveDataUrl(settings.staticServerHost, saveId, saveDate), nullptr,
                                                    saveserver::LargestSaveBytes);
    // Set before the reply is judged, so a failed reply that has a body also leaves its size here.
    // Callers must test the pointer, not the length.
    length = reply.body ? reply.length : 0;
    EvaluateServerReply(reply.Text(), reply.status, false);
    if (!reply.Delivered()) {
        // A redirect passes the judgement, but brings no save.
        SetLastError(saveserver::HttpErrorText(reply.FailureStatus()));
        return nullptr;
    }
    // Copied by length because the data is binary and may contain NUL bytes. The array has no
    // terminator of its own.
    auto data = std::make_unique<char[]>(static_cast<std::size_t>(length));
    std::memcpy(data.get(), reply.Text(), static_cast<std::size_t>(length));
    return data;
}

std::vector<char> Client::DownloadSaveData(int saveId, int saveDate)
{
    int length = 0;
    const std::unique_ptr<char[]> data = DownloadSaveData(saveId, saveDate, length);
    // A failure and an empty file both give an empty vector; only the pointer form tells them
    // apart.
    if (!data)
        return {};
    return std::vector<char>(data.get(), data.get() + length);
}

std::unique_ptr<WebRequest> Client::FetchSaveDataAsync(int saveId, int saveDate)
{
    auto request = std::make_unique<WebRequest>(SaveDataUrl(settings.staticServerHost, saveId, saveDate));
    // Holds the background download to the same limit as the blocking one.
    request->LimitReply(saveserver::LargestSaveBytes);
    return request;
}

std::unique_ptr<APIRequest> Client::GetUserInfoAsync(const std::string& username)
{
    std::string url = "http://" + settings.saveServerHost + "/User.json?Name=";
    // The name is user text, so it is encoded before it goes into the query.
    AppendPercentEncoded(url, username);
    return std::make_unique<APIRequest>(url, std::make_unique<UserInfoParser>());
}

std::unique_ptr<APIRequest> Client::GetSaveAsync(int saveId, int saveDate)
{
    std::string url = "http://" + settings.saveServerHost + "/Browse/View.json?ID=" + std::to_string(saveId);
    if (saveDate != 0)
        url += "&Date=" + std::to_string(saveDate);
    // A refused save reaches the listener as null without its reason; FetchSaveInfo asks the same
    // address and keeps the text.
    return std::make_unique<APIRequest>(url, std::make_unique<SaveInfoParser>());
}

std::unique_ptr<APIRequest> Client::GetCommentsAsync(int saveId, int start, int count)
{
    const std::string url = "http://" + settings.saveServerHost + "/Browse/Comments.json?ID=" + std::to_string(saveId) +
                            "&Start=" + std::to_string(start) + "&Count=" + std::to_string(count);
    // The parser gets its own copy of the name, so the worker does not read the settings while
    // parsing.
    return std::make_unique<APIRequest>(url, std::make_unique<CommentsParser>(settings.highlightedCommenter));
}
