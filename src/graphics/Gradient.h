#pragma once

#include <cstdint>
#include <span>
#include <vector>

// `steps` colours of r, g, b bytes running through the stops, each colour 0xRRGGBB at a position from 0 to 1.
// The stops are sorted by position in place (stops at equal positions keep their order).
std::vector<uint8_t> MakeGradient(std::span<uint32_t> colours, std::span<float> positions, int steps);
