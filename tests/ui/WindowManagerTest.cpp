/*
 * Checks the window stack: which window gets input, ticks and paint, what is shown behind it, and
 * who deletes it. The windows are probes that share one log per test, so an expected list also
 * proves that covered windows heard nothing. Popping a window hands it back undeleted, while
 * Shutdown deletes what is still stacked, so tests that pop must free those windows themselves.
 * Deletion counters sit outside the driver's scope where the driver's own destruction is part of
 * the check.
 */
#include "support/driver/Driver.h"
#include "ui/Probes.h"

#include <gtest/gtest.h>

namespace {

// Fills its whole rectangle with one colour.
class SolidWindow : public ProbeWindow
{
public:
    SolidWindow(CallLog& log, std::string name, ui::Vec2 position, ui::Vec2 size, int grey)
        : ProbeWindow(log, std::move(name), position, size), grey(grey)
    {}
    void HandlePaint() override
    {
        // Keeps the "Paint" entry in the log before filling the rectangle with an opaque colour.
        ProbeWindow::HandlePaint();
        ui::WindowManager::Instance().Surface()->FillBox(position.x, position.y, size.x, size.y, grey, grey, grey, 255);
    }
    int grey;
};

} // namespace

TEST(WindowManager, CentresWindowsOnTheAxesMarkedMinusOne)
{
    Driver driver;
    CallLog log;
    auto* both = driver.Show<ProbeWindow>(log, "A", ui::Vec2{-1, -1}, ui::Vec2{200, 100});
    // On the 629 by 424 canvas: (629 - 200) / 2 = 214 and (424 - 100) / 2 = 162, with the halves
    // dropped.
    EXPECT_EQ(both->position, (ui::Vec2{214, 162}));
    auto* across = driver.Show<ProbeWindow>(log, "B", ui::Vec2{-1, 50}, ui::Vec2{200, 100});
    EXPECT_EQ(across->position, (ui::Vec2{214, 50}));
    auto* wide = driver.Show<ProbeWindow>(log, "C", ui::Vec2{-1, 0}, ui::Vec2{700, 10});
    // A window wider than the canvas hangs over both sides: (629 - 700) / 2 is -35.5, cut towards
    // zero to -35.
    EXPECT_EQ(wide->position.x, -35);
}

TEST(WindowManager, OnlyTheTopWindowGetsInputTicksAndPaint)
{
    Driver driver;
    CallLog log;
    driver.Show<ProbeWindow>(log, "A");
    // Moves while A is on top, so that B's first move is measured from (10,10) and reads 140,140.
    driver.MoveTo(10, 10);
    driver.Show<ProbeWindow>(log, "B", ui::Vec2{100, 100}, ui::Vec2{100, 100});
    log.clear();
    driver.Frame();
    driver.Click(150, 150);
    driver.Wheel(150, 150, ui::WheelUp);
    driver.Key(ui::Key::Space, ' ');
    driver.Manager().InputCloseRequest();
    const CallLog expected = {"B:Tick",        "B:Paint",     "B:Move(150,150,140,140)",
                              "B:ButtonDown",  "B:ButtonUp",  "B:Wheel",
                              "B:KeyDown(32)", "B:KeyUp(32)", "B:Closing"};
    EXPECT_EQ(log, expected);
}

