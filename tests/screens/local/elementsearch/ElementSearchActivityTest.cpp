/*
 * Drives the element search window through simulated typing, clicks and frames, and checks which
 * tools it lists, in which order, and which slot a choice reaches. The fixture's tests make up
 * their own tools, hand raw pointers to a new window and read the outcome from a selector that
 * records each call. The last test takes its tools from a real game model instead, to show that an
 * element can be found only after it has been acquired. Closing takes effect on a later frame, so
 * tests run a frame before they check the window stack or open the next search.
 */
#include "screens/local/elementsearch/ElementSearchActivity.h"
#include "support/ScratchDirectory.h"

#include "client/Client.h"
#include "elements/ElementIds.h"
#include "game/FavoritesStore.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/ToolButton.h"
#include "game/tools/Tool.h"
#include "graphics/Canvas.h"
#include "particles/Simulation.h"
#include "screens/local/elementsearch/ToolSelector.h"
#include "support/driver/Driver.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

// The search stands centred on the screen; its results start at (10, 50) within it.
constexpr int WindowX = 196;
constexpr int WindowY = 61;
// Screen coordinates, as the driver clicks on the screen, while a button's own position is
// relative to the window: the first result is at (10, 50) there and at (206, 111) here.
constexpr int GridX = WindowX + 10;
constexpr int GridY = WindowY + 50;
constexpr int OkX = WindowX + 118 + 50;
constexpr int CloseX = WindowX + 50;
constexpr int ButtonsY = WindowY + 287 + 7;
// Twelve rows of seven buttons.
constexpr int MaxResults = 84;

struct Selection
{
    // 0 is the left slot, 1 the right, 2 the middle and 3 the replace slot.
    int slot;
    Tool* tool;
};

// The game screen's selection slots.
class FakeSelector final : public ToolSelector
{
public:
    // Stores the tool as the slot's present holder and also logs the call, so a test can tell one
    // selection from several. The slot indexes a four-entry array unchecked, so it must lie
    // between 0 and 3.
    void SelectTool(int slot, Tool* tool) override
    {
        slots[slot] = tool;
        selections.push_back({slot, tool});
    }
    Tool* SelectedTool(int slot) const override { return slots[slot]; }

    Tool* slots[4] = {};
    std::vector<Selection> selections;
};

class ElementSearchTest : public testing::Test
{
protected:
    Driver driver;
    FakeSelector selector;
    // Owns the tools through pointers, so the addresses handed to the window and kept by tests
    // stay valid when the vector grows.
    std::vector<std::unique_ptr<Tool>> tools;

    Tool* AddTool(const std::string& name)
    {
        tools.push_back(std::make_unique<Tool>(0, name, name + " tool", 10, 20, 30, "DEFAULT_PT_" + name));
        return tools.back().get();
    }

    // Offers the tools in the order they were added. Tests use the returned pointer only while the
    // window is open, and never delete it.
    ElementSearchActivity* Open()
    {
        std::vector<Tool*> list;
        for (const auto& tool : tools)
            list.push_back(tool.get());
        return new ElementSearchActivity(&selector, list);
    }

    static std::vector<std::string> Listed(const ElementSearchActivity& search)
    {
        std::vector<std::string> names;
        // Cuts off the 11 characters of "DEFAULT_PT_", so "DEFAULT_PT_WATR" becomes "WATR". An
        // identifier shorter than that would make substr throw.
        for (const ToolButton* button : search.ResultButtons())
            names.push_back(button->ToolIdentifier().substr(11));
        return names;
    }

    // These tests open no other window, so any depth above zero means the search is still there.
    static bool IsOpen() { return ui::WindowManager::Instance().StackDepth() > 0; }
};

} // namespace

