/*
 * A colour of 8-bit channels, black with alpha 255 by default.
 */
#pragma once

#include <cstdint>

namespace ui {

struct Colour
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

} // namespace ui
