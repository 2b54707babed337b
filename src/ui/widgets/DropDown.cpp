/*
 * A press on the drop-down builds a list window with one button per option and hands it to the
 * window manager. A row's press travels through its action to the window's Chosen, then to the
 * drop-down's Choose, which selects the option and fires the drop-down's own action. The choice
 * travels as text and not as an index, because the options can change while the list is open.
 * Drop-down and list point at each other without owning, so whichever is destroyed first clears
 * the other's pointer.
 */
#include "ui/widgets/DropDown.h"

#include "ui/WindowManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/WidgetCanvas.h"

#include <algorithm>

namespace ui {

namespace {

// Together these centre the list over the control: a drop-down 100 wide gets a list 110 wide that
// starts 5 to its left, so 5 stick out on either side.
constexpr Vec2 ListOffset{-5, -3};
constexpr int ListExtraWidth = 10;

class ItemSelectedAction : public ButtonAction
{
public:
    ItemSelectedAction(DropDownWindow* window, std::string text) : window(window), text(std::move(text)) {}
    void Pressed(Button*) override { window->Chosen(text); }

private:
    DropDownWindow* window;
    std::string text;
};

} // namespace

void DropDownAction::SelectionMade(DropDown*, std::pair<std::string, int>) {}

DropDown::DropDown(Vec2 position, Vec2 size) : Component(position, size) {}

// An open list can outlive its drop-down; with the pointer cleared, a later choice only closes the
// window.
DropDown::~DropDown()
{
    if (openList)
        openList->dropDown = nullptr;
}

void DropDown::AppendOption(const Option& option)
{
    if (std::find(options.begin(), options.end(), option) == options.end())
        options.push_back(option);
}

// The index is kept, not the option: with index 1 selected, three new options leave the new second
// one selected, while a single new option resets the selection to -1.
void DropDown::ReplaceOptions(std::vector<Option> list)
{
    options = std::move(list);
    if (selected >= static_cast<int>(options.size()))
        selected = -1;
}

void DropDown::DeleteOption(const std::string& text)
{
    int kept = -1;
    std::vector<Option> remaining;
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].first == text)
            continue;
        // The selection moves down by the number of options removed before it: with A, B, C and C
        // selected at 2, deleting A leaves B, C and the selection at 1.
        if (static_cast<int>(i) == selected)
            kept = static_cast<int>(remaining.size());
        remaining.push_back(options[i]);
    }
    options = std::move(remaining);
    selected = kept;
}

// The index must be valid, as it is not checked here; the callers pass one they have just found in
// the options.
void DropDown::Select(int index)
{
    selected = index;
    PlaceText(options[static_cast<size_t>(index)].first);
}

void DropDown::SelectByText(const std::string& text)
{
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].first == text) {
            Select(static_cast<int>(i));
            return;
        }
    }
}

void DropDown::SelectByValue(int value)
{
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].second == value) {
            Select(static_cast<int>(i));
            return;
        }
    }
}

DropDown::Option DropDown::CurrentOption() const
{
    if (selected < 0 || selected >= static_cast<int>(options.size()))
        return {"", -1};
    return options[static_cast<size_t>(selected)];
}

void DropDown::Choose(const std::string& text)
{
    const auto found =
        std::find_if(options.begin(), options.end(), [&text](const Option& option) { return option.first == text; });
    // The options may have changed while the list was open; a text that names none changes nothing.
    if (found == options.end())
        return;
    Select(static_cast<int>(found - options.begin()));
    // Copied before the action runs, because the action may change the options and so invalidate
    // the iterator.
    const Option chosen = *found;
    action.Fire([this, &chosen](DropDownAction& a) { a.SelectionMade(this, chosen); });
}

void DropDown::HandlePointerEnter(int, int)
{
    hovered = true;
}

void DropDown::HandlePointerLeave(int, int)
{
    hovered = false;
}

void DropDown::HandlePress(int, int, int)
{
    if (openList)
        return;
    auto list = std::make_unique<DropDownWindow>(this);
    const int count = static_cast<int>(options.size());
    // The component's position is relative to its window, while the list is a window of its own
    // and needs both added up.
    const Vec2 windowAt = ParentWindow() ? ParentWindow()->position : Vec2{};
    list->position = position + windowAt + ListOffset;
    // Three options give a height of 16 * 3 + 1 = 49: the rows start at 1, 17 and 33, and the last
    // one ends at 49.
    list->size = {size.x + ListExtraWidth, DropDownWindow::RowHeight * count + 1};
    for (int j = 0; j < count; ++j) {
        const std::string& text = options[static_cast<size_t>(j)].first;
        auto row = std::make_unique<Button>(Vec2{1, DropDownWindow::RowHeight * j + 1},
                                            Vec2{list->size.x - 2, DropDownWindow::RowHeight}, text);
        row->style = list->style;
        // Rows touch, so those after the first leave out one border edge instead of doubling the
        // line between neighbours.
        if (j > 0)
            row->style.borderWidth = {0, 1, 1, 1};
        row->SetAction(std::make_unique<ItemSelectedAction>(list.get(), text));
        list->InsertComponent(std::move(row));
    }
    // Must be read before release() empties the pointer; a non-null openList is also what stops a
    // second press from opening another list.
    openList = list.get();
    // From here the list window deletes itself once it closes.
    WindowManager::Instance().PushWindow(list.release());
}

void DropDown::Paint(Vec2 at)
{
    if (!drawn && selected >= 0 && selected < static_cast<int>(options.size()))
        PlaceText(options[static_cast<size_t>(selected)].first);
    Component::Paint(at);
    const Colour background = hovered ? style.backgroundHover : style.backgroundIdle;
    const Colour text = hovered ? style.textHover : style.textIdle;
    const Colour border = hovered ? style.borderHover : style.borderIdle;
    Canvas& canvas = WidgetSurface();
    // The background reaches one pixel beyond the border on every side.
    FillBox(canvas, at.x - 1, at.y - 1, size.x + 2, size.y + 2, background);
    StrokeBox(canvas, at.x, at.y, size.x, size.y, border);
    if (selected >= 0 && selected < static_cast<int>(options.size()))
        WriteText(canvas, at.x + textPosition.x, at.y + textPosition.y, options[static_cast<size_t>(selected)].first,
                  text);
}

// Takes a copy of the drop-down's style, so the window doesn't need the drop-down for its looks
// later; the pointer must not be null here.
DropDownWindow::DropDownWindow(DropDown* dropDown) : Window({0, 0}, {0, 0}), dropDown(dropDown), style(dropDown->style)
{}

DropDownWindow::~DropDownWindow()
{
    if (dropDown)
        dropDown->openList = nullptr;
}

void DropDownWindow::HandlePaint()
{
    WidgetSurface().EraseBox(position.x, position.y, size.x, size.y);
}

void DropDownWindow::RequestExit(CloseReason)
{
    // PopWindow is not told which window to remove, so a second request while closing must not
    // reach it.
    if (IsClosing())
        return;
    WindowManager::Instance().PopWindow();
    CloseSelf();
}

void DropDownWindow::HandleClosing()
{
    RequestExit(CloseReason::EscapeKey);
}

void DropDownWindow::Chosen(const std::string& text)
{
    if (IsClosing())
        return;
    // The list is popped before the choice is passed on, so a window opened by the drop-down's
    // action is not the one popped. CloseSelf comes last, because the text belongs to an action
    // held by one of this window's buttons.
    WindowManager::Instance().PopWindow();
    if (dropDown)
        dropDown->Choose(text);
    CloseSelf();
}

} // namespace ui
