#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

// The drawing rules shared by every surface of 0x00RRGGBB words: the window's canvas, panels that draw into their own
// buffer, and the simulation view. Colours come as separate channels 0..255 with a separate alpha 0..255; channels
// are not masked, so callers pass values in range.
namespace PixelOps {

// A block of pixel words seen through a clip: words lie `stride` apart per row, and only (x, y) with
// 0 <= x < width and 0 <= y < height may be written.
struct Surface
{
    uint32_t* pixels;
    int stride;
    int width;
    int height;

    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    uint32_t& At(int x, int y) const { return pixels[static_cast<std::ptrdiff_t>(y) * stride + x]; }
};

inline uint32_t PackColour(int r, int g, int b)
{
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

// Alpha 255 stores the colour; anything lower mixes each channel, and the shift by 8 means even alpha 0 darkens a
// full channel by one.
inline uint32_t Blend(uint32_t old, int r, int g, int b, int a)
{
    if (a == 255)
        return PackColour(r, g, b);
    const int oldR = (old >> 16) & 0xFF, oldG = (old >> 8) & 0xFF, oldB = old & 0xFF;
    return PackColour((r * a + oldR * (255 - a)) >> 8, (g * a + oldG * (255 - a)) >> 8,
                      (b * a + oldB * (255 - a)) >> 8);
}

inline int AddChannel(int old, int added, int a)
{
    const int sum = (old * 255 + added * a) >> 8;
    return sum < 255 ? sum : 255;
}

inline uint32_t Add(uint32_t old, int r, int g, int b, int a)
{
    return PackColour(AddChannel((old >> 16) & 0xFF, r, a), AddChannel((old >> 8) & 0xFF, g, a),
                      AddChannel(old & 0xFF, b, a));
}

// Light pixels turn dark grey and dark ones light grey, so the mark stays visible on anything. Applying it twice
// can undo it, which is why the contrast shapes visit each pixel once.
inline uint32_t Contrast(uint32_t old)
{
    const int luminance = 2 * static_cast<int>((old >> 16) & 0xFF) + 3 * static_cast<int>((old >> 8) & 0xFF) +
                          static_cast<int>(old & 0xFF);
    return luminance < 512 ? 0xC0C0C0u : 0x404040u;
}

inline void PlotPixel(const Surface& surface, int x, int y, int r, int g, int b, int a)
{
    if (surface.Contains(x, y)) {
        uint32_t& word = surface.At(x, y);
        word = Blend(word, r, g, b, a);
    }
}

inline void AddToPixel(const Surface& surface, int x, int y, int r, int g, int b, int a)
{
    if (surface.Contains(x, y)) {
        uint32_t& word = surface.At(x, y);
        word = Add(word, r, g, b, a);
    }
}

inline void ContrastPixel(const Surface& surface, int x, int y)
{
    if (surface.Contains(x, y)) {
        uint32_t& word = surface.At(x, y);
        word = Contrast(word);
    }
}

// The shapes below hand every pixel of the shape to `visit`, unclipped; the visitor clips each one.

// Steps along the longer axis (a tie steps along x) from the end with the smaller coordinate there, so both
// directions give the same pixels, both ends included.
template <typename Visit> inline void VisitLine(int x1, int y1, int x2, int y2, Visit&& visit)
{
    const bool steep = std::llabs(static_cast<long long>(y2) - y1) > std::llabs(static_cast<long long>(x2) - x1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long majorSpan = static_cast<long long>(x2) - x1;
    const float slope = majorSpan == 0 ? 0.0f
                                       : static_cast<float>(std::llabs(static_cast<long long>(y2) - y1)) /
                                             static_cast<float>(majorSpan);
    const int minorStep = y2 > y1 ? 1 : -1;
    float error = 0.0f;
    int minor = y1;
    for (int major = x1;; ++major) {
        if (steep)
            visit(minor, major);
        else
            visit(major, minor);
        if (major == x2)
            break;
        error += slope;
        if (error >= 0.5f) {
            minor += minorStep;
            error -= 1.0f;
        }
    }
}

// A one-row or one-column box visits its pixels twice, as the outline's two sides coincide.
template <typename Visit> inline void VisitBoxOutline(int x, int y, int w, int h, Visit&& visit)
{
    for (int i = 0; i < w; i++) {
        visit(x + i, y);
        visit(x + i, y + h - 1);
    }
    for (int j = 1; j < h - 1; j++) {
        visit(x, y + j);
        visit(x + w - 1, y + j);
    }
}

template <typename Visit> inline void VisitFilledBox(int x, int y, int w, int h, Visit&& visit)
{
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            visit(x + i, y + j);
}

inline bool InsideEllipse(int dx, int dy, int rx, int ry)
{
    const double across = static_cast<double>(dx) * ry, down = static_cast<double>(dy) * rx;
    const double both = static_cast<double>(rx) * ry;
    return across * across + down * down <= both * both;
}

// A zero horizontal radius is a vertical run; a negative one draws nothing.
template <typename Visit> inline bool VisitDegenerateEllipse(int cx, int cy, int rx, int ry, Visit& visit)
{
    if (rx > 0)
        return false;
    if (rx == 0)
        for (int dy = -ry; dy <= ry; dy++)
            visit(cx, cy + dy);
    return true;
}

template <typename Visit> inline void VisitFilledEllipse(int cx, int cy, int rx, int ry, Visit&& visit)
{
    if (VisitDegenerateEllipse(cx, cy, rx, ry, visit))
        return;
    int halfHeight = 0;
    for (int dx = -rx; dx <= 0; dx++) {
        while (InsideEllipse(dx, halfHeight + 1, rx, ry))
            halfHeight++;
        for (int dy = -halfHeight; dy <= halfHeight; dy++) {
            visit(cx + dx, cy + dy);
            if (dx != 0)
                visit(cx - dx, cy + dy);
        }
    }
}

// Each column continues from the height where the previous one ended, so the outline has no gaps.
template <typename Visit> inline void VisitEllipseOutline(int cx, int cy, int rx, int ry, Visit&& visit)
{
    if (VisitDegenerateEllipse(cx, cy, rx, ry, visit))
        return;
    int from = 0;
    for (int dx = -rx; dx <= 0; dx++) {
        int outside = from;
        while (InsideEllipse(dx, outside, rx, ry))
            outside++;
        const int last = outside > from ? outside - 1 : from;
        for (int height = from; height <= last; height++) {
            visit(cx + dx, cy + height);
            if (height != 0)
                visit(cx + dx, cy - height);
            if (dx != 0) {
                visit(cx - dx, cy + height);
                if (height != 0)
                    visit(cx - dx, cy - height);
            }
        }
        from = last;
    }
}

// The outline pixels whose offset from the corner has an even sum, each exactly once.
template <typename Visit> inline void VisitDottedRect(int x, int y, int w, int h, Visit&& visit)
{
    for (int i = 0; i < w; i += 2)
        visit(x + i, y);
    if (h != 1)
        for (int i = h % 2 != 0 ? 2 : 1; i < w; i += 2)
            visit(x + i, y + h - 1);
    for (int j = 2; j < h; j += 2)
        visit(x, y + j);
    if (w != 1)
        for (int j = w % 2 != 0 ? 2 : 1; j < h - 1; j += 2)
            visit(x + w - 1, y + j);
}

} // namespace PixelOps
