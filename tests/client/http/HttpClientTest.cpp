#include "client/http/HttpClient.h"

#include "client/http/HttpTestSupport.h"
#include "support/servers/StandInServer.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;
using standin::Misbehaviour;
using standin::Reply;
using standin::Request;
using standin::Server;

constexpr int IdleLimitSeconds = 16;
const std::string UserAgent = "Kelvane/91.3 (LIN32; SSE2; M1) KLVNX/91.3.328B.1";

Reply Raw(std::string text)
{
    Reply reply;
    reply.raw = std::move(text);
    return reply;
}

Reply Misbehaving(Misbehaviour misbehaviour, std::string body = "0123456789")
{
    Reply reply = Reply::Text(std::move(body));
    reply.misbehave = misbehaviour;
    return reply;
}

HttpOutcome Fetch(const std::string& url)
{
    return Finish(HttpBeginSingleRequest(url.c_str(), nullptr, 0));
}

TEST_F(HttpLayer, GetAndPostCarryTheirHeadersInTheirOwnOrders)
{
    Server server;
    server.Route("GET", "/page", [](const Request&) { return Reply::Text("hello"); });
    server.Route("POST", "/page", [](const Request& request) { return Reply::Text("got " + request.body); });

    HttpRequestContext* get = HttpBeginSingleRequest(server.Url("/page?Start=0").c_str(), nullptr, 0);
    HttpAppendHeader(get, "X-Extra", "one");
    const HttpOutcome got = Finish(get);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "hello");
    EXPECT_EQ(got.length, 5);

    const char body[] = "a\0b\r\nc";
    HttpRequestContext* post = HttpBeginSingleRequest(server.Url("/page").c_str(), body, sizeof body - 1);
    HttpAppendHeader(post, "X-Extra", "two");
    EXPECT_EQ(Finish(post).body, std::string("got a\0b\r\nc", 10));

    const std::vector<Request> received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/page?Start=0");
    EXPECT_EQ(
        received[0].headers,
        (Headers{{"Host", server.Address()}, {"X-Extra", "one"}, {"Connection", "close"}, {"User-Agent", UserAgent}}));
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].headers, (Headers{{"Host", server.Address()},
                                            {"Connection", "close"},
                                            {"X-Extra", "two"},
                                            {"Content-Length", "6"},
                                            {"User-Agent", UserAgent}}));
}

TEST(HttpParseUrl, SplitsHostAndPathAndRefusesOtherSchemes)
{
    const struct
    {
        const char* url;
        int result;
        const char* host;
        const char* path;
    } cases[] = {
        {"http://example.org", 0, "example.org", "/"},
        {"example.org/a/b?c=d", 0, "example.org", "/a/b?c=d"},
        {"http://example.org:8080/x", 0, "example.org:8080", "/x"},
        {"ftp://example.org/x", 1, "", ""},
        {"HTTP://example.org/x", 1, "", ""},
        {"example.org:/x", 1, "", ""},
        {"http:///x", 1, "", ""},
        {"", 1, "", ""},
    };
    for (const auto& test : cases) {
        std::string host, path;
        EXPECT_EQ(HttpParseUrl(test.url, host, path), test.result) << test.url;
        EXPECT_EQ(host, test.host) << test.url;
        EXPECT_EQ(path, test.path) << test.url;
    }
}

TEST_F(HttpLayer, AHostWithAPortIsReachedThereAndNamedSoInTheHostHeader)
{
    Server server;
    server.Route("GET", "/", [](const Request&) { return Reply::Text("root"); });
    const HttpOutcome outcome = Fetch(server.Address());
    EXPECT_EQ(outcome.body, "root");
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].Header("Host"), server.Address());
    EXPECT_EQ(Fetch("gopher://" + server.Address() + "/").status, HttpUnsupportedProtocol);
}

