#pragma once

#include "graphics/Canvas.h"
#include "rendering/Renderer.h"
#include "support/Scene.h"

#include <cstdint>
#include <memory>

// A simulation scene with a window canvas and a renderer over it, drawn as the game draws a frame.
class RenderScene : public Scene
{
    std::unique_ptr<Canvas> ownedCanvas;
    std::unique_ptr<Renderer> ownedRenderer;

public:
    RenderScene();

    Canvas& canvas;
    Renderer& renderer;

    // Clears the view and draws the scene, as one frame of the game screen does.
    void Draw();
    // Runs the simulation for a frame, then draws it.
    void StepAndDraw();

    uint32_t Pixel(int x, int y) const { return canvas.pixels[y * CanvasWidth + x]; }
};

// 0x00RRGGBB from channels.
constexpr uint32_t Rgb(int r, int g, int b)
{
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}
