#include "ui/widgets/Slider.h"

#include "base/Numbers.h"
#include "graphics/Gradient.h"
#include "ui/widgets/WidgetCanvas.h"

#include <algorithm>

namespace ui {

namespace {

// The track is inset by this much on each side; the gradient is narrower by one more pixel.
constexpr int Inset = 3;
constexpr int GradientInset = 7;
// Below this size the gradient is left out.
constexpr int SmallestGradientSide = 10;
constexpr Colour HandleFill{20, 20, 20, 255};
constexpr Colour HandleFrame{200, 200, 200, 255};

uint32_t PackedColour(Colour c)
{
    return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

} // namespace

void SliderAction::ValueChanged(Slider*) {}

Slider::Slider(Vec2 position, Vec2 size, int steps) : Component(position, size), steps(steps) {}

Slider::~Slider() = default;

void Slider::SetValue(int next)
{
    value = std::clamp(next, 0, std::max(steps, 0));
}

void Slider::SetSteps(int count)
{
    steps = std::max(count, 0);
    value = std::min(value, steps);
}

void Slider::SetColours(Colour from, Colour to)
{
    colourA = from;
    colourB = to;
    uint32_t colours[] = {PackedColour(from), PackedColour(to)};
    float positions[] = {0.0f, 1.0f};
    gradient = MakeGradient(colours, positions, std::max(size.x - GradientInset, 0));
}

void Slider::SetValueFromPosition(int x)
{
    const int track = size.x - 2 * Inset;
    int at = std::max(x, Inset);
    if (at >= size.x - 2)
        at = size.x - 3;
    const int next = track > 0 ? SaturateToInt(static_cast<float>(at - Inset) / track * steps) : 0;
    if (next == value)
        return;
    value = next;
    action.Fire([this](SliderAction& a) { a.ValueChanged(this); });
}

void Slider::HandlePress(int x, int, int)
{
    dragging = true;
    SetValueFromPosition(x);
}

void Slider::HandlePointerMove(int x, int, int, int)
{
    if (dragging)
        SetValueFromPosition(x);
}

void Slider::HandleButtonUp(int, int, int)
{
    dragging = false;
}

int Slider::HandleX() const
{
    // Without steps there is only the one value, at the left end.
    if (steps <= 0)
        return Inset;
    return SaturateToInt(static_cast<float>(size.x - 2 * Inset) / steps * value) + Inset;
}

void Slider::Paint(Vec2 at)
{
    Component::Paint(at);
    Canvas& canvas = WidgetSurface();
    const int w = size.x;
    const int h = size.y;
    if (!gradient.empty() && h > SmallestGradientSide) {
        const int lastColumn = w > SmallestGradientSide ? w - 8 : Inset - 1;
        for (int i = Inset; i <= h - 8; ++i) {
            for (int j = Inset; j <= lastColumn; ++j) {
                const size_t entry = static_cast<size_t>(j - Inset) * 3;
                if (entry + 2 >= gradient.size())
                    break;
                canvas.PlotPixel(at.x + j + 2, at.y + i + 2, gradient[entry], gradient[entry + 1], gradient[entry + 2],
                                 255);
            }
        }
    }
    canvas.StrokeBox(at.x + Inset, at.y + Inset, w - 2 * Inset, h - 2 * Inset, 255, 255, 255, 255);
    const int handle = HandleX();
    FillBox(canvas, at.x + handle - 2, at.y + 1, 4, h - 2, HandleFill);
    StrokeBox(canvas, at.x + handle - 2, at.y + 1, 4, h - 2, HandleFrame);
}

} // namespace ui
