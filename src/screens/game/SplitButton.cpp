#include "screens/game/SplitButton.h"

#include "ui/Keys.h"
#include "ui/Window.h"
#include "ui/widgets/WidgetCanvas.h"

SplitButton::~SplitButton() = default;

void SplitButton::HandlePress(int x, int y, int button)
{
    ui::Button::HandlePress(x, y, button);
    leftPartPressed = x < splitPosition;
    rightPartPressed = !leftPartPressed;
}

// The operation may rebuild the bar: nothing of this button is touched after it has run, and the base release
// fires no action of its own since a split button carries none.
void SplitButton::HandleRelease(int x, int y, int button)
{
    const bool clicked = button == ui::MouseButton::Left && IsLeftHeld();
    ui::Button::HandleRelease(x, y, button);
    if (!clicked || !enabled || !splitAction)
        return;
    if (leftPartPressed)
        splitAction->LeftPressed(this);
    else if (rightPartPressed)
        splitAction->RightPressed(this);
}

void SplitButton::HandlePointerEnter(int x, int y)
{
    ui::Button::HandlePointerEnter(x, y);
    if (enabled)
        ShowPartToolTip(x);
}

void SplitButton::HandleHover(int x, int)
{
    ShowPartToolTip(x);
}

void SplitButton::ShowPartToolTip(int x)
{
    const std::string& text = x < splitPosition && showSplit ? ToolTip() : toolTip2;
    if (!text.empty() && ParentWindow())
        ParentWindow()->ShowToolTip(position, text);
}

void SplitButton::Paint(ui::Vec2 at)
{
    ui::Button::Paint(at);
    if (showSplit) {
        const int x = at.x + splitPosition;
        ui::WidgetSurface().StrokeLine(x, at.y + 1, x, at.y + size.y - 2, SplitLineColour.r, SplitLineColour.g,
                                       SplitLineColour.b, SplitLineColour.a);
    }
}

void SplitButton::UpdateDisplayText()
{
    ui::Button::UpdateDisplayText();
    textPosition.x += CaptionShift;
}
