#pragma once

#include "graphics/Canvas.h"
#include "graphics/PixelOps.h"
#include "ui/Colour.h"
#include "ui/Vec2.h"

#include <string_view>

class Canvas;

namespace ui {

// A rectangle of the canvas that drawing through it cannot leave. Texts that come from outside (the names,
// descriptions, tags and comments a server sends) are drawn through one, so that no length, line break or markup of
// theirs reaches the widgets around; the text itself is drawn as it is, markup and all.
class ClipBox
{
public:
    // Position and size in canvas pixels; the part outside the canvas is dropped.
    ClipBox(Canvas& canvas, Vec2 position, Vec2 size);

    // As the canvas's text drawing, at canvas pixels. Only the part of the text that can reach the box is laid out,
    // so a text of any length costs what shows of it and what lies before.
    void WriteText(int x, int y, std::string_view text, Colour colour) const;
    void FillBox(int x, int y, int w, int h, Colour colour) const;
    // As Canvas::PaintIcon: a text of several lines moves its widget's icon, which must not leave the box either.
    void PaintIcon(int x, int y, IconCode icon, int alpha, bool invert) const;

private:
    std::string_view ReachingPart(std::string_view text, int x, int y) const;
    bool Empty() const { return surface.width <= 0 || surface.height <= 0; }

    PixelOps::Surface surface{};
    Vec2 origin; // the canvas pixel of the surface's top-left corner
};

} // namespace ui
