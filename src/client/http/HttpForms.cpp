/*
 * Builds multipart form bodies and sends GET and POST requests through the HTTP client, either
 * waiting for the reply or handing back the started request. A form's fields become views into the
 * caller's strings, a boundary is grown until it occurs in none of the values, and the body is
 * then assembled in one string. The same boundary must reach both the body and the Content-type
 * header. Headers and limits are set between beginning a request and first polling or finishing
 * it.
 */
#include "client/http/HttpForms.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t MaxBoundaryLength = 31;
constexpr char Candidates[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Leaves out the terminating NUL of Candidates, so that it is never picked as a boundary
// character.
constexpr int CandidateCount = 62;

// Both views borrow from the caller's arrays or map, which must outlive the list.
struct FormField
{
    std::string_view name;
    std::string_view data;
};

// Must agree with the order of Candidates: 'a' gives 36 and Candidates[36] is 'a'. Other bytes
// give -1 and are not counted, since the boundary is never extended with them.
int CandidateIndex(char byte)
{
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'A' && byte <= 'Z')
        return byte - 'A' + 10;
    if (byte >= 'a' && byte <= 'z')
        return byte - 'a' + 36;
    return -1;
}

// Appends the candidate that least often follows the boundary in the data; true when it follows it nowhere.
bool ExtendBoundary(const std::vector<FormField>& fields, std::string& boundary)
{
    std::array<long long, CandidateCount> counts{};
    const std::size_t k = boundary.size();
    for (const FormField& field : fields) {
        const std::string_view data = field.data;
        // A match that ends the data has no byte after it and is not counted, as no longer
        // boundary could fit there. With an empty boundary each byte of the data counts as a
        // follower.
        for (std::size_t i = 0; i + k < data.size(); ++i) {
            if (k > 0 && data.compare(i, k, boundary) != 0)
                continue;
            const int index = CandidateIndex(data[i + k]);
            if (index >= 0)
                ++counts[static_cast<std::size_t>(index)];
        }
    }
    // Ties go to the lowest index. For the data "a0b1" and an empty boundary, '0' and '1' each
    // count 1 and '2' counts 0, so the boundary becomes "2" and the search ends.
    int least = 0;
    for (int index = 1; index < CandidateCount; ++index) {
        if (counts[static_cast<std::size_t>(index)] < counts[static_cast<std::size_t>(least)])
            least = index;
    }
    boundary += Candidates[least];
    return counts[static_cast<std::size_t>(least)] == 0;
}

// Each round keeps at most one in 62 of the remaining matches, so a million data bytes leave at
// most 16129, then 260, then 4, then none: four characters are enough. Gives none if a boundary of
// MaxBoundaryLength characters still occurs.
std::optional<std::string> BoundedBoundary(const std::vector<FormField>& fields)
{
    std::string boundary;
    while (!ExtendBoundary(fields, boundary)) {
        if (boundary.size() >= MaxBoundaryLength)
            return std::nullopt;
    }
    return boundary;
}

std::string Body(const std::vector<FormField>& fields, const std::string& boundary)
{
    std::string body;
    for (const FormField& field : fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-transfer-encoding: binary\r\n";
        // The first colon splits a field name into name and filename: "file:a.png" gives
        // name="file"; filename="a.png". Later colons stay in the filename.
        const auto colon = field.name.find(':');
        body += "content-disposition: form-data; name=\"";
        if (colon == std::string_view::npos) {
            body += field.name;
            body += "\"";
        } else {
            body += field.name.substr(0, colon);
            body += "\"; filename=\"";
            body += field.name.substr(colon + 1);
            body += "\"";
        }
        body += "\r\n\r\n";
        body += field.data;
        body += "\r\n";
    }
    // The closing delimiter is written even without fields, so the body is never empty.
    return body + "--" + boundary + "--\r\n";
}

std::vector<FormField> ArrayFields(const char* const* names, const char* const* data, const int* lengths)
{
    std::vector<FormField> fields;
    for (std::size_t i = 0; names[i] != nullptr; ++i) {
        // Given lengths let data hold NUL bytes; without them it must be NUL-terminated. A
        // negative length counts as 0, as the cast would otherwise turn it into a huge size.
        const std::size_t length =
            lengths != nullptr ? static_cast<std::size_t>(lengths[i] > 0 ? lengths[i] : 0) : std::strlen(data[i]);
        fields.push_back({names[i], std::string_view(data[i], length)});
    }
    return fields;
}

std::vector<FormField> MapFields(const std::map<std::string, std::string>& fields)
{
    std::vector<FormField> list;
    // Binding by reference matters: the views must point into the map's own strings, not into
    // copies that end with each pass.
    for (const auto& [name, value] : fields)
        list.push_back({name, value});
    return list;
}