TEST_F(HttpLayer, UnsafeAddressesAndHeaderValuesEndWith601Unsent)
{
    Server server;
    for (const std::string target : {"/a b", "/a\r\nX-Injected: 1", "/a\x01", "/\x7f"}) {
        const HttpOutcome outcome = Fetch(server.Url(target));
        EXPECT_EQ(outcome.status, HttpUnsupportedProtocol) << target;
        EXPECT_FALSE(outcome.hasBody);
    }
    HttpRequestContext* context = HttpBeginSingleRequest(server.Url("/").c_str(), nullptr, 0);
    HttpAppendHeader(context, "X-Auth-Session-Key", "abc\r\nX-Injected: 1");
    EXPECT_EQ(Finish(context).status, HttpUnsupportedProtocol);
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HttpLayer, RepliesAreReadByTheirFraming)
{
    const struct
    {
        const char* name;
        std::string reply;
        int status;
        bool hasBody;
        std::string body;
    } cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello and more", 200, true, "hello"},
        {"no length", "HTTP/1.1 204 No Content\r\nX-Other: 1\r\n\r\n", 204, false, ""},
        {"zero length", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 200, false, ""},
        {"continue", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200, true, "ok"},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nchun\r\n5;name=value\r\nked!!\r\n0\r\n"
         "X-Trailer: t\r\n\r\n",
         200, true, "chunked!!"},
        {"header case", "HTTP/1.1 200 OK\r\ncontent-length: 5\r\n\r\nhello", 200, false, ""},
        {"bare line feeds", "HTTP/1.0 404 Not Found\nContent-Length: 3\n\nnop", 404, true, "nop"},
        {"no space", "HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", HttpMalformedResponse, false, ""},
        {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello", HttpMalformedResponse, false, ""},
        {"huge length", "HTTP/1.1 200 OK\r\nContent-Length: 268435457\r\n\r\nhello", HttpMalformedResponse, false, ""},
        {"overflowing length", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", HttpMalformedResponse,
         false, ""},
        {"negative chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-4\r\nchun\r\n0\r\n\r\n",
         HttpMalformedResponse, false, ""},
        {"huge chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000001\r\nchun", HttpMalformedResponse,
         false, ""},
    };
    Server server;
    for (const auto& test : cases) {
        const std::string reply = test.reply;
        server.Route("GET", "/reply", [reply](const Request&) { return Raw(reply); });
        const HttpOutcome outcome = Fetch(server.Url("/reply"));
        EXPECT_EQ(outcome.status, test.status) << test.name;
        EXPECT_EQ(outcome.hasBody, test.hasBody) << test.name;
        EXPECT_EQ(outcome.body, test.body) << test.name;
    }
}

// Fed straight to the reader as the socket would deliver it, since no stand-in should hold this much.
TEST(HttpReplyReader, ABodyBeyond256MiBEndsWith603)
{
    constexpr int MiB = 1 << 20;
    auto* context = new HttpRequestContext;
    context->state = HttpRequestState::Receiving;
    context->begun = true;
    const std::string head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000\r\n";
    EXPECT_EQ(HttpReadReply(context, head.data(), head.size()), 0);
    const std::string piece(MiB, 'x');
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(HttpReadReply(context, piece.data(), piece.size()), 0);
    const std::string next = "\r\n1\r\ny";
    EXPECT_EQ(HttpReadReply(context, next.data(), next.size()), 1);
    const HttpOutcome outcome = Finish(context);
    EXPECT_EQ(outcome.status, HttpMalformedResponse);
    EXPECT_EQ(outcome.length, 256 * MiB);
}

TEST_F(HttpLayer, AFloodOfBytesOutsideTheBodyEndsWith603)
{
    Server server;
    server.Route("GET", "/flood", [](const Request&) { return Misbehaving(Misbehaviour::Flood); });
    const HttpOutcome outcome = Fetch(server.Url("/flood"));
    EXPECT_EQ(outcome.status, HttpMalformedResponse);
    EXPECT_FALSE(outcome.hasBody);
}

TEST_F(HttpLayer, ServersThatFallSilentTimeOutWith605AndKeepWhatCame)
{
    const struct
    {
        Misbehaviour misbehaviour;
        int bytesBeforeSilence;
    } cases[] = {{Misbehaviour::Stall, 0}, {Misbehaviour::CutBody, 5}, {Misbehaviour::Close, 0}};
    for (const auto& test : cases) {
        Server server;
        const Misbehaviour misbehaviour = test.misbehaviour;
        server.Route("GET", "/slow", [misbehaviour](const Request&) { return Misbehaving(misbehaviour); });
        HttpRequestContext* context = HttpBeginSingleRequest(server.Url("/slow").c_str(), nullptr, 0);
        ASSERT_TRUE(PollUntil(context, [&] {
            int total = 0, received = 0;
            HttpGetProgress(context, &total, &received);
            return context->state == HttpRequestState::Receiving && server.Received().size() == 1 &&
                   received == test.bytesBeforeSilence;
        }));
        EXPECT_EQ(HttpPollRequest(context), 0);
        AdvanceWallClock(IdleLimitSeconds);
        EXPECT_EQ(HttpPollRequest(context), 1);
        const HttpOutcome outcome = Finish(context);
        EXPECT_EQ(outcome.status, HttpRequestTimedOut);
        EXPECT_EQ(outcome.body, std::string("0123456789").substr(0, test.bytesBeforeSilence));
    }
}

