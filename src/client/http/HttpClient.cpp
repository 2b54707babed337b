#include "client/http/HttpClient.h"

#include "base/Clock.h"
#include "client/http/FetchJob.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

const char* const HttpUserAgent = "Kelvane/91.3 (LIN32; SSE2; M1) KLVNX/91.3.328B.1";

namespace {

// The reason phrase shown for each status code, with the codes the client gives its own failures.
struct StatusText
{
    int code;
    const char* text;
};
constexpr StatusText StatusTexts[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {102, "Processing"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {207, "Multi-Status"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {306, "Switch Proxy"},
    {307, "Temporary Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {414, "Request URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Requested Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {418, "I'm a teapot"},
    {422, "Unprocessable Entity"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {425, "Unordered Collection"},
    {426, "Upgrade Required"},
    {444, "No Response"},
    {450, "Blocked by Windows Parental Controls"},
    {499, "Client Closed Request"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"},
    {509, "Bandwidth Limit Exceeded"},
    {510, "Not Extended"},
    {600, "Internal Client Error"},
    {601, "Unsupported Protocol"},
    {602, "Server Not Found"},
    {603, "Malformed Response"},
    {604, "Network Not Available"},
    {605, "Request Timed Out"},
};

constexpr std::size_t InitialBufferSize = 256;
constexpr std::size_t ReceiveSize = 4096;
// Limits that keep a hostile or broken server from making the client hold unbounded data.
constexpr int MaxNonBodyRun = 64 << 10;
// Far beyond any status a server sends; keeps a long number in the status line inside an int.
constexpr long long MaxStatus = 999999;

// The time limits, read by every poll on whatever thread runs it.
struct Limits
{
    std::atomic<int> idleSeconds{HttpTimeLimits{}.idleSeconds};
    std::atomic<int> rateGraceSeconds{HttpTimeLimits{}.rateGraceSeconds};
    std::atomic<int> minimumBytesPerSecond{HttpTimeLimits{}.minimumBytesPerSecond};
    std::atomic<int> blockingCallSeconds{HttpTimeLimits{}.blockingCallSeconds};
};
Limits limits;

// The reply buffers of every context, counted by their capacity: what the requests in flight hold together.
std::atomic<std::size_t> repliesHeld{0};
std::atomic<std::size_t> repliesInFlightLimit{HttpRepliesInFlightBytes};

// Takes room for a reply buffer to grow by; false when that would pass the bound on all replies together.
bool TakeReplyRoom(std::size_t bytes)
{
    const std::size_t before = repliesHeld.fetch_add(bytes);
    if (before + bytes <= repliesInFlightLimit)
        return true;
    repliesHeld.fetch_sub(bytes);
    return false;
}

// The context's reply buffer leaves it, handed over or freed: its room is given back.
char* TakeReplyBuffer(HttpRequestContext& context)
{
    repliesHeld.fetch_sub(context.replyCapacity);
    char* reply = context.reply;
    context.reply = nullptr;
    context.replyCapacity = 0;
    context.replyLength = 0;
    return reply;
}

// The layer's process-wide state, written by HttpStartup and HttpCleanup only.
struct Layer
{
    std::mutex mutex; // guards the proxy fields
    bool proxyInUse = false;
    sockaddr_in proxyAddress{};
};

// Outside the layer's record and constant-initialised, so that a signal handler may clear it at any moment.
std::atomic<bool> layerAvailable{false};
static_assert(std::atomic<bool>::is_always_lock_free);

Layer& TheLayer()
{
    static Layer layer;
    return layer;
}

bool ProxyInUse()
{
    Layer& layer = TheLayer();
    const std::lock_guard lock(layer.mutex);
    return layer.proxyInUse;
}

bool HoldsUnsafeByte(const char* text, bool spaceToo)
{
    for (const char* at = text; *at != '\0'; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte < 0x20 || byte == 0x7f || (spaceToo && byte == ' '))
            return true;
    }
    return false;
}

void CloseSocket(HttpRequestContext& context)
{
    if (context.socket >= 0)
        close(context.socket);
    context.socket = -1;
}

int End(HttpRequestContext& context, int status)
{
    context.status = status;
    context.state = HttpRequestState::Finished;
    return 1;
}

int NoProgress(HttpRequestContext& context, long long now)
{
    if (now - context.lastActivity >= limits.idleSeconds)
        return End(context, HttpRequestTimedOut);
    return 0;
}

// A server may hold a request only so long: a blocking call until its deadline, and any request, once its text has
// been going out for the grace time, only while the bytes it has moved keep the average above the floor.
bool OutOfTime(const HttpRequestContext& context, long long now)
{
    if (context.deadline != 0 && now >= context.deadline)
        return true;
    if (context.state == HttpRequestState::Connecting)
        return false;
    const long long elapsed = now - context.sendingSince;
    return elapsed > limits.rateGraceSeconds && context.bytesMoved < elapsed * limits.minimumBytesPerSecond;
}

// The decimal or hexadecimal number at the start of the text, after an optional sign; clamped far beyond any limit
// that it is checked against.
long long ReadNumber(const char* text, int base)
{
    constexpr long long Clamp = 1LL << 40;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    if (base == 16 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text += 2;
    long long value = 0;
    for (;; ++text) {
        int digit;
        if (*text >= '0' && *text <= '9')
            digit = *text - '0';
        else if (base == 16 && *text >= 'a' && *text <= 'f')
            digit = *text - 'a' + 10;
        else if (base == 16 && *text >= 'A' && *text <= 'F')
            digit = *text - 'A' + 10;
        else
            break;
        value = value * base + digit;
        if (value > Clamp)
            value = Clamp;
    }
    return negative ? -value : value;
}

const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

void Finish(HttpRequestContext& context)
{
    context.state = HttpRequestState::Finished;
}

// Appends as much of the bytes as the request's limit allows; false when it cut them short, or when the buffer could
// not grow within the bound on all replies together.
bool AppendReplyBytes(HttpRequestContext& context, const char* bytes, std::size_t count)
{
    const std::size_t limit = context.replyLimit;
    const std::size_t fitting = std::min(count, limit - context.replyLength);
    // There is always room for the NUL that ends the body.
    std::size_t capacity = context.reply == nullptr ? InitialBufferSize : context.replyCapacity;
    while (capacity < context.replyLength + fitting + 1)
        capacity = std::min(capacity * 2, limit + 1);
    if (capacity != context.replyCapacity) {
        const std::size_t growth = capacity - context.replyCapacity;
        if (!TakeReplyRoom(growth))
            return false;
        auto* grown = static_cast<char*>(std::realloc(context.reply, capacity));
        if (grown == nullptr) {
            repliesHeld.fetch_sub(growth);
            return false;
        }
        context.reply = grown;
        context.replyCapacity = capacity;
    }
    std::memcpy(context.reply + context.replyLength, bytes, fitting);
    context.replyLength += fitting;
    return fitting == count;
}

// A line of the reply outside the body; true when it ends the request.
bool ReadReplyLine(HttpRequestContext& context)
{
    const std::string text = context.line;
    context.line.clear();
    if (context.expectChunkSize) {
        const long long size = ReadNumber(SkipBlanks(text.substr(0, text.find(';')).c_str()), 16);
        // A chunk that cannot fit within the limit is refused before any of it is taken.
        if (size < 0 || static_cast<unsigned long long>(size) > context.replyLimit - context.replyLength)
            return End(context, HttpMalformedResponse);
        context.remaining = static_cast<int>(size);
        context.expectChunkSize = false;
        if (size == 0)
            context.chunked = false;
    }
    if (text.empty()) {
        context.remaining = context.contentLength;
        context.expectChunkSize = context.chunked;
        if (context.contentLength == 0 && !context.chunked && context.status != 100) {
            Finish(context);
            return true;
        }
        return false;
    }
    if (StartsWith(text, "HTTP/")) {
        const auto space = text.find(' ');
        if (space == std::string::npos)
            return End(context, HttpMalformedResponse);
        const long long status = ReadNumber(SkipBlanks(text.c_str() + space + 1), 10);
        context.status = static_cast<int>(std::clamp(status, -MaxStatus, MaxStatus));
    } else if (StartsWith(text, "Content-Length: ")) {
        const long long length = ReadNumber(SkipBlanks(text.c_str() + 16), 10);
        if (length < 0 || static_cast<unsigned long long>(length) > context.replyLimit)
            return End(context, HttpMalformedResponse);
        context.contentLength = static_cast<int>(length);
    } else if (StartsWith(text, "Transfer-Encoding: ")) {
        if (std::strcmp(SkipBlanks(text.c_str() + 19), "chunked") == 0)
            context.chunked = true;
    } else if (StartsWith(text, "Connection: ")) {
        if (std::strcmp(SkipBlanks(text.c_str() + 12), "close") == 0)
            context.serverCloses = true;
    }
    return false;
}

// Feeds one received byte outside the body to the reply reader; true when it ends the request.
bool ReadHeadByte(HttpRequestContext& context, char byte)
{
    if (++context.nonBodyRun > MaxNonBodyRun)
        return End(context, HttpMalformedResponse);
    if (byte == '\n')
        return ReadReplyLine(context);
    if (byte != '\r') {
        if (context.line.capacity() < InitialBufferSize)
            context.line.reserve(InitialBufferSize);
        context.line.push_back(byte);
    }
    return false;
}

void BuildRequestText(HttpRequestContext& context)
{
    std::string& text = context.sendBuffer;
    const bool post = !context.body.empty();
    text = post ? "POST " : "GET ";
    text += context.path + " HTTP/1.1\r\n";
    text += "Host: " + context.host + "\r\n";
    if (post) {
        if (!context.keepAlive)
            text += "Connection: close\r\n";
        text += context.extraHeaders;
        text += "Content-Length: " + std::to_string(context.body.size()) + "\r\n";
    } else {
        text += context.extraHeaders;
        if (!context.keepAlive)
            text += "Connection: close\r\n";
    }
    text += std::string("User-Agent: ") + HttpUserAgent + "\r\n\r\n";
    text += context.body;
    context.sent = 0;
    std::string().swap(context.extraHeaders);
    std::string().swap(context.body);
}

int PollResolving(HttpRequestContext& context)
{
    const auto colon = context.host.find(':');
    const std::string name = context.host.substr(0, colon);
    const std::string service = colon == std::string::npos ? "80" : context.host.substr(colon + 1);
    if (HttpResolveHost(name.c_str(), service.c_str(), context.serverAddress) != 0)
        return End(context, HttpServerNotFound);
    context.state = HttpRequestState::Resolved;
    return 0;
}

int PollConnecting(HttpRequestContext& context, long long now)
{
    if (context.socket < 0) {
        context.socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (context.socket < 0)
            return End(context, HttpInternalClientError);
        context.connectedHost = context.host;
        context.hasConnectedHost = true;
        const int flags = fcntl(context.socket, F_GETFL, 0);
        if (flags < 0 || fcntl(context.socket, F_SETFL, flags | O_NONBLOCK) < 0)
            return End(context, HttpInternalClientError);
    }
    // A second connect reports the outcome of the first: EISCONN once the connection is up.
    if (connect(context.socket, reinterpret_cast<const sockaddr*>(&context.serverAddress),
                sizeof context.serverAddress) == 0 ||
        errno == EISCONN) {
        context.state = HttpRequestState::Connected;
        return 0;
    }
    if (errno != EINPROGRESS && errno != EALREADY && errno != EINTR)
        return End(context, HttpInternalClientError);
    return NoProgress(context, now);
}

int PollSending(HttpRequestContext& context, long long now)
{
    const ssize_t written = send(context.socket, context.sendBuffer.data() + context.sent,
                                 context.sendBuffer.size() - context.sent, MSG_NOSIGNAL);
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return End(context, HttpInternalClientError);
    if (written <= 0)
        return NoProgress(context, now);
    context.sent += static_cast<std::size_t>(written);
    context.bytesMoved += written;
    context.lastActivity = now;
    if (context.sent == context.sendBuffer.size()) {
        std::string().swap(context.sendBuffer);
        context.state = HttpRequestState::Receiving;
    }
    return 0;
}

int PollReceiving(HttpRequestContext& context, long long now)
{
    char bytes[ReceiveSize];
    const ssize_t received = recv(context.socket, bytes, sizeof bytes, 0);
    if (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return End(context, HttpInternalClientError);
    // A closed connection is no end of the reply: the time-out ends it.
    if (received <= 0)
        return NoProgress(context, now);
    context.bytesMoved += received;
    if (HttpReadReply(&context, bytes, static_cast<std::size_t>(received)) != 0)
        return 1;
    context.lastActivity = now;
    return 0;
}

} // namespace

void HttpStartup(const char* proxy)
{
    std::signal(SIGPIPE, SIG_IGN);
    Layer& layer = TheLayer();
    // A restart after HttpCleanup (a change of proxy) lets download jobs run again.
    FetchJobRunner::Instance().Resume();
    layerAvailable = true;
    {
        const std::lock_guard lock(layer.mutex);
        layer.proxyInUse = false;
    }
    if (proxy != nullptr) {
        const std::string text = proxy;
        const auto colon = text.find(':');
        const std::string host = text.substr(0, colon);
        const std::string service = colon == std::string::npos ? "80" : text.substr(colon + 1);
        sockaddr_in address{};
        if (HttpResolveHost(host.c_str(), service.c_str(), address) != 0) {
            layerAvailable = false;
        } else {
            const std::lock_guard lock(layer.mutex);
            layer.proxyAddress = address;
            layer.proxyInUse = true;
        }
    }
}

void HttpCleanup()
{
    layerAvailable = false;
    FetchJobRunner::Instance().Stop();
}

void HttpSetTimeLimits(const HttpTimeLimits& given)
{
    limits.idleSeconds = given.idleSeconds;
    limits.rateGraceSeconds = given.rateGraceSeconds;
    limits.minimumBytesPerSecond = given.minimumBytesPerSecond;
    limits.blockingCallSeconds = given.blockingCallSeconds;
}

HttpTimeLimits HttpGetTimeLimits()
{
    return {limits.idleSeconds, limits.rateGraceSeconds, limits.minimumBytesPerSecond, limits.blockingCallSeconds};
}

int HttpParseUrl(const char* url, std::string& host, std::string& path)
{
    if (url == nullptr)
        return 1;
    std::string rest = url;
    if (StartsWith(rest, "http://"))
        rest.erase(0, 7);
    const auto slash = rest.find('/');
    std::string parsedHost = rest.substr(0, slash);
    if (parsedHost.empty() || parsedHost.back() == ':')
        return 1;
    host = std::move(parsedHost);
    path = slash == std::string::npos ? "/" : rest.substr(slash);
    return 0;
}

int HttpResolveHost(const char* host, const char* service, sockaddr_in& address)
{
    {
        Layer& layer = TheLayer();
        const std::lock_guard lock(layer.mutex);
        if (layer.proxyInUse) {
            address = layer.proxyAddress;
            return 0;
        }
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, service, &hints, &found) != 0)
        return 1;
    const bool usable = found != nullptr && found->ai_family == AF_INET && found->ai_addrlen >= sizeof(sockaddr_in);
    if (usable)
        std::memcpy(&address, found->ai_addr, sizeof(sockaddr_in));
    if (found != nullptr)
        freeaddrinfo(found);
    return usable ? 0 : 1;
}

HttpRequestContext* HttpBeginRequest(HttpRequestContext* context, const char* url, const char* body, int bodyLength,
                                     bool keepAlive)
{
    const long long now = WallClockSeconds();
    if (context != nullptr && now - context->lastActivity >= limits.idleSeconds) {
        context->state = HttpRequestState::Finished;
        HttpReleaseRequest(context);
        context = nullptr;
    }
    if (context == nullptr)
        context = new HttpRequestContext;
    if (!layerAvailable) {
        End(*context, HttpNetworkNotAvailable);
        return context;
    }
    if (context->state != HttpRequestState::Resolving && context->state != HttpRequestState::Connected) {
        std::fputs("HTTP: unclean request restart state.\n", stderr);
        std::exit(1);
    }
    context->status = HttpInternalClientError;
    context->keepAlive = keepAlive;
    // A space or control byte would end the request line early and let the rest become headers of its own.
    if (url == nullptr || HoldsUnsafeByte(url, true) || HttpParseUrl(url, context->host, context->path) != 0) {
        End(*context, HttpUnsupportedProtocol);
        return context;
    }
    if (ProxyInUse())
        context->path = url;
    if (context->hasConnectedHost && context->connectedHost != context->host) {
        CloseSocket(*context);
        context->hasConnectedHost = false;
        context->connectedHost.clear();
        context->state = HttpRequestState::Resolving;
    }
    if (body != nullptr)
        context->body.assign(body, bodyLength > 0 ? static_cast<std::size_t>(bodyLength) : std::strlen(body));
    else
        context->body.clear();
    context->contentLength = 0;
    context->chunked = false;
    context->expectChunkSize = false;
    context->remaining = 0;
    context->serverCloses = false;
    context->sendBuffer.clear();
    context->sent = 0;
    context->line.clear();
    context->nonBodyRun = 0;
    context->lastActivity = now;
    context->startedAt = now;
    context->bytesMoved = 0;
    context->deadline = 0;
    context->replyLimit = HttpLargestReplyBytes;
    context->begun = true;
    return context;
}

HttpRequestContext* HttpBeginSingleRequest(const char* url, const char* body, int bodyLength)
{
    return HttpBeginRequest(nullptr, url, body, bodyLength, false);
}

void HttpAppendHeader(HttpRequestContext* context, const char* name, const char* value)
{
    if (context == nullptr || context->state == HttpRequestState::Finished)
        return;
    // A line break in a value would put a header of the sender's choosing on the wire.
    if (name == nullptr || value == nullptr || HoldsUnsafeByte(name, true) || HoldsUnsafeByte(value, false)) {
        End(*context, HttpUnsupportedProtocol);
        return;
    }
    context->extraHeaders += name;
    context->extraHeaders += ": ";
    context->extraHeaders += value;
    context->extraHeaders += "\r\n";
}

void HttpLimitReply(HttpRequestContext* context, std::size_t bytes)
{
    if (context != nullptr)
        context->replyLimit = std::min(bytes, HttpLargestReplyBytes);
}

std::size_t HttpRepliesHeldBytes()
{
    return repliesHeld;
}

void HttpSetRepliesInFlightLimit(std::size_t bytes)
{
    repliesInFlightLimit = bytes;
}

void HttpBoundAsBlockingCall(HttpRequestContext* context)
{
    if (context == nullptr || context->state == HttpRequestState::Finished)
        return;
    const long long bodySeconds =
        static_cast<long long>(context->body.size()) / std::max(limits.minimumBytesPerSecond.load(), 1);
    context->deadline = context->startedAt + limits.blockingCallSeconds + bodySeconds;
}

void HttpAbandonRequests()
{
    layerAvailable = false;
}

int HttpPollRequest(HttpRequestContext* context)
{
    // Stopping the layer ends the requests still running too, so that a thread waiting on a silent server is free at
    // once rather than at the idle limit.
    if (context->state != HttpRequestState::Finished && !layerAvailable)
        return End(*context, HttpNetworkNotAvailable);
    const long long now = WallClockSeconds();
    const bool onTheWire = context->state == HttpRequestState::Connecting ||
                           context->state == HttpRequestState::Sending || context->state == HttpRequestState::Receiving;
    if (onTheWire && OutOfTime(*context, now))
        return End(*context, HttpRequestTimedOut);
    switch (context->state) {
    case HttpRequestState::Resolving:
        return PollResolving(*context);
    case HttpRequestState::Resolved:
        context->state = HttpRequestState::Connecting;
        context->lastActivity = now;
        return 0;
    case HttpRequestState::Connecting:
        return PollConnecting(*context, now);
    case HttpRequestState::Connected:
        BuildRequestText(*context);
        context->state = HttpRequestState::Sending;
        context->lastActivity = now;
        // The rate counts from here: a request begun long before its first poll (the start-up requests, while a save
        // link loads) has moved nothing until now.
        context->sendingSince = now;
        return 0;
    case HttpRequestState::Sending:
        return PollSending(*context, now);
    case HttpRequestState::Receiving:
        return PollReceiving(*context, now);
    case HttpRequestState::Finished:
        break;
    }
    return 1;
}

int HttpReadReply(HttpRequestContext* context, const char* bytes, std::size_t length)
{
    std::size_t at = 0;
    while (at < length) {
        if (context->remaining <= 0) {
            if (ReadHeadByte(*context, bytes[at++]))
                return 1;
            continue;
        }
        const std::size_t take = std::min(static_cast<std::size_t>(context->remaining), length - at);
        if (!AppendReplyBytes(*context, bytes + at, take))
            return End(*context, HttpMalformedResponse);
        context->nonBodyRun = 0;
        context->remaining -= static_cast<int>(take);
        at += take;
        if (context->remaining == 0 && !context->chunked) {
            Finish(*context);
            return 1;
        }
    }
    return 0;
}

void HttpGetProgress(const HttpRequestContext* context, int* total, int* received)
{
    if (total != nullptr)
        *total = context->chunked ? 0 : context->contentLength;
    if (received != nullptr)
        *received = static_cast<int>(context->replyLength);
}

void HttpAbortRequest(HttpRequestContext* context)
{
    if (context != nullptr)
        context->state = HttpRequestState::Finished;
}

char* HttpFinishRequest(HttpRequestContext* context, int* status, int* length)
{
    if (context == nullptr) {
        if (status != nullptr)
            *status = HttpInternalClientError;
        if (length != nullptr)
            *length = 0;
        return nullptr;
    }
    // A wait sleeps only while the server sends nothing: a large reply that arrives at once is not held to one read
    // a millisecond.
    for (;;) {
        const long long movedBefore = context->bytesMoved;
        const HttpRequestState stateBefore = context->state;
        if (HttpPollRequest(context) != 0)
            break;
        if (context->bytesMoved == movedBefore && context->state == stateBefore)
            SleepMilliseconds(1);
    }
    context->begun = false;
    std::string().swap(context->host);
    std::string().swap(context->path);
    std::string().swap(context->body);
    std::string().swap(context->sendBuffer);
    std::string().swap(context->line);
    std::string().swap(context->extraHeaders);
    if (status != nullptr)
        *status = context->status;
    if (length != nullptr)
        *length = static_cast<int>(context->replyLength);
    if (context->reply != nullptr)
        context->reply[context->replyLength] = '\0';
    char* result = TakeReplyBuffer(*context);
    context->contentLength = 0;
    if (!context->keepAlive) {
        CloseSocket(*context);
        delete context;
    } else if (context->serverCloses || context->status >= HttpInternalClientError || context->socket < 0) {
        // A failed request leaves the connection in no state to reuse; the next one connects afresh.
        CloseSocket(*context);
        context->hasConnectedHost = false;
        context->connectedHost.clear();
        context->state = HttpRequestState::Resolving;
    } else {
        context->state = HttpRequestState::Connected;
    }
    return result;
}

void HttpReleaseRequest(HttpRequestContext* context)
{
    if (context == nullptr)
        return;
    if (context->begun) {
        context->keepAlive = true;
        std::free(HttpFinishRequest(context, nullptr, nullptr));
    }
    CloseSocket(*context);
    std::free(TakeReplyBuffer(*context));
    delete context;
}

const char* HttpStatusText(int code)
{
    if (code == 0)
        return "Status code 0 (bug?)";
    for (const StatusText& entry : StatusTexts) {
        if (entry.code == code)
            return entry.text;
    }
    return "Unknown Status Code";
}
