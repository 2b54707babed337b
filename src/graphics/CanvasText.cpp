/*
 * Draws glyphs, marked-up text and toolkit icons. The glyph and text methods pass the whole canvas
 * to the matching PixelOps function, which does the drawing. Icons come from a constant table of
 * glyph codes, offsets and colours: PaintIcon hands the whole canvas to PaintIconOn, which finds
 * the row, picks the normal or inverted colours and stacks the layers in order. Nothing is kept
 * between calls except the pixels.
 */
#include "graphics/Canvas.h"
#include "graphics/Icons.h"

#include <array>

int Canvas::DrawGlyph(int x, int y, int code, int r, int g, int b, int a)
{
    // The mask keeps the code inside the font's 256 glyphs: 256 draws glyph 0, and a char
    // sign-extended to -1 draws glyph 255.
    return PixelOps::DrawGlyph(Whole(), x, y, code & 0xFF, r, g, b, a);
}

int Canvas::AddGlyph(int x, int y, int code, int r, int g, int b, int a)
{
    return PixelOps::AddGlyph(Whole(), x, y, code & 0xFF, r, g, b, a);
}

int Canvas::WriteText(int x, int y, const char* text, int r, int g, int b, int a)
{
    // A null pointer draws nothing and gives 0, as an empty text does; the test has to come before
    // the pointer is read as a text.
    return text == nullptr ? 0 : PixelOps::WriteText(Whole(), x, y, text, r, g, b, a);
}

int Canvas::WriteText(int x, int y, const std::string& text, int r, int g, int b, int a)
{
    return PixelOps::WriteText(Whole(), x, y, text, r, g, b, a);
}

int Canvas::WriteTextOutlined(int x, int y, const std::string& text, int r, int g, int b, int a)
{
    return PixelOps::WriteTextOutlined(Whole(), x, y, text, r, g, b, a);
}

namespace {

using Font::Colour;

constexpr Colour White{255, 255, 255};
constexpr Colour Black{0, 0, 0};

// One glyph of an icon with its colour for each state; giving the same colour twice keeps the
// layer's colour under inversion.
struct IconLayer
{
    int code;
    Colour normal;
    Colour inverted;
};

// An icon is up to three glyphs stacked at one offset from the given point, drawn in order.
struct Icon
{
    int dx, dy;
    std::array<IconLayer, 3> layers;
    // Entries of layers past this count are zero-filled and must not be drawn, since code 0 is a
    // glyph number as well.
    int layerCount;
};

constexpr Icon Plain(int dx, int dy, int code, Colour normal, Colour inverted)
{
    return {dx, dy, {{{code, normal, inverted}}}, 1};
}

constexpr Icon Pair(int dx, int dy, IconLayer under, IconLayer over)
{
    return {dx, dy, {{under, over}}, 2};
}

constexpr int FirstIcon = 1;
// This number and the next must follow their rows if the table is reordered, because PaintIconOn
// chooses its special cases by number.
constexpr int VoteUpIcon = 4;
constexpr int ColoursIcon = 9;
constexpr int FallbackGlyph = 't';

// Indexed by icon number less one. The vote-up icon (a glyph and a word) and the colour patches (added, not
// blended) are drawn by hand; their rows only hold their glyphs and colours.
constexpr std::array<Icon, 36> icons = {{
    Plain(0, -1, 129, White, Black),
    Plain(0, -1, 145, White, Black),
    Plain(0, -1, 130, White, Black),
    Plain(0, 0, 203, {0, 187, 18}, {0, 100, 0}),
    Plain(0, -1, 202, {187, 40, 0}, {100, 10, 0}),
    Plain(0, -1, 131, White, Black),
    Plain(0, -1, 146, White, Black),
    Plain(0, 0, 132, White, Black),
    {0, 0, {{{216, {255, 0, 0}, {255, 0, 0}}, {217, {0, 255, 0}, {0, 255, 0}}, {218, {0, 0, 255}, {0, 0, 255}}}}, 3},
    Plain(0, 0, 207, White, Black),
    Plain(0, -1, 144, White, Black),
    {0,
     -1,
     {{{169, {144, 48, 32}, {44, 48, 32}}, {168, {32, 144, 32}, {32, 44, 32}}, {167, White, {128, 128, 128}}}},
     3},
    Plain(0, -1, 166, White, {32, 32, 32}),
    Pair(0, -1, {148, {192, 160, 64}, {192, 160, 64}}, {147, White, {32, 32, 32}}),
    Plain(0, -1, 204, {192, 160, 64}, {100, 80, 32}),
    Pair(0, -1, {142, {30, 30, 180}, {30, 30, 180}}, {143, White, White}),
    Pair(0, -1, {134, {159, 47, 31}, {159, 47, 31}}, {133, White, Black}),
    Pair(0, -1, {134, {32, 144, 32}, {32, 144, 32}}, {137, White, Black}),
    Plain(0, -1, 227, {255, 255, 0}, {140, 140, 0}),
    Pair(0, -1, {139, {32, 64, 128}, {32, 64, 128}}, {138, White, Black}),
    Pair(0, -1, {140, {160, 144, 32}, {160, 144, 32}}, {132, White, Black}),
    Plain(0, -1, 170, {230, 230, 230}, {20, 20, 20}),
    Plain(1, -1, 225, {255, 255, 160}, {255, 255, 160}),
    Pair(1, 0, {155, {255, 0, 0}, {255, 0, 0}}, {156, {255, 255, 64}, {255, 255, 64}}),
    Plain(1, -1, 223, {200, 255, 255}, {200, 255, 255}),
    Plain(1, -1, 196, {100, 150, 255}, {50, 70, 180}),
    Plain(1, -1, 191, {55, 255, 55}, {55, 180, 55}),
    Plain(1, 0, 219, {255, 255, 200}, {50, 50, 0}),
    Pair(1, 0, {212, {255, 55, 55}, {180, 55, 55}}, {213, {55, 255, 55}, {55, 180, 55}}),
    Plain(1, 0, 153, {255, 212, 32}, {180, 160, 16}),
    Plain(1, -1, 152, {128, 160, 255}, {128, 160, 255}),
    Plain(1, -1, 222, White, White),
    Plain(1, 0, 154, {212, 212, 212}, {20, 20, 20}),
    Pair(3, -1, {190, {255, 0, 0}, {255, 0, 0}}, {189, White, Black}),
    Plain(0, 0, 224, White, Black),
    Plain(1, 0, 211, {205, 50, 205}, {255, 50, 255}),
}};

} // namespace

