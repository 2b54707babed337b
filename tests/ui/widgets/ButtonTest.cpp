/*
 * Exercises buttons, copy buttons and checkboxes inside a real window, using simulated mouse input
 * and actions that write what they are told into a log. The window sits at (100, 50) and the
 * widget under test at (10, 10) within it, so its top left corner is at (110, 60) on the screen
 * and a point such as (120, 65) hits it. Tests clear the log between gestures, so each expectation
 * covers just the events since the last clear. Tooltips are checked after a driver frame, the
 * other reactions directly after the input.
 */
#include "ui/widgets/Button.h"
#include "graphics/Font.h"
#include "support/driver/Driver.h"
#include "ui/widgets/Checkbox.h"
#include "ui/widgets/CopyTextButton.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Recorders.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Log = std::vector<std::string>;

// Fixture with one window and a shared log. The driver is declared before the window because
// members are initialised in declaration order and the window comes from driver.Show.
struct Screen
{
    Driver driver;
    ui::Window* window = driver.Show<ui::Window>(ui::Vec2{100, 50}, ui::Vec2{300, 200});
    Log log;

    // The window takes ownership of the button; the returned raw pointer is good only while the
    // button stays in the window. All buttons made here write to the same log, told apart by
    // caption.
    ui::Button* AddButton(ui::Vec2 at, const std::string& caption, const std::string& tip = {})
    {
        auto* button = window->InsertComponent(std::make_unique<ui::Button>(at, ui::Vec2{80, 20}, caption, tip));
        button->SetAction(std::make_unique<RecordingButtonAction>(log));
        return button;
    }
};

// Records a tooltip request instead of displaying it. The starting point (-1, -1) means that none
// has come yet.
class ToolTipWindow : public ui::Window
{
public:
    ToolTipWindow() : Window({100, 50}, {300, 200}) {}
    void ShowToolTip(ui::Vec2 at, const std::string& text) override
    {
        shownAt = at;
        tip = text;
    }
    ui::Vec2 shownAt{-1, -1};
    std::string tip;
};

} // namespace

TEST(Button, LeftClickFiresAndDraggingOffCancels)
{
    Screen screen;
    ui::Button* button = screen.AddButton({10, 10}, "Open");
    screen.driver.MoveTo(120, 65);
    screen.driver.Click(120, 65);
    EXPECT_EQ(screen.log, (Log{"Entered Open", "Pressed Open"}));

    // The pointer is already on the button, so the press logs nothing. Moving off drops the held
    // state, coming back logs a second "Entered", and the release then finds no press to complete.
    screen.log.clear();
    screen.driver.Press(120, 65);
    EXPECT_TRUE(button->IsLeftHeld());
    screen.driver.MoveTo(250, 150);
    screen.driver.MoveTo(120, 65);
    screen.driver.Release(120, 65);
    EXPECT_EQ(screen.log, (Log{"Entered Open"})) << "leaving the button with the button held cancels the click";

    screen.log.clear();
    screen.driver.Click(120, 65, ui::MouseButton::Middle);
    EXPECT_TRUE(screen.log.empty());
}

TEST(Button, RightClickSurvivesLeavingButNotAButtonUpElsewhere)
{
    Screen screen;
    screen.AddButton({10, 10}, "Tool");
    screen.driver.MoveTo(120, 65);
    screen.log.clear();

    // A right press behaves differently from a left one: moving off and back keeps it alive, so
    // the release fires the alternate action.
    screen.driver.Press(120, 65, ui::MouseButton::Right);
    screen.driver.MoveTo(250, 150);
    screen.driver.MoveTo(120, 65);
    screen.driver.Release(120, 65, ui::MouseButton::Right);
    EXPECT_EQ(screen.log, (Log{"Entered Tool", "Alternate Tool"}));

    screen.log.clear();
    // Here the button goes up at a point outside the widget, which ends the press. The second
    // release, although on the widget, has nothing left to complete.
    screen.driver.Press(120, 65, ui::MouseButton::Right);
    screen.driver.Release(250, 150, ui::MouseButton::Right);
    screen.driver.Release(120, 65, ui::MouseButton::Right);
    EXPECT_TRUE(screen.log.empty());
}

