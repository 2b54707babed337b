#include "game/tools/ElementTool.h"

#include "elements/ElementIds.h"
#include "particles/Brush.h"
#include "particles/Simulation.h"

namespace {

// A flags argument that tells the simulation to use its own replace mode and target.
constexpr int SimulationReplaceMode = -1;
// A flood fill that matches whatever lies at its start.
constexpr int MatchStart = -1;
// Brush placement: on a cloner it sets the cloned type instead.
constexpr int BrushPlacement = -2;

// The tesla coil's reach grows by this much per unit of the brush's radii, from the base reach.
constexpr int TeslaReachPerRadius = 4;
constexpr int TeslaBaseReach = 7;

int RadiusX(const Brush* brush)
{
    return brush ? brush->radiusX : 0;
}

int RadiusY(const Brush* brush)
{
    return brush ? brush->radiusY : 0;
}

int TeslaValue(const Brush* brush)
{
    const int reach = (RadiusX(brush) + RadiusY(brush)) * TeslaReachPerRadius + TeslaBaseReach;
    return reach << 8 | ElementId::TESC;
}

} // namespace

bool ElementTool::ElementShown(const Simulation& sim) const
{
    return sim.elementTable[toolId & MapTypeMask].MenuVisible != 0;
}

void ElementTool::ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point)
{
    if (ElementShown(sim))
        sim.PaintBrush(point.x, point.y, toolId, brush, SimulationReplaceMode);
}

void ElementTool::ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool)
{
    if (ElementShown(sim))
        sim.PaintLine(point1.x, point1.y, point2.x, point2.y, toolId, brush, SimulationReplaceMode);
}

void ElementTool::ApplyBox(Simulation& sim, Brush*, ui::Vec2 point1, ui::Vec2 point2)
{
    if (ElementShown(sim))
        sim.PaintBox(point1.x, point1.y, point2.x, point2.y, toolId, SimulationReplaceMode);
}

void ElementTool::ApplyFill(Simulation& sim, Brush*, ui::Vec2 point)
{
    if (ElementShown(sim))
        sim.FloodPaint(point.x, point.y, toolId, MatchStart, SimulationReplaceMode);
}

// The simulation throttles lightning by its own clock, so a fast stroke places a bolt only now and then.
void Element_LIGH_Tool::ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2, bool dragging)
{
    if (dragging)
        sim.PaintRect(point1.x, point1.y, RadiusX(brush), RadiusY(brush), ElementId::LIGH, SimulationReplaceMode);
}

void Element_LIGH_Tool::ApplyBox(Simulation&, Brush*, ui::Vec2, ui::Vec2) {}

void Element_LIGH_Tool::ApplyFill(Simulation&, Brush*, ui::Vec2) {}

void Element_TESC_Tool::ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2)
{
    sim.PaintBox(point1.x, point1.y, point2.x, point2.y, TeslaValue(brush), SimulationReplaceMode);
}

void Element_TESC_Tool::ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point)
{
    sim.FloodPaint(point.x, point.y, TeslaValue(brush), MatchStart, SimulationReplaceMode);
}

void PlopTool::ApplyClick(Simulation& sim, Brush*, ui::Vec2 point)
{
    sim.PlaceParticle(BrushPlacement, point.x, point.y, toolId & MapTypeMask, toolId >> 8);
}

void PlopTool::ApplyPoint(Simulation&, Brush*, ui::Vec2) {}

void PlopTool::ApplyLine(Simulation&, Brush*, ui::Vec2, ui::Vec2, bool) {}

void PlopTool::ApplyBox(Simulation&, Brush*, ui::Vec2, ui::Vec2) {}

void PlopTool::ApplyFill(Simulation&, Brush*, ui::Vec2) {}