TEST_F(HttpLayer, AServerShutsDownWhileAClientStallsOnIt)
{
    auto server = std::make_unique<Server>();
    server->Route("GET", "/slow", [](const Request&) { return Misbehaving(Misbehaviour::Stall); });
    HttpRequestContext* context = HttpBeginSingleRequest(server->Url("/slow").c_str(), nullptr, 0);
    ASSERT_TRUE(PollUntil(context, [&] { return server->Received().size() == 1; }));
    server.reset();
    HttpAbortRequest(context);
    HttpReleaseRequest(context);
}

// Quitting stops the layer while workers still wait on a silent server: each wait ends with 604, well before the
// idle limit (which the test clock never reaches), and the workers can be joined.
class HttpLayerThreads : public HttpLayer
{};

TEST_F(HttpLayerThreads, StoppingTheLayerEndsTheRequestsThatOtherThreadsWaitOn)
{
    Server server;
    server.Route("GET", "/slow", [](const Request&) { return Misbehaving(Misbehaviour::Stall); });
    constexpr int Waiters = 2;
    std::vector<HttpRequestContext*> contexts;
    for (int i = 0; i < Waiters; ++i)
        contexts.push_back(HttpBeginSingleRequest(server.Url("/slow").c_str(), nullptr, 0));
    for (HttpRequestContext* context : contexts)
        ASSERT_TRUE(PollUntil(context, [&] { return context->state == HttpRequestState::Receiving; }));
    ASSERT_TRUE(PollUntil(contexts[0], [&] { return server.Received().size() == Waiters; }));

    std::vector<HttpOutcome> outcomes(Waiters);
    std::vector<std::thread> waiters;
    for (int i = 0; i < Waiters; ++i)
        waiters.emplace_back([&, i] { outcomes[i] = Finish(contexts[i]); });
    HttpCleanup();
    for (std::thread& waiter : waiters)
        waiter.join();
    for (const HttpOutcome& outcome : outcomes) {
        EXPECT_EQ(outcome.status, HttpNetworkNotAvailable);
        EXPECT_FALSE(outcome.hasBody);
    }
}

TEST_F(HttpLayer, NothingIsSentWhileTheLayerIsStopped)
{
    Server server;
    server.Route("GET", "/", [](const Request&) { return Reply::Text("up"); });
    HttpCleanup();
    const HttpOutcome stopped = Fetch(server.Url("/"));
    EXPECT_EQ(stopped.status, HttpNetworkNotAvailable);
    EXPECT_EQ(stopped.length, 0);
    EXPECT_FALSE(stopped.hasBody);
    EXPECT_TRUE(server.Received().empty());
    HttpStartup(nullptr);
    EXPECT_EQ(Fetch(server.Url("/")).body, "up");
}

TEST_F(HttpLayer, AProxyIsSentTheWholeAddress)
{
    Server server;
    server.Route("GET", "/p", [](const Request&) { return Reply::Text("proxied"); });
    standin::ForwardingProxy proxy;
    HttpStartup(proxy.Address().c_str());
    const std::string url = server.Url("/p?q=1");
    EXPECT_EQ(Fetch(url).body, "proxied");
    EXPECT_EQ(proxy.RequestLines(), std::vector<std::string>{"GET " + url + " HTTP/1.1"});
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].Header("Host"), server.Address());

    HttpStartup("127.0.0.1:no-such-service");
    EXPECT_EQ(Fetch(url).status, HttpNetworkNotAvailable);
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(HttpLayer, AKeptAliveContextReusesItsConnectionUntilIdleOrClosed)
{
    Server server;
    server.Route("GET", "/a", [](const Request&) { return Reply::Text("a"); });
    server.Route("GET", "/closing", [](const Request&) {
        Reply reply = Reply::Text("bye");
        reply.headers.emplace_back("Connection", "close");
        return reply;
    });
    HttpRequestContext* context = HttpBeginRequest(nullptr, server.Url("/a").c_str(), nullptr, 0, true);
    EXPECT_EQ(Finish(context).body, "a");
    EXPECT_EQ(context->state, HttpRequestState::Connected);
    context = HttpBeginRequest(context, server.Url("/a").c_str(), nullptr, 0, true);
    EXPECT_EQ(Finish(context).body, "a");
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_FALSE(server.Received()[1].HasHeader("Connection"));

    AdvanceWallClock(IdleLimitSeconds);
    context = HttpBeginRequest(context, server.Url("/closing").c_str(), nullptr, 0, true);
    EXPECT_EQ(Finish(context).body, "bye");
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(context->state, HttpRequestState::Resolving);

    context = HttpBeginRequest(context, server.Url("/a").c_str(), nullptr, 0, true);
    EXPECT_EQ(Finish(context).body, "a");
    EXPECT_EQ(server.Connections(), 3);

    Server other;
    other.Route("GET", "/a", [](const Request&) { return Reply::Text("other"); });
    context = HttpBeginRequest(context, other.Url("/a").c_str(), nullptr, 0, true);
    EXPECT_EQ(Finish(context).body, "other");
    EXPECT_EQ(other.Connections(), 1);
    HttpReleaseRequest(context);
}