TEST_F(ElementSearchTest, ExactMatchesComeFirstThenPrefixesThenTheRest)
{
    // The order added is deliberately not the order expected: SWAT comes first but only contains
    // "wat", so it ends last, behind the exact WAT and the prefixes WATR and WATER, which keep
    // their own order. DUST and DSTW do not match.
    for (const char* name : {"SWAT", "WATR", "DUST", "WAT", "DSTW", "WATER"})
        AddTool(name);
    for (const char* query : {"wat", "WAT", "wAt"}) {
        SCOPED_TRACE(query);
        ElementSearchActivity* search = Open();
        EXPECT_EQ(search->position, (ui::Vec2{WindowX, WindowY}));
        driver.Type(query);
        EXPECT_EQ(Listed(*search), (std::vector<std::string>{"WAT", "WATR", "WATER", "SWAT"}));
        EXPECT_EQ(search->TopMatch(), tools[3].get());
        driver.Key(ui::Key::Escape, ui::Key::Escape);
        driver.Frame();
    }
    EXPECT_TRUE(selector.selections.empty());
    EXPECT_FALSE(IsOpen());
}

TEST_F(ElementSearchTest, AnEmptyQueryListsTheFirstEightyFourInTheirOrder)
{
    // More tools than the grid can hold, so the limit is really reached.
    for (int i = 0; i < 100; ++i)
        AddTool("T" + std::to_string(i));
    ElementSearchActivity* search = Open();
    const std::vector<ToolButton*>& buttons = search->ResultButtons();
    ASSERT_EQ(buttons.size(), static_cast<size_t>(MaxResults));
    EXPECT_EQ(search->TopMatch(), tools[0].get());
    for (int i = 0; i < MaxResults; ++i) {
        EXPECT_EQ(buttons[i]->ToolIdentifier(), "DEFAULT_PT_T" + std::to_string(i));
        // Columns are 31 pixels apart and rows 19: button 83 is in column 6 of row 11, at (196,
        // 259).
        EXPECT_EQ(buttons[i]->position, (ui::Vec2{10 + 31 * (i % 7), 50 + 19 * (i / 7)}));
    }
    // Without icons the buttons carry the tool's name, colour and description.
    EXPECT_EQ(buttons[5]->Caption(), "T5");
    EXPECT_EQ(buttons[5]->ToolTip(), "T5 tool");
    EXPECT_EQ(buttons[5]->style.backgroundIdle, (ui::Colour{10, 20, 30, 255}));

    // Typing again rebuilds the grid from scratch.
    driver.Type("9");
    // T9, T19 to T89 and T90 to T99 make 19 matches. Those from T84 on were not among the buttons
    // shown before, so the query must search the whole list.
    EXPECT_EQ(Listed(*search),
              (std::vector<std::string>{"T9", "T19", "T29", "T39", "T49", "T59", "T69", "T79", "T89", "T90", "T91",
                                        "T92", "T93", "T94", "T95", "T96", "T97", "T98", "T99"}));
    // Four components besides the results; any button left over from the earlier 84 would raise
    // the count.
    EXPECT_EQ(search->CountComponents(), 4 + 19);
}

