#pragma once

#include "game/tools/Tool.h"

// What the sign tool needs of the game model: the zoom window, through which pointer positions reach the
// simulation.
class SignPlacementView
{
public:
    virtual ~SignPlacementView() = default;
    // A screen point mapped into simulation pixels.
    virtual ui::Vec2 ZoomToSimulation(int x, int y) const = 0;
};

// Places and edits signs: a click on a sign opens the sign window on it, a click elsewhere opens it for a new sign
// there.
class SignTool : public Tool
{
public:
    SignPlacementView* model; // null maps screen points unchanged

    explicit SignTool(SignPlacementView* model);

    void ApplyClick(Simulation& sim, Brush* brush, ui::Vec2 point) override;
    void ApplyPoint(Simulation&, Brush*, ui::Vec2) override {}
    void ApplyLine(Simulation&, Brush*, ui::Vec2, ui::Vec2, bool) override {}
    void ApplyBox(Simulation&, Brush*, ui::Vec2, ui::Vec2) override {}
    void ApplyFill(Simulation&, Brush*, ui::Vec2) override {}

    ui::Vec2 ZoomToSimulation(ui::Vec2 point) const
    {
        return model ? model->ZoomToSimulation(point.x, point.y) : point;
    }
};

// The sign tool's button: a grey frame round a sign.
std::unique_ptr<ImageBuffer> MakeSignToolIcon(int toolId, int width, int height);
