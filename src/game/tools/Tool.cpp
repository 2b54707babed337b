/*
 * Supplies the default behaviour that tool classes override. Points, lines and boxes go to the
 * simulation with toolId and the current strength, while clicks and fills do nothing.
 */
#include "game/tools/Tool.h"

#include "graphics/ImageBuffer.h"
#include "particles/Simulation.h"

#include <utility>

Tool::Tool(int toolId, std::string name, std::string description, int r, int g, int b, std::string identifier,
           ToolIconFunction iconFn)
    : iconFn(iconFn), toolId(toolId), name(std::move(name)), description(std::move(description)),
      identifier(std::move(identifier)), colourR(r), colourG(g), colourB(b)
{}

void Tool::ApplyClick(Simulation&, Brush*, ui::Vec2) {}

void Tool::ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point)
{
    sim.ApplyToolBrush(point.x, point.y, toolId, brush, strength);
}

void Tool::ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool)
{
    sim.ApplyToolLine(point1.x, point1.y, point2.x, point2.y, toolId, brush, strength);
}

// The box is set by its two corners alone; the brush is ignored.
void Tool::ApplyBox(Simulation& sim, Brush*, ui::Vec2 point1, ui::Vec2 point2)
{
    sim.ApplyToolBox(point1.x, point1.y, point2.x, point2.y, toolId, strength);
}

void Tool::ApplyFill(Simulation&, Brush*, ui::Vec2) {}

std::unique_ptr<ImageBuffer> Tool::MakeIcon(int width, int height) const
{
    // The function receives toolId, so one icon function can serve several tools.
    return iconFn ? iconFn(toolId, width, height) : nullptr;
}
