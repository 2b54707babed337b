#pragma once

#include <cstdint>
#include <vector>

class Renderer;
class RenderView;

// The render options screen's view of the game's renderer: every change goes straight into the renderer, and the
// views then learn the resulting mode words. Without a renderer the changes only notify and the words read 0.
class RenderModel
{
public:
    RenderModel() = default;
    virtual ~RenderModel();
    RenderModel(const RenderModel&) = delete;
    RenderModel& operator=(const RenderModel&) = delete;

    // Shows the view the whole current state at once.
    void AddView(RenderView* view);
    void AttachRenderer(Renderer* attached);
    Renderer* AttachedRenderer() const { return renderer; }

    void EnableRenderMode(uint32_t mask);
    void DisableRenderMode(uint32_t mask);
    uint32_t RenderModeWord() const;
    // The renderer keeps one air display mode at a time: enabling a mode drops the air mode that was on.
    void EnableDisplayMode(uint32_t bits);
    void DisableDisplayMode(uint32_t bits);
    uint32_t DisplayModeWord() const;
    void SelectColourMode(uint32_t mode);
    uint32_t ColourModeValue() const;
    // Replaces the render modes, the display modes and the colour mode with those of the renderer's preset 0 to 10.
    void ApplyPreset(int index);

    void BroadcastRenderer();
    void BroadcastRenderModes();
    void BroadcastDisplayModes();
    void BroadcastColourMode();

private:
    std::vector<RenderView*> views;
    Renderer* renderer = nullptr;
};
