#pragma once

#include "ui/ComponentStyle.h"
#include "ui/Window.h"

#include <string>
#include <vector>

namespace ui {

class Button;
class Component;

struct MenuEntry
{
    int id = 0;
    std::string text;
    bool enabled = true;
};

// The right-click menu of a component, which owns it through its menu field. It is a window of its own, pushed on
// top while open and kept for the next showing when it closes; the chosen entry's id goes to the owner's
// HandleMenuItem. Escape leaves it open: only a choice or a press outside it closes it.
class ContextMenu : public Window
{
public:
    static constexpr int Width = 100;
    static constexpr int RowStep = 15;
    static constexpr int RowHeight = 16;

    explicit ContextMenu(Component* owner);
    ~ContextMenu() override;

    void HandlePaint() override;
    void HandleButtonDown(int x, int y, int button) override;

    void EntryChosen(int id);
    void AddEntry(const MenuEntry& entry) { entries.push_back(entry); }
    // Both act on the first entry with the id.
    void RemoveEntry(int id);
    void SetEntryText(int id, const std::string& text);
    // Lays the entries out near the screen point and shows the menu on top.
    void ShowAt(int x, int y);

    const std::vector<MenuEntry>& Entries() const { return entries; }
    const std::vector<Button*>& EntryButtons() const { return entryButtons; }

private:
    std::vector<Button*> entryButtons;
    std::vector<MenuEntry> entries;
    Component* owner;
    ComponentStyle style;
};

// The context menu a component owns, or null.
ContextMenu* MenuOf(const Component& component);

} // namespace ui
