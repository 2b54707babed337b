// Turning, mirroring and nudging a save before it is pasted.
#include "particles/SimulationConstants.h"
#include "particles/SimulationTables.h"
#include "saves/GameSave.h"

#include <algorithm>
#include <cmath>

namespace {

// The pixel a mapped coordinate rounds to, as floor(v + 0.5); false for a value with no pixel at all.
bool RoundToPixel(float v, int& pixel)
{
    if (!std::isfinite(v))
        return false;
    pixel = SaturateToInt(std::floor(v + 0.5f));
    return true;
}

bool PixelOfPoint(Float2 p, int& x, int& y)
{
    return RoundToPixel(p.x, x) && RoundToPixel(p.y, y);
}

// A length of the image in pixels: never negative, at most the field's.
int ImageLength(float largest, float origin, int limit)
{
    const float length = std::floor(largest + 0.5f) + 1 - origin;
    return std::clamp(SaturateToInt(length), 0, limit);
}

// Where the turned image lands: the transform, the shift that puts its top left corner at the translation, and its
// size in cells.
struct Placement
{
    Float2x2 transform;
    Float2 shift;
    unsigned cellWidth = 0;
    unsigned cellHeight = 0;

    Float2 Map(Float2 p) const { return AddFloat2(MultiplyFloat2x2Float2(transform, p), shift); }
    bool Inside(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < static_cast<int>(CELL * cellWidth) && y < static_cast<int>(CELL * cellHeight);
    }
};

Placement PlaceImage(Float2x2 transform, Float2 translate, unsigned cellWidth, unsigned cellHeight)
{
    const float width = static_cast<float>(CELL * cellWidth);
    const float height = static_cast<float>(CELL * cellHeight);
    const Float2 corners[] = {MultiplyFloat2x2Float2(transform, MakeFloat2(0, 0)),
                              MultiplyFloat2x2Float2(transform, MakeFloat2(width - 1, 0)),
                              MultiplyFloat2x2Float2(transform, MakeFloat2(0, height - 1)),
                              MultiplyFloat2x2Float2(transform, MakeFloat2(width - 1, height - 1))};
    Float2 smallest = corners[0];
    Float2 largest = corners[0];
    for (const Float2& corner : corners) {
        smallest = MakeFloat2(std::min(smallest.x, corner.x), std::min(smallest.y, corner.y));
        largest = MakeFloat2(std::max(largest.x, corner.x), std::max(largest.y, corner.y));
    }
    const Float2 origin = MakeFloat2(std::floor(smallest.x + 0.5f), std::floor(smallest.y + 0.5f));
    Placement placement;
    placement.transform = transform;
    placement.shift = SubtractFloat2(translate, origin);
    placement.cellWidth = ImageLength(largest.x, origin.x, SimWidth) / CELL;
    placement.cellHeight = ImageLength(largest.y, origin.y, SimHeight) / CELL;
    return placement;
}

// A sign turned out of the area stays where it was without its text, so that it is never written.
void MoveSigns(std::vector<SignRecord>& signs, const Placement& placement)
{
    for (SignRecord& sign : signs) {
        int x, y;
        if (PixelOfPoint(placement.Map(MakeFloat2(static_cast<float>(sign.x), static_cast<float>(sign.y))), x, y) &&
            placement.Inside(x, y)) {
            sign.x = x;
            sign.y = y;
        } else {
            sign.text.clear();
        }
    }
}

// A particle turned out of the area is removed; the others turn their velocity with them.
void MoveParticles(ParticleRecord* particles, int count, const Placement& placement)
{
    for (int i = 0; i < count; ++i) {
        ParticleRecord& p = particles[i];
        if (!p.type)
            continue;
        int x, y;
        if (!PixelOfPoint(placement.Map(MakeFloat2(p.x, p.y)), x, y) || !placement.Inside(x, y)) {
            p.type = 0;
            continue;
        }
        p.x = static_cast<float>(x);
        p.y = static_cast<float>(y);
        const Float2 velocity = MultiplyFloat2x2Float2(placement.transform, MakeFloat2(p.vx, p.vy));
        p.vx = velocity.x;
        p.vy = velocity.y;
    }
}

} // namespace

void GameSave::Reorient(Float2x2 transform, Float2 translate)
{
    if (!unpacked && keepsEncoded)
        Unpack();
    if (!unpacked)
        return;

    const Placement placement = PlaceImage(transform, translate, cellWidth, cellHeight);
    const unsigned newCellWidth = placement.cellWidth;
    const unsigned newCellHeight = placement.cellHeight;
    SaveGrid<unsigned char> newWalls;
    SaveGrid<float> newFanX, newFanY;
    newWalls.Allocate(newCellWidth, newCellHeight);
    newFanX.Allocate(newCellWidth, newCellHeight);
    newFanY.Allocate(newCellWidth, newCellHeight);

    MoveSigns(signs, placement);
    MoveParticles(particles.get(), std::clamp(particleCount, 0, MaxParticles), placement);

    // Each cell is carried by a point inside it, so that a nudge of less than a cell leaves the walls in place.
    for (unsigned cy = 0; cy < cellHeight; ++cy) {
        for (unsigned cx = 0; cx < cellWidth; ++cx) {
            const int wall = wallMap[cy][cx];
            if (!wall)
                continue;
            const Float2 point = placement.Map(MakeFloat2(CELL * cx + 1.6f, CELL * cy + 1.6f));
            if (!std::isfinite(point.x) || !std::isfinite(point.y))
                continue;
            const int x = SaturateToInt(point.x * 0.25f);
            const int y = SaturateToInt(point.y * 0.25f);
            if (x < 0 || y < 0 || x >= static_cast<int>(newCellWidth) || y >= static_cast<int>(newCellHeight))
                continue;
            newWalls[y][x] = static_cast<unsigned char>(wall);
            if (wall == WallId::Fan) {
                const Float2 fan =
                    MultiplyFloat2x2Float2(transform, MakeFloat2(fanVelocityX[cy][cx], fanVelocityY[cy][cx]));
                newFanX[y][x] = fan.x;
                newFanY[y][x] = fan.y;
            }
        }
    }

    wallMap = std::move(newWalls);
    fanVelocityX = std::move(newFanX);
    fanVelocityY = std::move(newFanY);
    cellWidth = newCellWidth;
    cellHeight = newCellHeight;
}
