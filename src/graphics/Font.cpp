#include "graphics/Font.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr unsigned char ColourCode = 0x08;
constexpr unsigned char TrueColourCode = 0x0F;

// Row = high hexadecimal digit of the code, column = low digit.
constexpr uint8_t glyphWidths[256] = {
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0_
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 1_
    5,  3,  5,  6,  6,  7,  6,  3,  4,  4,  6,  6,  4,  5,  3,  6,  // 2_
    6,  5,  6,  6,  6,  6,  6,  6,  6,  6,  3,  4,  6,  6,  6,  6,  // 3_
    8,  6,  6,  6,  6,  6,  6,  6,  6,  4,  6,  7,  6,  8,  7,  7,  // 4_
    6,  7,  6,  6,  6,  7,  6,  8,  7,  6,  7,  4,  5,  4,  4,  6,  // 5_
    3,  5,  5,  5,  5,  5,  4,  5,  5,  4,  4,  5,  4,  6,  5,  5,  // 6_
    5,  5,  4,  5,  4,  5,  5,  6,  5,  5,  5,  4,  2,  4,  6,  4,  // 7_
    8,  12, 12, 10, 12, 10, 10, 10, 10, 10, 10, 10, 12, 6,  10, 10, // 8_
    10, 10, 8,  11, 11, 12, 12, 9,  9,  9,  9,  9,  9,  9,  9,  9,  // 9_
    9,  9,  10, 11, 11, 8,  10, 10, 10, 10, 9,  4,  3,  3,  5,  5,  // A_
    5,  5,  5,  5,  5,  5,  5,  5,  5,  4,  3,  3,  5,  6,  6,  10, // B_
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  // C_
    10, 10, 10, 10, 10, 10, 10, 10, 5,  8,  9,  10, 10, 10, 10, 10, // D_
    11, 10, 10, 10, 12, 10, 10, 6,  6,  6,  6,  5,  6,  6,  6,  6,  // E_
    6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  // F_
};

} // namespace

int Font::GlyphWidth(int code)
{
    return glyphWidths[code & 0xFF];
}

int Font::MeasureWidth(std::string_view text)
{
    const std::size_t end = std::min(text.find('\0'), text.size());
    int width = 0;
    for (std::size_t at = 0; at < end;) {
        const unsigned char code = static_cast<unsigned char>(text[at]);
        if (code == ColourCode) {
            if (at + 1 >= end)
                break;
            at += 2;
        } else if (code == TrueColourCode) {
            if (at + 3 >= end)
                break;
            at += 4;
        } else {
            width += glyphWidths[code];
            ++at;
        }
    }
    return width - 1;
}
