#include "screens/local/render/RenderController.h"

#include "game/ScreenCallbacks.h"
#include "screens/local/render/RenderModel.h"
#include "ui/WindowManager.h"

RenderController::RenderController(Renderer* renderer, std::unique_ptr<ControllerCallback> callback)
    : view(std::make_unique<RenderView>()), model(std::make_unique<RenderModel>())
{
    view->BindController(this);
    // The view first shows every box clear, then the renderer's state.
    model->AddView(view.get());
    model->AttachRenderer(renderer);
    this->callback = std::move(callback);
}

RenderController::~RenderController()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    callback.reset();
    model.reset();
    view.reset();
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
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    if (callback)
        callback->ChildClosed();
    closed = true;
}
