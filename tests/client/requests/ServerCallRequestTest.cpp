#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/Client.h"
#include "client/ReplyParsers.h"
#include "client/requests/APIRequest.h"
#include "client/requests/BrokerTesting.h"
#include "client/requests/WebRequest.h"
#include "support/servers/StandInServer.h"

using namespace brokertest;

namespace {

using BytesListener = RecordingListener<WebRequest::Bytes>;
using TextListener = RecordingListener<std::string>;

// Gives the body back as a new string, or none, or throws as a JSON library does on a value of the wrong type.
class ScriptedParser : public APIResultParser
{
public:
    enum class Mode
    {
        Echo,
        None,
        Throw,
    };

    ScriptedParser(Mode mode, std::shared_ptr<std::atomic<int>> frees) : mode(mode), frees(std::move(frees)) {}

    // The length is ignored: Echo copies the body only up to its first null byte.
    void* ParseReply(const char* body, int) override
    {
        if (mode == Mode::Throw)
            throw std::runtime_error("Value is not convertible to Int.");
        // The new string belongs to whoever receives the pointer. It ends either with a listener
        // or back in FreeResult.
        return mode == Mode::Echo ? new std::string(body) : nullptr;
    }
    // The cast must name the type that ParseReply created, because deleting through a void pointer
    // is undefined.
    void FreeResult(void* result) override
    {
        ++*frees;
        delete static_cast<std::string*>(result);
    }

private:
    Mode mode;
    // Shared with the test because the parser is handed over to a request and may be gone when the
    // count is read; atomic because the count may change on another thread.
    std::shared_ptr<std::atomic<int>> frees;
};

// Keeps results whose type differs from case to case as they come; the test frees them.
class RawListener : public RecordingListener<int>
{
public:
    // Unregistering has to happen here, while this class's OnRequestDone is still in force. Once
    // this body has ended, the object is only a RecordingListener<int>, which would take a result
    // of any type for an int.
    ~RawListener() override { RequestBroker::Instance().UnregisterListener(this); }
    // The base class is not called, so its own results stay empty and raw alone holds the
    // pointers.
    void OnRequestDone(void* result, int) override { raw.push_back(result); }
    std::vector<void*> raw;
};

// The default argument is evaluated on each call, so parsers made without a counter do not share
// one.
std::unique_ptr<APIResultParser> Parser(ScriptedParser::Mode mode,
                                        std::shared_ptr<std::atomic<int>> frees = std::make_shared<std::atomic<int>>())
{
    return std::make_unique<ScriptedParser>(mode, std::move(frees));
}

// Logs a user in for the test's length.
class LoggedIn
{
public:
    LoggedIn()
    {
        User user;
        user.UserID = 4021;
        user.Username = "mia";
        user.SessionID = "s3ss10n";
        user.SessionKey = "k3y";
        Client::Instance().SetLoggedInUser(user);
    }
    // Storing an empty user keeps the login from leaking into later tests of the same process.
    ~LoggedIn() { Client::Instance().SetLoggedInUser(User{}); }
};

// Gives an empty request if nothing has arrived, because calling back() on an empty vector is
// undefined.
standin::Request LastReceived(const standin::Server& server)
{
    const auto received = server.Received();
    return received.empty() ? standin::Request{} : received.back();
}

} // namespace

TEST(WebRequestThreads, DeliversTheBodyBytesOfA200AndFailsOnAnythingElse)
{
    ResetBroker();
    standin::Server server;
    // The explicit length keeps all four bytes: a, a null byte, b and 0xff. Without it the string
    // would end after the a.
    const std::string bytes("a\0b\xff", 4);
    server.Route("GET", "/blob", [&](const standin::Request&) { return standin::Reply::Text(bytes); });
    server.Route("GET", "/gone", [](const standin::Request&) { return standin::Reply::Text("gone", 404); });
    // An empty body counts as a failure even with status 200, which is why identifier 2 is
    // expected beside the 404's 1.
    server.Route("GET", "/empty", [](const standin::Request&) { return standin::Reply::Text(""); });

    BytesListener listener;
    Broker().Submit(std::make_unique<WebRequest>(server.Url("/gone")), &listener, 1);
    Broker().Submit(std::make_unique<WebRequest>(server.Url("/empty")), &listener, 2);
    Broker().Submit(std::make_unique<WebRequest>(server.Url("/blob")), &listener, 3);
    ASSERT_TRUE(DeliverUntil([&] { return !listener.results.empty() && listener.Failures() == 2; }));

    EXPECT_EQ(std::string(listener.results[0]->begin(), listener.results[0]->end()), bytes);
    EXPECT_EQ(listener.doneIdentifiers, std::vector<int>{3});
    EXPECT_EQ(listener.doneThreads[0], std::this_thread::get_id());
    // The two failures may come in either order, so they are sorted before the comparison.
    auto failed = listener.FailedIdentifiers();
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<int>{1, 2}));
}

