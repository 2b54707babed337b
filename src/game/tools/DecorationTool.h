#pragma once

#include "game/tools/Tool.h"

class Renderer;

// Paints decoration colour over particles in one blend mode (toolId: set, add, subtract, multiply, divide, smudge,
// clear). The model keeps the colour of every decoration tool the same as its decoration colour.
class DecorationTool : public Tool
{
public:
    unsigned char decoRed = 0;
    unsigned char decoGreen = 0;
    unsigned char decoBlue = 0;
    unsigned char decoAlpha = 0;
    Renderer* renderer; // the picture a fill follows

    DecorationTool(Renderer* renderer, int toolId, std::string name, std::string description, int r, int g, int b,
                   std::string identifier, ToolIconFunction iconFn = nullptr);

    void ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point) override;
    void ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging) override;
    void ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2) override;
    // Fills the area whose drawn colour is near that of the picture at the point.
    void ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point) override;
};
