#pragma once

#include "game/tools/Tool.h"

// Draws one wall type (toolId, a row of the wall table) on whole cells of 4 x 4 pixels. A straight line in line
// mode that starts on a fan sets the blowing direction of that fan instead of drawing.
class WallTool : public Tool
{
public:
    WallTool(int toolId, std::string name, std::string description, int r, int g, int b, std::string identifier,
             ToolIconFunction iconFn = nullptr);

    void ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point) override;
    void ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging) override;
    void ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2) override;
    void ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point) override;

private:
    void AimFan(Simulation& sim, ui::Vec2 from, ui::Vec2 to) const;
};
