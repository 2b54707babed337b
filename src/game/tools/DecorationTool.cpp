/*
 * Forwards decoration strokes to the simulation with the tool's own colour and with toolId as the
 * blend mode. A fill works differently: it first reads the renderer's picture to learn which
 * colour to replace.
 */
#include "game/tools/DecorationTool.h"

#include "particles/Simulation.h"
#include "rendering/Renderer.h"

#include <utility>

DecorationTool::DecorationTool(Renderer* renderer, int toolId, std::string name, std::string description, int r, int g,
                               int b, std::string identifier, ToolIconFunction iconFn)
    : Tool(toolId, std::move(name), std::move(description), r, g, b, std::move(identifier), iconFn), renderer(renderer)
{}

void DecorationTool::ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point)
{
    sim.DecorateBrush(point.x, point.y, decoRed, decoGreen, decoBlue, decoAlpha, toolId, brush);
}

void DecorationTool::ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool)
{
    sim.DecorateLine(point1.x, point1.y, point2.x, point2.y, decoRed, decoGreen, decoBlue, decoAlpha, toolId, brush);
}

void DecorationTool::ApplyBox(Simulation& sim, Brush*, ui::Vec2 point1, ui::Vec2 point2)
{
    sim.DecorateBox(point1.x, point1.y, point2.x, point2.y, decoRed, decoGreen, decoBlue, decoAlpha, toolId);
}

void DecorationTool::ApplyFill(Simulation& sim, Brush*, ui::Vec2 point)
{
    // The renderer may be null, and the picture is read at the point, so both are checked before
    // the read.
    if (!renderer || !InsideField(point.x, point.y))
        return;
    const uint32_t replace = renderer->PixelAt(point.x, point.y);
    // The fill is not given toolId, so clearing is expressed as a fill with zero colour and zero
    // alpha.
    const bool clearing = toolId == Simulation::DecoClear;
    sim.DecorateFill(renderer->view, CanvasWidth, point.x, point.y, clearing ? 0 : decoRed, clearing ? 0 : decoGreen,
                     clearing ? 0 : decoBlue, clearing ? 0 : decoAlpha, replace >> 16 & 0xFF, replace >> 8 & 0xFF,
                     replace & 0xFF);
}
