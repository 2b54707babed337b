#include "ui/Panel.h"
#include "support/driver/Driver.h"
#include "ui/Probes.h"
#include "ui/ScrollPanel.h"

#include <gtest/gtest.h>

namespace {

// A block of one colour over its whole rectangle.
class Block : public ui::Component
{
public:
    Block(ui::Vec2 position, ui::Vec2 size, uint32_t colour) : Component(position, size), colour(colour) {}
    void Paint(ui::Vec2 at) override
    {
        Component::Paint(at);
        ui::WindowManager::Instance().Surface()->FillBox(at.x, at.y, size.x, size.y, (colour >> 16) & 0xFF,
                                                         (colour >> 8) & 0xFF, colour & 0xFF, 255);
    }
    uint32_t colour;
};

struct ScrollScene
{
    ScrollScene(Driver& driver, int innerHeight)
    {
        window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{0, 0}, ui::Vec2{629, 424});
        panel = window->InsertComponent(std::make_unique<ui::ScrollPanel>(ui::Vec2{100, 100}, ui::Vec2{200, 100}));
        panel->InnerSize = {200, innerHeight};
        driver.Frame();
    }
    CallLog log;
    ProbeWindow* window;
    ui::ScrollPanel* panel;
};

} // namespace

TEST(Panel, CutsChildrenOffAtItsEdges)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{20, 10}, ui::Vec2{400, 300});
    auto* panel = window->InsertComponent(std::make_unique<ui::Panel>(ui::Vec2{50, 40}, ui::Vec2{100, 80}));
    // One child reaching above and left of the panel, one beyond its right and bottom edges.
    panel->InsertChild(std::make_unique<Block>(ui::Vec2{-10, -10}, ui::Vec2{30, 30}, 0xFF0000));
    panel->InsertChild(std::make_unique<Block>(ui::Vec2{90, 70}, ui::Vec2{30, 30}, 0x00FF00));
    driver.Surface().FillBox(0, 0, CanvasWidth, CanvasHeight, 0, 0, 255, 255);
    window->DispatchPaint();
    const int left = 70, top = 50; // the panel's top-left on the screen
    const struct
    {
        int x, y;
        uint32_t colour;
    } cases[] = {
        {left, top, 0xFF0000},           {left + 19, top + 19, 0xFF0000},  {left + 20, top + 20, 0},
        {left - 1, top, 0x0000FF},       {left, top - 1, 0x0000FF},        {left + 99, top + 79, 0x00FF00},
        {left + 90, top + 70, 0x00FF00}, {left + 100, top + 79, 0x0000FF}, {left + 99, top + 80, 0x0000FF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(driver.PixelAt(c.x, c.y), c.colour) << c.x - left << "," << c.y - top;
}

TEST(Panel, PanelReachingOffTheCanvasIsCopiedOnlyWhereItLies)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{0, 0}, ui::Vec2{629, 424});
    auto* panel = window->InsertComponent(std::make_unique<ui::Panel>(ui::Vec2{600, 400}, ui::Vec2{100, 100}));
    panel->InsertChild(std::make_unique<Block>(ui::Vec2{0, 0}, ui::Vec2{100, 100}, 0xFFFFFF));
    auto* above = window->InsertComponent(std::make_unique<ui::Panel>(ui::Vec2{-50, -50}, ui::Vec2{100, 100}));
    above->InsertChild(std::make_unique<Block>(ui::Vec2{0, 0}, ui::Vec2{100, 100}, 0xFFFFFF));
    driver.Frame();
    EXPECT_EQ(driver.PixelAt(628, 423), 0xFFFFFFu);
    EXPECT_EQ(driver.PixelAt(599, 399), 0u);
    EXPECT_EQ(driver.PixelAt(0, 0), 0xFFFFFFu);
    EXPECT_EQ(driver.PixelAt(49, 49), 0xFFFFFFu);
    EXPECT_EQ(driver.PixelAt(50, 50), 0u);
}

