#include "support/driver/Driver.h"
#include "ui/Probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Only the entries of one component, in order.
CallLog Of(const CallLog& log, const std::string& name)
{
    CallLog entries;
    for (const std::string& entry : log) {
        if (entry.rfind(name + ":", 0) == 0)
            entries.push_back(entry);
    }
    return entries;
}

bool Logged(const CallLog& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

} // namespace

TEST(WindowDispatch, PressGoesToTheTopmostUsableComponentAndButtonDownToAllFromTheTop)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{10, 20}, ui::Vec2{200, 200});
    ProbeComponent* lower = window->AddProbe("lower", {0, 0}, {50, 50});
    ProbeComponent* upper = window->AddProbe("upper", {20, 20}, {50, 50});
    log.clear();
    driver.Press(40, 50); // window point (30, 30)
    EXPECT_EQ(log,
              (CallLog{"upper:Press(10,10)", "upper:ButtonDown(30,30)", "lower:ButtonDown(30,30)", "W:ButtonDown"}));
    EXPECT_TRUE(upper->IsFocused());
    EXPECT_FALSE(lower->IsFocused());

    // A disabled component over an enabled one lets the press through, but a wheel step there reaches nobody's
    // WheelInside.
    upper->enabled = false;
    log.clear();
    driver.Press(40, 50);
    EXPECT_EQ(log, (CallLog{"lower:Press(30,30)", "lower:ButtonDown(30,30)", "W:ButtonDown"}));
    log.clear();
    driver.Wheel(40, 50, ui::WheelDown);
    EXPECT_EQ(log, (CallLog{"lower:Wheel(30,30)", "W:Wheel"}));
}

TEST(WindowDispatch, PressOutsideAsksToExitAndDropsTheFocus)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{100, 100}, ui::Vec2{50, 40});
    ProbeComponent* inside = window->AddProbe("c", {0, 0}, {50, 40});
    driver.Press(110, 110);
    ASSERT_TRUE(inside->IsFocused());
    const struct
    {
        int x, y;
        bool exits;
    } cases[] = {{99, 120, true}, {150, 120, false}, {151, 120, true}, {120, 140, false}, {120, 141, true}};
    for (const auto& c : cases) {
        log.clear();
        driver.Press(c.x, c.y);
        EXPECT_EQ(Logged(log, "W:ExitOutside"), c.exits) << c.x << "," << c.y;
        EXPECT_EQ(window->Focused(), nullptr);
    }
}

TEST(WindowDispatch, ReturnAndEscapeFireTheWindowsButtonsAfterTheFocusedComponentAndTheHook)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{0, 0}, ui::Vec2{300, 300});
    auto* okay = window->InsertComponent(std::make_unique<ProbeButton>(log, "okay", ui::Vec2{0, 0}, ui::Vec2{50, 20}));
    auto* cancel =
        window->InsertComponent(std::make_unique<ProbeButton>(log, "cancel", ui::Vec2{60, 0}, ui::Vec2{50, 20}));
    window->SetCancelButton(cancel);
    driver.Press(5, 5);
    log.clear();

    driver.Key(ui::Key::Return, '\r'); // no okay button yet
    EXPECT_EQ(okay->fired, 0);
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(cancel->fired, 1);
    EXPECT_EQ(Of(log, "okay").front(), "okay:KeyDown(13)");
    EXPECT_EQ(log[1], "W:KeyDown(13)");
    EXPECT_EQ(log[2], "W:Okay");

    window->SetOkayButton(okay);
    driver.Key(ui::Key::Return, '\r');
    driver.Key(ui::Key::KeypadEnter);
    EXPECT_EQ(okay->fired, 2);

    cancel->enabled = false;
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(cancel->fired, 1);

    // A press outside does not press cancel.
    cancel->enabled = true;
    driver.Press(400, 400);
    EXPECT_EQ(cancel->fired, 1);

    // A removed button is no longer fired.
    window->RemoveComponent(okay);
    driver.Key(ui::Key::Return, '\r');
    driver.Key(ui::Key::Return, '\r');
    driver.Frame();
    EXPECT_EQ(window->CountComponents(), 1);
}

