/*
 * Carries one HTTP call through repeated Step calls: the first begins it, later ones poll, and the
 * one that finds it complete collects the reply. The context is set only between begin and finish,
 * which is how Step knows its stage.
 */
#include "client/requests/WebRequest.h"

#include <utility>

#include "client/http/HttpClient.h"
#include "client/requests/ServerCall.h"

namespace {

constexpr int HttpOk = 200;

} // namespace

WebRequest::WebRequest(std::string url, int listenerId, RequestListener* listener, int identifier)
    : Request(RequestBroker::KindWeb), post(false), url(std::move(url)), replyLimit(HttpLargestReplyBytes)
{
    ListenerID = listenerId;
    Listener = listener;
    Identifier = identifier;
}

WebRequest::WebRequest(std::string url, std::map<std::string, std::string> formFields, int listenerId,
                       RequestListener* listener, int identifier)
    : Request(RequestBroker::KindWeb), post(true), url(std::move(url)), formFields(std::move(formFields)),
      replyLimit(HttpLargestReplyBytes)
{
    ListenerID = listenerId;
    Listener = listener;
    Identifier = identifier;
}

WebRequest::~WebRequest()
{
    // Ends a call still in progress; before the start and after the finish the context is null and
    // nothing happens.
    AbandonServerCall(context);
}

RequestBroker::StepResult WebRequest::Step(RequestBroker&)
{
    if (!context) {
        context = BeginServerCall(url, post, formFields, replyLimit);
        return context ? RequestBroker::StepPending : RequestBroker::StepFailed;
    }
    if (!HttpPollRequest(context))
        return RequestBroker::StepPending;
    int status = 0;
    int length = 0;
    // The context is cleared as it is finished, or the destructor would abandon a request that has
    // already ended.
    const HttpBody body(HttpFinishRequest(std::exchange(context, nullptr), &status, &length));
    if (!body || status != HttpOk)
        return RequestBroker::StepFailed;
    // The copy goes by length, so a zero byte within the body does not cut it short.
    Result = new Bytes(body.get(), body.get() + length);
    return RequestBroker::StepDone;
}

void WebRequest::DiscardResult()
{
    Request::DiscardResult();
    delete static_cast<Bytes*>(std::exchange(Result, nullptr));
}