TEST(Panel, ForwardsInputShiftedByTheViewport)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{10, 10}, ui::Vec2{400, 300});
    auto* panel = window->InsertComponent(std::make_unique<ui::Panel>(ui::Vec2{40, 40}, ui::Vec2{100, 100}));
    auto* child = panel->InsertChild(std::make_unique<ProbeComponent>(log, "child", ui::Vec2{0, 30}, ui::Vec2{50, 20}));
    panel->ViewportOffset = {0, -30};
    const int px = 10 + 40 + 10, py = 10 + 40 + 5; // panel point (10, 5)

    log.clear();
    driver.Press(px, py);
    EXPECT_EQ(log.front(), "child:Press(10,5)");
    EXPECT_TRUE(child->IsFocused());
    // Button down and up reach the child relative to the window, as they do outside panels.
    EXPECT_EQ(log[1], "child:ButtonDown(50,45)");

    log.clear();
    driver.MoveTo(px, py);
    EXPECT_EQ(log, (CallLog{"child:Move(10,5)", "child:MoveInside(10,5)", "child:Enter(10,5)", "W:Move(60,55,60,55)"}));
    log.clear();
    driver.Frame();
    EXPECT_EQ(log.front(), "child:Hover(10,5)");

    // Keys reach a focused child straight from the window.
    log.clear();
    driver.Key('x', 'x');
    EXPECT_EQ(log.front(), "child:KeyDown(120)");

    // Leaving the panel in one jump: the child is not told, only the panel's flag drops.
    log.clear();
    driver.MoveTo(300, 250);
    EXPECT_FALSE(panel->PointerInside());
    EXPECT_EQ(log, (CallLog{"child:Move(250,200)", "W:Move(300,250,240,195)"}));
}

TEST(Panel, PressOnThePanelItselfFocusesThePanel)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{0, 0}, ui::Vec2{400, 300});
    auto* panel = window->InsertComponent(std::make_unique<ui::Panel>(ui::Vec2{40, 40}, ui::Vec2{100, 100}));
    auto* child = panel->InsertChild(std::make_unique<ProbeComponent>(log, "child", ui::Vec2{0, 0}, ui::Vec2{50, 20}));
    driver.Press(45, 45);
    EXPECT_TRUE(child->IsFocused());
    driver.Press(45, 100);
    EXPECT_TRUE(panel->IsFocused());
    // A child removed in its own press goes once the dispatch is over.
    int deleted = 0;
    child->deleted = &deleted;
    child->actOn = "Press";
    child->action = [&] { window->RetireComponent(panel->DetachChild(child)); };
    driver.Press(45, 45);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(panel->CountChildren(), 0);
    EXPECT_EQ(window->Focused(), nullptr);

    // Removing the panel drops a focus that lies inside it.
    auto* field = panel->InsertChild(std::make_unique<ProbeComponent>(log, "field", ui::Vec2{0, 0}, ui::Vec2{50, 20}));
    driver.Frame();
    driver.Press(45, 45);
    ASSERT_TRUE(field->IsFocused());
    window->RemoveComponent(panel);
    EXPECT_EQ(window->Focused(), nullptr);
    driver.Key('a', 'a');
}

TEST(ScrollPanel, OneWheelStepCoastsToAStop)
{
    Driver driver;
    ScrollScene scene(driver, 400);
    driver.MoveTo(150, 150);
    driver.Wheel(150, 150, ui::WheelDown);
    int ticks = 0;
    while (scene.panel->Velocity() != 0 && ticks < 1000) {
        driver.Frame();
        ++ticks;
    }
    EXPECT_EQ(ticks, 70); // 69 moving ticks, then the one that finds it below half a pixel
    EXPECT_NEAR(scene.panel->ScrollPosition(), 75.2f, 0.1f);
    EXPECT_EQ(scene.panel->ViewportOffset.y, -75);
    EXPECT_EQ(scene.panel->EdgeState(), 0);
    EXPECT_EQ(scene.panel->BarWidth(), 6);
}

