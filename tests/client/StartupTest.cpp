/*
 * Runs the client's startup exchange against a local HTTP server and checks what was sent, what
 * was taken from the replies and what the listener was told. One address plays every server, so
 * the path tells them apart: /Startup.json belongs to the save server, /KLV/Startup.json to the
 * update server. Startup begins the requests, repeated calls of Poll read the replies and a
 * Recorder notes the notifications; the table of replies instead hands one request straight to
 * ProcessStartupReply. Each Recorder is declared after its Client and so destroyed first, which is
 * why it is detached before its test ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/Clock.h"
#include "client/Client.h"
#include "client/http/FetchJob.h"
#include "client/http/HttpClient.h"
#include "support/ScratchDirectory.h"
#include "support/servers/StandInServer.h"

namespace {

constexpr const char* UserAgent = "Kelvane/91.3 (LIN32; SSE2; M1) KLVNX/91.3.328B.1";

// Changes a copy of the settings, so the redirected hosts reach just the client that is given the
// result.
Settings ServersAt(const std::string& address)
{
    Settings settings = GetSettings();
    settings.saveServerHost = address;
    settings.staticServerHost = address;
    settings.updateServerHost = address;
    return settings;
}

// Counts calls instead of setting flags, so a test can wait for a notification and also show that
// it came exactly once or not at all.
struct Recorder : ClientListener
{
    int loginChanges = 0;
    int motdChanges = 0;
    int updates = 0;
    std::vector<ServerNotice> notices;
    void NotifyLoginChanged(Client*) override { ++loginChanges; }
    void NotifyMotdChanged(Client*) override { ++motdChanges; }
    void NotifyUpdateAvailable(Client*) override { ++updates; }
    void NotifyNewNotification(Client*, ServerNotice notice) override { notices.push_back(notice); }
};

// Tests the condition before the first poll and has no time limit: wait only for something that
// the routed replies are sure to bring about.
void PollUntil(Client& client, const std::function<bool()>& done)
{
    while (!done()) {
        client.Poll();
        SleepMilliseconds(1);
    }
}

// The values are pasted into the JSON unescaped, so they must hold no quotes or backslashes. Call
// this before building the Client, which takes its user from the file.
void WriteLoggedInUser(int id, const std::string& name, const std::string& session)
{
    WriteText("kelvane.pref", "{\"User\": {\"ID\": " + std::to_string(id) + ", \"Username\": \"" + name +
                                  "\", \"SessionID\": \"" + session + "\", \"SessionKey\": \"key\"}}");
}

} // namespace

TEST(Startup, AsksBothServersWithTheUserAndLoadsTheStamps)
{
    ScratchDirectory scratch;
    standin::Server server;
    server.Route("GET", "/Startup.json", [](const standin::Request&) {
        return standin::Reply::Text(R"({"Session": true, "Notifications": [{"Text": "save", "Link": "s"}]})");
    });
    server.Route("GET", "/KLV/Startup.json",
                 [](const standin::Request&) { return standin::Reply::Text(R"({"MessageOfTheDay": "Welcome"})"); });
    WriteText("kelvane.pref", R"({"version": {"update": true}, "User": {"ID": 5, "Username": "ann", "SessionID": "sid",
        "SessionKey": "key", "Elevation": "Admin"}})");
    Client::CreateFolder("stamps");
    WriteText("stamps/stamps.def", "0123456789abc"); // the last id is cut short and still taken

    Client client(ServersAt(server.Address()));
    Recorder recorder;
    client.AttachListener(&recorder);
    client.Startup("");
    // The file said true and the fallback is true as well, so false can only come from a value
    // that the client has set itself.
    EXPECT_FALSE(client.ReadPrefBool("version.update", true));
    EXPECT_EQ(client.ListStamps(0, 5), (std::vector<std::string>{"0123456789", "abc"}));
    // The notice comes from the save server's reply and the message from the update server's, so
    // both have been read once this returns.
    PollUntil(client, [&] { return recorder.notices.size() == 1 && recorder.motdChanges == 1; });
    client.DetachListener(&recorder);

    const std::vector<standin::Request> received = server.Received();
    // One request to each server; the branches below tell them apart by path.
    ASSERT_EQ(received.size(), 2u);
    for (const standin::Request& request : received) {
        SCOPED_TRACE(request.path);
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.Header("User-Agent"), UserAgent);
        if (request.path == "/Startup.json") {
            // The save server is told the user id and the session. The update server gets the user
            // name instead, and the session must not be sent to it.
            EXPECT_EQ(request.Header("X-Auth-User-Id"), "5");
            EXPECT_EQ(request.Header("X-Auth-Session-Key"), "sid");
            EXPECT_FALSE(request.HasHeader("X-Auth-User"));
        } else {
            EXPECT_EQ(request.path, "/KLV/Startup.json");
            EXPECT_EQ(request.Header("X-Auth-User"), "ann");
            EXPECT_FALSE(request.HasHeader("X-Auth-Session-Key"));
        }
    }
    EXPECT_EQ(client.GetMotd(), "Welcome");
    EXPECT_EQ(client.GetLoggedInUser().UserID, 5);

    // The index that the client writes leaves the id that is no id out.
    client.PromoteStamp("0123456789");
    EXPECT_EQ(ReadText("stamps/stamps.def"), std::string("0123456789") + '\0');

    client.Teardown();
    // A second client reads the preferences afresh, which shows that the cleared flag reached the
    // disk and not just the first client's memory.
    Client reread;
    EXPECT_FALSE(reread.ReadPrefBool("version.update", true));
}

TEST(Startup, RepliesAreReadAsTheirServerSpeaks)
{
    standin::Server server;
    std::string body;
    int status = 200;
    // Body and status are captured by reference, so each case must set them before it begins its
    // request.
    server.Route("GET", "/reply", [&](const standin::Request&) { return standin::Reply::Text(body, status); });
    // No case calls Client::Startup, so the test brings up the HTTP layer itself and ends it with
    // HttpCleanup after the last case.
    HttpStartup(nullptr);

    // Stable doubles as "no offer": rows with this kind expect no update notification.
    const UpdateOfferKind none = UpdateOfferKind::Stable, beta = UpdateOfferKind::Beta,
                          snapshot = UpdateOfferKind::Snapshot;
    // Each row is one reply, the server it is read as coming from, and the full state expected
    // afterwards. The last row has a null body, which stands for a deeply nested one built in the
    // loop.
    const struct
    {
        const char* name;
        bool fromSaveServer;
        int status;
        const char* body;
        int userAfter; // the user 7 is logged in before
        int loginChanges;
        std::optional<std::string> motd; // none: the message of the day was not set
        UpdateOfferKind offer;
        int offerNumber; // the build or the snapshot number of the offer
        std::vector<ServerNotice> notices;
    } cases[] = {
        {"ended session", true, 200, R"({"Session": false})", 0, 1, std::nullopt, none, 0, {}},
        {"no session member", true, 200, R"({})", 0, 1, std::nullopt, none, 0, {}},
        {"kept session", true, 200, R"({"Session": true})", 7, 0, std::nullopt, none, 0, {}},
        {"save server has no offers",
         true,
         200,
         R"({"Session": true, "MessageOfTheDay": "m", "Updates": {"Snapshot": {"Snapshot": 5}}})",
         7,
         0,
         std::nullopt,
         none,
         0,
         {}},
        {"save server notice",
         true,
         200,
         R"({"Session": true, "Notifications": [{"Text": "a", "Link": "b"}]})",
         7,
         0,
         std::nullopt,
         none,
         0,
         {{"a", "b"}}},
        {"same build",
         false,
         200,
         R"({"Updates": {"Beta": {"Major": 91, "Minor": 3, "Build": 328}}})",
         7,
         0,
         "",
         none,
         0,
         {}},
        {"next build",
         false,
         200,
         R"({"Updates": {"Beta": {"Major": 91, "Minor": 3, "Build": 329}}})",
         7,
         0,
         "",
         beta,
         329,
         {}},
        {"next minor",
         false,
         200,
         R"({"Updates": {"Beta": {"Major": 91, "Minor": 4, "Build": 0}}})",
         7,
         0,
         "",
         beta,
         0,
         {}},
        {"next major",
         false,
         200,
         R"({"Updates": {"Beta": {"Major": 92, "Minor": 0, "Build": 0}}})",
         7,
         0,
         "",
         beta,
         0,
         {}},
        {"older major, higher build",
         false,
         200,
         R"({"Updates": {"Beta": {"Major": 90, "Minor": 9, "Build": 400}}})",
         7,
         0,
         "",
         beta,
         400,
         {}},
        {"older", false, 200, R"({"Updates": {"Beta": {"Major": 90, "Minor": 9, "Build": 0}}})", 7, 0, "", none, 0, {}},
        {"snapshot wins",
         false,
         200,
         R"({"MessageOfTheDay": "m", "Updates": {"Beta": {"Major": 92}, "Snapshot": {"Snapshot": 2, "File": "f"}}})",
         7,
         0,
         "m",
         snapshot,
         2,
         {}},
        {"snapshot 1", false, 200, R"({"Updates": {"Snapshot": {"Snapshot": 1}}})", 7, 0, "", none, 0, {}},
        {"update notice",
         false,
         200,
         R"({"Notifications": [{"Text": "a", "Link": "b"}], "MessageOfTheDay": "m"})",
         7,
         0,
         "m",
         none,
         0,
         {{"a", "b"}}},
        {"notices as an object",
         false,
         200,
         R"({"Notifications": {"x": 1}, "MessageOfTheDay": "m"})",
         7,
         0,
         std::nullopt,
         none,
         0,
         {}},
        {"notices empty object",
         false,
         200,
         R"({"Notifications": {}, "MessageOfTheDay": "m"})",
         7,
         0,
         "m",
         none,
         0,
         {}},
        {"notices as text", false, 200, R"({"Notifications": "s", "MessageOfTheDay": "m"})", 7, 0, "m", none, 0, {}},
        {"wrong type stops",
         false,
         200,
         R"({"MessageOfTheDay": "m", "Updates": {"Beta": {"Major": "x"}}})",
         7,
         0,
         "m",
         none,
         0,
         {}},
        {"not found", true, 404, R"({"Session": false})", 7, 0, std::nullopt, none, 0, {}},
        {"garbage", true, 200, "<html>", 7, 0, std::nullopt, none, 0, {}},
        {"root is a list", true, 200, "[1]", 7, 0, std::nullopt, none, 0, {}},
        {"deep nesting", false, 200, nullptr, 7, 0, std::nullopt, none, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory scratch;
        // Every case starts again from user 7 in a fresh directory, so no row depends on the one
        // before it.
        WriteLoggedInUser(7, "ann", "sid");
        Client client(ServersAt(server.Address()));
        Recorder recorder;
        client.AttachListener(&recorder);
        // The null test comes first because a std::string cannot be built from a null pointer. The
        // 50000 open brackets must be turned down as a bad reply, without a crash.
        body = c.body ? c.body : std::string(50000, '[');
        status = c.status;
        HttpRequestContext* request = HttpBeginRequest(nullptr, server.Url("/reply").c_str(), nullptr, 0, false);
        // ProcessStartupReply returns false while the reply is still on its way, and true once it
        // has been dealt with.
        while (!client.ProcessStartupReply(request, c.fromSaveServer))
            SleepMilliseconds(1);
        client.DetachListener(&recorder);

        // A readable save server reply ends the session unless it says "Session": true, so even {}
        // logs the user out. A 404, text that is no JSON or a list at the root leaves user 7
        // logged in.
        EXPECT_EQ(client.GetLoggedInUser().UserID, c.userAfter);
        EXPECT_EQ(recorder.loginChanges, c.loginChanges);
        // An update server reply without a message still sets it, to the empty text, and notifies
        // once. In a save server reply a message is ignored.
        EXPECT_EQ(recorder.motdChanges, c.motd ? 1 : 0);
        // The rows fix the order of reading: notices, message, offers. A wrong type stops the
        // reading but keeps what came before. A bad notice entry therefore leaves the message
        // unset, while a bad "Major" comes too late to prevent it.
        EXPECT_EQ(client.GetMotd(), c.motd.value_or(""));
        const UpdateOffer offer = client.GetUpdateOffer();
        // The rows compare against 91.3 build 328. A higher major is an offer, and so is a higher
        // minor under the same major: 92.0.0 and 91.4.0 are both taken. A higher build is enough
        // by itself, so 90.9.400 is taken while 90.9.0 is not.
        EXPECT_EQ(offer.Kind, c.offer);
        EXPECT_EQ(recorder.updates, c.offer == none ? 0 : 1);
        if (c.offer == beta) {
            EXPECT_EQ(offer.Build, c.offerNumber);
        }
        if (c.offer == snapshot) {
            EXPECT_EQ(offer.Snapshot, c.offerNumber);
            EXPECT_EQ(offer.File, "f");
            // The same reply also offers a beta with major 92; zero shows that nothing of it is
            // mixed into the snapshot offer.
            EXPECT_EQ(offer.Major, 0);
        }
        EXPECT_EQ(recorder.notices, c.notices);
        // The client also keeps the notices that it passed on, so they can be asked for later.
        EXPECT_EQ(client.GetNotices(), c.notices);
    }
    HttpCleanup();
}

TEST(Startup, ALateReplyEndsOnlyTheSessionItCarried)
{
    ScratchDirectory scratch;
    standin::Server server;
    server.Route("GET", "/Startup.json", [](const standin::Request&) {
        return standin::Reply::Text(R"({"Session": false, "Notifications": [{"Text": "n", "Link": ""}]})");
    });
    server.Route("GET", "/KLV/Startup.json", [](const standin::Request&) { return standin::Reply::Text("{}"); });
    WriteLoggedInUser(7, "ann", "old");
    Client client(ServersAt(server.Address()));
    // The request takes the session "old" with it here, before the new login below.
    client.Startup("");

    // Before the reply is read, the player logs in again.
    User fresh;
    // Id and name stay the same and only the session differs, so a check of the user id alone
    // would wrongly end the new session.
    fresh.UserID = 7;
    fresh.Username = "ann";
    fresh.SessionID = "new";
    client.SetLoggedInUser(fresh);
    // Attached after the new login, so a login change counted here could only come from the reply.
    Recorder recorder;
    client.AttachListener(&recorder);
    // The notice comes after the session has been judged.
    PollUntil(client, [&] { return recorder.notices.size() == 1; });
    client.DetachListener(&recorder);
    // Makes sure that the request really carried the old session; otherwise the test could pass
    // without a late reply.
    int carried = 0;
    for (const standin::Request& request : server.Received())
        if (request.path == "/Startup.json" && request.Header("X-Auth-Session-Key") == "old")
            ++carried;
    EXPECT_EQ(carried, 1);
    EXPECT_EQ(client.GetLoggedInUser().SessionID, "new");
    EXPECT_EQ(recorder.loginChanges, 0);
    client.Teardown();
}

TEST(Startup, WithNoServerThereTheGameStartsAtOnce)
{
    ScratchDirectory scratch;
    int port = 0;
    {
        // The server lives just long enough to be given a port. Once the block ends, nothing
        // listens there and connections to it fail.
        standin::Server gone;
        port = gone.Port();
    }
    Client client(ServersAt("127.0.0.1:" + std::to_string(port)));
    Recorder recorder;
    client.AttachListener(&recorder);
    client.Startup("");
    // There is no event to wait for, so a fixed number of polls, at least 50 milliseconds in all,
    // gives the failures time to be handled.
    for (int polls = 0; polls < 50; ++polls) {
        client.Poll();
        SleepMilliseconds(1);
    }
    client.DetachListener(&recorder);
    // None of the counters can be negative, so a sum of zero means that each one is zero.
    EXPECT_EQ(recorder.loginChanges + recorder.motdChanges + recorder.updates, 0);
    client.Teardown();
    // The directory held no preferences at first, so the client has written them although no
    // server answered.
    EXPECT_TRUE(Client::PathExists("kelvane.pref"));
}

TEST(StartupThreads, DownloadsRunOnAfterTheProxyChanges)
{
    ScratchDirectory scratch;
    standin::Server server;
    standin::ForwardingProxy proxy;
    server.Route("GET", "/data", [](const standin::Request&) { return standin::Reply::Text("payload"); });
    Client client(ServersAt(server.Address()));
    // Runs one download from start to finish. The bytes are copied by their reported length, not
    // up to a zero byte, and a null body becomes an empty string.
    auto download = [&] {
        FetchJob* job = new FetchJob(server.Url("/data"), false);
        job->Begin();
        while (!job->IsDone())
            SleepMilliseconds(1);
        int length = 0, status = 0;
        const HttpBody body(job->TakeResult(&length, &status));
        EXPECT_EQ(status, 200);
        return body ? std::string(body.get(), static_cast<std::size_t>(length)) : std::string();
    };
    client.ChangeProxy(proxy.Address());
    EXPECT_EQ(download(), "payload");
    // The proxy saw the first download, so the changed setting was in use.
    EXPECT_EQ(proxy.RequestLines().size(), 1u);
    client.ChangeProxy("");
    EXPECT_EQ(download(), "payload");
    // The count has not moved, so the second download went past the proxy. The server's total of 2
    // shows that both arrived, one by each way.
    EXPECT_EQ(proxy.RequestLines().size(), 1u);
    EXPECT_EQ(server.Received().size(), 2u);
    HttpCleanup();
}
