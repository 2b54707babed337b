#pragma once

#include "game/tools/Tool.h"

// Pushes the air under the brush along the stroke.
class WindTool : public Tool
{
public:
    using Tool::Tool;

    void ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging) override;
};
