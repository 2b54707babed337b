/*
 * Sends the blocking GET and form requests through the C-style HTTP functions and wraps what they
 * return in a Reply that owns the body. It also holds the key encoding and error texts that the
 * callers share.
 */
#include "client/SaveServerRequests.h"

#include "client/http/HttpForms.h"

namespace saveserver {

namespace {
bool LoggedIn(const User* user)
{
    return user != nullptr && user->UserID != 0;
}
} // namespace

Reply Get(const std::string& url, const User* user, std::size_t replyLimit)
{
    Reply reply;
    char* body;
    if (LoggedIn(user)) {
        // The id text only has to outlive the call, which blocks until the reply is in.
        const std::string id = std::to_string(user->UserID);
        body = HttpFetchWithAuth(url.c_str(), id.c_str(), user->SessionID.c_str(), &reply.status, &reply.length,
                                 replyLimit);
    } else {
        body = HttpFetch(url.c_str(), &reply.status, &reply.length, replyLimit);
    }
    reply.body.reset(body);
    return reply;
}

Reply PostForm(const std::string& url, const FormFields& fields, const User* user)
{
    // Three parallel arrays, closed by a null name. They point into fields, so the loop must bind
    // by reference; a copied pair would leave dangling pointers.
    std::vector<const char*> names;
    std::vector<const char*> data;
    std::vector<int> lengths;
    for (const auto& [name, value] : fields) {
        names.push_back(name.c_str());
        data.push_back(value.data());
        lengths.push_back(static_cast<int>(value.size()));
    }
    names.push_back(nullptr);
    data.push_back(nullptr);
    lengths.push_back(0);

    Reply reply;
    // Declared outside the branch because userText points into it until HttpPostForm returns.
    std::string id;
    const char* userText = nullptr;
    const char* session = nullptr;
    if (LoggedIn(user)) {
        id = std::to_string(user->UserID);
        userText = id.c_str();
        session = user->SessionID.c_str();
    }
    reply.body.reset(HttpPostForm(url.c_str(), names.data(), data.data(), lengths.data(), userText, session,
                                  &reply.status, &reply.length, HttpDocumentReplyBytes));
    return reply;
}

std::string EncodeKey(const std::string& key)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : key) {
        // A plain char may be negative, which would give a negative index into Hex. "+" is 0x2B:
        // the high half 2 and the low half 11 give "%2B".
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (kept) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0xF];
        }
    }
    return encoded;
}

std::string HttpErrorText(int status)
{
    return "HTTP Error " + std::to_string(status) + ": " + HttpStatusText(status);
}

std::string UnreadableText(const std::string& message)
{
    return "Could not read response: " + message;
}

} // namespace saveserver
