#pragma once

#include <string_view>

// The built-in bitmap font: 256 glyphs, 10 pixels high, each with its own width (spacing included).
//
// Texts carry inline markup: 0x08 and a letter switch the colour, 0x0F and three bytes r, g, b set one. Measuring
// skips those escapes; every other byte, control bytes included, counts as its glyph. A text ends at its first 0.
namespace Font {

int GlyphWidth(int code);

// The sum of the glyph widths less 1, so that a single glyph measures its ink without the spacing after it;
// -1 for an empty text. An escape cut short by the end of the text (or a 0 inside 0x0F's bytes) ends it.
int MeasureWidth(std::string_view text);

} // namespace Font
