#pragma once

#include "game/tools/Tool.h"

// Draws particles of one element. toolId packs the element id in its low byte and a variant above it (the rule
// of a Game-of-Life type). An element that is not yet discovered draws nothing.
class ElementTool : public Tool
{
public:
    using Tool::Tool;

    void ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point) override;
    void ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging) override;
    void ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2) override;
    void ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point) override;

protected:
    // The element in the low byte of toolId is shown in the menus, which in this game means discovered.
    bool ElementShown(const Simulation& sim) const;
};

// Lightning: one bolt at the start of a freehand stroke, sized by the brush; straight lines, boxes and fills place
// none.
class Element_LIGH_Tool : public ElementTool
{
public:
    using ElementTool::ElementTool;

    void ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging) override;
    void ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2) override;
    void ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point) override;
};

// The tesla coil: boxes and fills carry the coil's reach worked out from the brush.
class Element_TESC_Tool : public ElementTool
{
public:
    using ElementTool::ElementTool;

    void ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2) override;
    void ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point) override;
};

// Elements placed one at a time by a click (the stick figures and the like); every other request does nothing.
class PlopTool : public ElementTool
{
public:
    using ElementTool::ElementTool;

    void ApplyClick(Simulation& sim, Brush* brush, ui::Vec2 point) override;
    void ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point) override;
    void ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging) override;
    void ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2) override;
    void ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point) override;
};
