#pragma once

#include "ui/Window.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class RenderController;
class RenderModel;
class Renderer;

namespace ui {
class Checkbox;
} // namespace ui

// The render options window: it covers the simulation area and the bar below it, draws the simulation every frame
// with the renderer's current modes, and holds the mode boxes and the preset buttons in the bar.
class RenderView : public ui::Window
{
public:
    class RenderPresetAction;
    class RenderModeAction;
    class DisplayModeAction;
    class ColourModeAction;

    // The top of the tool tip's fade counter, which rises while a control offers its tip and falls afterwards.
    static constexpr int ToolTipAlphaLimit = 120;

    // A mode box and the mode it stands for: a render-mode mask, display-mode bits or a colour mode.
    struct ModeBox
    {
        ui::Checkbox* box;
        uint32_t value;
    };

    RenderView();
    ~RenderView() override;

    void BindController(RenderController* owner) { controller = owner; }

    void NotifyRendererAttached(RenderModel* model);
    void NotifyRenderModesChanged(RenderModel* model);
    void NotifyDisplayModesChanged(RenderModel* model);
    void NotifyColourModeChanged(RenderModel* model);

    void ShowToolTip(ui::Vec2 position, const std::string& text) override;
    void HandleTick(float frameStep) override;
    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;
    void HandleButtonDown(int x, int y, int button) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;

    const std::vector<ModeBox>& RenderModeBoxes() const { return renderModeBoxes; }
    const std::vector<ModeBox>& DisplayModeBoxes() const { return displayModeBoxes; }
    const std::vector<ModeBox>& ColourModeBoxes() const { return colourModeBoxes; }
    RenderController* Controller() const { return controller; }
    const std::string& ToolTipText() const { return toolTipText; }
    int ToolTipAlpha() const { return toolTipAlpha; }

private:
    void AddPresetButtons();
    void AddModeBoxes();

    RenderController* controller = nullptr;
    Renderer* renderer = nullptr;
    std::vector<ModeBox> renderModeBoxes;
    std::vector<ModeBox> displayModeBoxes;
    std::vector<ModeBox> colourModeBoxes;
    std::string toolTipText;
    int toolTipAlpha = 0;
    bool toolTipOffered = false;
    std::array<int, 4> separatorX{130, 200, 270, 340};
};
