#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <emmintrin.h>

#include "graphics/Font.h"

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

// Each channel of the result is (fresh * a + old * (255 - a)) >> 8, for a from 0 to 255. Red and blue are mixed in
// one multiply and green in another: a channel's sum is at most 255 * 255, below 1 << 16, so the red and blue lanes,
// 16 bits apart, never carry into each other, and the mask keeps the top eight bits of each lane's sum, which is the
// channel's own shift by 8. The top byte of either word is ignored and comes out zero.
inline uint32_t MixChannels(uint32_t fresh, uint32_t old, uint32_t a)
{
    constexpr uint32_t RedBlue = 0x00FF00FF, Green = 0x0000FF00;
    const uint32_t keep = 255 - a;
    const uint32_t redBlue = (((fresh & RedBlue) * a + (old & RedBlue) * keep) >> 8) & RedBlue;
    const uint32_t green = (((fresh & Green) * a + (old & Green) * keep) >> 8) & Green;
    return redBlue | green;
}

// Alpha 255 stores the colour; anything lower mixes each channel, and the shift by 8 means even alpha 0 darkens a
// full channel by one.
inline uint32_t Blend(uint32_t old, int r, int g, int b, int a)
{
    if (a == 255)
        return PackColour(r, g, b);
    return MixChannels(PackColour(r, g, b), old, static_cast<uint32_t>(a));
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

// Add over `count` words in a row, word k at `alphas[k]`, which must lie in 0..32767. Four words at a time are added
// in 32-bit lanes, one lane a channel: each lane multiplies its old channel by 255 and the added one by the word's
// alpha in one multiply-add of two 16-bit pairs, and the packing that follows the shift holds the lane at 255.
inline void AddAlongRow(uint32_t* words, int count, int r, int g, int b, const int* alphas)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set_epi16(0, static_cast<short>(r), static_cast<short>(g), static_cast<short>(b), 0,
                                         static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
    const __m128i oldWeight = _mm_set1_epi32(255);
    const __m128i noTopByte = _mm_set1_epi32(0x00FFFFFF);
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + k));
        // Per word, the 16-bit pair (255, alpha) that the channel pairs (old, added) are multiplied by.
        const __m128i weights =
            _mm_or_si128(_mm_slli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(alphas + k)), 16), oldWeight);
        const __m128i low = _mm_unpacklo_epi8(old, zero), high = _mm_unpackhi_epi8(old, zero);
        const auto sum = [&](__m128i channels, __m128i weight) {
            return _mm_srai_epi32(_mm_madd_epi16(channels, weight), 8);
        };
        const __m128i first = _mm_packs_epi32(sum(_mm_unpacklo_epi16(low, colour), _mm_shuffle_epi32(weights, 0x00)),
                                              sum(_mm_unpackhi_epi16(low, colour), _mm_shuffle_epi32(weights, 0x55)));
        const __m128i second = _mm_packs_epi32(sum(_mm_unpacklo_epi16(high, colour), _mm_shuffle_epi32(weights, 0xAA)),
                                               sum(_mm_unpackhi_epi16(high, colour), _mm_shuffle_epi32(weights, 0xFF)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + k),
                         _mm_and_si128(_mm_packus_epi16(first, second), noTopByte));
    }
    for (; k < count; k++)
        words[k] = Add(words[k], r, g, b, alphas[k]);
}