int Canvas::PaintIcon(int x, int y, IconCode icon, int alpha, bool invert)
{
    return PaintIconOn(Whole(), x, y, icon, alpha, invert);
}

int PaintIconOn(const PixelOps::Surface& surface, int x, int y, IconCode icon, int alpha, bool invert)
{
    const int a = alpha & 0xFF;
    // Other numbers must leave here, as the lookup below does not check its index: 0 would read
    // row -1, and 37 would read row 36, one past the end.
    if (icon < FirstIcon || icon >= FirstIcon + static_cast<int>(icons.size())) {
        const Colour colour = invert ? Black : White;
        return PixelOps::DrawGlyph(surface, x, y - 1, FallbackGlyph, colour.r, colour.g, colour.b, a);
    }
    // For example, icon 14 at (100, 50) uses row 13: glyph 148 goes to (100, 49), then glyph 147
    // over it at the same point.
    const Icon& entry = icons[icon - FirstIcon];
    if (icon == VoteUpIcon) {
        const Colour colour = invert ? entry.layers[0].inverted : entry.layers[0].normal;
        // At x = 100 the glyph starts at 89 and the word at 102. The result is what WriteText
        // gives, the word's starting x, and not a right edge as for the other icons.
        constexpr int arrowLeft = -11;
        constexpr int wordLeft = 2;
        PixelOps::DrawGlyph(surface, x + arrowLeft, y, entry.layers[0].code, colour.r, colour.g, colour.b, a);
        return PixelOps::WriteText(surface, x + wordLeft, y, "Vote", colour.r, colour.g, colour.b, a);
    }
    // Each layer overwrites this, so the caller gets the right end of the last layer drawn, even
    // if an earlier one is wider.
    int result = 0;
    for (int i = 0; i < entry.layerCount; i++) {
        const IconLayer& layer = entry.layers[i];
        const Colour colour = invert ? layer.inverted : layer.normal;
        // Adding lets the red, green and blue patches sum where they overlap; the inverted icon
        // blends the same colours instead.
        if (icon == ColoursIcon && !invert)
            result =
                PixelOps::AddGlyph(surface, x + entry.dx, y + entry.dy, layer.code, colour.r, colour.g, colour.b, a);
        else
            result =
                PixelOps::DrawGlyph(surface, x + entry.dx, y + entry.dy, layer.code, colour.r, colour.g, colour.b, a);
    }
    return result;
}
