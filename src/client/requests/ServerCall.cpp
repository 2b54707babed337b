/*
 * Turns an address and optional fields into a running HTTP request that carries the current login,
 * and disposes of one that is no longer wanted. The user is read once per call, so the id and the
 * session sent together come from the same reading.
 */
#include "client/requests/ServerCall.h"

#include <vector>

#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "client/http/HttpForms.h"
#include "client/requests/RequestBroker.h"

HttpRequestContext* BeginServerCall(const std::string& url, bool post, const std::map<std::string, std::string>& fields,
                                    std::size_t replyLimit)
{
    const User user = Client::Instance().GetLoggedInUser();
    const bool loggedIn = user.UserID != 0;
    const std::string userId = FormatInteger(user.UserID);
    if (!post) {
        HttpRequestContext* context = HttpBeginRequest(nullptr, url.c_str(), nullptr, 0, false);
        HttpLimitReply(context, replyLimit);
        if (loggedIn)
            HttpAppendAuthHeaders(context, userId.c_str(), user.SessionID.c_str());
        return context;
    }
    // These arrays point into the strings of fields and own nothing.
    std::vector<const char*> names;
    std::vector<const char*> data;
    std::vector<int> lengths;
    for (const auto& [name, value] : fields) {
        names.push_back(name.c_str());
        data.push_back(value.c_str());
        lengths.push_back(static_cast<int>(value.size()));
    }
    // No count is passed, so a null name marks the end of the list.
    names.push_back(nullptr);
    HttpRequestContext* context =
        HttpBeginFormPost(url.c_str(), names.data(), data.data(), lengths.data(), loggedIn ? userId.c_str() : nullptr,
                          loggedIn ? user.SessionID.c_str() : nullptr);
    HttpLimitReply(context, replyLimit);
    return context;
}

void AbandonServerCall(HttpRequestContext* context)
{
    // Null is accepted so that an owner can call this from its destructor without knowing whether
    // a call was begun.
    if (!context)
        return;
    HttpAbortRequest(context);
    HttpReleaseRequest(context);
}
