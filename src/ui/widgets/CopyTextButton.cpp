/*
 * Adds clipboard copying and feedback in a companion label to Button: every handler runs the base
 * one first and then updates the label, and a press also rewrites the button's own resting
 * colours.
 */
#include "ui/widgets/CopyTextButton.h"

#include "ui/Palette.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetCanvas.h"

namespace ui {

namespace {

constexpr Colour RestingText{150, 150, 150, 255};
constexpr Colour PressedGreen{230, 255, 230, 255};
constexpr Colour CompanionLit{230, 230, 230, 255};
constexpr Colour CopiedTint{180, 230, 180, 255};

} // namespace

// The label is held as a plain pointer that is not deleted here; null is allowed and leaves the
// button working without feedback.
CopyTextButton::CopyTextButton(Vec2 position, Vec2 size, std::string caption, Label* companion)
    : Button(position, size, std::move(caption)), companion(companion)
{
    style.verticalAlign = Alignment::Middle;
    style.horizontalAlign = Alignment::Middle;
    style.textIdle = RestingText;
    style.textPressed = PressedGreen;
    style.borderPressed = PressedGreen;
    style.backgroundPressed = Palette::Black;
}

CopyTextButton::~CopyTextButton() = default;

void CopyTextButton::HandlePointerEnter(int x, int y)
{
    Button::HandlePointerEnter(x, y);
    if (companion)
        companion->SetTextColour(CompanionLit);
}

void CopyTextButton::HandlePointerLeave(int x, int y)
{
    Button::HandlePointerLeave(x, y);
    if (companion)
        companion->SetTextColour(RestingText);
}

void CopyTextButton::HandlePress(int x, int y, int button)
{
    Button::HandlePress(x, y, button);
    SetClipboardText(Caption());
    // The label keeps this text when the pointer leaves, since leaving resets only its colour.
    if (companion)
        companion->SetContent("Copied!");
    style.textIdle = CopiedTint;
    style.textHover = CopiedTint;
    style.borderIdle = CopiedTint;
    style.borderHover = CopiedTint;
}

} // namespace ui
