#pragma once

// Ready-made requests over the HTTP client: blocking GETs and POSTs that return the reply body on the calling thread
// (free it with free), the headers that authenticate the logged-in user to the save server, and multipart/form-data
// bodies with the rule that picks their boundary.
//
// A form is given as three parallel arrays: names (ended by a null entry), data, and lengths (null to take every
// datum as text). A name "field:file" makes a file part named "field" with the file name "file".

#include "client/http/HttpClient.h"

#include <map>
#include <string>

// Each blocking call takes the most its reply body may hold (HttpLimitReply).
char* HttpFetch(const char* url, int* status, int* length, std::size_t replyLimit = HttpLargestReplyBytes);
char* HttpFetchWithAuth(const char* url, const char* user, const char* session, int* status, int* length,
                        std::size_t replyLimit = HttpLargestReplyBytes);
char* HttpPostRaw(const char* url, const char* body, int bodyLength, int* status, int* length,
                  std::size_t replyLimit = HttpLargestReplyBytes);
// With no names array at all the request goes out as a GET. Status 600 and nothing sent when no boundary was found.
char* HttpPostForm(const char* url, const char* const* names, const char* const* data, const int* lengths,
                   const char* user, const char* session, int* status, int* length,
                   std::size_t replyLimit = HttpLargestReplyBytes);
// The same request, started and not waited for; null when no boundary was found.
HttpRequestContext* HttpBeginFormPost(const char* url, const char* const* names, const char* const* data,
                                      const int* lengths, const char* user, const char* session);

// With a session: "X-Auth-User-Id" and "X-Auth-Session-Key"; without (null or empty): "X-Auth-User". An empty user
// adds nothing.
void HttpAppendAuthHeaders(HttpRequestContext* context, const char* user, const char* session);
void HttpSetFormBoundary(HttpRequestContext* context, const char* boundary);

// A boundary of 0-9, A-Z and a-z that occurs in no field's value, extending the given prefix.
std::string ChooseFormBoundary(const std::map<std::string, std::string>& fields, const std::string& prefix);
std::string BuildFormBody(const std::map<std::string, std::string>& fields, const std::string& boundary);
