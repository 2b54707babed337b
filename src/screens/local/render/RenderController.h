/*
 * Joins the render view, held by the base class, to a model of its own, and offers the view's
 * actions as plain calls.
 */
#pragma once

#include "screens/local/ChildScreenController.h"
#include "screens/local/render/RenderView.h"

#include <cstdint>
#include <memory>

class ControllerCallback;
class RenderModel;
class Renderer;

// The render options screen: it owns its model too.
class RenderController : public ChildScreenController<RenderView>
{
public:
    RenderController(Renderer* renderer, std::unique_ptr<ControllerCallback> callback = nullptr);
    ~RenderController() override;

    void EnableRenderMode(uint32_t mask);
    void DisableRenderMode(uint32_t mask);
    void EnableDisplayMode(uint32_t bits);
    void DisableDisplayMode(uint32_t bits);
    void SelectColourMode(uint32_t mode);
    void ApplyPreset(int index);
    void CloseScreen();

private:
    // Destroyed before the base class's view, because derived members go first; the model keeps
    // bare pointers to that view.
    std::unique_ptr<RenderModel> model;
};
