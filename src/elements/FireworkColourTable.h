#pragma once

#include <array>

// The colours of the old fireworks, violet through blue, green and yellow to red, 0xRRGGBB. The save readers turn
// an old firework into a coloured ember with them.
constexpr int FireworkColourCount = 200;
extern const std::array<unsigned, FireworkColourCount> FireworkColourTable;
