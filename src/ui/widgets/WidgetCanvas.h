/*
 * Lets widgets paint with a Colour as one value: the helpers pass its r, g, b and a on to the
 * matching Canvas calls. The window manager must already have a surface, since WidgetSurface
 * dereferences it at once.
 */
#pragma once

#include "graphics/Canvas.h"
#include "ui/Colour.h"
#include "ui/Desktop.h"
#include "ui/WindowManager.h"

#include <string>

namespace ui {

// The surface every widget paints into.
inline Canvas& WidgetSurface()
{
    return *WindowManager::Instance().Surface();
}

inline void FillBox(Canvas& canvas, int x, int y, int w, int h, Colour c)
{
    canvas.FillBox(x, y, w, h, c.r, c.g, c.b, c.a);
}

inline void StrokeBox(Canvas& canvas, int x, int y, int w, int h, Colour c)
{
    canvas.StrokeBox(x, y, w, h, c.r, c.g, c.b, c.a);
}

inline void WriteText(Canvas& canvas, int x, int y, const std::string& text, Colour c)
{
    canvas.WriteText(x, y, text, c.r, c.g, c.b, c.a);
}

} // namespace ui
