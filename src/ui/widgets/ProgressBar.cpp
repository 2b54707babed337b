/*
 * Draws a frame, a fill and a status text; the fill is a block sliding with the phase that
 * HandleTick advances, or a share of the inner width, or nothing at zero progress.
 */
#include "ui/widgets/ProgressBar.h"

#include "base/Numbers.h"
#include "graphics/Font.h"
#include "ui/Palette.h"
#include "ui/widgets/WidgetCanvas.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int Full = 100;
constexpr float PhaseEnd = 100;
constexpr int BlockWidth = 40;
// From this progress on the fill lies under the text, which turns black.
constexpr int DarkTextFrom = 50;

} // namespace

// Only the upper bound is enforced, so -1 passes through as Indeterminate; SetPercent does the
// same.
ProgressBar::ProgressBar(Vec2 position, Vec2 size, int progress, std::string statusText)
    : Component(position, size), progress(std::min(progress, Full)), status(std::move(statusText))
{}

ProgressBar::~ProgressBar() = default;

void ProgressBar::SetPercent(int value)
{
    progress = std::min(value, Full);
}

void ProgressBar::HandleTick(float frameStep)
{
    // The phase is the block's offset in percent of the inner width and restarts at 0 once past
    // 100.
    phase += frameStep;
    if (phase > PhaseEnd)
        phase = 0;
}

void ProgressBar::Paint(Vec2 at)
{
    Component::Paint(at);
    Canvas& canvas = WidgetSurface();
    const Colour fill = Palette::NoticeHeading;
    canvas.StrokeBox(at.x, at.y, size.x, size.y, 255, 255, 255, 255);
    // Leaves two pixels on either side between the outer edge and the fill.
    const int inner = size.x - 4;
    if (progress == Indeterminate) {
        const float offset = inner * phase * 0.01f;
        int right = BlockWidth;
        int left = 0;
        // A block running past the right end is split, and the rest reappears at the left. With
        // inner 200 and phase 90 the offset is 180, so 21 pixels are drawn on the right and 19 on
        // the left.
        if (BlockWidth - 1 + offset > inner) {
            right = SaturateToInt(inner + 1 - offset);
            left = BlockWidth - right;
        }
        FillBox(canvas, SaturateToInt(at.x + 2 + offset), at.y + 2, right, size.y - 4, fill);
        if (left > 0)
            FillBox(canvas, at.x + 2, at.y + 2, left, size.y - 4, fill);
    } else if (progress > 0) {
        // At 25 percent of an inner width of 200, the fill is 50 wide.
        const float wanted = std::min(std::max(progress * 0.01f * inner, 0.0f), static_cast<float>(inner));
        FillBox(canvas, at.x + 2, at.y + 2, SaturateToInt(wanted), size.y - 4, fill);
    }
    const int shade = progress >= DarkTextFrom ? 0 : 255;
    canvas.WriteText(at.x + (size.x - Font::MeasureWidth(status)) / 2, at.y + (size.y - 8) / 2, status, shade, shade,
                     shade, 255);
}

} // namespace ui
