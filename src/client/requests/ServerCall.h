#pragma once

#include <cstddef>
#include <map>
#include <string>

struct HttpRequestContext;

// Starts a save-server call on the worker, as the logged-in user when there is one: a GET with the authentication
// headers, or a multipart POST of the fields in ascending name order, whose reply may hold at most replyLimit bytes.
// None when the form admits no boundary.
HttpRequestContext* BeginServerCall(const std::string& url, bool post, const std::map<std::string, std::string>& fields,
                                    std::size_t replyLimit);

// Ends a call that was begun and not finished.
void AbandonServerCall(HttpRequestContext* context);
