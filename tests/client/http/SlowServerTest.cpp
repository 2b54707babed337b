#include "client/http/HttpForms.h"
#include "client/http/HttpTestSupport.h"
#include "support/servers/StandInServer.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace {

using standin::Misbehaviour;
using standin::Reply;

// Far beyond every shortened bound below: a request still running then has no bound at all.
constexpr int SafetyMilliseconds = 30000;

bool WaitUntil(const std::function<bool()>& condition)
{
    const int start = MonotonicMilliseconds();
    while (!condition()) {
        if (MonotonicMilliseconds() - start > SafetyMilliseconds)
            return false;
        SleepMilliseconds(5);
    }
    return true;
}

// The game's bounds shortened, so that a test waits seconds rather than a minute.
class SlowServer : public HttpLayer
{
protected:
    void SetUp() override
    {
        HttpLayer::SetUp();
        HttpTimeLimits shortened = gameLimits;
        shortened.rateGraceSeconds = 2;
        shortened.minimumBytesPerSecond = 64;
        shortened.blockingCallSeconds = 3;
        HttpSetTimeLimits(shortened);
    }
    void TearDown() override
    {
        HttpSetTimeLimits(gameLimits);
        HttpLayer::TearDown();
    }

    // A reply far longer than any bound lets through at its pace.
    static Reply Trickle(int pieceBytes, int milliseconds)
    {
        Reply reply = Reply::Text(std::string(1 << 20, 'x'));
        reply.misbehave = Misbehaviour::Trickle;
        reply.tricklePieceBytes = pieceBytes;
        reply.trickleMilliseconds = milliseconds;
        return reply;
    }

    // Runs a blocking call on a thread of its own; one that outlasts the safety limit is ended by stopping the layer.
    static int RunBlocking(const std::function<int()>& call)
    {
        std::atomic<bool> done{false};
        int status = 0;
        std::thread caller([&] {
            status = call();
            done = true;
        });
        if (!WaitUntil([&] { return done.load(); })) {
            ADD_FAILURE() << "the call was still waiting";
            HttpCleanup();
            HttpStartup(nullptr);
        }
        caller.join();
        return status;
    }

    const HttpTimeLimits gameLimits = HttpGetTimeLimits();
};

// The short calls that hold the game (a save's record and data at start, login, votes, comments): a server that
// trickles cannot stretch them past their bound, whether it trickles below the rate floor or above it.
TEST_F(SlowServer, BlockingCallsEndWithTheTimeOutHoweverTheServerTrickles)
{
    const struct
    {
        bool formPost;
        int pieceBytes;
        int milliseconds;
    } cases[] = {
        {false, 1, 1000}, {true, 1, 1000}, {false, 100, 200}, // 500 bytes a second, well above the floor
    };
    for (const auto& test : cases) {
        standin::Server server;
        server.Fallback([&](const standin::Request&) { return Trickle(test.pieceBytes, test.milliseconds); });
        const std::string url = server.Url("/Login.json");
        const int status = RunBlocking([&] {
            int result = 0;
            if (test.formPost) {
                const char* names[] = {"name", nullptr};
                const char* data[] = {"ann", nullptr};
                std::free(HttpPostForm(url.c_str(), names, data, nullptr, nullptr, nullptr, &result, nullptr));
            } else {
                std::free(HttpFetch(url.c_str(), &result, nullptr));
            }
            return result;
        });
        EXPECT_EQ(status, HttpRequestTimedOut) << test.pieceBytes << " bytes every " << test.milliseconds << " ms";
        EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; })) << "the connection stayed open";
    }
}

// The requests polled by the workers (thumbnails, the preview's downloads, the update): a trickle below the rate
// floor ends with the time-out, while a large reply that keeps a modest pace comes in whole, however long it takes.
TEST_F(SlowServer, PolledRequestsEndOnlyWhenTheyFallBelowTheRateFloor)
{
    const std::string large(48 << 10, 'k');
    standin::Server server;
    server.Route("GET", "/trickle", [&](const standin::Request&) { return Trickle(1, 1000); });
    server.Route("GET", "/large", [&](const standin::Request&) {
        Reply reply = Reply::Text(large);
        reply.misbehave = Misbehaviour::Trickle;
        reply.tricklePieceBytes = 512;
        reply.trickleMilliseconds = 50;
        return reply;
    });
    const auto run = [](const std::string& url) {
        HttpRequestContext* context = HttpBeginRequest(nullptr, url.c_str(), nullptr, 0, false);
        if (!WaitUntil([&] { return HttpPollRequest(context) != 0; })) {
            ADD_FAILURE() << url << " was still running";
            HttpAbortRequest(context);
        }
        return Finish(context);
    };

    EXPECT_EQ(run(server.Url("/trickle")).status, HttpRequestTimedOut);
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; })) << "the connection stayed open";

    const HttpOutcome whole = run(server.Url("/large"));
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, large);
}

// The start-up requests are begun at once but first polled by the frame loop, which a save link at start holds back:
// the rate counts from the moment a request goes out, not from when it was begun.
TEST_F(SlowServer, ARequestPolledLongAfterItWasBegunIsNotTooSlow)
{
    standin::Server server;
    server.Route("GET", "/Startup.json", [](const standin::Request&) { return Reply::Text("{}"); });
    HttpRequestContext* context = HttpBeginRequest(nullptr, server.Url("/Startup.json").c_str(), nullptr, 0, false);
    AdvanceWallClock(HttpGetTimeLimits().rateGraceSeconds + HttpGetTimeLimits().idleSeconds / 2);
    const HttpOutcome outcome = Finish(context);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "{}");
}

} // namespace
