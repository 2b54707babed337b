#pragma once

#include "graphics/Canvas.h"
#include "graphics/PixelOps.h"

// Canvas::PaintIcon on any surface, at the surface's own coordinates: a part of the canvas that drawing must not
// leave paints its icons through this.
int PaintIconOn(const PixelOps::Surface& surface, int x, int y, IconCode icon, int alpha, bool invert);
