/*
 * Implements a push or toggle button: it tracks the mouse, fires the action and paints itself in
 * the colours of its state. Setters that affect the layout go through UpdateDisplayText, which
 * cuts the caption to the width and places it; Paint then draws at the stored positions. A click
 * takes a press followed by a release of the same mouse button, with the held flags carrying the
 * state between the two.
 */
#include "ui/widgets/Button.h"

#include "graphics/Font.h"
#include "ui/Keys.h"
#include "ui/Window.h"
#include "ui/widgets/ClipBox.h"
#include "ui/widgets/WidgetCanvas.h"

namespace ui {

namespace {

// Room an icon takes from the caption, and the further margin the cut leaves for the "...".
constexpr int IconRoom = 22;
constexpr int CutRoomWithoutIcon = 22;
constexpr int CutRoomWithIcon = 38;
constexpr int DisabledIconAlpha = 180;
// Backgrounds brighter than this (2 red + 3 green + blue) get the dark form of the icon.
constexpr int LightBackgroundLevel = 544;

} // namespace

void ButtonAction::Pressed(Button*) {}
void ButtonAction::AlternatePressed(Button*) {}
void ButtonAction::PointerEntered(Button*) {}

Button::Button(Vec2 position, Vec2 size, std::string caption, std::string toolTip)
    : Component(position, size), caption(std::move(caption)), toolTip(std::move(toolTip))
{
    // Called from a constructor, this runs Button's own version even if a subclass overrides it.
    UpdateDisplayText();
}

Button::~Button() = default;

void Button::UpdateDisplayText()
{
    displayCaption = caption;
    const bool hasIcon = style.iconId != 0;
    // For a button 100 wide without an icon, a caption of up to 100 pixels stays whole and a
    // longer one is cut to 78 plus the dots. With an icon the figures are 78 and 62.
    const int available = hasIcon ? size.x - IconRoom : size.x;
    if (!caption.empty() && Font::MeasureWidth(caption) > available) {
        const int limit = size.x - (hasIcon ? CutRoomWithIcon : CutRoomWithoutIcon);
        const int kept = Font::CharsFitting(caption, limit);
        // On a very narrow button the limit can be negative. Holding kept at 0 or more stops it
        // from becoming a huge size_t, and the caption is then just the dots.
        displayCaption = caption.substr(0, static_cast<size_t>(kept > 0 ? kept : 0)) + "...";
    }
    PlaceText(displayCaption);
}

void Button::SetCaption(const std::string& text)
{
    caption = text;
    UpdateDisplayText();
}

void Button::SetIconId(IconCode icon)
{
    // An icon changes the room left for the caption, so the text is cut and placed again.
    style.iconId = icon;
    UpdateDisplayText();
}

void Button::SetToggleMode(bool on)
{
    toggleMode = on;
    toggled = false;
}

void Button::FireAction()
{
    if (enabled)
        action.Fire([this](ButtonAction& a) { a.Pressed(this); });
}

void Button::FireAlternateAction()
{
    if (enabled)
        action.Fire([this](ButtonAction& a) { a.AlternatePressed(this); });
}

void Button::HandlePress(int, int, int button)
{
    if (!enabled)
        return;
    if (button == MouseButton::Left)
        leftHeld = true;
    else if (button == MouseButton::Right)
        rightHeld = true;
}

void Button::HandleRelease(int, int, int button)
{
    // The action may remove or rebuild this button: nothing of it is touched after the action has run.
    if (button == MouseButton::Left && leftHeld) {
        // Flipped before the action runs, so a handler that asks IsToggled gets the new state.
        if (toggleMode)
            toggled = !toggled;
        leftHeld = false;
        FireAction();
    } else if (button == MouseButton::Right && rightHeld) {
        rightHeld = false;
        FireAlternateAction();
    }
}

void Button::HandleButtonUp(int, int, int)
{
    // Both holds are dropped whichever mouse button came up; a later release without a new press
    // fires nothing.
    leftHeld = false;
    rightHeld = false;
}

void Button::HandlePointerEnter(int, int)
{
    // Recorded for a disabled button too, so that enabling it under the pointer shows the hover
    // colours at once.
    hovered = true;
    if (enabled)
        action.Fire([this](ButtonAction& a) { a.PointerEntered(this); });
}

void Button::HandlePointerLeave(int, int)
{
    hovered = false;
    leftHeld = false;
}

void Button::HandleHover(int, int)
{
    if (enabled && !toolTip.empty() && ParentWindow())
        ParentWindow()->ShowToolTip(position, toolTip);
}

void Button::Paint(Vec2 at)
{
    // The style can be assigned directly after construction, as ContextMenu does, which leaves the
    // constructor's layout out of date. It is worked out again while drawn is unset.
    if (!drawn)
        UpdateDisplayText();
    Component::Paint(at);

    Colour background = style.backgroundIdle;
    Colour text = style.textIdle;
    Colour border = style.borderIdle;
    // The first match wins: disabled, then held or toggled on, then hovered. A toggled button
    // therefore keeps its pressed colours under the pointer.
    if (!enabled) {
        background = style.backgroundDisabled;
        text = style.textDisabled;
        border = style.borderDisabled;
    } else if (leftHeld || (toggleMode && toggled)) {
        background = style.backgroundPressed;
        text = style.textPressed;
        border = style.borderPressed;
    } else if (hovered) {
        background = style.backgroundHover;
        text = style.textHover;
        border = style.borderHover;
    }

    Canvas& canvas = WidgetSurface();
    FillBox(canvas, at.x + 1, at.y + 1, size.x - 2, size.y - 2, background);
    const BoxSides& sides = style.borderWidth;
    // Only a width of exactly 1 on all four sides takes the box. Otherwise each non-zero side gets
    // the same single line, whether its width is 1 or 3.
    if (sides.top == 1 && sides.right == 1 && sides.bottom == 1 && sides.left == 1) {
        StrokeBox(canvas, at.x, at.y, size.x, size.y, border);
    } else {
        const int right = at.x + size.x - 1;
        const int bottom = at.y + size.y - 1;
        if (sides.top)
            canvas.StrokeLine(at.x, at.y, right, at.y, border.r, border.g, border.b, border.a);
        if (sides.bottom)
            canvas.StrokeLine(at.x, bottom, right, bottom, border.r, border.g, border.b, border.a);
        if (sides.left)
            canvas.StrokeLine(at.x, at.y, at.x, bottom, border.r, border.g, border.b, border.a);
        if (sides.right)
            canvas.StrokeLine(right, at.y, right, bottom, border.r, border.g, border.b, border.a);
    }
    const int iconAlpha = enabled ? 255 : DisabledIconAlpha;
    // For a grey the sum is six times its level: 90 gives 540 and counts as dark, 91 gives 546 and
    // counts as light.
    const bool light = 2 * background.r + 3 * background.g + background.b > LightBackgroundLevel;
    if (captionClipped) {
        // The icon is placed by the caption's lines, so it stays inside with them.
        const ClipBox bounds(canvas, at, size);
        bounds.WriteText(at.x + textPosition.x, at.y + textPosition.y, displayCaption, text);
        if (style.iconId != 0)
            bounds.PaintIcon(at.x + iconPosition.x, at.y + iconPosition.y, style.iconId, iconAlpha, light);
        return;
    }
    WriteText(canvas, at.x + textPosition.x, at.y + textPosition.y, displayCaption, text);
    if (style.iconId != 0)
        canvas.PaintIcon(at.x + iconPosition.x, at.y + iconPosition.y, style.iconId, iconAlpha, light);
}

} // namespace ui
