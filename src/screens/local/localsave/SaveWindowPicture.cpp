/*
 * Draws the save window's backdrop in code, one pixel at a time. PixelAt asks the shape tests
 * which part of the drawing covers a point and returns that part's colour; SaveWindowPicture packs
 * the results into a block once and shares it from then on.
 */
#include "screens/local/localsave/SaveWindowPicture.h"

#include "graphics/RgbaBlock.h"

#include <cstdlib>
#include <vector>

namespace {

// The block's header has one byte for each dimension, so this cannot go above 255.
constexpr int Side = 200;

using Rgba = RgbaPixel;

constexpr Rgba FilmStrip{70, 70, 82, 255};
constexpr Rgba Sprocket{16, 16, 20, 255};
constexpr Rgba FilmPicture{40, 90, 150, 255};
constexpr Rgba FilmPictureLight{110, 170, 230, 255};
constexpr Rgba ArrowBody{40, 200, 60, 255};
constexpr Rgba ArrowEdge{20, 120, 30, 255};
constexpr int ArrowEdgeWidth = 2;
constexpr Rgba DiscRim{150, 150, 165, 255};
constexpr Rgba DiscFace{205, 205, 215, 255};
constexpr Rgba DiscHub{60, 60, 70, 255};

// The film frame: a strip with a row of sprocket holes along each edge and a picture between them.
constexpr int FilmLeft = 30, FilmRight = 170, FilmTop = 8, FilmBottom = 92;
constexpr int SprocketWidth = 8, SprocketHeight = 8, SprocketPitch = 14, SprocketInset = 4;
constexpr int PictureInset = 12, PictureTop = 22, PictureBottom = 78;
// The arrow: a shaft and a head whose point enters the disc.
constexpr int ShaftLeft = 88, ShaftRight = 112, ShaftTop = 98, HeadTop = 134, HeadBottom = 170;
constexpr int HeadHalfWidth = 34, ArrowCentre = 100;
// The disc, seen from the side: an ellipse with a hub.
constexpr int DiscCentreX = 100, DiscCentreY = 178, DiscRadiusX = 78, DiscRadiusY = 18;
constexpr int FaceRadiusX = 72, FaceRadiusY = 14, HubRadiusX = 16, HubRadiusY = 4;

bool InEllipse(int x, int y, int radiusX, int radiusY)
{
    // The ellipse equation is multiplied out to avoid division. With radii 78 and 18, the point
    // (178, 178) gives equal sides and still counts as inside.
    const long dx = x - DiscCentreX;
    const long dy = y - DiscCentreY;
    return dx * dx * radiusY * radiusY + dy * dy * radiusX * radiusX <=
           static_cast<long>(radiusX) * radiusX * radiusY * radiusY;
}

bool InFilm(int x, int y)
{
    return x >= FilmLeft && x < FilmRight && y >= FilmTop && y < FilmBottom;
}

bool InSprocket(int x, int y)
{
    const bool topRow = y >= FilmTop + SprocketInset && y < FilmTop + SprocketInset + SprocketHeight;
    const bool bottomRow = y >= FilmBottom - SprocketInset - SprocketHeight && y < FilmBottom - SprocketInset;
    // Left of the first hole the remainder is negative and passes the width test: x = 30 gives -4.
    // The bounds on x are what keep the strip's ends solid.
    return (topRow || bottomRow) && (x - FilmLeft - SprocketInset) % SprocketPitch < SprocketWidth &&
           x >= FilmLeft + SprocketInset && x < FilmRight - SprocketInset;
}

bool InArrow(int x, int y)
{
    if (y >= ShaftTop && y < HeadTop)
        return x >= ShaftLeft && x < ShaftRight;
    if (y >= HeadTop && y < HeadBottom) {
        // The head narrows in whole pixels: half width 34 at y = 134, 17 at y = 152 and 0 at y =
        // 169, a single pixel.
        const int halfWidth = HeadHalfWidth * (HeadBottom - y) / (HeadBottom - HeadTop);
        return std::abs(x - ArrowCentre) <= halfWidth;
    }
    return false;
}

Rgba PixelAt(int x, int y)
{
    // Tested before the disc, so that the arrow's point, which reaches down to y = 169, covers the
    // rim starting at y = 160.
    if (InArrow(x, y)) {
        return NearOutline(InArrow, x, y, ArrowEdgeWidth) ? ArrowEdge : ArrowBody;
    }
    if (InFilm(x, y)) {
        if (InSprocket(x, y))
            return Sprocket;
        // Slanting stripes: 9 of every 23 diagonals are light. At (50, 42) the sum 92 leaves 0, so
        // that pixel is light.
        if (x >= FilmLeft + PictureInset && x < FilmRight - PictureInset && y >= PictureTop && y < PictureBottom)
            return (x + y) % 23 < 9 ? FilmPictureLight : FilmPicture;
        return FilmStrip;
    }
    // The ellipses are nested, so the smallest goes first; the rim's test would claim the hub and
    // the face too.
    if (InEllipse(x, y, HubRadiusX, HubRadiusY))
        return DiscHub;
    if (InEllipse(x, y, FaceRadiusX, FaceRadiusY))
        return DiscFace;
    if (InEllipse(x, y, DiscRadiusX, DiscRadiusY))
        return DiscRim;
    return ClearPixel;
}

} // namespace

std::span<const unsigned char> SaveWindowPicture()
{
    // Built on the first call and kept until the program ends, which keeps the returned span
    // valid.
    static const std::vector<unsigned char> picture = MakeRgbaBlock(Side, Side, PixelAt);
    return picture;
}
