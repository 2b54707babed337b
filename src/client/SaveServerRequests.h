#pragma once

// What the save-server calls of the Client share: the blocking requests with their reply, the authentication of
// the logged-in user, and the encoding of its SessionKey in a query.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "client/User.h"
#include "client/http/HttpClient.h"
#include "saves/SaveFormat.h"

namespace saveserver {

constexpr int StatusOk = 200;
constexpr int StatusFound = 302; // what the server answers some successes with

// A finished request. The body is NUL-terminated, or none when no body came.
struct Reply
{
    HttpBody body;
    int status = 0;
    int length = 0;

    // A 200 reply with a body: the only one that carries a result.
    bool Delivered() const { return status == StatusOk && body; }
    // The status to report when the reply is not delivered: a 200 reply without a body counts as malformed.
    int FailureStatus() const { return status == StatusOk ? HttpMalformedResponse : status; }
    const char* Text() const { return body.get(); }
    // A success may come without a body (a redirect); it reads as the empty text.
    const char* TextOrEmpty() const { return body ? body.get() : ""; }
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The largest save file the readers take: its header and the compressed form of the largest document they read,
// which compression may make longer than the document by a hundredth and 600 bytes at most.
constexpr std::size_t SaveHeaderBytes = 12;
constexpr std::size_t LargestSaveBytes = SaveHeaderBytes + MaxSaveDataLength + MaxSaveDataLength / 100 + 600;
static_assert(LargestSaveBytes <= HttpLargestReplyBytes, "a download job, which is given no limit, must take a save");

// With a user whose UserID is not 0, the request carries its UserID and SessionID in the authentication headers. The
// reply is a document of the save server unless a larger limit is given.
Reply Get(const std::string& url, const User* user, std::size_t replyLimit = HttpDocumentReplyBytes);
// A multipart form with the fields in the order given; a name "field:file" sends a file part. The reply is a document.
Reply PostForm(const std::string& url, const FormFields& fields, const User* user);

// Keeps letters, digits and "-_.~"; every other byte becomes "%" and two upper-case hexadecimal digits.
std::string EncodeKey(const std::string& key);

// "HTTP Error " + the status + ": " + its reason text.
std::string HttpErrorText(int status);
// "Could not read response: " + the reader's message.
std::string UnreadableText(const std::string& message);

} // namespace saveserver
