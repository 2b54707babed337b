/*
 * Carries one HTTP call through repeated steps on the broker's worker: the first step starts it,
 * later ones poll, and the one that finds it finished collects the reply and parses it into
 * Result. A non-null context means a call is under way, and it is cleared as the reply is
 * collected.
 */
#include "client/requests/APIRequest.h"

#include <utility>

#include "client/Client.h"
#include "client/ReplyParsers.h"
#include "client/http/HttpClient.h"
#include "client/requests/ServerCall.h"

namespace {

constexpr int HttpOk = 200;

} // namespace

APIRequest::APIRequest(std::string url, std::unique_ptr<APIResultParser> parser, int listenerId,
                       RequestListener* listener, int identifier)
    : Request(RequestBroker::KindWeb), post(false), parser(std::move(parser)), url(std::move(url))
{
    ListenerID = listenerId;
    Listener = listener;
    Identifier = identifier;
}

APIRequest::APIRequest(std::string url, std::unique_ptr<APIResultParser> parser,
                       std::map<std::string, std::string> formFields, int listenerId, RequestListener* listener,
                       int identifier)
    : Request(RequestBroker::KindWeb), post(true), parser(std::move(parser)), url(std::move(url)),
      formFields(std::move(formFields))
{
    ListenerID = listenerId;
    Listener = listener;
    Identifier = identifier;
}

APIRequest::~APIRequest()
{
    AbandonServerCall(context);
}

RequestBroker::StepResult APIRequest::Step(RequestBroker&)
{
    if (!context) {
        context = BeginServerCall(url, post, formFields, HttpDocumentReplyBytes);
        return context ? RequestBroker::StepPending : RequestBroker::StepFailed;
    }
    if (!HttpPollRequest(context))
        return RequestBroker::StepPending;
    int status = 0;
    int length = 0;
    // The exchange empties context first, so the destructor cannot abandon a call already
    // finished.
    const HttpBody body(HttpFinishRequest(std::exchange(context, nullptr), &status, &length));
    // Comes before the tests below, so the client also sees replies that fail this request, even
    // with a null body.
    Client::Instance().EvaluateServerReply(body.get(), status, true);
    if (!body || status != HttpOk || !parser)
        return RequestBroker::StepFailed;
    Result = parser->ParseReply(body.get(), length);
    return Result ? RequestBroker::StepDone : RequestBroker::StepFailed;
}

void APIRequest::DiscardResult()
{
    Request::DiscardResult();
    if (Result && parser)
        parser->FreeResult(Result);
    // Cleared so that a second discard does not free it again.
    Result = nullptr;
}
