#pragma once

#include <span>

// The 200 x 200 picture shown beside the upload window: a grey cloud, a green arrow pointing up into it and, below
// the arrow, a small framed simulation. A block of a width byte, a height byte and r, g, b, a bytes per pixel, rows
// from the top.
std::span<const unsigned char> UploadPicture();
