/*
 * Exercises context menus and drop-down lists as windows that open on top of their owner's window,
 * checking where they appear, which row a click picks and when they close. Clicks are computed
 * from the row layout: a menu row is 15 pixels high, a list row 16, and both start 1 pixel below
 * the top edge. A context menu stays with its owner and can be shown repeatedly, while a drop-down
 * makes a list window for each opening. After a list closes, a frame has to run before the
 * drop-down's pointer to it is expected to be null.
 */
#include "support/driver/Driver.h"
#include "ui/dialogues/DialogueProbes.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/DropDown.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fills the whole window and opens its menu wherever it is right-clicked. It sits at (0, 0) in a
// window at (0, 0), so the local press position can be passed to ShowAt unchanged.
class MenuOwner : public ui::Component
{
public:
    MenuOwner() : Component({0, 0}, {629, 424})
    {
        auto owned = std::make_unique<ui::ContextMenu>(this);
        for (int id = 0; id < 4; ++id)
            owned->AddEntry({id * 10, "Entry " + std::to_string(id), id != 2});
        menu = std::move(owned);
    }
    void HandlePress(int x, int y, int button) override
    {
        if (button == ui::MouseButton::Right)
            Menu().ShowAt(x, y);
    }
    void HandleMenuItem(int id) override { chosen.push_back(id); }
    // Dereferences without a check, which holds because the constructor always installs a menu.
    ui::ContextMenu& Menu() { return *ui::MenuOf(*this); }
    std::vector<int> chosen;
};

struct Choices : ui::DropDownAction
{
    explicit Choices(std::vector<std::pair<std::string, int>>& made) : made(made) {}
    void SelectionMade(ui::DropDown*, std::pair<std::string, int> option) override { made.push_back(option); }
    std::vector<std::pair<std::string, int>>& made;
};

} // namespace

TEST(ContextMenu, StaysOnTheScreenNearItsPoint)
{
    const struct
    {
        ui::Vec2 point;
        ui::Vec2 placed;
    } cases[] = {
        {{530, 100}, {430, 100}}, {{529, 100}, {529, 100}}, {{10, 400}, {10, 337}},
        {{10, 361}, {10, 361}},   {{10, 40}, {10, 40}},
    };
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 424});
    auto* owner = window->InsertComponent(std::make_unique<MenuOwner>());
    for (const auto& c : cases) {
        driver.Click(c.point.x, c.point.y, ui::MouseButton::Right);
        ASSERT_EQ(driver.Manager().TopWindow(), &owner->Menu());
        EXPECT_EQ(owner->Menu().position, c.placed) << c.point.x << "," << c.point.y;
        EXPECT_EQ(owner->Menu().size, (ui::Vec2{100, 63}));
        // The corner lies outside the menu in all five cases, so this click closes it before the
        // next round.
        driver.Click(0, 0);
        EXPECT_EQ(driver.Manager().TopWindow(), window);
    }

    // A menu taller than the room above its point goes to the top.
    for (int id = 4; id < 30; ++id)
        owner->Menu().AddEntry({id * 10, "More", true});
    driver.Click(10, 200, ui::MouseButton::Right);
    EXPECT_EQ(owner->Menu().position.y, 0);
}

TEST(ContextMenu, ChoosingAnEntryTellsTheOwnerAndEscapeLeavesItOpen)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 424});
    auto* owner = window->InsertComponent(std::make_unique<MenuOwner>());
    // Both edits are made by entry id and before the first opening, so the buttons must already
    // reflect them: three rows, the second renamed.
    owner->Menu().SetEntryText(10, "Renamed");
    owner->Menu().RemoveEntry(30);

    driver.Click(100, 100, ui::MouseButton::Right);
    ui::ContextMenu& menu = owner->Menu();
    ASSERT_EQ(menu.EntryButtons().size(), 3u);
    EXPECT_EQ(menu.EntryButtons()[1]->Caption(), "Renamed");
    driver.Key(ui::Key::Escape, 27);
    EXPECT_EQ(driver.Manager().TopWindow(), &menu);

    // The menu opened at y = 100, so this is y = 136 in the third row. A disabled entry neither
    // reports a choice nor closes the menu.
    driver.Click(120, 100 + 1 + 15 * 2 + 5); // the disabled entry
    EXPECT_TRUE(owner->chosen.empty());
    EXPECT_EQ(driver.Manager().TopWindow(), &menu);
    driver.Click(120, 100 + 1 + 15 + 5);
    EXPECT_EQ(owner->chosen, (std::vector<int>{10}));
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    driver.Frame();

    // Shown again, the menu rebuilds its buttons from the entries.
    driver.Click(100, 100, ui::MouseButton::Right);
    driver.Frame();
    // The first row this time, which adds id 0 after the earlier 10.
    driver.Click(120, 105);
    EXPECT_EQ(owner->chosen, (std::vector<int>{10, 0}));
}

