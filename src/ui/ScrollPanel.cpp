/*
 * Keeps the scroll position as a float and mirrors its negative into ViewportOffset.y, which moves
 * the children. The wheel and press handlers record a velocity or a flag, and a drag sets the
 * position directly. OnTick then moves the content, clamps it to a range it has just worked out,
 * animates the bar's width and does the paging. A position may therefore lie out of range until
 * the next tick.
 */
#include "ui/ScrollPanel.h"

#include "base/Numbers.h"
#include "graphics/Canvas.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace ui {

namespace {

constexpr float RestingVelocity = 0.5f; // slower than this stops at once
constexpr float VelocityKept = 0.98f;   // per tick
constexpr float WheelImpulse = 2.0f;    // pixels per tick for each wheel step
constexpr int WidestBar = 6;
constexpr float PageFraction = 0.1f; // of the thumb's height, per tick
constexpr int PagingPending = 100;
constexpr int PagingUp = -1;
constexpr int PagingDown = 1;

} // namespace

ScrollPanel::ScrollPanel(Vec2 position, Vec2 size) : Panel(position, size) {}

// The velocity is left alone, so a scroll under way goes on from the new position.
void ScrollPanel::ScrollTo(int position)
{
    scrollPosition = static_cast<float>(position);
    ViewportOffset.y = -position;
}

int ScrollPanel::EdgeState() const
{
    if (ViewportOffset.y == 0)
        return -1;
    return ViewportOffset.y == -maximumScroll ? 1 : 0;
}

// Callers make sure that InnerSize.y is above zero. With a panel 100 high, content of 400 and a
// scroll of 150 out of 300, the thumb is 25 high and its top is at 75 * 0.5 = 37.5.
ScrollPanel::BarGeometry ScrollPanel::Bar() const
{
    const float height = static_cast<float>(size.y);
    const float inner = static_cast<float>(InnerSize.y);
    const float thumbHeight = height * (height / inner);
    float thumbTop = 0;
    if (ViewportOffset.y < 0 && maximumScroll > 0)
        thumbTop = (height - thumbHeight) * (scrollPosition / static_cast<float>(maximumScroll));
    return {thumbHeight, thumbTop};
}

void ScrollPanel::OnTick(float)
{
    if (velocity > -RestingVelocity && velocity < RestingVelocity)
        velocity = 0;
    // Worked out again on every tick, since the owner may have changed InnerSize; 0 when the
    // content fits.
    maximumScroll = std::max(0, InnerSize.y - size.y);
    const float old = scrollPosition;
    const float moved = old + velocity;
    scrollPosition = moved;
    // One wheel step starts at 2 pixels per tick and, with this decay, covers about 75 pixels in
    // 69 ticks before the velocity falls under the resting limit.
    velocity *= VelocityKept;
    const bool wholePixelChanged = SaturateToInt(moved) != SaturateToInt(old);
    if (moved < 0) {
        scrollPosition = 0;
        velocity = 0;
        ViewportOffset.y = 0;
    } else if (moved > static_cast<float>(maximumScroll)) {
        scrollPosition = static_cast<float>(maximumScroll);
        ViewportOffset.y = -maximumScroll;
        if (wholePixelChanged)
            velocity = 0;
    } else if (wholePixelChanged) {
        ViewportOffset.y = -SaturateToInt(moved);
    }

    if (PointerInside())
        barWidth = std::min(WidestBar, barWidth + 1);
    else if (!dragging)
        barWidth = std::max(0, barWidth - 1);

    // With a thumb from 37.5 to 62.5, a press at 80 scrolls 2.5 pixels per tick until the thumb
    // reaches it; paging then turns 0 and holding the button longer does nothing.
    if (overBar && paging != 0 && !dragging && HasBar()) {
        const BarGeometry bar = Bar();
        float step = 0;
        if (bar.thumbTop >= static_cast<float>(pressY)) {
            paging = PagingUp;
            step = -PageFraction * bar.thumbHeight;
        } else if (static_cast<float>(pressY) >= bar.thumbTop + bar.thumbHeight) {
            paging = PagingDown;
            step = PageFraction * bar.thumbHeight;
        } else {
            paging = 0;
        }
        scrollPosition += step;
        ViewportOffset.y = SaturateToInt(static_cast<float>(ViewportOffset.y) - step);
    }
}

void ScrollPanel::OnPointerMove(int x, int y, int, int)
{
    if (maximumScroll <= 0 || InnerSize.y <= 0)
        return;
    if (dragging) {
        if (x < 1) {
            // Leaving the bar sideways puts the content back where the drag began.
            scrollPosition = static_cast<float>(dragStart);
            ViewportOffset.y = -dragStart;
        } else {
            // A drag of 10 pixels on a panel 100 high with content of 400 scrolls by 40.
            const float ratio = static_cast<float>(y - pressY) / static_cast<float>(size.y);
            const int position = SaturateToInt(static_cast<float>(InnerSize.y) * ratio + static_cast<float>(dragStart));
            ViewportOffset.y = -position;
            scrollPosition = static_cast<float>(position);
        }
    }
    if (x > size.x - barWidth && x < size.x) {
        overBar = true;
        const BarGeometry bar = Bar();
        const float pointer = static_cast<float>(y);
        if (bar.thumbTop < pointer && pointer < bar.thumbTop + bar.thumbHeight)
            overThumb = true;
    } else {
        overThumb = false;
    }
}

void ScrollPanel::OnPress(int, int y, int)
{
    if (overThumb) {
        dragging = true;
        dragStart = SaturateToInt(scrollPosition);
    }
    // Set for a press on the thumb too, but OnTick does not page while dragging.
    paging = PagingPending;
    pressY = y;
}

void ScrollPanel::OnButtonUp(int, int, int)
{
    dragging = false;
    overBar = false;
    paging = 0;
}

void ScrollPanel::OnWheelInside(int, int, int delta)
{
    velocity -= WheelImpulse * static_cast<float>(delta);
}

void ScrollPanel::Paint(Vec2 screenPosition)
{
    // The panel is copied to the canvas first, so that the bar lies over the content.
    Panel::Paint(screenPosition);
    Canvas* canvas = WindowManager::Instance().Surface();
    if (!canvas || !HasBar())
        return;
    const BarGeometry bar = Bar();
    const int barLeft = screenPosition.x + size.x - barWidth;
    canvas->FillBox(barLeft, screenPosition.y, barWidth, size.y, 125, 125, 125, 100);
    canvas->FillBox(barLeft, SaturateToInt(static_cast<float>(screenPosition.y) + bar.thumbTop), barWidth,
                    SaturateToInt(bar.thumbHeight + 1), 255, 255, 255, 255);
}

} // namespace ui