TEST(WindowManager, PopsBackThroughTheStackTellingEachWindowWhereThePointerWent)
{
    Driver driver;
    CallLog log;
    int deleted = 0;
    auto* a = driver.Show<ProbeWindow>(log, "A");
    a->deleted = &deleted;
    driver.MoveTo(10, 10);
    log.clear();
    // Held here because popping does not delete B or C; both are off the stack before these
    // pointers free them.
    std::unique_ptr<ProbeWindow> b(driver.Show<ProbeWindow>(log, "B", ui::Vec2{50, 50}, ui::Vec2{300, 200}));
    std::unique_ptr<ProbeWindow> c(driver.Show<ProbeWindow>(log, "C", ui::Vec2{-1, -1}, ui::Vec2{100, 50}));
    EXPECT_EQ(driver.Manager().StackDepth(), 3);
    driver.MoveTo(300, 200);
    log.clear();

    // False means a window is still left to show; the pop that empties the stack returns true.
    EXPECT_FALSE(driver.Manager().PopWindow());
    EXPECT_FALSE(driver.Manager().PopWindow());
    // Each uncovered window gains the focus and then gets one move, measured from where the
    // pointer was when it was covered: (300,200) less (10,10) is (290,190).
    const CallLog expected = {"B:FocusGained", "B:Move(300,200,290,190)", "A:FocusGained", "A:Move(300,200,290,190)"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(driver.Manager().TopWindow(), a);

    // Popping the last window forgets it: nobody deletes it and the screen goes black.
    EXPECT_TRUE(driver.Manager().PopWindow());
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
    EXPECT_EQ(deleted, 0);
    // Paints the canvas white so that a black pixel afterwards must come from the frame, not from
    // a canvas nobody touched.
    driver.Surface().FillBox(0, 0, CanvasWidth, CanvasHeight, 255, 255, 255, 255);
    driver.Frame();
    EXPECT_EQ(driver.PixelAt(5, 5), 0u);
    delete a;
}

TEST(WindowManager, ShowsTheCoveredScreenFrozenAndDarkening)
{
    Driver driver;
    CallLog log;
    driver.Show<SolidWindow>(log, "A", ui::Vec2{0, 0}, ui::Vec2{629, 424}, 255);
    // A has to be painted before B is pushed, as the picture behind B is taken then.
    driver.Frame();
    EXPECT_EQ(driver.PixelAt(5, 5), 0xFFFFFFu);

    driver.Show<SolidWindow>(log, "B", ui::Vec2{100, 100}, ui::Vec2{50, 50}, 40);
    // Alpha 5 on the first frame after the push, 84 from the twentieth on; the dialogue itself is not darkened.
    driver.Frame();
    // This point lies outside B and shows the saved screen; (120,120) lies inside B and keeps its
    // grey of 40, which is 0x28.
    EXPECT_EQ(driver.PixelAt(5, 5), 0xF9F9F9u);
    EXPECT_EQ(driver.PixelAt(120, 120), 0x282828u);
    // Makes nineteen frames since the push, one short of full strength.
    driver.Frames(18);
    EXPECT_EQ(driver.PixelAt(5, 5), 0xADADADu); // alpha 81
    driver.Frames(30);
    EXPECT_EQ(driver.PixelAt(5, 5), 0xAAAAAAu); // alpha 84, and it stays there

    // A dialogue that covers the whole screen hides the saved screen.
    std::unique_ptr<ProbeWindow> cover(driver.Show<ProbeWindow>(log, "C"));
    // C fills the canvas and draws nothing itself, so black shows that neither A nor B comes
    // through.
    driver.Frame();
    EXPECT_EQ(driver.PixelAt(5, 5), 0u);

    // Back under B the picture is the one taken when B appeared: A alone, darkened afresh.
    driver.Manager().PopWindow();
    driver.Frame();
    // The same value as on B's first frame, so the darkening starts over when B is uncovered
    // instead of resuming at full strength.
    EXPECT_EQ(driver.PixelAt(5, 5), 0xF9F9F9u);
}

TEST(WindowManager, FrameStepFollowsTheMeasuredRate)
{
    Driver driver;
    const struct
    {
        // The step counts in sixtieths of a second, 60 / fps: at 30 frames a second each frame
        // advances by 2, at 120 by a half.
        float fps;
        float step;
    } cases[] = {{60, 1}, {30, 2}, {120, 0.5f}};
    for (const auto& c : cases) {
        driver.Manager().SetMeasuredFps(c.fps);
        EXPECT_FLOAT_EQ(driver.Manager().FrameStep(), c.step) << c.fps;
        EXPECT_FLOAT_EQ(driver.Manager().MeasuredFps(), c.fps);
    }
}

TEST(WindowManager, ShutdownDeletesEveryStackedWindowOnce)
{
    // One counter per window, since a shared total of 3 could hide one window deleted twice and
    // another missed.
    int deleted[3] = {};
    {
        Driver driver;
        CallLog log;
        for (int i = 0; i < 3; ++i) {
            auto* window =
                driver.Show<ProbeWindow>(log, std::to_string(i), ui::Vec2{10 * i, 10 * i}, ui::Vec2{100, 100});
            window->deleted = &deleted[i];
        }
        driver.Frame();
        // Called by hand first; leaving the scope then shuts down again with an empty stack.
        driver.Manager().Shutdown();
        EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
        EXPECT_EQ(driver.Manager().StackDepth(), 0);
        EXPECT_EQ(deleted[0] + deleted[1] + deleted[2], 3);
    }
    // The driver's own shutdown finds nothing more to delete.
    EXPECT_EQ(deleted[0], 1);
    EXPECT_EQ(deleted[1], 1);
    EXPECT_EQ(deleted[2], 1);
}

TEST(WindowManager, ShutdownCopesWithWindowsThatDeleteOthersOnTheStack)
{
    // A screen that owns a dialogue, both shown, and a window that closed itself without leaving the stack.
    struct Owner : ProbeWindow
    {
        using ProbeWindow::ProbeWindow;
        // Runs while the child may still be on the stack, so the child's own destructor has to
        // take it off, or the shutdown would reach it a second time.
        ~Owner() override { delete child; }
        ProbeWindow* child = nullptr;
    };
    int deleted = 0;
    {
        Driver driver;
        CallLog log;
        auto* owner = driver.Show<Owner>(log, "owner");
        owner->deleted = &deleted;
        owner->child = driver.Show<ProbeWindow>(log, "child", ui::Vec2{10, 10}, ui::Vec2{50, 50});
        owner->child->deleted = &deleted;
        auto* closing = driver.Show<ProbeWindow>(log, "closing", ui::Vec2{20, 20}, ui::Vec2{50, 50});
        closing->deleted = &deleted;
        // No dispatch follows, so this window is still waiting to be deleted and still on the
        // stack when the driver shuts down.
        closing->CloseSelf();
        driver.Manager().PushWindow(owner); // pushed twice: still deleted once
    }
    // Three windows in five places: the stack holds the owner twice, the child and the closing
    // window, and the child also hangs from its owner.
    EXPECT_EQ(deleted, 3);
}

TEST(WindowManager, DestroyedWindowLeavesTheStackWherever)
{
    Driver driver;
    CallLog log;
    auto* a = driver.Show<ProbeWindow>(log, "A");
    auto* b = driver.Show<ProbeWindow>(log, "B", ui::Vec2{10, 10}, ui::Vec2{100, 100});
    auto* c = driver.Show<ProbeWindow>(log, "C", ui::Vec2{20, 20}, ui::Vec2{100, 100});
    auto* d = driver.Show<ProbeWindow>(log, "D", ui::Vec2{30, 30}, ui::Vec2{100, 100});
    // The destructor takes the window out of the stack, so the depth drops from 4 to 3 without a
    // pop and D stays on top.
    delete b; // in the middle
    EXPECT_EQ(driver.Manager().StackDepth(), 3);
    delete d; // on top: C comes up as after a pop
    EXPECT_EQ(driver.Manager().TopWindow(), c);
    // Drops what C logged on coming up, leaving the frame's entries alone to compare.
    log.clear();
    driver.Frame();
    EXPECT_EQ(log, (CallLog{"C:Tick", "C:Paint"}));
    // C leaves the stack but stays alive, so the test still has to delete it below.
    EXPECT_FALSE(driver.Manager().PopWindow());
    EXPECT_EQ(driver.Manager().TopWindow(), a);
    EXPECT_TRUE(driver.Manager().PopWindow());
    delete a; // no longer on the stack
    delete c;
    EXPECT_EQ(driver.Manager().StackDepth(), 0);
}