TEST(ScrollPanel, StopsAtBothEnds)
{
    Driver driver;
    ScrollScene scene(driver, 130); // 30 pixels to scroll
    driver.MoveTo(150, 150);
    for (int i = 0; i < 10; ++i)
        driver.Wheel(150, 150, ui::WheelDown);
    driver.Frames(3);
    EXPECT_EQ(scene.panel->ScrollPosition(), 30);
    EXPECT_EQ(scene.panel->ViewportOffset.y, -30);
    EXPECT_EQ(scene.panel->Velocity(), 0);
    EXPECT_EQ(scene.panel->EdgeState(), 1);

    driver.Wheel(150, 150, ui::WheelUp);
    for (int i = 0; i < 10; ++i)
        driver.Wheel(150, 150, ui::WheelUp);
    driver.Frames(3);
    EXPECT_EQ(scene.panel->ScrollPosition(), 0);
    EXPECT_EQ(scene.panel->Velocity(), 0);
    EXPECT_EQ(scene.panel->EdgeState(), -1);
}

TEST(ScrollPanel, ContentThatFitsShowsNoBarAndStaysAtTheTop)
{
    Driver driver;
    ScrollScene scene(driver, 50);
    driver.MoveTo(150, 150);
    driver.Wheel(150, 150, ui::WheelDown);
    EXPECT_EQ(scene.panel->Velocity(), 2);
    driver.Frames(10);
    EXPECT_EQ(scene.panel->ScrollPosition(), 0);
    EXPECT_EQ(scene.panel->EdgeState(), -1);
    // Nothing white where the thumb would be.
    EXPECT_EQ(driver.PixelAt(299, 100), 0u);
}

TEST(ScrollPanel, PressingTheTrackPagesUntilTheThumbReachesThePress)
{
    Driver driver;
    ScrollScene scene(driver, 1000); // thumb 10 pixels high, 900 to scroll
    driver.MoveTo(150, 150);
    driver.Frames(6); // the bar grows to its full width
    ASSERT_EQ(scene.panel->BarWidth(), 6);
    driver.MoveTo(297, 180); // into the bar column, below the thumb
    driver.Press(297, 180);
    int ticks = 0;
    float last = 0;
    while (ticks < 1000) {
        driver.Frame();
        ++ticks;
        if (scene.panel->ScrollPosition() == last)
            break;
        last = scene.panel->ScrollPosition();
    }
    // The thumb top runs (100 - 10) * position / 900; it covers panel row 80 from position 700 on.
    EXPECT_GE(scene.panel->ScrollPosition(), 700);
    EXPECT_LT(scene.panel->ScrollPosition(), 712);
    driver.Release(297, 180);
    const float stopped = scene.panel->ScrollPosition();
    driver.Frames(3);
    EXPECT_EQ(scene.panel->ScrollPosition(), stopped);
    // The thumb is drawn white in the bar column at its place.
    const int thumbTop = 100 + static_cast<int>(90 * stopped / 900);
    EXPECT_EQ(driver.PixelAt(298, thumbTop + 2), 0xFFFFFFu);
}

TEST(ScrollPanel, DraggingTheThumbMovesTheContent)
{
    Driver driver;
    ScrollScene scene(driver, 400); // thumb 25 pixels high
    driver.MoveTo(150, 150);
    driver.Frames(6);
    driver.MoveTo(297, 110); // on the thumb
    driver.Press(297, 110);
    driver.MoveTo(297, 130); // 20 pixels down: 400 * 20 / 100 = 80 pixels of content
    EXPECT_EQ(scene.panel->ScrollPosition(), 80);
    EXPECT_EQ(scene.panel->ViewportOffset.y, -80);
    driver.MoveTo(100, 130); // off to the left: back where the drag began
    EXPECT_EQ(scene.panel->ScrollPosition(), 0);
    driver.Release(100, 130);
    driver.MoveTo(297, 130);
    EXPECT_EQ(scene.panel->ScrollPosition(), 0);
}
