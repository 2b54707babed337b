/*
 * Filters a list of tools by name and shows the matches as a grid of buttons, built afresh each
 * time the query is edited. Small action classes carry widget events back to the window: an edit
 * runs RunSearch, and a pressed result goes through Choose to the controller. RunSearch also sets
 * topMatch, which the OK button and the Return key take. Handlers ask to close by setting
 * closePending, and HandleTick then calls Finish.
 */
#include "screens/local/elementsearch/ElementSearchActivity.h"

#include "game/ToolButton.h"
#include "game/tools/Tool.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "screens/local/elementsearch/ToolSelector.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"
#include "ui/widgets/WidgetCanvas.h"

#include <memory>

namespace {

constexpr ui::Vec2 QueryPosition{8, 23};
constexpr int QueryHeight = 17;
constexpr int ButtonHeight = 15;
constexpr ui::Vec2 IconSize{26, 14};
constexpr int ColumnStep = 31;
constexpr int RowStep = 19;
// A new column starts only while two more buttons' width still fits in the query box's width.
constexpr int RoomForNextColumn = 60;
// The grid starts below the query box and leaves room at the bottom for the two buttons.
constexpr int GridLeftInset = 2;
constexpr int GridTopGap = 10;
constexpr int GridBottomMargin = 23;
constexpr int ResultFrameGap = 8;
// Equals GridBottomMargin plus ResultFrameGap (23 + 8), so the frame ends at the line where the
// grid stops: it starts at 23 + 17 + 8 = 48 and is 302 - 23 - 17 - 31 = 231 high, which gives 279.
// Change the three together.
constexpr int ResultFrameBottom = 31;
constexpr uint8_t ResultFrameAlpha = 180;
// The slots a result's button can be marked with, in the order they are looked up.
constexpr int MarkedSlots[] = {ToolButton::LeftSlot, ToolButton::RightSlot, ToolButton::MiddleSlot};

// Letters A to Z become lower case; every other byte stays as it is, whatever the locale.
std::string LowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

} // namespace

class ElementSearchActivity::SearchAction final : public ui::TextboxAction
{
public:
    explicit SearchAction(ElementSearchActivity& search) : search(search) {}

    void TextEdited(ui::Textbox* sender) override { search.RunSearch(sender->Content()); }

private:
    ElementSearchActivity& search;
};

class ElementSearchActivity::CloseAction final : public ui::ButtonAction
{
public:
    explicit CloseAction(ElementSearchActivity& search) : search(search) {}

    void Pressed(ui::Button*) override { search.closePending = true; }

private:
    ElementSearchActivity& search;
};

class ElementSearchActivity::OKAction final : public ui::ButtonAction
{
public:
    explicit OKAction(ElementSearchActivity& search) : search(search) {}

    void Pressed(ui::Button*) override
    {
        // Without a match the press does nothing and the window stays open, unlike the Return key,
        // which closes it either way.
        if (search.topMatch)
            search.Choose(ToolButton::LeftSlot, search.topMatch);
    }

private:
    ElementSearchActivity& search;
};

// The slot is the one the mouse button that released the result asked for.
class ElementSearchActivity::ToolAction final : public ui::ButtonAction
{
public:
    ToolAction(ElementSearchActivity& search, Tool* tool) : search(search), tool(tool) {}

    void Pressed(ui::Button* sender) override
    {
        // The cast holds because RunSearch gives this action to ToolButtons alone. Any slot
        // outside the three is ignored, and the window stays open.
        const int slot = static_cast<ToolButton*>(sender)->SlotHighlight();
        if (slot == ToolButton::LeftSlot || slot == ToolButton::RightSlot || slot == ToolButton::MiddleSlot)
            search.Choose(slot, tool);
    }

private:
    ElementSearchActivity& search;
    Tool* tool;
};

ElementSearchActivity::ElementSearchActivity(ToolSelector* controller, std::vector<Tool*> tools)
    : WindowActivity({-1, -1}, WindowSize), controller(controller), candidates(std::move(tools))
{
    auto title = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{size.x - 8, 15}, "Element Search");
    title->style.horizontalAlign = ui::Alignment::Near;
    title->SetTextColour(ui::Palette::InfoHeading);
    InsertComponent(std::move(title));

    auto query = std::make_unique<ui::Textbox>(QueryPosition, ui::Vec2{size.x - 16, QueryHeight}, "", "");
    query->style.horizontalAlign = ui::Alignment::Near;
    query->SetAction(std::make_unique<SearchAction>(*this));
    queryBox = InsertComponent(std::move(query));
    SetFocus(queryBox);

    auto okay = std::make_unique<ui::Button>(ui::Vec2{size.x / 2, size.y - ButtonHeight},
                                             ui::Vec2{size.x / 2, ButtonHeight}, "OK", "");
    okay->SetAction(std::make_unique<OKAction>(*this));
    InsertComponent(std::move(okay));

    // One pixel wider than half the window, so it overlaps the first column of the OK button: it
    // covers 0 to 118, and OK starts at 118.
    auto close = std::make_unique<ui::Button>(ui::Vec2{0, size.y - ButtonHeight},
                                              ui::Vec2{size.x / 2 + 1, ButtonHeight}, "Close", "");
    close->SetAction(std::make_unique<CloseAction>(*this));
    InsertComponent(std::move(close));

    // Has to follow the creation of the query box, since RunSearch takes the grid's origin and
    // width from queryBox.
    RunSearch("");
}

