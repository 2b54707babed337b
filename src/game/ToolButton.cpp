#include "game/ToolButton.h"

#include "game/FavoritesStore.h"
#include "ui/Keys.h"
#include "ui/widgets/WidgetCanvas.h"

#include <utility>

namespace {

constexpr ui::Colour Black{0, 0, 0, 255};
constexpr ui::Colour White{255, 255, 255, 255};
constexpr ui::Colour Red{255, 0, 0, 255};
constexpr ui::Colour Blue{0, 0, 255, 255};
constexpr ui::Colour Green{0, 255, 0, 255};
constexpr ui::Colour Cyan{0, 255, 255, 255};
constexpr ui::Colour Yellow{255, 255, 0, 255};

// Fill colours brighter than this (2 red + 3 green + blue) get black text.
constexpr int LightFillLevel = 543;
constexpr int FillInset = 2;

ui::Colour SlotColour(int slot)
{
    switch (slot) {
    case ToolButton::LeftSlot:
        return Red;
    case ToolButton::RightSlot:
        return Blue;
    case ToolButton::MiddleSlot:
        return Green;
    case ToolButton::ReplaceSlot:
        return Cyan;
    default:
        return Black;
    }
}

} // namespace

ToolButton::ToolButton(ui::Vec2 position, ui::Vec2 size, std::string caption, std::string toolIdentifier,
                       std::string toolTip)
    : ui::Button(position, size, std::move(caption), std::move(toolTip)), toolIdentifier(std::move(toolIdentifier))
{
    style.borderIdle = Black;
    style.borderPressed = Red;
    style.borderFavourite = Yellow;
    UpdateDisplayText();
}

ToolButton::~ToolButton() = default;

void ToolButton::UpdateDisplayText()
{
    shownCaption = Caption().substr(0, MaxCaptionLength);
    PlaceText(shownCaption);
}

void ToolButton::SetSlotHighlight(int slot)
{
    slotHighlight = slot;
    style.borderIdle = SlotColour(slot);
}

void ToolButton::HandlePress(int, int, int)
{
    pressRemembered = true;
}

// The action may rebuild the buttons and take this one off its panel: nothing of it is touched after the action ran.
void ToolButton::HandleRelease(int, int, int button)
{
    if (!pressRemembered)
        return;
    pressRemembered = false;
    if (button == ui::MouseButton::Left)
        SetSlotHighlight(LeftSlot);
    else if (button == ui::MouseButton::Right)
        SetSlotHighlight(RightSlot);
    else if (button == ui::MouseButton::Middle)
        SetSlotHighlight(MiddleSlot);
    FireAction();
}

// A press that ends off the button fires nothing: the window tells every component of a release after the one
// under the pointer.
void ToolButton::HandleButtonUp(int x, int y, int button)
{
    ui::Button::HandleButtonUp(x, y, button);
    pressRemembered = false;
}

void ToolButton::Paint(ui::Vec2 at)
{
    if (!drawn)
        UpdateDisplayText();
    ui::Component::Paint(at); // NOLINT(bugprone-parent-virtual-call): the fill below replaces the button's face

    Canvas& canvas = ui::WidgetSurface();
    const ui::Colour fill = style.backgroundIdle;
    if (const ImageBuffer* texture = style.Texture())
        canvas.BlitImage(*texture, at.x + FillInset, at.y + FillInset, 255);
    else
        ui::FillBox(canvas, at.x + FillInset, at.y + FillInset, size.x - 2 * FillInset, size.y - 2 * FillInset, fill);

    ui::Colour border = style.borderIdle;
    if (slotHighlight == NoSlot) {
        if (IsHovered())
            border = style.borderPressed;
        else if (FavoritesStore::Instance().Contains(toolIdentifier))
            border = style.borderFavourite;
    }
    ui::StrokeBox(canvas, at.x, at.y, size.x, size.y, border);

    const bool light = 2 * fill.r + 3 * fill.g + fill.b > LightFillLevel;
    ui::WriteText(canvas, at.x + textPosition.x, at.y + textPosition.y, shownCaption, light ? Black : White);
}