TEST(Button, DisabledButtonNeverFiresNorShowsItsToolTip)
{
    Driver driver;
    auto* window = driver.Show<ToolTipWindow>();
    Log log;
    auto* button =
        window->InsertComponent(std::make_unique<ui::Button>(ui::Vec2{10, 10}, ui::Vec2{80, 20}, "Go", "Tip"));
    button->SetAction(std::make_unique<RecordingButtonAction>(log));
    driver.MoveTo(120, 65);
    driver.Frame();
    EXPECT_EQ(window->tip, "Tip");
    // The tooltip position is the button's own position inside the window, not the screen point
    // (110, 60).
    EXPECT_EQ(window->shownAt, (ui::Vec2{10, 10}));

    window->tip.clear();
    button->enabled = false;
    log.clear();
    // The pointer has not moved since the tooltip appeared, so this frame would request it again
    // if the button were still enabled.
    driver.Frame();
    driver.Click(120, 65);
    // Direct calls skip the mouse handling, so the disabled state has to be honoured by the fire
    // methods themselves.
    button->FireAction();
    button->FireAlternateAction();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(window->tip.empty());
}

TEST(Button, ToggleFlipsBeforeTheActionRuns)
{
    Screen screen;
    ui::Button* button = screen.AddButton({10, 10}, "Pause");
    // Toggled first and toggle mode second: switching the mode on has to reset the state set just
    // before.
    button->SetToggled(true);
    button->SetToggleMode(true);
    EXPECT_FALSE(button->IsToggled()) << "turning toggle mode on leaves the button untoggled";

    std::vector<bool> seen;
    auto action = std::make_unique<RecordingButtonAction>(screen.log);
    // Reads the state from inside the action. The first click must already show true and the
    // second false, which would be reversed if the flip came after the action.
    action->onPress = [&](ui::Button* sender) { seen.push_back(sender->IsToggled()); };
    button->SetAction(std::move(action));
    screen.driver.Click(120, 65);
    screen.driver.Click(120, 65);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(Button, LongCaptionsAreCutToFitWithAnEllipsis)
{
    // A caption exactly as wide as the button keeps its text; one glyph more and it is cut.
    std::string exact;
    // Builds the longest run of "m" that is no wider than the 80 pixel button, whatever the font's
    // glyph width is.
    while (Font::MeasureWidth(exact + "m") <= 80)
        exact += "m";
    ASSERT_LE(Font::MeasureWidth(exact), 80);

    const struct
    {
        std::string caption;
        int icon;
        bool cut;
    } cases[] = {
        {"", 0, false},
        {exact, 0, false},
        {exact + "m", 0, true},
        {exact, 1, true}, // an icon takes 22 pixels from the caption
    };
    for (const auto& c : cases) {
        ui::Button button({0, 0}, {80, 20}, c.caption);
        if (c.icon)
            button.SetIconId(c.icon);
        const std::string& shown = button.DisplayCaption();
        if (!c.cut) {
            EXPECT_EQ(shown, c.caption);
            continue;
        }
        // Once a caption is cut, the kept characters have 80 - 22 = 58 pixels without an icon and
        // 80 - 38 = 42 with one; the three dots are appended after them.
        const int kept = Font::CharsFitting(c.caption, 80 - (c.icon ? 38 : 22));
        EXPECT_EQ(shown, c.caption.substr(0, static_cast<size_t>(kept)) + "...") << c.caption;
    }
}

TEST(Button, AClickThatRemovesAndRebuildsItsOwnButtonIsSafe)
{
    Screen screen;
    int rebuilt = 0;
    // The handler replaces the button it was called from, and that button's action, while both are running.
    std::function<void(ui::Button*)> rebuild = [&](ui::Button* sender) {
        ++rebuilt;
        sender->SetAction(std::make_unique<RecordingButtonAction>(screen.log));
        // Removal comes before the new button is added, so the window never gathers a second one.
        // From here on sender must not be used.
        screen.window->RemoveComponent(sender);
        ui::Button* fresh = screen.AddButton({10, 10}, "Rebuilt " + std::to_string(rebuilt));
        auto action = std::make_unique<RecordingButtonAction>(screen.log);
        action->onPress = rebuild;
        fresh->SetAction(std::move(action));
    };
    ui::Button* first = screen.AddButton({10, 10}, "First");
    auto action = std::make_unique<RecordingButtonAction>(screen.log);
    action->onPress = rebuild;
    first->SetAction(std::move(action));

    screen.driver.Click(120, 65);
    screen.driver.Frame();
    screen.driver.Click(120, 65);
    screen.driver.Frame();
    EXPECT_EQ(rebuilt, 2);
    // One component and the caption "Rebuilt 2" show that the second click reached the replacement
    // and not the removed first button.
    ASSERT_EQ(screen.window->CountComponents(), 1);
    EXPECT_EQ(static_cast<ui::Button*>(screen.window->ComponentAt(0))->Caption(), "Rebuilt 2");
}

TEST(Button, CopyButtonCopiesTheWholeCaptionAndSaysSo)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{100, 50}, ui::Vec2{300, 200});
    // The label is created first because the copy button takes a pointer to it, for its hover
    // colour and its "Copied!" text.
    auto* note = window->InsertComponent(std::make_unique<ui::Label>(ui::Vec2{10, 40}, ui::Vec2{100, 16}, ""));
    const std::string address = "https://kelvane.example/browse/view?id=123456789";
    auto* copy = window->InsertComponent(
        std::make_unique<ui::CopyTextButton>(ui::Vec2{10, 10}, ui::Vec2{60, 20}, address, note));
    // Makes sure that the caption really is cut at 60 pixels; otherwise the clipboard check could
    // not tell the whole caption from the displayed one.
    ASSERT_NE(copy->DisplayCaption(), address);

    driver.MoveTo(120, 65);
    EXPECT_EQ(note->TextColour(), (ui::Colour{230, 230, 230, 255}));
    // A right click copies too, not just a left one.
    driver.Click(120, 65, ui::MouseButton::Right);
    EXPECT_EQ(driver.Desktop().clipboard, address);
    EXPECT_EQ(note->Content(), "Copied!");
    EXPECT_EQ(copy->style.textIdle, (ui::Colour{180, 230, 180, 255}));
    driver.MoveTo(300, 200);
    EXPECT_EQ(note->TextColour(), (ui::Colour{150, 150, 150, 255}));
}

TEST(Checkbox, AnyMouseButtonTicksItAndTellsTheAction)
{
    struct Counting : ui::CheckboxAction
    {
        explicit Counting(std::vector<bool>& seen) : seen(seen) {}
        // Reads the box when called, so the recorded values are the states after the change.
        void Toggled(ui::Checkbox* box) override { seen.push_back(box->IsChecked()); }
        std::vector<bool>& seen;
    };
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{100, 50}, ui::Vec2{300, 200});
    auto* box = window->InsertComponent(
        std::make_unique<ui::Checkbox>(ui::Vec2{10, 10}, ui::Vec2{120, 16}, "Heat simulation", "Tip"));
    std::vector<bool> seen;
    box->SetAction(std::make_unique<Counting>(seen));

    driver.Click(115, 65);
    driver.Click(115, 65, ui::MouseButton::Right);
    driver.Click(115, 65, ui::MouseButton::Middle);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    // Setting the state from code changes the box without calling the action, so the count stays
    // at three.
    box->SetCheckedState(false);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(box->IsChecked());
}
