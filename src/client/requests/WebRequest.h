#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "client/requests/RequestBroker.h"

struct HttpRequestContext;

// Raw bytes from an address, delivered as a std::vector<char>. Only a 200 reply with a body counts.
class WebRequest : public RequestBroker::Request
{
public:
    using Bytes = std::vector<char>;

    WebRequest(std::string url, int listenerId = 0, RequestListener* listener = nullptr, int identifier = 0);
    WebRequest(std::string url, std::map<std::string, std::string> formFields, int listenerId = 0,
               RequestListener* listener = nullptr, int identifier = 0);
    ~WebRequest() override;

    RequestBroker::StepResult Step(RequestBroker& broker) override;
    void DiscardResult() override;
    // The most the reply may hold, given before the request is submitted; the largest of the HTTP layer by default.
    void LimitReply(std::size_t bytes) { replyLimit = bytes; }

private:
    bool post;
    std::string url;
    std::map<std::string, std::string> formFields;
    HttpRequestContext* context = nullptr;
    std::size_t replyLimit;
};