TEST_F(HttpLayer, RestartingARunningContextEndsTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            HttpRequestContext* context = HttpBeginSingleRequest("http://127.0.0.1:1/", nullptr, 0);
            HttpPollRequest(context);
            HttpBeginRequest(context, "http://127.0.0.1:1/", nullptr, 0, false);
        },
        testing::ExitedWithCode(1), "HTTP: unclean request restart state.");
}

TEST(HttpStatusText, NamesTheServersCodesAndTheClientsOwn)
{
    const struct
    {
        int code;
        const char* text;
    } cases[] = {
        {0, "Status code 0 (bug?)"},
        {200, "OK"},
        {302, "Found"},
        {418, "I'm a teapot"},
        {450, "Blocked by Windows Parental Controls"},
        {600, "Internal Client Error"},
        {603, "Malformed Response"},
        {605, "Request Timed Out"},
        {299, "Unknown Status Code"},
        {-1, "Unknown Status Code"},
    };
    for (const auto& test : cases)
        EXPECT_STREQ(HttpStatusText(test.code), test.text) << test.code;
}

} // namespace

namespace {

// A request for the address with a limit on its reply, polled to its end.
HttpOutcome FetchWithin(const std::string& url, std::size_t limit)
{
    HttpRequestContext* context = HttpBeginSingleRequest(url.c_str(), nullptr, 0);
    HttpLimitReply(context, limit);
    return Finish(context);
}

} // namespace

TEST_F(HttpLayer, AReplyPastItsLimitEndsWith603WithNoMoreThanTheLimit)
{
    constexpr std::size_t Limit = 64 << 10;
    const std::string whole(Limit, 'w');
    Reply endless = Misbehaving(Misbehaviour::Endless, std::string(1000, 'e'));
    Reply announced;
    announced.raw = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(Limit + 1) + "\r\n\r\nabc";
    Reply chunked = Reply::Text(whole);
    chunked.chunked = true;
    const struct
    {
        const char* name;
        Reply reply;
        int status;
        std::size_t length;
    } cases[] = {
        {"endless", endless, HttpMalformedResponse, Limit - Limit % 1000},
        {"announced one byte too many", announced, HttpMalformedResponse, 0},
        {"exactly the limit", Reply::Text(whole), 200, Limit},
        {"exactly the limit in chunks", chunked, 200, Limit},
    };
    Server server;
    const std::size_t heldBefore = HttpRepliesHeldBytes();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Reply reply = test.reply;
        server.Route("GET", "/reply", [reply](const Request&) { return reply; });
        const HttpOutcome outcome = FetchWithin(server.Url("/reply"), Limit);
        EXPECT_EQ(outcome.status, test.status);
        EXPECT_EQ(outcome.body.size(), test.length);
        EXPECT_EQ(HttpRepliesHeldBytes(), heldBefore);
    }
}

// Replies each within their own limit may still together take more than the game lets all of them hold.
TEST_F(HttpLayer, RepliesInFlightHoldNoMoreTogetherThanTheirBound)
{
    constexpr std::size_t Bound = 1 << 20;
    HttpSetRepliesInFlightLimit(Bound);
    Server server;
    server.Route("GET", "/reply", [](const Request&) { return Reply::Text(std::string(300 << 10, 'r')); });
    const std::size_t heldBefore = HttpRepliesHeldBytes();
    std::vector<HttpRequestContext*> requests;
    for (int i = 0; i < 3; ++i)
        requests.push_back(HttpBeginSingleRequest(server.Url("/reply").c_str(), nullptr, 0));
    // Each is read to its end but not finished, so that what it holds stays held: two fill the bound exactly.
    std::size_t mostHeld = 0;
    for (HttpRequestContext* request : requests) {
        while (HttpPollRequest(request) == 0) {
            mostHeld = std::max(mostHeld, HttpRepliesHeldBytes() - heldBefore);
            SleepMilliseconds(1);
        }
    }
    std::vector<int> statuses;
    for (HttpRequestContext* request : requests)
        statuses.push_back(Finish(request).status);
    EXPECT_LE(mostHeld, Bound);
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, HttpMalformedResponse}));
    EXPECT_EQ(HttpRepliesHeldBytes(), heldBefore);
    // What the finished requests held is free again.
    EXPECT_EQ(Fetch(server.Url("/reply")).status, 200);
    HttpSetRepliesInFlightLimit(HttpRepliesInFlightBytes);
}