TEST(WindowDispatch, PointerMovesEnterLeaveAndHoverTheEarliestOverlappingComponent)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{0, 0}, ui::Vec2{300, 300});
    ProbeComponent* first = window->AddProbe("first", {0, 0}, {50, 50});
    ProbeComponent* second = window->AddProbe("second", {20, 20}, {50, 50});
    driver.MoveTo(100, 100);
    log.clear();

    driver.MoveTo(30, 30);
    EXPECT_EQ(log,
              (CallLog{"second:Move(10,10)", "second:MoveInside(10,10)", "second:Enter(10,10)", "first:Move(30,30)",
                       "first:MoveInside(30,30)", "first:Enter(30,30)", "W:Move(30,30,-70,-70)"}));
    EXPECT_EQ(window->Hovered(), first);

    // Each frame the top-most enabled component under the resting pointer is told it is hovered, then every
    // component ticks, then the window.
    log.clear();
    driver.Frame();
    EXPECT_EQ(log, (CallLog{"second:Hover(10,10)", "first:Tick", "second:Tick", "W:Tick", "W:Paint",
                            "second:Paint(20,20)", "first:Paint(0,0)"}));

    log.clear();
    driver.MoveTo(60, 60);
    EXPECT_TRUE(Logged(log, "first:Leave(60,60)"));
    EXPECT_EQ(window->Hovered(), second); // the last one found under the pointer stays hovered

    // Taking the hovered component out clears it, so it is not painted any more.
    std::unique_ptr<ui::Component> taken = window->DetachComponent(second);
    EXPECT_EQ(window->Hovered(), nullptr);
    log.clear();
    driver.Frame();
    EXPECT_FALSE(Logged(log, "second:Paint(20,20)"));
}

TEST(WindowDispatch, InsertingUnderTheRestingPointerEntersAtOnce)
{
    Driver driver;
    CallLog log;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{10, 10}, ui::Vec2{300, 300});
    driver.MoveTo(30, 30);
    log.clear();
    window->AddProbe("under", {10, 10}, {20, 20});
    window->AddProbe("edge", {20, 10}, {20, 20}); // its leftmost column is under the pointer
    EXPECT_EQ(log, (CallLog{"under:Enter(10,10)"}));

    // A component that already belongs to a window stays where it is; one that only names its window is taken in.
    auto* other = driver.Show<ProbeWindow>(log, "other");
    ui::Component* moved = window->ComponentAt(0);
    other->InsertComponent(std::unique_ptr<ui::Component>(moved));
    EXPECT_EQ(other->CountComponents(), 0);
    EXPECT_EQ(moved->ParentWindow(), window);
    other->InsertComponent(std::make_unique<ui::Component>(other));
    EXPECT_EQ(other->CountComponents(), 1);
}

TEST(WindowDispatch, RemovingAComponentHaltsTheFrameUntilTheNextTick)
{
    Driver driver;
    CallLog log;
    int deleted = 0;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{0, 0}, ui::Vec2{300, 300});
    ProbeComponent* other = window->AddProbe("other", {0, 0}, {100, 100});
    ProbeComponent* rebuilt = window->AddProbe("rebuilt", {50, 50}, {50, 50});
    rebuilt->deleted = &deleted;
    // The component removes itself in its own press and reads its members afterwards.
    rebuilt->actOn = "Press";
    rebuilt->action = [&] { window->RemoveComponent(rebuilt); };
    log.clear();

    driver.Press(60, 60);
    EXPECT_EQ(log, (CallLog{"rebuilt:Press(10,10)", "rebuilt:after Press", "W:ButtonDown"}));
    EXPECT_EQ(deleted, 1); // gone once the dispatch returned
    EXPECT_EQ(window->Focused(), nullptr);

    // Until the next tick the frame's later clicks reach no component, though the hooks still run.
    log.clear();
    driver.Click(10, 10);
    EXPECT_EQ(log, (CallLog{"W:Move(10,10,10,10)", "W:ButtonDown", "W:ButtonUp"}));
    EXPECT_EQ(window->Focused(), nullptr);
    driver.Frame();
    log.clear();
    driver.Press(10, 10);
    EXPECT_EQ(log.front(), "other:Press(10,10)");
    EXPECT_TRUE(other->IsFocused());
}

namespace {

// A screen that rebuilds part of its list from its own tick, as one does when a reply has come in.
class RebuildingWindow : public ProbeWindow
{
public:
    using ProbeWindow::ProbeWindow;
    void HandleTick(float frameStep) override
    {
        ProbeWindow::HandleTick(frameStep);
        if (onTick)
            std::exchange(onTick, nullptr)();
    }
    std::function<void()> onTick;
};

} // namespace

// A list changed by the window's own tick or between frames, when no dispatcher of the window runs, halts nothing:
// the next frame's first click still lands.
TEST(WindowDispatch, AListChangedOutsideAnEventLosesNoLaterClick)
{
    for (const bool fromTheTick : {true, false}) {
        SCOPED_TRACE(fromTheTick ? "from the tick" : "between frames");
        Driver driver;
        CallLog log;
        auto* window = driver.Show<RebuildingWindow>(log, "W", ui::Vec2{0, 0}, ui::Vec2{300, 300});
        window->AddProbe("target", {0, 0}, {100, 100});
        ProbeComponent* stale = window->AddProbe("stale", {200, 200}, {50, 50});
        const auto rebuild = [&] {
            window->RemoveComponent(stale);
            window->AddProbe("fresh", {200, 200}, {50, 50});
        };
        if (fromTheTick)
            window->onTick = rebuild;
        driver.Frame();
        if (!fromTheTick)
            rebuild();
        log.clear();
        driver.Click(10, 10);
        EXPECT_EQ(Of(log, "target"),
                  (CallLog{"target:Move(10,10)", "target:MoveInside(10,10)", "target:Press(10,10)",
                           "target:ButtonDown(10,10)", "target:Release(10,10)", "target:ButtonUp(10,10)"}));
    }
}

