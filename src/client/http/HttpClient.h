#pragma once

// A small HTTP/1.1 client over non-blocking IPv4 sockets. A request is started, polled until it has finished and then
// finished, which hands over the reply body (free it with free) and the status: an HTTP status, or one of the
// client's own codes below for failures before or instead of a reply.

#include <netinet/in.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>

enum HttpStatus
{
    HttpInternalClientError = 600, // the socket could not be made, connected, written or read; or no status line
    HttpUnsupportedProtocol = 601, // the address cannot be parsed or holds bytes a request line cannot carry
    HttpServerNotFound = 602,
    HttpMalformedResponse = 603,
    HttpNetworkNotAvailable = 604,
    HttpRequestTimedOut = 605, // no progress for the idle limit, too slow on average, or a blocking call past its time
};

// How long a server may hold a request. The game runs with these values; tests shorten them.
struct HttpTimeLimits
{
    int idleSeconds = 16; // without progress while connecting, sending or receiving
    // Once a request has run this long, the bytes it has sent and received must average the minimum rate, so that a
    // server trickling its reply cannot hold it for ever while a large transfer at a modest rate still completes.
    int rateGraceSeconds = 30;
    int minimumBytesPerSecond = 1024;
    // The whole of a blocking call (the game waits for it), plus the time its request body takes at the minimum rate.
    int blockingCallSeconds = 60;
};
void HttpSetTimeLimits(const HttpTimeLimits& limits);
HttpTimeLimits HttpGetTimeLimits();

// The most a reply body may hold. A reply that announces or brings more ends with 603 and what came within the
// limit; each kind of request is given the limit that fits what it fetches, and one given none may hold the largest.
constexpr std::size_t HttpLargestReplyBytes = std::size_t(256) << 20;
constexpr std::size_t HttpPictureReplyBytes = std::size_t(512) << 10; // a thumbnail or an avatar, packed
// A reply of the save or update server. Long texts take little room once read; the number of values a document may
// hold is bounded where it is read.
constexpr std::size_t HttpDocumentReplyBytes = std::size_t(16) << 20;
// What the bodies of every request still receiving may hold together: room for the largest reply and for the
// others that run beside it. A reply that would take more ends as a reply past its own limit does.
constexpr std::size_t HttpRepliesInFlightBytes = HttpLargestReplyBytes + (std::size_t(64) << 20);

enum class HttpRequestState
{
    Resolving = 0,
    Resolved = 1,
    Connecting = 2,
    Connected = 3, // the connection is open and idle: the next poll builds the request
    Sending = 4,
    Receiving = 5,
    Finished = 6,
};

// One request on one connection. Used by one thread at a time.
struct HttpRequestContext
{
    HttpRequestState state = HttpRequestState::Resolving;
    long long lastActivity = 0; // wall-clock seconds of the last progress
    bool keepAlive = false;
    int status = 0;
    bool begun = false; // a request was begun and has not been finished
    std::string host;   // with its colon and port when the address has one
    std::string path;   // the whole address when a proxy is in use
    std::string extraHeaders;
    std::string body;
    sockaddr_in serverAddress{};
    std::string sendBuffer;
    std::size_t sent = 0;
    std::string line;      // the reply line being read
    char* reply = nullptr; // from malloc, handed to the caller by HttpFinishRequest
    std::size_t replyCapacity = 0;
    std::size_t replyLength = 0;
    bool chunked = false;
    bool expectChunkSize = false; // the next complete line is a chunk-size line
    int remaining = 0;            // body or chunk bytes still to come
    int contentLength = 0;
    bool serverCloses = false; // the reply carried "Connection: close"
    int socket = -1;
    bool hasConnectedHost = false;
    std::string connectedHost;  // the host the open socket was opened for
    int nonBodyRun = 0;         // bytes read since the last body byte
    long long startedAt = 0;    // wall-clock seconds when the request was begun
    long long sendingSince = 0; // when the request text began to go out
    long long bytesMoved = 0;   // sent and received since then
    long long deadline = 0;     // wall-clock seconds by which the whole request ends; 0 for none
    std::size_t replyLimit = HttpLargestReplyBytes;
};

// A reply body as the client hands it over.
struct HttpFreeBody
{
    void operator()(char* body) const { std::free(body); }
};
using HttpBody = std::unique_ptr<char, HttpFreeBody>;

// Starts the layer, optionally with a proxy ("host" or "host:port") through which every request goes. A proxy that
// does not resolve leaves the layer unavailable: every request then ends with 604.
void HttpStartup(const char* proxy);
// Makes the layer unavailable and stops the download runner. Requests still running on any thread end at their next
// poll with 604.
void HttpCleanup();

// 0 on success, 1 when the address has no host or a host ending in ':' (any scheme but "http://").
int HttpParseUrl(const char* url, std::string& host, std::string& path);
// 0 on success, 1 when the host does not resolve to an IPv4 address. With a proxy, the proxy's address.
int HttpResolveHost(const char* host, const char* service, sockaddr_in& address);

// Starts a request on the given context (reusing its open connection) or on a fresh one when none is given. A body
// length of 0 takes the body as text; a body makes the request a POST. Never returns none: a request that cannot
// start comes back already finished with its status.
HttpRequestContext* HttpBeginRequest(HttpRequestContext* context, const char* url, const char* body, int bodyLength,
                                     bool keepAlive);
HttpRequestContext* HttpBeginSingleRequest(const char* url, const char* body, int bodyLength);
// Adds a header before the request is built. A name or value holding a control byte ends the request with 601.
void HttpAppendHeader(HttpRequestContext* context, const char* name, const char* value);
// Gives a begun request the most its reply body may hold (at most HttpLargestReplyBytes). Each request begins with the
// largest.
void HttpLimitReply(HttpRequestContext* context, std::size_t bytes);
// The bytes that the bodies of all requests still receiving hold now, and the bound on them; the game runs with
// HttpRepliesInFlightBytes, tests lower it.
std::size_t HttpRepliesHeldBytes();
void HttpSetRepliesInFlightLimit(std::size_t bytes);
// Gives a begun request the bound of a blocking call: it ends with 605 once the blocking call's time has passed, with
// the time its body takes at the minimum rate added.
void HttpBoundAsBlockingCall(HttpRequestContext* context);
// Makes the layer unavailable at once, so that every request still running ends at its next poll with 604. Safe in a
// signal handler; HttpStartup makes the layer available again.
void HttpAbandonRequests();
// One non-blocking step; 1 when the request has finished.
int HttpPollRequest(HttpRequestContext* context);
// Feeds bytes received for the request to its reply reader; 1 when they end it (bytes after that point are dropped).
int HttpReadReply(HttpRequestContext* context, const char* bytes, std::size_t length);
// The announced length (0 when unknown or chunked) and the body bytes received so far.
void HttpGetProgress(const HttpRequestContext* context, int* total, int* received);
void HttpAbortRequest(HttpRequestContext* context);
// Waits for the request to end and hands over the body, NUL-terminated, or none when no body byte arrived. A context
// without keep-alive is freed.
char* HttpFinishRequest(HttpRequestContext* context, int* status, int* length);
// Finishes a request still begun (waiting for it unless aborted first), closes the connection and frees the context.
void HttpReleaseRequest(HttpRequestContext* context);
const char* HttpStatusText(int code);

// The User-Agent that every request carries.
extern const char* const HttpUserAgent;
