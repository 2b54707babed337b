#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/requests/RequestBroker.h"

class APIResultParser;
struct HttpRequestContext;

// A save-server call made on the worker, as the logged-in user. The reply is judged as the client judges every
// reply, then the parser turns it into the result delivered (its type is the parser's).
class APIRequest : public RequestBroker::Request
{
public:
    APIRequest(std::string url, std::unique_ptr<APIResultParser> parser, int listenerId = 0,
               RequestListener* listener = nullptr, int identifier = 0);
    // A multipart POST of the fields.
    APIRequest(std::string url, std::unique_ptr<APIResultParser> parser, std::map<std::string, std::string> formFields,
               int listenerId = 0, RequestListener* listener = nullptr, int identifier = 0);
    ~APIRequest() override;

    RequestBroker::StepResult Step(RequestBroker& broker) override;
    void DiscardResult() override;

private:
    bool post;
    std::unique_ptr<APIResultParser> parser;
    std::string url;
    std::map<std::string, std::string> formFields;
    HttpRequestContext* context = nullptr;
};
