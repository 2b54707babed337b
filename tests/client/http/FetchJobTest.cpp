#include "client/http/FetchJob.h"

#include "client/http/HttpTestSupport.h"
#include "support/servers/StandInServer.h"

#include <string>

namespace {

using standin::Misbehaviour;
using standin::Reply;
using standin::Request;
using standin::Server;

constexpr int WorkerIdleEndSeconds = 30;

// Waits for the condition; fails the test instead of hanging when it never comes.
template <typename Condition> bool Eventually(Condition condition)
{
    constexpr int SafetyMilliseconds = 20000;
    const int start = MonotonicMilliseconds();
    while (!condition()) {
        if (MonotonicMilliseconds() - start > SafetyMilliseconds) {
            ADD_FAILURE() << "the condition never came";
            return false;
        }
        SleepMilliseconds(1);
    }
    return true;
}

struct JobResult
{
    int status = 0;
    std::string body;
};

JobResult Take(FetchJob* job)
{
    JobResult result;
    int length = 0;
    HttpBody body(job->TakeResult(&length, &result.status));
    if (body)
        result.body.assign(body.get(), static_cast<std::size_t>(length));
    return result;
}

class FetchJobThreads : public HttpLayer
{
protected:
    void SetUp() override
    {
        HttpLayer::SetUp();
        server.Route("GET", "/save", [](const Request&) { return Reply::Text("save data"); });
        server.Route("GET", "/missing", [](const Request&) { return Reply::Text("no such save", 404); });
        server.Route("POST", "/comments",
                     [](const Request& request) { return Reply::Text("comments for " + request.FormFields()["ID"]); });
        server.Route("GET", "/stall", [](const Request&) {
            Reply reply;
            reply.misbehave = Misbehaviour::Stall;
            return reply;
        });
    }

    Server server;
};

TEST_F(FetchJobThreads, JobsRunSideBySideAndKeepTheirOwnResults)
{
    auto* save = new FetchJob(server.Url("/save"), false);
    auto* missing = new FetchJob(server.Url("/missing"), false);
    auto* comments = new FetchJob(server.Url("/comments"), false);
    save->SetCredentials("12", "session");
    missing->SetCredentials("0", "session");
    comments->AddFormField("ID", "77");
    int total = -1, received = -1;
    save->GetProgress(&total, &received);
    EXPECT_EQ(total + received, 0);
    EXPECT_FALSE(save->IsStarted());

    for (FetchJob* job : {save, missing, comments})
        job->Begin();
    EXPECT_TRUE(save->IsStarted());
    ASSERT_TRUE(Eventually([&] { return save->IsDone() && missing->IsDone() && comments->IsDone(); }));

    const JobResult saveResult = Take(save);
    EXPECT_EQ(saveResult.status, 200);
    EXPECT_EQ(saveResult.body, "save data");
    const JobResult missingResult = Take(missing);
    EXPECT_EQ(missingResult.status, 404);
    EXPECT_EQ(missingResult.body, "no such save");
    EXPECT_EQ(Take(comments).body, "comments for 77");

    for (const Request& request : server.Received()) {
        if (request.path == "/save") {
            EXPECT_EQ(request.Header("X-Auth-User-Id"), "12");
            EXPECT_EQ(request.Header("X-Auth-Session-Key"), "session");
        }
        if (request.path == "/missing") {
            EXPECT_FALSE(request.HasHeader("X-Auth-User-Id"));
            EXPECT_FALSE(request.HasHeader("X-Auth-User"));
        }
        if (request.path == "/comments") {
            EXPECT_EQ(request.Header("Content-type"), "multipart/form-data, boundary=0");
        }
    }
}

TEST_F(FetchJobThreads, AnAbortedJobClosesItsConnection)
{
    auto* job = new FetchJob(server.Url("/stall"), false);
    job->Begin();
    ASSERT_TRUE(Eventually([&] { return server.Received().size() == 1 && server.OpenConnections() == 1; }));
    job->Abort();
    EXPECT_TRUE(Eventually([&] { return server.OpenConnections() == 0; }));
}

TEST_F(FetchJobThreads, AnIdleWorkerEndsAndTheNextJobStartsAnother)
{
    auto* first = new FetchJob(server.Url("/save"), false);
    first->Begin();
    ASSERT_TRUE(Eventually([&] { return first->IsDone(); }));
    Take(first);
    AdvanceWallClock(WorkerIdleEndSeconds + 1);
    ASSERT_TRUE(Eventually([] { return !FetchJobRunner::Instance().IsRunning(); }));

    auto* second = new FetchJob(server.Url("/save"), false);
    EXPECT_TRUE(FetchJobRunner::Instance().IsRunning());
    second->Begin();
    ASSERT_TRUE(Eventually([&] { return second->IsDone(); }));
    EXPECT_EQ(Take(second).body, "save data");
}

TEST_F(FetchJobThreads, NoJobRunsWhileTheLayerIsStoppedAndQueuedOnesRunOnRestart)
{
    auto* running = new FetchJob(server.Url("/stall"), false);
    running->Begin();
    ASSERT_TRUE(Eventually([&] { return server.OpenConnections() == 1; }));
    auto* givenUp = new FetchJob(server.Url("/stall"), false);
    givenUp->Begin();
    givenUp->Abort();
    HttpCleanup();
    EXPECT_FALSE(FetchJobRunner::Instance().IsRunning());
    EXPECT_TRUE(Eventually([&] { return server.OpenConnections() == 0; }));
    // The owner still holds the job it has not given up: it ends as refused by the network, with no body.
    ASSERT_TRUE(running->IsDone());
    const JobResult ended = Take(running);
    EXPECT_EQ(ended.status, HttpNetworkNotAvailable);
    EXPECT_EQ(ended.body, "");

    // A job begun while stopped waits; stopping again ends it with its request.
    auto* waiting = new FetchJob(server.Url("/save"), false);
    waiting->Begin();
    EXPECT_FALSE(waiting->IsDone());
    HttpCleanup();
    EXPECT_TRUE(waiting->IsDone());
    waiting->Abort();

    auto* queued = new FetchJob(server.Url("/save"), false);
    EXPECT_FALSE(FetchJobRunner::Instance().IsRunning());
    HttpStartup(nullptr);
    queued->Begin();
    ASSERT_TRUE(Eventually([&] { return queued->IsDone(); }));
    EXPECT_EQ(Take(queued).body, "save data");
}

TEST_F(FetchJobThreads, AKeptAliveJobRestartsOnItsConnection)
{
    auto* job = new FetchJob(server.Url("/save"), true);
    EXPECT_FALSE(job->Restart(server.Url("/missing")));
    job->Begin();
    ASSERT_TRUE(Eventually([&] { return job->IsDone(); }));
    EXPECT_EQ(Take(job).status, 200);
    ASSERT_TRUE(job->Restart(server.Url("/missing")));
    ASSERT_TRUE(Eventually([&] { return job->IsDone(); }));
    EXPECT_EQ(Take(job).status, 404);
    EXPECT_EQ(server.Connections(), 1);
    job->Abort();
}

} // namespace
