#pragma once

#include "ui/Actionable.h"
#include "ui/Component.h"
#include "ui/widgets/ActionSlot.h"

#include <memory>
#include <string>

namespace ui {

class Button;

// What a screen does when its button is used; every default does nothing.
class ButtonAction
{
public:
    virtual void Pressed(Button* sender);
    virtual void AlternatePressed(Button* sender);
    virtual void PointerEntered(Button* sender);
    virtual ~ButtonAction() = default;
};

// A push button, or a toggle button, with a caption, an optional icon and a tool tip. A left click fires the
// action, a right click its alternate; leaving the button with the left button held cancels the click.
class Button : public Component, public Actionable
{
public:
    Button(Vec2 position, Vec2 size, std::string caption = {}, std::string toolTip = {});
    ~Button() override;

    void Paint(Vec2 screenPosition) override;
    void HandleHover(int x, int y) override;
    void HandlePointerEnter(int x, int y) override;
    void HandlePointerLeave(int x, int y) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandlePress(int x, int y, int button) override;
    void HandleRelease(int x, int y, int button) override;

    // Shortens the caption with "..." to fit the width and places it.
    virtual void UpdateDisplayText();
    // Runs the action's Pressed while the button is enabled.
    void FireAction() override;
    virtual void FireAlternateAction();

    const std::string& Caption() const { return caption; }
    void SetCaption(const std::string& text);
    const std::string& DisplayCaption() const { return displayCaption; }
    // A caption from outside stays inside the button, line breaks and all.
    void SetCaptionClipped(bool clip) { captionClipped = clip; }
    const std::string& ToolTip() const { return toolTip; }
    void SetToolTip(const std::string& text) { toolTip = text; }
    void SetIconId(IconCode icon);
    // Either way the button ends up untoggled.
    void SetToggleMode(bool on);
    bool IsToggleMode() const { return toggleMode; }
    bool IsToggled() const { return toggled; }
    void SetToggled(bool on) { toggled = on; }
    void SetAction(std::unique_ptr<ButtonAction> next) { action.Reset(std::move(next)); }
    ButtonAction* Action() const { return action.Get(); }
    bool IsHovered() const { return hovered; }
    bool IsLeftHeld() const { return leftHeld; }

private:
    std::string caption;
    std::string toolTip;
    std::string displayCaption;
    bool leftHeld = false;
    bool rightHeld = false;
    bool hovered = false;
    bool toggleMode = false;
    bool toggled = false;
    bool captionClipped = false;
    ActionSlot<ButtonAction> action;
};

} // namespace ui