TEST_F(ElementSearchTest, MouseButtonsChooseTheSlot)
{
    for (const char* name : {"WATR", "FIRE", "STNE"})
        AddTool(name);
    const struct
    {
        int button;
        int slot;
    } cases[] = {{ui::MouseButton::Left, 0}, {ui::MouseButton::Right, 1}, {ui::MouseButton::Middle, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The log outlives each window, so it is emptied for the size check to count this case
        // alone.
        selector.selections.clear();
        Open();
        // One column to the right of the first button, 15 pixels in and 9 down: the second result,
        // FIRE.
        driver.Click(GridX + 31 + 15, GridY + 9, c.button);
        ASSERT_EQ(selector.selections.size(), 1u);
        EXPECT_EQ(selector.selections[0].slot, c.slot);
        EXPECT_EQ(selector.selections[0].tool, tools[1].get());
        EXPECT_TRUE(IsOpen()) << "closing waits for the next tick";
        driver.Frame();
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(ElementSearchTest, ReturnAndOkTakeTheTopMatchIntoTheLeftSlot)
{
    // Added first, so that it is also the top match for the empty query of the keypad case.
    Tool* fire = AddTool("FIRE");
    AddTool("WATR");
    const struct
    {
        const char* name;
        const char* query;
        std::function<void(Driver&)> action;
        bool chooses;
        bool closes;
    } cases[] = {
        {"Return", "fi", [](Driver& d) { d.Key(ui::Key::Return, ui::Key::Return); }, true, true},
        {"keypad Enter", "", [](Driver& d) { d.Key(ui::Key::KeypadEnter); }, true, true},
        {"OK", "f", [](Driver& d) { d.Click(OkX, ButtonsY); }, true, true},
        {"Return without a result", "zz", [](Driver& d) { d.Key(ui::Key::Return, ui::Key::Return); }, false, true},
        {"OK without a result", "zz", [](Driver& d) { d.Click(OkX, ButtonsY); }, false, false},
        {"Close", "fi", [](Driver& d) { d.Click(CloseX, ButtonsY); }, false, true},
        {"a click outside", "fi", [](Driver& d) { d.Click(5, 5); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selector.selections.clear();
        ElementSearchActivity* search = Open();
        driver.Type(c.query);
        driver.Frame();
        c.action(driver);
        driver.Frame();
        EXPECT_EQ(IsOpen(), !c.closes);
        if (c.chooses) {
            ASSERT_EQ(selector.selections.size(), 1u);
            EXPECT_EQ(selector.selections[0].slot, 0);
            EXPECT_EQ(selector.selections[0].tool, fire);
        } else {
            EXPECT_TRUE(selector.selections.empty());
        }
        // A window that stayed open must be closed here, or the next case would start with two on
        // the stack.
        if (!c.closes) {
            // The query is a plain character pointer; wrapping it in a string compares the text
            // and not the addresses.
            EXPECT_EQ(search->ResultButtons().size(), std::string(c.query) == "zz" ? 0u : 1u);
            driver.Key(ui::Key::Escape, ui::Key::Escape);
            driver.Frame();
        }
    }
    EXPECT_FALSE(IsOpen());
}

TEST_F(ElementSearchTest, ResultsShowTheSlotThatHoldsThem)
{
    Tool* both = AddTool("WATR");
    Tool* middle = AddTool("FIRE");
    Tool* none = AddTool("STNE");
    selector.slots[0] = both;
    // The same tool sits in the left and right slots; the left one is expected to win.
    selector.slots[1] = both;
    selector.slots[2] = middle;
    selector.slots[3] = none;
    ElementSearchActivity* search = Open();
    ASSERT_EQ(search->ResultButtons().size(), 3u);
    EXPECT_EQ(search->ResultButtons()[0]->SlotHighlight(), ToolButton::LeftSlot);
    EXPECT_EQ(search->ResultButtons()[1]->SlotHighlight(), ToolButton::MiddleSlot);
    EXPECT_EQ(search->ResultButtons()[2]->SlotHighlight(), ToolButton::NoSlot) << "the replace slot is not shown";
}

TEST_F(ElementSearchTest, TypingOverAHoveredResultForgetsIt)
{
    AddTool("WATR");
    AddTool("WAX");
    ElementSearchActivity* search = Open();
    driver.MoveTo(GridX + 5, GridY + 5);
    driver.Frame();
    ASSERT_EQ(search->Hovered(), search->ResultButtons()[0]);
    // Only WAX contains an x, so the hovered WATR button is removed while the pointer rests on it.
    driver.Type("x");
    ASSERT_EQ(search->ResultButtons().size(), 1u);
    // The old button is gone; the new one under the pointer may take its place.
    EXPECT_TRUE(search->Hovered() == nullptr || search->Hovered() == search->ResultButtons()[0]);
    EXPECT_TRUE(search->HasFocus(search->QueryBox()));
    // More frames and a move after the rebuild would bring out a leftover use of the removed
    // button.
    driver.Frames(3);
    driver.MoveTo(GridX + 6, GridY + 6);
    driver.Frame();
    EXPECT_EQ(Listed(*search), std::vector<std::string>{"WAX"});
}

namespace {

// Every tool of the game's menus, menu by menu, as the game screen hands them to the search.
std::vector<Tool*> MenuTools(const GameModel& model)
{
    // A tool that stands in two menus is listed twice, as nothing here removes duplicates.
    std::vector<Tool*> list;
    for (const Menu* menu : model.Menus()) {
        for (Tool* tool : menu->Tools())
            list.push_back(tool);
    }
    return list;
}

} // namespace

TEST(ElementSearch, OnlyDiscoveredElementsAreFound)
{
    // Declared first and so destroyed last, after the client and the model.
    ScratchDirectory folder;
    Client client;
    Canvas canvas;
    FavoritesStore::Instance().SetList({});
    auto model = std::make_unique<GameModel>(client, canvas);
    Driver driver;
    FakeSelector selector;

    ElementSearchActivity* search = new ElementSearchActivity(&selector, MenuTools(*model));
    driver.Type("lava");
    EXPECT_TRUE(search->ResultButtons().empty()) << "LAVA is not discovered yet";
    driver.Key(ui::Key::Escape, ui::Key::Escape);
    driver.Frame();

    Simulation& sim = *model->Sim();
    // Tries up to 30 pixels, x from 100 to 129, and stops once LAVA counts as acquired; the
    // assertion below catches the case where none succeeded.
    for (int x = 100; x < 130 && !sim.elementsAcquired[ElementId::LAVA]; x++)
        sim.PlaceParticle(-1, x, 200, ElementId::LAVA, -1);
    model->EndFrame();
    ASSERT_TRUE(sim.elementsAcquired[ElementId::LAVA]);

    // The menus must be read again: the search knows only the list it is given, and the earlier
    // one had no LAVA.
    search = new ElementSearchActivity(&selector, MenuTools(*model));
    driver.Type("lava");
    ASSERT_EQ(search->ResultButtons().size(), 1u);
    EXPECT_EQ(search->ResultButtons()[0]->ToolIdentifier(), "DEFAULT_PT_LAVA");
    driver.Frame();
    driver.Click(GridX + 15, GridY + 9, ui::MouseButton::Right);
    driver.Frame();
    ASSERT_EQ(selector.selections.size(), 1u);
    EXPECT_EQ(selector.selections[0].slot, 1);
    EXPECT_EQ(selector.selections[0].tool->Identifier(), "DEFAULT_PT_LAVA");
    EXPECT_EQ(driver.Manager().StackDepth(), 0);

    // Of the elements, only those the player has found are offered at all.
    // The eraser is always offered; it is nothing to discover.
    std::set<std::string> found = {"DEFAULT_PT_NONE"};
    for (int id = 0; id < ElementId::TableSize; ++id) {
        if (sim.elementsAcquired[id])
            found.insert(sim.elementTable[id].UniqueName);
    }
    search = new ElementSearchActivity(&selector, MenuTools(*model));
    int elements = 0;
    for (const ToolButton* button : search->ResultButtons()) {
        // Menus may also hold tools that are not elements; those are skipped by their prefix.
        if (button->ToolIdentifier().starts_with("DEFAULT_PT_")) {
            EXPECT_TRUE(found.contains(button->ToolIdentifier())) << button->ToolIdentifier();
            ++elements;
        }
    }
    // Without this, the loop would pass even if it met no element at all.
    EXPECT_GT(elements, 0);
    driver.Key(ui::Key::Escape, ui::Key::Escape);
    driver.Frame();
    // The store is a single shared instance, so it is emptied again for whatever test runs next.
    FavoritesStore::Instance().SetList({});
}
