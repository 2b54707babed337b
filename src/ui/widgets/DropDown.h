#pragma once

#include "ui/Component.h"
#include "ui/ComponentStyle.h"
#include "ui/Window.h"
#include "ui/widgets/ActionSlot.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class DropDown;
class DropDownWindow;

class DropDownAction
{
public:
    virtual void SelectionMade(DropDown* sender, std::pair<std::string, int> option);
    virtual ~DropDownAction() = default;
};

// A selector showing its chosen option; a press opens the list of options in a window of its own.
class DropDown : public Component
{
public:
    using Option = std::pair<std::string, int>;

    DropDown(Vec2 position, Vec2 size);
    ~DropDown() override;

    void Paint(Vec2 screenPosition) override;
    void HandlePointerEnter(int x, int y) override;
    void HandlePointerLeave(int x, int y) override;
    void HandlePress(int x, int y, int button) override;

    // Appends unless the same text with the same value is there already.
    void AppendOption(const Option& option);
    void ReplaceOptions(std::vector<Option> list);
    // Removes every option with the text; the option selected stays selected unless it was one of them.
    void DeleteOption(const std::string& text);
    // Select the first match and show its text; no action runs, and nothing changes without a match.
    void SelectByText(const std::string& text);
    void SelectByValue(int value);
    // The selected option, or ("", -1).
    Option CurrentOption() const;
    void SetAction(std::unique_ptr<DropDownAction> next) { action.Reset(std::move(next)); }
    const std::vector<Option>& Options() const { return options; }
    // The list window while it is open, else null.
    DropDownWindow* OpenList() const { return openList; }

private:
    friend class DropDownWindow;

    void Select(int index);
    // A choice from the open list.
    void Choose(const std::string& text);

    bool hovered = false;
    int selected = -1;
    ActionSlot<DropDownAction> action;
    std::vector<Option> options;
    DropDownWindow* openList = nullptr;
};

// The open list of a drop-down: one button per option. It deletes itself after a choice or a cancel.
class DropDownWindow : public Window
{
public:
    static constexpr int RowHeight = 16;

    explicit DropDownWindow(DropDown* dropDown);
    ~DropDownWindow() override;

    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;
    // The desktop's close request closes the list as Escape does.
    void HandleClosing() override;

    void Chosen(const std::string& text);

private:
    friend class DropDown;

    DropDown* dropDown; // null once the drop-down has gone
    ComponentStyle style;
};

} // namespace ui