TEST(APIRequestThreads, CallsCarryTheLoggedInUserAndPostTheirFieldsInNameOrder)
{
    ResetBroker();
    standin::Server server;
    server.Fallback([](const standin::Request&) { return standin::Reply::Text("{\"Status\":1}"); });
    TextListener listener;
    using Mode = ScriptedParser::Mode;

    // This call has to come before the login below, as it checks that no user headers are sent
    // without one.
    Broker().Submit(std::make_unique<APIRequest>(server.Url("/Anonymous"), Parser(Mode::Echo)), &listener, 0);
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 1; }));
    const standin::Request anonymous = LastReceived(server);
    EXPECT_FALSE(anonymous.HasHeader("X-Auth-User-Id"));
    EXPECT_FALSE(anonymous.HasHeader("X-Auth-Session-Key"));
    EXPECT_FALSE(anonymous.HasHeader("X-Auth-User"));

    LoggedIn user;
    Broker().Submit(std::make_unique<APIRequest>(server.Url("/Get"), Parser(Mode::Echo)), &listener, 0);
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 2; }));
    const standin::Request get = LastReceived(server);
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.Header("X-Auth-User-Id"), "4021");
    // The session key header carries the user's SessionID; the SessionKey, k3y, is not what is
    // expected here.
    EXPECT_EQ(get.Header("X-Auth-Session-Key"), "s3ss10n");

    // The map sorts by name, so Zebra, Apple, Mango go out as Apple, Mango, Zebra. Mango's value
    // holds the same line break that multipart uses between its own lines and must still arrive
    // whole.
    const std::map<std::string, std::string> fields{{"Zebra", "last"}, {"Apple", "first"}, {"Mango", "a\r\nb"}};
    // Passing fields is what turns the call into a POST; the calls above pass none, and the one
    // that is checked went out as a GET.
    Broker().Submit(std::make_unique<APIRequest>(server.Url("/Post"), Parser(Mode::Echo), fields), &listener, 0);
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == 3; }));
    const standin::Request post = LastReceived(server);
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.Header("X-Auth-User-Id"), "4021");
    EXPECT_EQ(post.Header("X-Auth-Session-Key"), "s3ss10n");
    const auto parts = standin::ParseMultipart(post.Header("Content-type"), post.body);
    ASSERT_EQ(parts.size(), 3U);
    EXPECT_EQ(parts[0].name, "Apple");
    EXPECT_EQ(parts[1].name, "Mango");
    EXPECT_EQ(parts[1].data, "a\r\nb");
    EXPECT_EQ(parts[2].name, "Zebra");
    for (const std::thread::id thread : listener.doneThreads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST(APIRequestThreads, OnlyAParsedReplyIsDeliveredAndNoReplyBreaksTheWorker)
{
    ResetBroker();
    standin::Server server;
    using Mode = ScriptedParser::Mode;
    // A parser that recursed for each bracket without a limit could exhaust the stack at this
    // depth. The reply has to end as an ordinary failure.
    const std::string deepNesting = std::string(100000, '[') + std::string(100000, ']');
    const struct
    {
        const char* path;
        int status;
        std::string body;
        // A factory, because each request takes over its parser and a constant table could not
        // give one away.
        std::function<std::unique_ptr<APIResultParser>()> parser;
        bool delivered;
    } cases[] = {
        {"/Echo", 200, "{\"Status\":0}", [] { return Parser(Mode::Echo); }, true},
        {"/Nothing", 200, "{}", [] { return Parser(Mode::None); }, false},
        {"/Throws", 200, "{}", [] { return Parser(Mode::Throw); }, false},
        {"/ServerError", 500, "{\"Status\":1}", [] { return Parser(Mode::Echo); }, false},
        {"/Status", 200, "{\"Status\":1}", [] { return std::make_unique<StatusParser>(); }, true},
        {"/Deep", 200, deepNesting, [] { return std::make_unique<StatusParser>(); }, false},
        {"/WrongType", 200, "{\"Status\":[1]}", [] { return std::make_unique<StatusParser>(); }, false},
        {"/Trailing", 200, "{\"Status\":1} and more", [] { return std::make_unique<StatusParser>(); }, false},
    };
    for (const auto& c : cases) {
        server.Route("GET", c.path, [&c](const standin::Request&) { return standin::Reply::Text(c.body, c.status); });
        // A new listener for each case starts the counts at zero.
        RawListener listener;
        Broker().Submit(std::make_unique<APIRequest>(server.Url(c.path), c.parser()), &listener, 0);
        // Each case ends in one result or one failure, so a sum of 1 settles it either way: /Echo
        // gives 1 + 0, /Nothing 0 + 1.
        ASSERT_TRUE(DeliverUntil([&] { return listener.raw.size() + listener.Failures() == 1; })) << c.path;
        EXPECT_EQ(listener.raw.size(), c.delivered ? 1U : 0U) << c.path;
        // Only Echo hands out a string that the test has to delete. The result of StatusParser is
        // left alone.
        if (c.delivered && std::string(c.path) == "/Echo") {
            const std::unique_ptr<std::string> echoed(static_cast<std::string*>(listener.raw[0]));
            EXPECT_EQ(*echoed, c.body);
        }
    }
}

TEST(APIRequestThreads, AResultNobodyTakesGoesBackToItsParser)
{
    ResetBroker();
    standin::Server server;
    server.Fallback([](const standin::Request&) { return standin::Reply::Text("{\"Status\":1}"); });
    const auto frees = std::make_shared<std::atomic<int>>(0);
    {
        auto leaving = std::make_unique<TextListener>();
        // The request is submitted and its listener destroyed while the worker is held, so the
        // request cannot get ahead of the listener's departure.
        HeldWorker held;
        Broker().Submit(
            std::make_unique<APIRequest>(server.Url("/Profile.json"), Parser(ScriptedParser::Mode::Echo, frees)),
            leaving.get(), 0);
        leaving.reset();
    }
    // The result is a void pointer whose type only the parser knows, so the parser has to free it,
    // and exactly once.
    ASSERT_TRUE(DeliverUntil([&] { return frees->load() == 1; }));
}
