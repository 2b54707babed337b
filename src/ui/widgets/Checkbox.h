/*
 * Declares a tick box and the action told of its changes. A press flips the state and fires the
 * action, whereas SetCheckedState changes the state silently, which suits filling in a form from
 * stored values.
 */
#pragma once

#include "ui/Component.h"
#include "ui/widgets/ActionSlot.h"

#include <memory>
#include <string>

namespace ui {

class Checkbox;

// Subclass this to react to a press; by the time Toggled runs, the sender already holds its new
// state.
class CheckboxAction
{
public:
    virtual void Toggled(Checkbox* sender);
    virtual ~CheckboxAction() = default;
};

// A small box with a caption (or an icon in its place) that any mouse button ticks and unticks.
class Checkbox : public Component
{
public:
    Checkbox(Vec2 position, Vec2 size, std::string caption = {}, std::string toolTip = {});
    ~Checkbox() override;

    void Paint(Vec2 screenPosition) override;
    void HandleHover(int x, int y) override;
    void HandlePointerEnter(int x, int y) override;
    void HandlePointerLeave(int x, int y) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandlePress(int x, int y, int button) override;

    const std::string& Caption() const { return caption; }
    void SetCaption(const std::string& text) { caption = text; }
    // A non-zero icon is painted instead of the caption; zero brings the caption back.
    void SetIconId(IconCode icon);
    // Takes ownership; the action may be replaced from within its own Toggled.
    void SetAction(std::unique_ptr<CheckboxAction> next) { action.Reset(std::move(next)); }
    bool IsChecked() const { return checked; }
    // Calls no action.
    void SetCheckedState(bool on) { checked = on; }

private:
    std::string caption;
    std::string toolTip;
    bool checked = false;
    bool hovered = false;
    ActionSlot<CheckboxAction> action;
};

} // namespace ui
