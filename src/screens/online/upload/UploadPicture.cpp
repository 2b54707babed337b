/*
 * Computes the picture from geometry instead of loading an image. MakeRgbaBlock is given PixelAt,
 * which decides the colour of a position by asking the shape tests in order from front to back:
 * arrow, cloud, framed simulation, then clear. The shapes are fixed in picture coordinates with y
 * growing downwards, and the finished block is kept for later calls.
 */
#include "screens/online/upload/UploadPicture.h"

#include "graphics/RgbaBlock.h"

#include <cstdlib>
#include <vector>

namespace {

// Must stay at 255 or below, because the block stores width and height in one byte each.
constexpr int Side = 200;

using Rgba = RgbaPixel;

constexpr Rgba CloudEdge{120, 120, 130, 255};
constexpr Rgba CloudBody{175, 175, 185, 255};
constexpr Rgba CloudLight{215, 215, 225, 255};
constexpr Rgba ArrowBody{40, 200, 60, 255};
constexpr Rgba ArrowEdge{20, 120, 30, 255};
constexpr int ArrowEdgeWidth = 2;
constexpr Rgba Frame{150, 150, 160, 255};
constexpr Rgba Field{10, 10, 14, 255};
constexpr Rgba Sand{220, 190, 110, 255};
constexpr Rgba Water{40, 90, 220, 255};
constexpr Rgba Flame{250, 120, 30, 255};

// The cloud: overlapping discs over a flat bottom.
struct Disc
{
    int x, y, radius;
};
constexpr Disc CloudDiscs[] = {{62, 52, 26}, {98, 38, 34}, {138, 50, 28}, {80, 62, 22}, {120, 64, 24}};
constexpr int CloudBottom = 84;
constexpr int CloudEdgeWidth = 3;
// The arrow: a shaft below a head whose point reaches into the cloud.
constexpr int ArrowCentre = 100, ShaftHalfWidth = 12, HeadHalfWidth = 32;
constexpr int HeadTop = 62, HeadBottom = 96, ShaftBottom = 130;
// The small simulation: a framed field with a heap of sand, a pool of water and a flame.
constexpr int FrameLeft = 56, FrameRight = 144, FrameTop = 138, FrameBottom = 194, FrameWidth = 3;

// Shrink takes pixels off the radius. A disc shrunk to nothing holds no point; without the radius
// test, a negative radius would square to a positive one.
bool InDisc(const Disc& disc, int x, int y, int shrink)
{
    const int dx = x - disc.x;
    const int dy = y - disc.y;
    const int radius = disc.radius - shrink;
    return radius > 0 && dx * dx + dy * dy <= radius * radius;
}

// The flat bottom rises by shrink as well, so the rim also runs along the base: with a shrink of 3
// the last row is 81 instead of 84.
bool InCloud(int x, int y, int shrink)
{
    if (y > CloudBottom - shrink)
        return false;
    for (const Disc& disc : CloudDiscs)
        if (InDisc(disc, x, y, shrink))
            return true;
    return false;
}

bool InArrow(int x, int y)
{
    if (y >= HeadTop && y < HeadBottom) {
        // The head widens linearly from its point: row 62 gives 0, a single pixel, and row 79
        // gives 32 * 17 / 34 = 16, so x runs from 84 to 116.
        const int halfWidth = HeadHalfWidth * (y - HeadTop) / (HeadBottom - HeadTop);
        return std::abs(x - ArrowCentre) <= halfWidth;
    }
    if (y >= HeadBottom && y < ShaftBottom)
        return std::abs(x - ArrowCentre) < ShaftHalfWidth;
    return false;
}

// Expects a position inside the frame, which makes fieldX 0 to 81 and fieldY 0 to 49.
Rgba SimulationPixel(int x, int y)
{
    const int fieldX = x - FrameLeft - FrameWidth;
    const int fieldY = y - FrameTop - FrameWidth;
    const int fieldHeight = FrameBottom - FrameTop - 2 * FrameWidth;
    // A triangle 22 high at fieldX 22, falling to 0 at 0 and 44. Further right the height is
    // negative, so the sand test there asks for a row below the field and fails.
    const int heapHeight = 22 - std::abs(fieldX - 22);
    if (fieldY >= fieldHeight - heapHeight)
        return Sand;
    if (fieldX > 48 && fieldY >= fieldHeight - 12)
        return Water;
    // The flame starts one pixel wide at fieldY 9 and widens downwards until the fieldX limits
    // hold it at 13.
    if (fieldX > 58 && fieldX < 72 && fieldY > 8 && fieldY < 26 && std::abs(fieldX - 65) < (fieldY - 8) / 2 + 1)
        return Flame;
    return Field;
}

Rgba PixelAt(int x, int y)
{
    if (InArrow(x, y)) {
        return NearOutline(InArrow, x, y, ArrowEdgeWidth) ? ArrowEdge : ArrowBody;
    }
    if (InCloud(x, y, 0)) {
        // In the cloud but outside its shrunken form means on the rim. One shrunken disc holding
        // the pixel is enough to make it body, so a rim buried in a neighbouring disc stays
        // hidden.
        if (!InCloud(x, y, CloudEdgeWidth))
            return CloudEdge;
        return (x - y) % 29 < 4 && y < CloudBottom - 20 ? CloudLight : CloudBody;
    }
    if (x >= FrameLeft && x < FrameRight && y >= FrameTop && y < FrameBottom) {
        const bool inside = x >= FrameLeft + FrameWidth && x < FrameRight - FrameWidth && y >= FrameTop + FrameWidth &&
                            y < FrameBottom - FrameWidth;
        return inside ? SimulationPixel(x, y) : Frame;
    }
    return ClearPixel;
}

} // namespace

std::span<const unsigned char> UploadPicture()
{
    static const std::vector<unsigned char> picture = MakeRgbaBlock(Side, Side, PixelAt);
    return picture;
}
