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

} // namespace

void GameSave::Reorient(Float2x2 transform, Float2 translate)
{
    if (!unpacked && keepsEncoded)
        Unpack();
    if (!unpacked)
        return;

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
    const Float2 shift = SubtractFloat2(translate, origin);
    const auto map = [&](Float2 p) { return AddFloat2(MultiplyFloat2x2Float2(transform, p), shift); };

    const unsigned newCellWidth = ImageLength(largest.x, origin.x, SimWidth) / CELL;
    const unsigned newCellHeight = ImageLength(largest.y, origin.y, SimHeight) / CELL;
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < static_cast<int>(CELL * newCellWidth) &&
               y < static_cast<int>(CELL * newCellHeight);
    };

    SaveGrid<unsigned char> newWalls;
    SaveGrid<float> newFanX, newFanY;
    newWalls.Allocate(newCellWidth, newCellHeight);
    newFanX.Allocate(newCellWidth, newCellHeight);
    newFanY.Allocate(newCellWidth, newCellHeight);

    // A sign turned out of the area stays where it was without its text, so that it is never written.
    for (SignRecord& sign : signs) {
        int x, y;
        if (PixelOfPoint(map(MakeFloat2(static_cast<float>(sign.x), static_cast<float>(sign.y))), x, y) &&
            inside(x, y)) {
            sign.x = x;
            sign.y = y;
        } else {
            sign.text.clear();
        }
    }

    const int count = std::clamp(particleCount, 0, MaxParticles);
    for (int i = 0; i < count; ++i) {
        ParticleRecord& p = particles[i];
        if (!p.type)
            continue;
        int x, y;
        if (!PixelOfPoint(map(MakeFloat2(p.x, p.y)), x, y) || !inside(x, y)) {
            p.type = 0;
            continue;
        }
        p.x = static_cast<float>(x);
        p.y = static_cast<float>(y);
        const Float2 velocity = MultiplyFloat2x2Float2(transform, MakeFloat2(p.vx, p.vy));
        p.vx = velocity.x;
        p.vy = velocity.y;
    }

    // Each cell is carried by a point inside it, so that a nudge of less than a cell leaves the walls in place.
    for (unsigned cy = 0; cy < cellHeight; ++cy) {
        for (unsigned cx = 0; cx < cellWidth; ++cx) {
            const int wall = wallMap[cy][cx];
            if (!wall)
                continue;
            const Float2 point = map(MakeFloat2(CELL * cx + 1.6f, CELL * cy + 1.6f));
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
