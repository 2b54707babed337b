#include "game/tools/WallTool.h"

#include "particles/Simulation.h"

#include <utility>

namespace {

constexpr int WallResolution = CELL;
// Fan velocity per pixel of the aiming line, before the strength.
constexpr float FanVelocityPerPixel = 0.005f;
// Marks the cells of the fan being aimed while the fill spreads; no wall type has this row.
constexpr int AimedFanMark = 255;

} // namespace

WallTool::WallTool(int toolId, std::string name, std::string description, int r, int g, int b, std::string identifier,
                   ToolIconFunction iconFn)
    : Tool(toolId, std::move(name), std::move(description), r, g, b, std::move(identifier), iconFn)
{
    resolution = WallResolution;
}

void WallTool::ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point)
{
    sim.DrawWall(point.x, point.y, 1, 1, toolId, brush);
}

void WallTool::ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging)
{
    if (!dragging && toolId == WallId::Fan && InsideField(point1.x, point1.y) &&
        sim.WallAt(point1.x, point1.y) == WallId::Fan) {
        AimFan(sim, point1, point2);
        return;
    }
    sim.DrawWallLine(point1.x, point1.y, point2.x, point2.y, 1, 1, toolId, brush);
}

// Every fan cell connected to the start blows along the line, faster the longer the line.
void WallTool::AimFan(Simulation& sim, ui::Vec2 from, ui::Vec2 to) const
{
    const float vx = static_cast<float>(to.x - from.x) * FanVelocityPerPixel * strength;
    const float vy = static_cast<float>(to.y - from.y) * FanVelocityPerPixel * strength;
    sim.FillWall(from.x, from.y, AimedFanMark, WallId::Fan);
    for (int row = 0; row < CellRows; row++) {
        for (int column = 0; column < CellColumns; column++) {
            if (sim.wallMap[row][column] != AimedFanMark)
                continue;
            sim.fanVelocityX[row][column] = vx;
            sim.fanVelocityY[row][column] = vy;
            sim.wallMap[row][column] = WallId::Fan;
        }
    }
}

void WallTool::ApplyBox(Simulation& sim, Brush*, ui::Vec2 point1, ui::Vec2 point2)
{
    sim.DrawWallBox(point1.x, point1.y, point2.x, point2.y, toolId);
}

// Streamlines are refused next to each other, so a filled area of them would be meaningless.
void WallTool::ApplyFill(Simulation& sim, Brush*, ui::Vec2 point)
{
    if (toolId != WallId::Streamline)
        sim.FillWall(point.x, point.y, toolId, -1);
}
