#include "screens/online/preview/PreviewFixture.h"

#include "base/Clock.h"
#include "client/http/HttpClient.h"

namespace {

template <typename Condition> bool Eventually(Condition condition)
{
    constexpr int SafetyMilliseconds = 20000;
    const int start = MonotonicMilliseconds();
    while (!condition()) {
        if (MonotonicMilliseconds() - start > SafetyMilliseconds)
            return false;
        SleepMilliseconds(1);
    }
    return true;
}

// The preview's downloads run on the download worker while the window waits on them.
class PreviewShutdownThreads : public PreviewTest
{};

// Quitting stops the HTTP layer before the screens are deleted; a preview whose save data is still coming must then
// close without touching the downloads that the layer ended.
TEST_F(PreviewShutdownThreads, QuittingWhileTheSaveDataStillComesClosesThePreviewCleanly)
{
    const int id = AddSave();
    server.Http().Route("GET", "/" + std::to_string(id) + ".kvb", [](const standin::Request&) {
        standin::Reply reply;
        reply.misbehave = standin::Misbehaviour::Stall;
        return reply;
    });
    Open(id);
    ASSERT_TRUE(WaitFor([&] {
        for (const standin::Request& request : server.Http().Received())
            if (request.path == "/" + std::to_string(id) + ".kvb")
                return true;
        return false;
    }));
    ASSERT_FALSE(Model().HasData());

    // No frame runs between stopping the layer and deleting the screens.
    HttpCleanup();
    preview.reset();
    EXPECT_TRUE(Eventually([&] { return server.Http().OpenConnections() == 0; })) << "the stalled download is closed";
}

} // namespace
