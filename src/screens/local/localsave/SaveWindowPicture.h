#pragma once

#include <span>

// The 200 x 200 picture shown beside the save window: a film frame above a green arrow pointing down into a disc.
// A block of a width byte, a height byte and r, g, b, a bytes per pixel, rows from the top.
std::span<const unsigned char> SaveWindowPicture();
