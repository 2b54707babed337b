#pragma once

#include "game/tools/Tool.h"

#include <vector>

// What the sample tool needs of the game model.
class SampleTarget
{
public:
    virtual ~SampleTarget() = default;
    // The decoration menu is open, so sampling takes a colour rather than an element.
    virtual bool ColourPanelShown() const = 0;
    // The renderer's colour of the drawn picture under the pointer, 0x00RRGGBB.
    virtual int SampledColour() const = 0;
    virtual void SetDecorationColour(int r, int g, int b, int a) = 0;
    // The element tool of the id among all element tools, shown or hidden; null when there is none.
    virtual Tool* ElementToolById(int id) = 0;
    // The tools of a menu in menu order.
    virtual std::vector<Tool*> MenuTools(int menu) = 0;
    virtual void AssignSlot(int slot, Tool* tool) = 0;
};

// The menu that holds one Game-of-Life tool per rule.
constexpr int GameOfLifeMenu = 12;

// Picks up what lies under the pointer: the element of the particle there (into the left slot, whichever slot
// holds this tool), or, while the decoration colours are shown, the drawn colour.
class SampleTool : public Tool
{
public:
    SampleTarget* model;

    explicit SampleTool(SampleTarget* model);

    void ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point) override;
};

// The sample tool's button: a grey frame with a pipette.
std::unique_ptr<ImageBuffer> MakeSampleToolIcon(int toolId, int width, int height);
