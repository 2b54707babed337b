/*
 * Sets up a canvas and a renderer over the scene's simulation, and clears the view before drawing
 * each frame.
 */
#include "support/rendering/RenderScene.h"

RenderScene::RenderScene()
    : ownedCanvas(std::make_unique<Canvas>()), ownedRenderer(std::make_unique<Renderer>(ownedCanvas.get(), &sim)),
      canvas(*ownedCanvas), renderer(*ownedRenderer)
{
    canvas.ClearAll();
}

void RenderScene::Draw()
{
    renderer.ClearView();
    renderer.DrawScene();
}

void RenderScene::StepAndDraw()
{
    RunFrames(1);
    Draw();
}
