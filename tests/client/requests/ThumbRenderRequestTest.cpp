/*
 * Renders thumbnails through the broker and checks their sizes, that the caller's save stays
 * unchanged, and that a listener which has left does not hold up another one's render.
 */
#include <gtest/gtest.h>

#include "client/requests/BrokerTesting.h"
#include "saves/GameSave.h"

using namespace brokertest;

TEST(ThumbRenderRequestThreads, RendersACopyAtEachAskedSize)
{
    ResetBroker();
    const GameSave stamp(10, 5); // 40 x 20 pixels
    const struct
    {
        // A side of -1 is left open and the proportions are kept. From 40 x 20, width 20 halves
        // both sides, height 40 doubles them, and 30 x 30 is limited by the width to a scale of
        // 0.75, giving 30 x 15.
        int width, height;
        int expectedWidth, expectedHeight;
    } cases[] = {{20, -1, 20, 10}, {-1, 40, 80, 40}, {-1, -1, 40, 20}, {30, 30, 30, 15}};

    ImageListener listener;
    for (const auto& c : cases)
        Broker().RenderSaveThumbnail(&stamp, c.width, c.height, &listener);
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() == std::size(cases); }));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(listener.results[i]->width, cases[i].expectedWidth) << i;
        EXPECT_EQ(listener.results[i]->height, cases[i].expectedHeight) << i;
        EXPECT_EQ(listener.doneThreads[i], std::this_thread::get_id());
    }
    EXPECT_EQ(stamp.cellWidth, 10U);
    EXPECT_FALSE(stamp.IsPacked());
}

TEST(ThumbRenderRequestThreads, ARenderForAListenerThatWentIsDropped)
{
    ResetBroker();
    const GameSave stamp(4, 4);
    ImageListener staying;
    {
        HeldWorker held;
        // Declared after held and so destroyed before it, while the worker still waits.
        auto leaving = std::make_unique<ImageListener>();
        Broker().RenderSaveThumbnail(&stamp, false, false, 8, 8, leaving.get());
        Broker().RenderSaveThumbnail(&stamp, false, false, 8, 8, &staying);
    }
    ASSERT_TRUE(DeliverUntil([&] { return staying.results.size() == 1; }));
    EXPECT_EQ(staying.results[0]->width, 8);
}