TEST(DropDown, PickingAnOptionSelectsItAndTellsTheAction)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{100, 100}, ui::Vec2{300, 200});
    auto* list = window->InsertComponent(std::make_unique<ui::DropDown>(ui::Vec2{20, 20}, ui::Vec2{100, 16}));
    std::vector<std::pair<std::string, int>> made;
    list->SetAction(std::make_unique<Choices>(made));
    // Appending an exact repeat of {"Solid", 1} adds nothing, whereas {"Loop", 7} differs in its
    // value and counts as a new option.
    for (const auto& option : {std::pair<std::string, int>{"Void", 0}, {"Solid", 1}, {"Loop", 2}, {"Solid", 1}})
        list->AppendOption(option);
    list->AppendOption({"Loop", 7});
    EXPECT_EQ(list->Options().size(), 4u) << "an equal pair is not appended twice; the same text with another value is";
    // Appending does not select anything; an empty text with -1 stands for no selection.
    EXPECT_EQ(list->CurrentOption(), (std::pair<std::string, int>{"", -1}));

    // The drop-down starts at (120, 120) on the screen, so this point is inside it.
    driver.Click(130, 125);
    ui::Window* open = driver.Manager().TopWindow();
    ASSERT_EQ(open, list->OpenList());
    // The list is 5 pixels wider than the drop-down on each side, and its height is four rows of
    // 16 plus 1.
    EXPECT_EQ(open->position, (ui::Vec2{115, 117}));
    EXPECT_EQ(open->size, (ui::Vec2{110, 65}));
    driver.Frame();
    // This is y = 158, the middle of the third row, which holds {"Loop", 2}.
    driver.Click(150, 117 + 1 + 16 * 2 + 8);
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    EXPECT_EQ(made, (std::vector<std::pair<std::string, int>>{{"Loop", 2}}));
    EXPECT_EQ(list->CurrentOption(), (std::pair<std::string, int>{"Loop", 2}));
    // The list is only checked for deletion after this frame, not straight after the click.
    driver.Frame();
    EXPECT_EQ(list->OpenList(), nullptr) << "the list window is gone once it closed";

    // Escape, or a press outside, closes the list without a choice.
    driver.Click(130, 125);
    driver.Key(ui::Key::Escape, 27);
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    driver.Click(130, 125);
    driver.Click(5, 5);
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    // Still the single choice made earlier: neither way of closing calls the action.
    EXPECT_EQ(made.size(), 1u);
}

TEST(DropDown, DeletingOptionsKeepsTheSameOptionSelected)
{
    ui::DropDown list({0, 0}, {100, 16});
    list.ReplaceOptions({{"Off", 0}, {"Fire", 1}, {"Off", 2}, {"Heat", 3}});
    list.SelectByValue(3);
    // Deletes by text, so both "Off" options go although their values differ. "Heat" moves from
    // index 3 to index 1 and has to remain the selected one.
    list.DeleteOption("Off");
    EXPECT_EQ(list.CurrentOption(), (std::pair<std::string, int>{"Heat", 3}));
    EXPECT_EQ(list.Options().size(), 2u);
    // Deleting the selected option itself leaves no selection rather than moving to a neighbour.
    list.DeleteOption("Heat");
    EXPECT_EQ(list.CurrentOption(), (std::pair<std::string, int>{"", -1}));
    list.SelectByText("Fire");
    // An unknown text leaves the current selection as it was.
    list.SelectByText("None such");
    EXPECT_EQ(list.CurrentOption(), (std::pair<std::string, int>{"Fire", 1}));
}

TEST(DropDown, AListWithoutOptionsOpensEmptyAndEscapeClosesIt)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{100, 100}, ui::Vec2{300, 200});
    auto* list = window->InsertComponent(std::make_unique<ui::DropDown>(ui::Vec2{20, 20}, ui::Vec2{100, 16}));
    driver.Click(130, 125);
    ASSERT_NE(list->OpenList(), nullptr);
    // No rows leaves just the extra pixel: 0 * 16 + 1.
    EXPECT_EQ(list->OpenList()->size.y, 1);
    driver.Key(ui::Key::Escape, 27);
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    EXPECT_EQ(list->OpenList(), nullptr);
}

// With quit-at-once off, the desktop's close request closes an open list like Escape: the drop-down opens lists
// again afterwards, and the list window is deleted.
TEST(DropDown, TheDesktopsCloseRequestClosesAnOpenList)
{
    Driver driver;
    // The request is meant to close the top window only, and the running check at the end of each
    // round confirms that the program goes on.
    driver.Manager().SetQuitAtOnce(false);
    auto* window = driver.Show<ui::Window>(ui::Vec2{100, 100}, ui::Vec2{300, 200});
    auto* list = window->InsertComponent(std::make_unique<ui::DropDown>(ui::Vec2{20, 20}, ui::Vec2{100, 16}));
    list->ReplaceOptions({{"Void", 0}, {"Solid", 1}});
    // The second round shows that the drop-down has let go of the first list, since otherwise it
    // could not open another.
    for (int round = 0; round < 2; ++round) {
        driver.Click(130, 125);
        ASSERT_NE(list->OpenList(), nullptr) << "round " << round;
        ASSERT_EQ(driver.Manager().TopWindow(), list->OpenList());
        RequestCloseAsTheDesktopDoes(driver.Manager());
        driver.Frame();
        EXPECT_EQ(driver.Manager().TopWindow(), window);
        EXPECT_EQ(list->OpenList(), nullptr) << "the closed list is deleted";
        EXPECT_TRUE(driver.Manager().IsRunning());
    }
}

TEST(ContextMenu, AMenuStillOpenWhenTheProgramEndsIsDeletedOnce)
{
    // The window manager deletes what is left on its stack; the owner must not delete its menu again after that.
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 424});
    auto* owner = window->InsertComponent(std::make_unique<MenuOwner>());
    driver.Click(100, 100, ui::MouseButton::Right);
    ASSERT_EQ(driver.Manager().TopWindow(), &owner->Menu());
    // The stack holds the window with the menu above it, and the owner belongs to that window.
    // None of the three pointers may be used after this call.
    driver.Manager().Shutdown();
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
}
