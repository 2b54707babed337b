/*
 * Gives components their empty default handlers, their geometry tests and the layout of their
 * caption. PlaceText measures the text and stores where it and the icon go, relative to the
 * component, so it must run again after the text, size, margins or alignment change.
 * ScreenPosition and Contains place the component and test points against it.
 */
#include "ui/Component.h"

#include "graphics/Font.h"
#include "ui/Panel.h"
#include "ui/Window.h"

namespace ui {

namespace {

// An icon is drawn where the text would start; the text moves right by this much and the block counts wider by
// IconExtraWidth + 1.
constexpr int IconTextShift = 15;
constexpr int IconExtraWidth = 12;
// The font's ink lies this much inside the measured block: one column on the right, three rows at the bottom.
constexpr int TrailingColumn = 1;
constexpr int TrailingRows = 3;
constexpr int TopAlignedDrop = 2;

} // namespace

Component::Component(Vec2 position, Vec2 size) : position(position), size(size) {}

Component::Component(Window* parentWindow) : parentWindow(parentWindow) {}

Component::Component() = default;

Component::~Component()
{
    // The menu is held as a Window, whose complete type is known here but not in the header.
    menu.reset();
    style.SetTexture(nullptr);
}

void Component::HandleMenuItem(int) {}
void Component::HandleTick(float) {}
void Component::HandleHover(int, int) {}
void Component::HandlePointerMove(int, int, int, int) {}
void Component::HandlePointerMoveInside(int, int, int, int) {}
void Component::HandlePointerEnter(int, int) {}
void Component::HandlePointerLeave(int, int) {}
void Component::HandleButtonDown(int, int, int) {}
void Component::HandleButtonUp(int, int, int) {}
void Component::HandlePress(int, int, int) {}
void Component::HandleRelease(int, int, int) {}
void Component::HandleWheel(int, int, int) {}
void Component::HandleWheelInside(int, int, int) {}
void Component::HandleKeyDown(int, int, bool, bool, bool) {}
void Component::HandleKeyUp(int, int, bool, bool, bool) {}

void Component::Paint(Vec2)
{
    drawn = true;
}

bool Component::IsFocused() const
{
    return parentWindow && parentWindow->HasFocus(this);
}

Vec2 Component::ScreenPosition() const
{
    Vec2 screen = parentWindow ? parentWindow->position : Vec2{};
    if (parentPanel)
        screen = screen + parentPanel->position + parentPanel->ViewportOffset;
    return screen + position;
}

bool Component::Contains(Vec2 local) const
{
    // The far edges are outside: a width of 10 takes x from 0 to 9, and a zero size contains
    // nothing.
    return local.x >= 0 && local.y >= 0 && local.x < size.x && local.y < size.y;
}

bool Component::IsWithin(const Component* holder) const
{
    // The walk starts with the component itself, so it counts as within itself; a null holder
    // gives false.
    for (const Component* inner = this; inner; inner = inner->ParentPanel()) {
        if (inner == holder)
            return true;
    }
    return false;
}

void Component::PlaceText(const std::string& text)
{
    textPosition = {};
    int width = 0;
    int height = 0;
    Font::MeasureBlock(text, width, height);
    textSize = {width, height};
    // A text 41 wide counts as 40, or 53 with an icon.
    const int effectiveWidth = style.iconId ? width + IconExtraWidth : width - TrailingColumn;
    const int effectiveHeight = height - TrailingRows;
    const BoxSides& margin = style.margin;
    int y = 0;
    switch (style.verticalAlign) {
    case Alignment::Near:
        y = margin.top + TopAlignedDrop;
        break;
    case Alignment::Middle:
        // A text taller than the free space gives a negative offset and sticks out on both sides.
        y = margin.top + (size.y - margin.top - margin.bottom - effectiveHeight) / 2;
        break;
    case Alignment::Far:
        y = size.y - margin.bottom - effectiveHeight;
        break;
    }
    int x = 0;
    switch (style.horizontalAlign) {
    case Alignment::Near:
        x = margin.left;
        break;
    case Alignment::Middle:
        // In a box 100 wide without margins, a text 41 wide starts at 30; with an icon the block
        // starts at 23 and the text at 38.
        x = margin.left + (size.x - margin.left - margin.right - effectiveWidth) / 2;
        break;
    case Alignment::Far:
        x = size.x - margin.right - effectiveWidth;
        break;
    }
    textPosition = {x, y};
    if (style.iconId) {
        iconPosition = {x, y - 1};
        textPosition.x += IconTextShift;
    }
}

} // namespace ui
