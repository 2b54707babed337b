/*
 * Passes what the render options window asks for on to the model, which changes the renderer and
 * then notifies the view, so the boxes end up showing the renderer's state rather than the click.
 * The view is bound to the controller before the model starts to notify it.
 */
#include "screens/local/render/RenderController.h"

#include "game/ScreenCallbacks.h"
#include "screens/local/render/RenderModel.h"
#include "ui/WindowManager.h"

RenderController::RenderController(Renderer* renderer, std::unique_ptr<ControllerCallback> callback)
    : ChildScreenController(std::make_unique<RenderView>(), std::move(callback)), model(std::make_unique<RenderModel>())
{
    view->BindController(this);
    // The view first shows every box clear, then the renderer's state.
    model->AddView(view.get());
    model->AttachRenderer(renderer);
}

RenderController::~RenderController()
{
    // The view leaves the stack before the model goes.
    PopView();
}

void RenderController::EnableRenderMode(uint32_t mask)
{
    model->EnableRenderMode(mask);
}

void RenderController::DisableRenderMode(uint32_t mask)
{
    model->DisableRenderMode(mask);
}

void RenderController::EnableDisplayMode(uint32_t bits)
{
    model->EnableDisplayMode(bits);
}

void RenderController::DisableDisplayMode(uint32_t bits)
{
    model->DisableDisplayMode(bits);
}

void RenderController::SelectColourMode(uint32_t mode)
{
    model->SelectColourMode(mode);
}

void RenderController::ApplyPreset(int index)
{
    model->ApplyPreset(index);
}

void RenderController::CloseScreen()
{
    // The window is popped first, so the opener is told about the closing after the pop.
    PopView();
    TellOpenerClosed();
}
