#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The built-in bitmap font: 256 glyphs, 10 pixels high, each with its own width (spacing included).
//
// Texts carry inline markup: 0x01 inverts the colour, 0x08 and a letter pick one of a few colours, 0x0F and three
// bytes r, g, b set any colour (0x0E goes back to the one before it), and a newline starts the next line. Measuring
// skips only the two escapes, 0x08 and 0x0F with their bytes; every other byte, control bytes included, counts as
// its glyph. A text ends at its first 0.
namespace Font {

constexpr int GlyphHeight = 10;
constexpr int LineSpacing = 12;
constexpr int LevelCount = 4; // a cell's level runs from 0 (background) to LevelCount - 1 (full colour)

// The compiled font: entry c of offsets is where glyph c's record starts in glyphs. A record is the width byte W and
// then the W x GlyphHeight cells as one stream of 2-bit levels, row after row, least significant bits first.
namespace Table {
constexpr int GlyphDataSize = 4641;
extern const int16_t offsets[256];
extern const unsigned char glyphs[GlyphDataSize];
} // namespace Table

inline const unsigned char* GlyphRecord(int code)
{
    return Table::glyphs + Table::offsets[code & 0xFF];
}

// The level of cell (row * W + column) of a record.
inline int CellLevel(const unsigned char* record, int cell)
{
    return (record[1 + cell / 4] >> (2 * (cell % 4))) & 3;
}

int GlyphWidth(int code);

// The sum of the glyph widths less 1, so that a single glyph measures its ink without the spacing after it;
// -1 for an empty text. An escape cut short by the end of the text (or a 0 inside 0x0F's bytes) ends it.
int MeasureWidth(std::string_view text);
// As MeasureWidth over the first n glyphs; -1 for an empty text or n = 0.
int MeasureWidthN(std::string_view text, int n);
// The widest line (glyph widths summed, spacing included) and 10 plus 12 per newline.
void MeasureBlock(std::string_view text, int& width, int& height);
// How many glyphs fit in limit pixels, a glyph counting once its first half does.
int CharsFitting(std::string_view text, int limit);
// The caret after the first n bytes: x from the line's start, y of the line's top; gives the number of lines.
int CaretPosition(std::string_view text, int n, int& x, int& y);
// The byte index of the character under (x, y), relative to the text's top left.
int IndexAtPoint(std::string_view text, int x, int y);

// The same for text wrapped into lines of at most width pixels. The caret and point walks lay out every byte as its
// glyph, escapes and newlines included, so only the width breaks their lines; the height skips escapes and breaks at
// newlines, as drawing does.
int WrappedCaretPosition(std::string_view text, int n, int width, int& x, int& y);
int WrappedIndexAtPoint(std::string_view text, int width, int x, int y);
int WrappedHeight(std::string_view text, int width);

// The level 0..3 of a glyph's cell; 0 outside its width x GlyphHeight box.
int GlyphLevel(int code, int column, int row);

// The markup bytes.
constexpr unsigned char InvertCode = 0x01;
constexpr unsigned char ColourCode = 0x08;
constexpr unsigned char RestoreCode = 0x0E;
constexpr unsigned char TrueColourCode = 0x0F;
constexpr unsigned char NewlineCode = 0x0A;

struct Colour
{
    int r, g, b;
};

// The colour a letter after ColourCode selects; false for a letter that keeps the current one.
bool ColourOfLetter(unsigned char letter, Colour& colour);

// Interprets a text's markup as drawing does and hands each glyph to draw(x, y, code, colour); lines start at x and
// lie LineSpacing apart.
template <typename Draw> void LayOutText(std::string_view text, int x, int y, Colour colour, Draw&& draw)
{
    Colour restore = colour;
    bool inverted = false;
    const auto invert = [](Colour c) { return Colour{255 - c.r, 255 - c.g, 255 - c.b}; };
    int at = x;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; i++) {
        const unsigned char code = static_cast<unsigned char>(text[i]);
        if (code == InvertCode) {
            colour = invert(colour);
            inverted = !inverted;
        } else if (code == ColourCode) {
            if (i + 1 >= text.size() || text[i + 1] == '\0')
                return;
            ColourOfLetter(static_cast<unsigned char>(text[++i]), colour);
            if (inverted)
                colour = invert(colour);
        } else if (code == TrueColourCode) {
            if (i + 3 >= text.size() || text[i + 1] == '\0' || text[i + 2] == '\0' || text[i + 3] == '\0')
                return;
            restore = colour;
            colour = {static_cast<unsigned char>(text[i + 1]), static_cast<unsigned char>(text[i + 2]),
                      static_cast<unsigned char>(text[i + 3])};
            i += 3;
        } else if (code == RestoreCode) {
            colour = restore;
        } else if (code == NewlineCode) {
            at = x;
            y += LineSpacing;
        } else {
            draw(at, y, code, colour);
            at += GlyphWidth(code);
        }
    }
}

} // namespace Font