ElementSearchActivity::~ElementSearchActivity() = default;

void ElementSearchActivity::Choose(int slot, Tool* tool)
{
    controller->SelectTool(slot, tool);
    closePending = true;
}

void ElementSearchActivity::RunSearch(const std::string& query)
{
    // Reset first, so that a query without matches leaves no tool of the previous search for
    // Return or OK to take.
    topMatch = nullptr;
    for (ToolButton* button : resultButtons)
        RemoveComponent(button);
    resultButtons.clear();

    const std::string wanted = LowerAscii(query);
    std::vector<Tool*> exact, prefix, inside;
    // Each tool lands in one group at most, and within a group the order of the candidates is
    // kept. An empty query is a prefix of every name, so it matches all tools.
    for (Tool* tool : candidates) {
        const std::string name = LowerAscii(tool->Name());
        if (name == wanted)
            exact.push_back(tool);
        else if (name.starts_with(wanted))
            prefix.push_back(tool);
        else if (name.find(wanted) != std::string::npos)
            inside.push_back(tool);
    }
    std::vector<Tool*> results = std::move(exact);
    results.insert(results.end(), prefix.begin(), prefix.end());
    results.insert(results.end(), inside.begin(), inside.end());

    const ui::Vec2 origin{queryBox->position.x + GridLeftInset, queryBox->position.y + queryBox->size.y + GridTopGap};
    int column = 0, row = 0;
    for (Tool* tool : results) {
        // Stops at the first button that would reach the bottom margin; later matches get no
        // button. With the origin at 50 and the limit at 302 - 23 = 279, the row at 209 ends at
        // 276 and fits, while the next, at 228, would end at 295.
        if (origin.y + row + ResultSize.y - 1 >= size.y - GridBottomMargin)
            break;
        if (!topMatch)
            topMatch = tool;
        std::unique_ptr<ImageBuffer> icon = tool->MakeIcon(IconSize.x, IconSize.y);
        auto button = std::make_unique<ToolButton>(ui::Vec2{origin.x + column, origin.y + row}, ResultSize,
                                                   icon ? "" : tool->Name(), tool->Identifier(), tool->Description());
        if (icon)
            button->style.SetTexture(icon.get());
        button->style.backgroundIdle = {static_cast<uint8_t>(tool->colourR), static_cast<uint8_t>(tool->colourG),
                                        static_cast<uint8_t>(tool->colourB), 255};
        button->SetAction(std::make_unique<ToolAction>(*this, tool));
        // A button carries one mark only: a tool selected in both the left and the right slot is
        // marked as left.
        for (const int slot : MarkedSlots) {
            if (tool == controller->SelectedTool(slot)) {
                button->SetSlotHighlight(slot);
                break;
            }
        }
        resultButtons.push_back(InsertComponent(std::move(button)));

        // The query box is 220 wide, so the offset grows up to 186 (155 + 60 is still below 220,
        // 186 + 60 is not). That makes seven buttons a row.
        if (column + RoomForNextColumn < queryBox->size.x) {
            column += ColumnStep;
        } else {
            column = 0;
            row += RowStep;
        }
    }
}

void ElementSearchActivity::HandleKeyDown(int key, int, bool, bool, bool)
{
    if (key == ui::Key::Return || key == ui::Key::KeypadEnter) {
        if (topMatch)
            controller->SelectTool(ToolButton::LeftSlot, topMatch);
        closePending = true;
    } else if (key == ui::Key::Escape) {
        closePending = true;
    }
}

void ElementSearchActivity::HandleTick(float)
{
    if (closePending)
        Finish();
}

void ElementSearchActivity::HandlePaint()
{
    Canvas& canvas = ui::WidgetSurface();
    const int x = position.x, y = position.y, w = size.x, h = size.y;
    canvas.EraseBox(x - 2, y - 2, w + 3, h + 3);
    canvas.StrokeBox(x, y, w, h, 255, 255, 255, 255);
    const ui::Vec2 box = queryBox->position, boxSize = queryBox->size;
    canvas.StrokeBox(x + box.x, y + box.y + boxSize.y + ResultFrameGap, boxSize.x,
                     h - box.y - boxSize.y - ResultFrameBottom, 255, 255, 255, ResultFrameAlpha);
}
