/*
 * Shows a list of entries as a window of buttons and reports the chosen one to the widget that
 * owns the menu. ShowAt builds the buttons afresh from the entries and pushes the window; a press
 * on a button leads through its action to EntryChosen, which closes the menu and calls the owner's
 * HandleMenuItem. A press outside just closes it.
 */
#include "ui/widgets/ContextMenu.h"

#include "graphics/Canvas.h"
#include "ui/WindowManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/WidgetCanvas.h"

#include <algorithm>

namespace ui {

namespace {

// A menu opened further right than this opens leftwards of its point.
constexpr int RightmostLeftEdge = 529;
constexpr Colour FrameFill{100, 100, 100, 255};

// Ties a row's button to its entry by id, so the choice does not depend on the row's place in the
// list.
class ItemSelectedAction : public ButtonAction
{
public:
    ItemSelectedAction(ContextMenu* menu, int id) : menu(menu), id(id) {}
    void Pressed(Button*) override { menu->EntryChosen(id); }

private:
    ContextMenu* menu;
    int id;
};

} // namespace

ContextMenu::ContextMenu(Component* owner) : Window({0, 0}, {0, 0}), owner(owner), style(owner->style) {}

ContextMenu::~ContextMenu()
{
    // Deleted by the window manager (the program ends while the menu is open): the owner must not delete it again.
    if (owner->menu.get() == this)
        (void)owner->menu.release();
}

ContextMenu* MenuOf(const Component& component)
{
    // Null when the component has no menu or one of another type, so callers must test the result.
    return dynamic_cast<ContextMenu*>(component.menu.get());
}

void ContextMenu::RemoveEntry(int id)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const MenuEntry& e) { return e.id == id; });
    if (found != entries.end())
        entries.erase(found);
}

void ContextMenu::SetEntryText(int id, const std::string& text)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const MenuEntry& e) { return e.id == id; });
    if (found != entries.end())
        found->text = text;
}

void ContextMenu::ShowAt(int x, int y)
{
    // Buttons of the last opening stay in the window until now. Changes to the entries therefore
    // show only at the next ShowAt.
    for (Button* old : entryButtons)
        RemoveComponent(old);
    entryButtons.clear();

    const int count = static_cast<int>(entries.size());
    size = {Width, RowHeight * count - 1};
    position.x = x > RightmostLeftEdge ? x - Width : x;
    // A menu that would pass the bottom opens upwards, but not above the canvas: at y = 30 with a
    // height of 50 it would start at 0.
    position.y = y + size.y > CanvasHeight ? y - std::min(y, size.y) : y;

    for (int i = 0; i < count; ++i) {
        const MenuEntry& entry = entries[static_cast<size_t>(i)];
        auto button = std::make_unique<Button>(Vec2{1, 1 + RowStep * i}, Vec2{Width - 2, RowHeight}, entry.text);
        button->style = style;
        button->enabled = entry.enabled;
        button->SetAction(std::make_unique<ItemSelectedAction>(this, entry.id));
        entryButtons.push_back(InsertComponent(std::move(button)));
    }
    WindowManager::Instance().PushWindow(this);
}

void ContextMenu::EntryChosen(int id)
{
    // The menu is popped before the owner hears of the choice, so a window opened by the handler
    // is not the one this call removes.
    WindowManager::Instance().PopWindow();
    StopDispatch();
    owner->HandleMenuItem(id);
}

void ContextMenu::HandlePaint()
{
    Canvas& canvas = WidgetSurface();
    FillBox(canvas, position.x, position.y, size.x, size.y, FrameFill);
    StrokeBox(canvas, position.x, position.y, size.x, size.y, style.backgroundIdle);
}

void ContextMenu::HandleButtonDown(int x, int y, int)
{
    // The comparisons are strict, so a press on the outermost left or top pixels counts as
    // outside.
    const bool inside = x > position.x && x < position.x + size.x && y > position.y && y < position.y + size.y;
    if (!inside)
        WindowManager::Instance().PopWindow();
}

} // namespace ui
