/*
 * Overwrites one four-byte field in particle records, addressed by byte offset. Points, lines and
 * boxes all end in WritePropertyAt, which checks the kind, the offset and the particle index for
 * each pixel; lines get there through ApplyPoint. A fill is handed to the simulation together with
 * the value's address and kind. The kind, value and offset describe the same field, so they have
 * to be changed together.
 */
#include "game/tools/PropertyTool.h"

#include "particles/Brush.h"
#include "particles/ParticleRecord.h"
#include "particles/Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The initial ValueNone is not in this list, which keeps an unconfigured tool from writing.
bool WritableKind(PropertyKind kind)
{
    return kind == ValueElement || kind == ValueInt || kind == ValueUInt || kind == ValueFloat;
}

} // namespace

PropertyTool::PropertyTool()
    : Tool(0, "PROP", "Sets one property of the particles under the brush.", 0xFF, 0xA0, 0x20, "DEFAULT_UI_PROPERTY")
{}

void PropertyTool::WritePropertyAt(Simulation& sim, int x, int y)
{
    if (!InsideField(x, y) || !WritableKind(propertyKind))
        return;
    // The whole value has to fit inside the record: the last offset accepted is the record size
    // less four.
    if (propertyOffset < 0 || propertyOffset + static_cast<int>(sizeof propertyValue) > int(sizeof(ParticleRecord)))
        return;
    // Where both maps have an entry, only the one in the particle map is changed.
    int entry = sim.particleMap[y][x];
    if (!entry)
        entry = sim.photonMap[y][x];
    if (!entry)
        return;
    const int index = EntryIndex(entry);
    if (index < 0 || index >= MaxParticles)
        return;
    // The field is known only by its offset, so the value is copied as bytes; memcpy needs no
    // alignment or matching type.
    auto* record = reinterpret_cast<unsigned char*>(&sim.particles[index]);
    std::memcpy(record + propertyOffset, &propertyValue, sizeof propertyValue);
}

void PropertyTool::ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point)
{
    if (!brush)
        return;
    const unsigned char* mask = brush->Mask();
    // The mask is indexed by width and height below, so a mask smaller than their product is
    // refused.
    if (!mask || brush->mask.size() < static_cast<size_t>(brush->width) * brush->height)
        return;
    for (int row = 0; row < brush->height; row++) {
        // Mask cell (radiusX, radiusY) lands on the point.
        const int y = point.y - brush->radiusY + row;
        if (y < 0 || y >= SimHeight)
            continue;
        for (int column = 0; column < brush->width; column++) {
            const int x = point.x - brush->radiusX + column;
            if (x >= 0 && x < SimWidth && mask[row * brush->width + column])
                WritePropertyAt(sim, x, y);
        }
    }
}

// Walks the main axis one pixel at a time. A one-pixel brush gets a second application where the line steps
// sideways, so that the line has no diagonal gaps.
void PropertyTool::ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool)
{
    const bool steep = std::abs(point2.x - point1.x) < std::abs(point2.y - point1.y);
    auto main = [steep](ui::Vec2 p) { return steep ? p.y : p.x; };
    auto cross = [steep](ui::Vec2 p) { return steep ? p.x : p.y; };
    // The loop below only counts upward, so the ends are swapped before the step and slope are
    // derived from them.
    if (main(point1) > main(point2))
        std::swap(point1, point2);
    const int mainDifference = main(point2) - main(point1);
    const int crossEnd = cross(point2);
    const int crossStep = crossEnd >= cross(point1) ? 1 : -1;
    const float slope =
        mainDifference == 0 ? 0.0f : static_cast<float>(std::abs(crossEnd - cross(point1))) / mainDifference;
    const bool thin = brush && brush->radiusX + brush->radiusY == 0;
    auto apply = [&](int m, int c) { ApplyPoint(sim, brush, steep ? ui::Vec2{c, m} : ui::Vec2{m, c}); };

    int c = cross(point1);
    float error = 0.0f;
    for (int m = main(point1); m <= main(point2); m++) {
        apply(m, c);
        error += slope;
        // From (0,0) to (4,2) the slope is 0.5, so c steps after m = 0, 2 and 4. A thin brush also
        // gets (0,1) and (2,2); the last step takes c to 3, past crossEnd, and the check drops
        // that extra point.
        if (error >= 0.5f) {
            c += crossStep;
            if (thin && (crossStep > 0 ? c <= crossEnd : c >= crossEnd))
                apply(m, c);
            error -= 1.0f;
        }
    }
}

void PropertyTool::ApplyBox(Simulation& sim, Brush*, ui::Vec2 point1, ui::Vec2 point2)
{
    const int left = std::min(point1.x, point2.x), right = std::max(point1.x, point2.x);
    const int top = std::min(point1.y, point2.y), bottom = std::max(point1.y, point2.y);
    // Clamping the bounds first means a box wholly outside the field runs no iterations.
    for (int y = std::max(top, 0); y <= std::min(bottom, SimHeight - 1); y++) {
        for (int x = std::max(left, 0); x <= std::min(right, SimWidth - 1); x++)
            WritePropertyAt(sim, x, y);
    }
}

void PropertyTool::ApplyFill(Simulation& sim, Brush*, ui::Vec2 point)
{
    if (WritableKind(propertyKind))
        sim.FillProperty(point.x, point.y, propertyOffset, &propertyValue, propertyKind);
}
