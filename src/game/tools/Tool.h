#pragma once

#include "ui/Vec2.h"

#include <memory>
#include <string>

class Brush;
class ImageBuffer;
class Simulation;

// Makes a tool's button icon of the given size; the caller owns it.
using ToolIconFunction = std::unique_ptr<ImageBuffer> (*)(int toolId, int width, int height);

// What one of the game screen's selection slots holds. The controller applies it to the simulation with the
// current brush at a point, along a line, over a box, by flood fill or as a single click; positions are simulation
// pixels. The plain Tool applies one of the simulation's tools (heat, cool, air, vacuum, gravity, mix).
class Tool
{
public:
    ToolIconFunction iconFn;
    int toolId; // what the tool acts with; its meaning depends on the class
    std::string name;
    std::string description;
    float strength = 1.0f; // set by the controller before every application
    int resolution = 1;    // pixels per step of the tool's grid: 4 for walls, which act on whole cells
    std::string identifier;
    int colourR, colourG, colourB;

    Tool(int toolId, std::string name, std::string description, int r, int g, int b, std::string identifier,
         ToolIconFunction iconFn = nullptr);
    virtual ~Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    virtual void ApplyClick(Simulation& sim, Brush* brush, ui::Vec2 point);
    virtual void ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point);
    // dragging: a freehand stroke goes on, rather than a straight line drawn in line mode.
    virtual void ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging);
    virtual void ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2);
    virtual void ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point);

    // The button icon, or null for a tool without one.
    std::unique_ptr<ImageBuffer> MakeIcon(int width, int height) const;

    std::string Identifier() const { return identifier; }
    std::string Name() const { return name; }
    std::string Description() const { return description; }
};
