#include "ui/widgets/Spinner.h"

#include "base/Numbers.h"
#include "ui/widgets/WidgetCanvas.h"

#include <cmath>

namespace ui {

namespace {

constexpr int TicksPerStep = 4;
constexpr float StepAngle = 0.25f;
constexpr int Spokes = 24;
constexpr int SpokeLength = 3;
constexpr float GreyPerSpoke = 0.25f * 42.5f;

} // namespace

Spinner::Spinner(Vec2 position, Vec2 size) : Component(position, size) {}

Spinner::~Spinner() = default;

void Spinner::HandleTick(float)
{
    if (++ticks == TicksPerStep) {
        ticks = 0;
        rotation += StepAngle;
    }
}

void Spinner::Paint(Vec2 at)
{
    Component::Paint(at);
    Canvas& canvas = WidgetSurface();
    const int radius = size.x / 2;
    const int centreY = at.y + size.y / 2;
    for (int i = 0; i < Spokes; ++i) {
        const float angle = rotation + StepAngle * i;
        const int grey = SaturateToInt(i * GreyPerSpoke);
        const float s = std::sin(angle);
        const float c = std::cos(angle);
        canvas.StrokeLine(SaturateToInt(at.x + radius + radius * s), SaturateToInt(centreY + radius * c),
                          SaturateToInt(at.x + radius + (radius + SpokeLength) * s),
                          SaturateToInt(centreY + (radius + SpokeLength) * c), grey, grey, grey, 255);
    }
}

} // namespace ui
