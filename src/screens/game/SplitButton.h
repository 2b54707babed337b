#pragma once

#include "ui/widgets/Button.h"

#include <memory>
#include <string>

class SplitButton;

// What a split button does for a click on either of its parts; both do nothing by default.
class SplitButtonAction
{
public:
    virtual void LeftPressed(SplitButton*) {}
    virtual void RightPressed(SplitButton*) {}
    virtual ~SplitButtonAction() = default;
};

// A button with two click areas divided at splitPosition, each with its own tool tip. The part where a left press
// began decides which operation its release fires, wherever the pointer is released on the button.
class SplitButton : public ui::Button
{
public:
    static constexpr ui::Colour SplitLineColour{180, 180, 180, 255};
    static constexpr int CaptionShift = 3;

    using ui::Button::Button;
    ~SplitButton() override;

    void Paint(ui::Vec2 screenPosition) override;
    void HandleHover(int x, int y) override;
    void HandlePointerEnter(int x, int y) override;
    void HandlePress(int x, int y, int button) override;
    void HandleRelease(int x, int y, int button) override;
    void UpdateDisplayText() override;
    // Shows the tool tip of the part under the local x.
    virtual void ShowPartToolTip(int x);

    void SetSplitAction(std::unique_ptr<SplitButtonAction> next) { splitAction = std::move(next); }

    bool rightPartPressed = false;
    bool leftPartPressed = false;
    // The split line is drawn and the left part shows the button's own tool tip.
    bool showSplit = false;
    int splitPosition = 0;
    // The right part's tool tip, and the whole button's while the split is hidden.
    std::string toolTip2;

private:
    std::unique_ptr<SplitButtonAction> splitAction;
};
