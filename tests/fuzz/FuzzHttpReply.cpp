// Any bytes from a server are read as a reply or refused with a status, without a crash or an unbounded buffer, and
// the outcome does not depend on how the bytes were split into receives.

#include "client/http/HttpClient.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Outcome
{
    int status = 0;
    bool ended = false;
    bool hasBody = false;
    std::string body;
};

// A request that has been sent and waits for its reply, as the client holds it then.
HttpRequestContext* WaitingRequest()
{
    auto* context = new HttpRequestContext;
    context->state = HttpRequestState::Receiving;
    context->status = HttpInternalClientError;
    context->begun = true;
    return context;
}

Outcome Read(const uint8_t* data, std::size_t size, std::size_t slice)
{
    HttpRequestContext* context = WaitingRequest();
    Outcome outcome;
    for (std::size_t at = 0; at < size && !outcome.ended; at += slice) {
        const std::size_t length = size - at < slice ? size - at : slice;
        outcome.ended = HttpReadReply(context, reinterpret_cast<const char*>(data) + at, length) != 0;
    }
    int length = -1;
    HttpAbortRequest(context);
    char* body = HttpFinishRequest(context, &outcome.status, &length);
    outcome.hasBody = body != nullptr;
    if (body != nullptr) {
        if (length <= 0 || static_cast<std::size_t>(length) > size || body[length] != '\0') {
            std::fprintf(stderr, "a body of %d bytes from %zu bytes read\n", length, size);
            std::abort();
        }
        outcome.body.assign(body, static_cast<std::size_t>(length));
    } else if (length != 0) {
        std::fprintf(stderr, "no body but a length of %d\n", length);
        std::abort();
    }
    std::free(body);
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Outcome whole = Read(data, size, size == 0 ? 1 : size);
    const Outcome bytewise = Read(data, size, 1);
    if (whole.status != bytewise.status || whole.ended != bytewise.ended || whole.hasBody != bytewise.hasBody ||
        whole.body != bytewise.body) {
        std::fprintf(stderr, "the reply reads differently in pieces\n");
        std::abort();
    }
    return 0;
}