TEST(WindowDispatch, ComponentDeletedInsideNestedDispatchLivesUntilItsOwnHandlerReturns)
{
    // A paste waits for the clipboard and dispatches input meanwhile; that input removes the pasting component.
    Driver driver;
    CallLog log;
    int deleted = 0;
    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{0, 0}, ui::Vec2{300, 300});
    ProbeComponent* box = window->AddProbe("box", {0, 0}, {100, 20});
    ProbeComponent* button = window->AddProbe("button", {0, 50}, {100, 20});
    box->deleted = &deleted;
    driver.Press(5, 5);
    box->actOn = "KeyDown";
    box->action = [&] {
        EXPECT_EQ(ui::QueryModifierKeys(), ui::ModifierCtrl);
        EXPECT_EQ(ui::FetchClipboardText(), "text");
    };
    button->actOn = "Press";
    button->action = [&] { window->RemoveComponent(box); };
    driver.Desktop().QueueDuringPaste([&] {
        driver.Press(5, 55);
        driver.Release(5, 55);
    });
    driver.Desktop().clipboard = "text";

    driver.KeyDown('v', 'v', {.ctrl = true});
    EXPECT_TRUE(Logged(log, "box:after KeyDown"));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(window->CountComponents(), 1);

    // The same with the click closing the whole window: it lives on until the paste returns.
    int windowDeleted = 0;
    window->deleted = &windowDeleted;
    ProbeComponent* field = window->AddProbe("field", {0, 100}, {100, 20});
    field->deleted = &deleted;
    driver.Frame();
    driver.Press(5, 105);
    field->actOn = "KeyDown";
    field->action = [&] {
        driver.Desktop().FetchClipboardText();
        EXPECT_EQ(windowDeleted, 0);
    };
    button->action = [&] {
        driver.Manager().PopWindow();
        window->CloseSelf();
    };
    driver.Desktop().QueueDuringPaste([&] { driver.Press(5, 55); });
    driver.KeyDown('v', 'v', {.ctrl = true});
    EXPECT_TRUE(Logged(log, "field:after KeyDown"));
    EXPECT_EQ(windowDeleted, 1);
    EXPECT_EQ(deleted, 2);
}

TEST(WindowDispatch, WindowClosedInsideAComponentHandlerRunsNoHookAndGoesWhenTheDispatchReturns)
{
    Driver driver;
    CallLog log;
    int deleted = 0;
    auto* below = driver.Show<ProbeWindow>(log, "below");
    auto* dialogue = driver.Show<ProbeWindow>(log, "D", ui::Vec2{100, 100}, ui::Vec2{100, 100});
    dialogue->deleted = &deleted;
    ProbeComponent* close = dialogue->AddProbe("close", {10, 10}, {30, 20});
    close->actOn = "Press";
    close->action = [&] {
        driver.Manager().PopWindow();
        dialogue->CloseSelf();
        EXPECT_EQ(deleted, 0); // never inside CloseSelf
    };
    log.clear();
    driver.Press(115, 115);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Of(log, "D"), CallLog{});
    EXPECT_EQ(driver.Manager().TopWindow(), below);
    EXPECT_TRUE(Logged(log, "close:after Press"));

    // Closed from a component's tick: the window's own tick hook does not run either.
    auto* timed = driver.Show<ProbeWindow>(log, "T", ui::Vec2{100, 100}, ui::Vec2{100, 100});
    timed->deleted = &deleted;
    ProbeComponent* timer = timed->AddProbe("timer", {0, 0}, {10, 10});
    timer->actOn = "Tick";
    timer->action = [&] {
        driver.Manager().PopWindow();
        timed->CloseSelf();
    };
    log.clear();
    driver.Frame();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(Of(log, "T"), CallLog{});
}

TEST(WindowDispatch, EscapeHandledByAComponentThatClosesTheWindowPopsOnlyOnce)
{
    struct Dialogue : ProbeWindow
    {
        using ProbeWindow::ProbeWindow;
        void RequestExit(CloseReason reason) override
        {
            ProbeWindow::RequestExit(reason);
            ui::WindowManager::Instance().PopWindow();
            CloseSelf();
        }
    };
    Driver driver;
    CallLog log;
    auto* below = driver.Show<ProbeWindow>(log, "below");
    driver.Show<ProbeWindow>(log, "middle", ui::Vec2{5, 5}, ui::Vec2{300, 300});
    auto* dialogue = driver.Show<Dialogue>(log, "D", ui::Vec2{100, 100}, ui::Vec2{100, 100});
    ProbeComponent* field = dialogue->AddProbe("field", {0, 0}, {100, 20});
    driver.Press(105, 105);
    field->actOn = "KeyDown";
    field->action = [&] { dialogue->RequestExit(ui::Window::CloseReason::EscapeKey); };
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(driver.Manager().StackDepth(), 2);
    EXPECT_NE(driver.Manager().TopWindow(), below);
}

