#include "screens/online/preview/PreviewFixture.h"

using PreviewThreads = PreviewTest;

namespace {

// Holds every request of the server without an answer.
void StallEverything(standin::Server& http)
{
    http.Fallback([](const standin::Request&) {
        standin::Reply reply;
        reply.misbehave = standin::Misbehaviour::Stall;
        return reply;
    });
    for (const char* path : {"/Browse/View.json", "/Browse/Comments.json"})
        http.Route("GET", path, [](const standin::Request&) {
            standin::Reply reply;
            reply.misbehave = standin::Misbehaviour::Stall;
            return reply;
        });
}

} // namespace

TEST_F(PreviewThreads, ClosingOrQuittingWhileTheDownloadsRunIsClean)
{
    StallEverything(server.Http());
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "close");
        server.Http().ClearReceived();
        Open(77);
        ASSERT_TRUE(WaitFor([&] { return server.Http().Received().size() == 3; }));
        driver.Frames(3);
        if (quit) {
            // The game screen goes first, then the client stops the network layer.
            preview.reset();
            client->Teardown();
        } else {
            preview->Close();
            EXPECT_EQ(closing.count, 1);
            preview.reset();
        }
        EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
    }
}

TEST_F(PreviewThreads, APreviewReplacedBeforeItsRepliesArriveLetsThemGo)
{
    const int id = AddSave(2);
    for (int round = 0; round < 5; ++round) {
        Open(id);
        driver.Frame();
    }
    ASSERT_TRUE(WaitForSave());
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(CommentTexts().size(), 2u);
}