// Each channel of the result is the sum of the two words' channels, held at 255. Red and blue are added in one
// addition and green in another: a lane's sum is at most 510, so it carries at most into its own ninth bit, which
// marks the lanes to fill. The top byte of either word is ignored and comes out zero.
inline uint32_t AddChannelsSaturated(uint32_t word, uint32_t added)
{
    constexpr uint32_t RedBlue = 0x00FF00FF, Green = 0x0000FF00;
    constexpr uint32_t RedBlueCarry = 0x01000100, GreenCarry = 0x00010000;
    const uint32_t redBlue = (word & RedBlue) + (added & RedBlue);
    const uint32_t green = (word & Green) + (added & Green);
    const uint32_t redBlueFull = (redBlue & RedBlueCarry) - ((redBlue & RedBlueCarry) >> 8);
    const uint32_t greenFull = (green & GreenCarry) - ((green & GreenCarry) >> 8);
    return ((redBlue | redBlueFull) & RedBlue) | ((green | greenFull) & Green);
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

// Clears the inside of the outline a box stroke of the same box draws, with its right column and bottom row, cut to
// the surface first.
inline void EraseBox(const Surface& surface, int x, int y, int w, int h)
{
    const long long right = std::min(static_cast<long long>(x) + w - 1, static_cast<long long>(surface.width - 1));
    const long long bottom = std::min(static_cast<long long>(y) + h - 1, static_cast<long long>(surface.height - 1));
    const long long left = std::max(static_cast<long long>(x) + 1, 0LL);
    const long long top = std::max(static_cast<long long>(y) + 1, 0LL);
    const long long width = right - left + 1, height = bottom - top + 1;
    if (width < 0 || height <= 0)
        return;
    for (long long row = top; row <= bottom; row++)
        std::fill_n(&surface.At(static_cast<int>(left), static_cast<int>(row)), static_cast<std::size_t>(width), 0u);
}

// Draws a w x h array of words, rows below the surface dropped and rows above it skipped; alpha 255 copies the
// visible part of each row as it is, top byte included, anything lower blends each word clipped.
inline void BlitPixels(const Surface& surface, const uint32_t* source, int x, int y, int w, int h, int a)
{
    if (source == nullptr || w <= 0)
        return;
    if (static_cast<long long>(y) + h > surface.height)
        h = surface.height - y;
    if (y < 0) {
        if (-static_cast<long long>(y) >= h)
            return;
        source += static_cast<std::size_t>(-static_cast<long long>(y)) * w;
        h += y;
        y = 0;
    }
    if (h <= 0)
        return;
    if (a <= 254) {
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                const uint32_t word = source[static_cast<std::size_t>(j) * w + i];
                PlotPixel(surface, x + i, y + j, (word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF, a);
            }
        return;
    }
    const long long first = std::max(0LL, -static_cast<long long>(x));
    const long long end = std::min(static_cast<long long>(w), static_cast<long long>(surface.width) - x);
    if (first >= end)
        return;
    for (int j = 0; j < h; j++)
        std::copy_n(source + static_cast<std::size_t>(j) * w + first, static_cast<std::size_t>(end - first),
                    &surface.At(static_cast<int>(x + first), y + j));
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

// The shapes drawn with the blend rule, and with the contrast rule, each pixel clipped to the surface.
struct Plotter
{
    Surface surface;
    int r, g, b, a;
    void operator()(int x, int y) const { PlotPixel(surface, x, y, r, g, b, a); }
};

struct Contraster
{
    Surface surface;
    void operator()(int x, int y) const { ContrastPixel(surface, x, y); }
};

inline void StrokeLine(const Surface& surface, int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
    VisitLine(x1, y1, x2, y2, Plotter{surface, r, g, b, a});
}

inline void StrokeBox(const Surface& surface, int x, int y, int w, int h, int r, int g, int b, int a)
{
    VisitBoxOutline(x, y, w, h, Plotter{surface, r, g, b, a});
}

inline void FillBox(const Surface& surface, int x, int y, int w, int h, int r, int g, int b, int a)
{
    VisitFilledBox(x, y, w, h, Plotter{surface, r, g, b, a});
}

inline void StrokeEllipse(const Surface& surface, int cx, int cy, int rx, int ry, int r, int g, int b, int a)
{
    VisitEllipseOutline(cx, cy, rx, ry, Plotter{surface, r, g, b, a});
}

inline void FillEllipse(const Surface& surface, int cx, int cy, int rx, int ry, int r, int g, int b, int a)
{
    VisitFilledEllipse(cx, cy, rx, ry, Plotter{surface, r, g, b, a});
}

inline void ContrastLine(const Surface& surface, int x1, int y1, int x2, int y2)
{
    VisitLine(x1, y1, x2, y2, Contraster{surface});
}

inline void ContrastRect(const Surface& surface, int x, int y, int w, int h)
{
    VisitDottedRect(x, y, w, h, Contraster{surface});
}

// The mask holds w x h bytes, row after row; each nonzero byte marks its pixel.
inline void ContrastBitmap(const Surface& surface, const unsigned char* mask, int x, int y, int w, int h)
{
    if (mask == nullptr)
        return;
    const Contraster treat{surface};
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (mask[static_cast<std::size_t>(j) * w + i] != 0)
                treat(x + i, y + j);
}

// Hands every cell of a glyph's W x 10 box to visit(x, y, level), background cells included; gives x + W.
template <typename Visit> inline int VisitGlyph(int x, int y, int code, Visit&& visit)
{
    const unsigned char* record = Font::GlyphRecord(code);
    const int width = record[0];
    for (int row = 0, cell = 0; row < Font::GlyphHeight; row++)
        for (int column = 0; column < width; column++, cell++)
            visit(x + column, y + row, Font::CellLevel(record, cell));
    return x + width;
}

// A cell of level L is drawn at alpha a * L / 3, so background cells still blend (or add) at alpha 0.
inline int GlyphAlpha(int a, int level)
{
    return a * level / (Font::LevelCount - 1);
}

inline int DrawGlyph(const Surface& surface, int x, int y, int code, int r, int g, int b, int a)
{
    return VisitGlyph(x, y, code,
                      [&](int px, int py, int level) { PlotPixel(surface, px, py, r, g, b, GlyphAlpha(a, level)); });
}

inline int AddGlyph(const Surface& surface, int x, int y, int code, int r, int g, int b, int a)
{
    return VisitGlyph(x, y, code,
                      [&](int px, int py, int level) { AddToPixel(surface, px, py, r, g, b, GlyphAlpha(a, level)); });
}

// Draws a text with its markup; gives the starting x, or 0 for an empty text.
inline int WriteText(const Surface& surface, int x, int y, std::string_view text, int r, int g, int b, int a)
{
    if (text.empty() || text[0] == '\0')
        return 0;
    Font::LayOutText(text, x, y, {r, g, b}, [&](int gx, int gy, int code, Font::Colour colour) {
        DrawGlyph(surface, gx, gy, code, colour.r, colour.g, colour.b, a);
    });
    return x;
}

// Four black copies at alpha 120 on the diagonals, then the text itself.
inline int WriteTextOutlined(const Surface& surface, int x, int y, std::string_view text, int r, int g, int b, int a)
{
    constexpr int shadowAlpha = 120;
    constexpr int shadows[4][2] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    if (text.empty() || text[0] == '\0')
        return 0;
    for (const auto& offset : shadows)
        WriteText(surface, x + offset[0], y + offset[1], text, 0, 0, 0, shadowAlpha);
    return WriteText(surface, x, y, text, r, g, b, a);
}

} // namespace PixelOps