TEST(WindowDispatch, WindowClosedByAnotherWindowsDispatchGoesAfterThatDispatch)
{
    // A prompt's answer closes the screen under it, then the prompt closes itself.
    Driver driver;
    CallLog log;
    int deleted = 0;
    auto* screen = driver.Show<ProbeWindow>(log, "screen");
    screen->deleted = &deleted;
    auto* prompt = driver.Show<ProbeWindow>(log, "prompt", ui::Vec2{100, 100}, ui::Vec2{100, 100});
    prompt->deleted = &deleted;
    ProbeComponent* yes = prompt->AddProbe("yes", {0, 0}, {50, 20});
    yes->actOn = "Press";
    yes->action = [&] {
        driver.Manager().PopWindow();
        driver.Manager().PopWindow();
        screen->CloseSelf();
        prompt->CloseSelf();
        EXPECT_EQ(deleted, 0);
    };
    driver.Press(105, 105);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);

    // Closed outside any dispatch: it goes at the end of the next one.
    int later = 0;
    auto* first = driver.Show<ProbeWindow>(log, "first");
    auto* loose = new ProbeWindow(log, "loose");
    loose->deleted = &later;
    loose->CloseSelf();
    EXPECT_EQ(later, 0);
    driver.Frame();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(driver.Manager().TopWindow(), first);
}

TEST(WindowDispatch, BlockingDialogueClosedInANestedLoopIsDeletedOnceTheOuterDispatchReturns)
{
    // A press opens a dialogue and waits for its answer in a nested frame loop; the dialogue's button answers,
    // closes the dialogue and ends the loop. The press's dispatch may still reach the dialogue after the loop, so
    // the dialogue goes only when that dispatch has returned.
    Driver driver;
    CallLog log;
    int deleted = 0;
    bool answered = false;
    auto* screen = driver.Show<ProbeWindow>(log, "screen");
    ProbeComponent* open = screen->AddProbe("open", {0, 0}, {50, 20});
    open->actOn = "Press";
    open->action = [&] {
        auto* dialogue = driver.Show<ProbeWindow>(log, "dialogue", ui::Vec2{-1, -1}, ui::Vec2{100, 60});
        dialogue->deleted = &deleted;
        ProbeComponent* okay = dialogue->AddProbe("okay", {10, 10}, {40, 20});
        okay->actOn = "Release";
        okay->action = [&, dialogue] {
            answered = true;
            driver.Manager().PopWindow();
            dialogue->CloseSelf();
            driver.Manager().EndInnerLoop();
        };
        driver.Desktop().QueueFrameStep([] {});
        driver.Desktop().QueueFrameStep([&] { driver.Click(264 + 15, 182 + 15); });
        ui::RunFrameLoop();
        EXPECT_TRUE(answered);
        EXPECT_EQ(deleted, 0);
    };
    driver.Press(5, 5);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(driver.Desktop().nestedFrames, 2);
    EXPECT_EQ(driver.Manager().TopWindow(), screen);
    EXPECT_FALSE(driver.Manager().InnerLoopEnded());
}

TEST(WindowDispatch, ContextMenuOwnerRemovedFromInsideItsMenusDispatch)
{
    // The menu belongs to the component; choosing an entry rebuilds the owner's window, deleting the owner and
    // with it the menu whose dispatch is still running.
    Driver driver;
    CallLog log;
    int deleted = 0;
    auto* screen = driver.Show<ProbeWindow>(log, "screen");
    ProbeComponent* owner = screen->AddProbe("owner", {0, 0}, {50, 20});
    owner->deleted = &deleted;
    auto menu = std::make_unique<ProbeWindow>(log, "menu", ui::Vec2{10, 10}, ui::Vec2{100, 32});
    menu->deleted = &deleted;
    ProbeWindow* menuWindow = menu.get();
    ProbeComponent* entry = menuWindow->AddProbe("entry", {1, 1}, {98, 16});
    entry->actOn = "Release";
    entry->action = [&] {
        driver.Manager().PopWindow();
        menuWindow->StopDispatch();
        screen->RemoveComponent(owner);
    };
    owner->menu = std::move(menu);
    driver.Push(menuWindow);
    driver.Click(15, 15);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(driver.Manager().TopWindow(), screen);
}