// The form post started: none when no boundary could be found.
HttpRequestContext* BeginForm(const char* url, const char* const* names, const char* const* data, const int* lengths,
                              const char* user, const char* session)
{
    std::optional<std::string> boundary;
    std::string body;
    if (names != nullptr) {
        const std::vector<FormField> fields = ArrayFields(names, data, lengths);
        boundary = BoundedBoundary(fields);
        if (!boundary)
            return nullptr;
        body = Body(fields, *boundary);
    }
    // Null names send no body and so no POST, while an empty name list still posts the closing
    // delimiter "--0--".
    HttpRequestContext* context =
        HttpBeginSingleRequest(url, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    // Here an empty user or session still counts as given; only null leaves it out.
    if (user != nullptr) {
        if (session != nullptr) {
            HttpAppendHeader(context, "X-Auth-User-Id", user);
            HttpAppendHeader(context, "X-Auth-Session-Key", session);
        } else {
            HttpAppendHeader(context, "X-Auth-User", user);
        }
    }
    if (boundary)
        HttpSetFormBoundary(context, boundary->c_str());
    return context;
}

// The caller's thread waits for the whole request, so a server may hold it only for the bound of a blocking call.
char* WaitForReply(HttpRequestContext* context, int* status, int* length, std::size_t replyLimit)
{
    // Both bounds need a begun request and must be in place before HttpFinishRequest starts to
    // wait. That call also frees a context without keep-alive, so the context must not be used
    // afterwards.
    HttpLimitReply(context, replyLimit);
    HttpBoundAsBlockingCall(context);
    return HttpFinishRequest(context, status, length);
}

// Fills the results when no request was started; either pointer may be null.
void NoReply(int* status, int* length)
{
    if (status != nullptr)
        *status = HttpInternalClientError;
    if (length != nullptr)
        *length = 0;
}

} // namespace

char* HttpFetch(const char* url, int* status, int* length, std::size_t replyLimit)
{
    return WaitForReply(HttpBeginSingleRequest(url, nullptr, 0), status, length, replyLimit);
}

char* HttpFetchWithAuth(const char* url, const char* user, const char* session, int* status, int* length,
                        std::size_t replyLimit)
{
    HttpRequestContext* context = HttpBeginSingleRequest(url, nullptr, 0);
    HttpAppendAuthHeaders(context, user, session);
    return WaitForReply(context, status, length, replyLimit);
}

char* HttpPostRaw(const char* url, const char* body, int bodyLength, int* status, int* length, std::size_t replyLimit)
{
    return WaitForReply(HttpBeginSingleRequest(url, body, bodyLength), status, length, replyLimit);
}

char* HttpPostForm(const char* url, const char* const* names, const char* const* data, const int* lengths,
                   const char* user, const char* session, int* status, int* length, std::size_t replyLimit)
{
    HttpRequestContext* context = BeginForm(url, names, data, lengths, user, session);
    if (context == nullptr) {
        NoReply(status, length);
        return nullptr;
    }
    return WaitForReply(context, status, length, replyLimit);
}

// May return null when no boundary was found, so check before polling. The blocking-call bound is
// not applied here, and the reply limit stays at the client's largest.
HttpRequestContext* HttpBeginFormPost(const char* url, const char* const* names, const char* const* data,
                                      const int* lengths, const char* user, const char* session)
{
    return BeginForm(url, names, data, lengths, user, session);
}

void HttpAppendAuthHeaders(HttpRequestContext* context, const char* user, const char* session)
{
    if (user == nullptr || *user == '\0')
        return;
    // With a session the user goes out as an id beside the key, otherwise alone under X-Auth-User.
    if (session != nullptr && *session != '\0') {
        HttpAppendHeader(context, "X-Auth-User-Id", user);
        HttpAppendHeader(context, "X-Auth-Session-Key", session);
    } else {
        HttpAppendHeader(context, "X-Auth-User", user);
    }
}

// Takes the boundary without the leading dashes that Body adds, and must be called before the
// request is built.
void HttpSetFormBoundary(HttpRequestContext* context, const char* boundary)
{
    // The servers expect a comma before the parameter.
    const std::string value = std::string("multipart/form-data, boundary=") + boundary;
    HttpAppendHeader(context, "Content-type", value.c_str());
}

// The result is at least one character longer than the prefix: prefix "AB" and the value "xAB0"
// give "AB1". No length limit applies, but the loop ends because the matches shrink each round.
std::string ChooseFormBoundary(const std::map<std::string, std::string>& fields, const std::string& prefix)
{
    const std::vector<FormField> list = MapFields(fields);
    std::string boundary = prefix;
    while (!ExtendBoundary(list, boundary)) {
    }
    return boundary;
}

// The boundary should come from ChooseFormBoundary for the same fields, or a value might contain
// the delimiter.
std::string BuildFormBody(const std::map<std::string, std::string>& fields, const std::string& boundary)
{
    return Body(MapFields(fields), boundary);
}
