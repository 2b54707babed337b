#include "game/tools/WindTool.h"

#include "particles/Brush.h"
#include "particles/Simulation.h"

namespace {

// Air velocity per pixel of the stroke, before the strength: freehand strokes push harder than straight lines.
constexpr float DraggedWind = 0.01f;
constexpr float LineWind = 0.002f;

} // namespace

// The push is added once per brush pixel, so an air cell that the brush covers wholly gets sixteen pushes.
void WindTool::ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging)
{
    if (!brush)
        return;
    const float factor = (dragging ? DraggedWind : LineWind) * strength;
    const float dvx = static_cast<float>(point2.x - point1.x) * factor;
    const float dvy = static_cast<float>(point2.y - point1.y) * factor;
    const unsigned char* mask = brush->Mask();
    if (!mask || brush->mask.size() < static_cast<size_t>(brush->width) * brush->height)
        return;
    for (int row = 0; row < brush->height; row++) {
        const int y = point1.y - brush->radiusY + row;
        if (y < 0 || y >= SimHeight)
            continue;
        for (int column = 0; column < brush->width; column++) {
            const int x = point1.x - brush->radiusX + column;
            if (x < 0 || x >= SimWidth || !mask[row * brush->width + column])
                continue;
            sim.velocityX[y / CELL][x / CELL] += dvx;
            sim.velocityY[y / CELL][x / CELL] += dvy;
        }
    }
}
