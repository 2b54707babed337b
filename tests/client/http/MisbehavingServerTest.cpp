/*
 * Follows a request from a misbehaving server to the error text the client shows. Each case gets a
 * server of its own, which answers the same path with one kind of misbehaviour; the finished body
 * and status then go through EvaluateServerReply. The case without misbehaviour shows that the
 * same reply is otherwise accepted.
 */
#include "client/Client.h"
#include "client/http/HttpTestSupport.h"
#include "support/ScratchDirectory.h"
#include "support/servers/StandInServer.h"

namespace {

using standin::Misbehaviour;
using standin::Reply;
using standin::Request;

// Added to the clock in one step, so that the silent cases time out without the test waiting that
// long.
constexpr int IdleLimitSeconds = 16;

// What a player reads after a save-server call to a server that misbehaves.
TEST_F(HttpLayer, MisbehavingServersEndInTheFailureTextsThePlayerSees)
{
    const struct
    {
        Misbehaviour misbehaviour;
        int bytesBeforeSilence; // -1: the reply ends by itself
        const char* errorStart;
    } cases[] = {
        {Misbehaviour::Stall, 0, "HTTP Error 605: Request Timed Out"},
        {Misbehaviour::CutBody, 11, "HTTP Error 605: Request Timed Out"},
        {Misbehaviour::Flood, -1, "HTTP Error 603: Malformed Response"},
        {Misbehaviour::Garbage, -1, "Could not read response: "},
        {Misbehaviour::None, -1, ""},
    };
    ScratchDirectory scratch;
    Client client;
    for (const auto& test : cases) {
        standin::Server server;
        const Misbehaviour misbehaviour = test.misbehaviour;
        server.Route("GET", "/Browse.json", [misbehaviour](const Request&) {
            Reply reply = Reply::Text(R"({"Status":1,"Count":0})");
            reply.misbehave = misbehaviour;
            return reply;
        });
        HttpRequestContext* context = HttpBeginSingleRequest(server.Url("/Browse.json").c_str(), nullptr, 0);
        if (test.bytesBeforeSilence >= 0) {
            // The clock may move only once the server has the request and the client has read
            // exactly the bytes sent before the silence, 0 or 11. Moved earlier, it would test
            // some other stage of the request.
            ASSERT_TRUE(PollUntil(context, [&] {
                int total = 0, received = 0;
                HttpGetProgress(context, &total, &received);
                return context->state == HttpRequestState::Receiving && server.Received().size() == 1 &&
                       received == test.bytesBeforeSilence;
            }));
            AdvanceWallClock(IdleLimitSeconds);
        }
        int status = 0;
        HttpBody body(HttpFinishRequest(context, &status, nullptr));
        EXPECT_EQ(client.EvaluateServerReply(body.get(), status, true),
                  test.misbehaviour == Misbehaviour::None ? 0 : 1);
        // rfind from position 0 can match only at the very start, so this compares the beginning
        // and leaves the rest of the message open.
        EXPECT_EQ(client.LastErrorText().rfind(test.errorStart, 0), 0u) << client.LastErrorText();
    }
}

} // namespace
