#pragma once

#include "screens/local/render/RenderView.h"

#include <cstdint>
#include <memory>

class ControllerCallback;
class RenderModel;
class Renderer;

// The render options screen: it owns its model, its view and the opener's callback, if any. Closing pops the view,
// tells the opener and sets `closed`; the opener deletes the controller afterwards.
class RenderController
{
public:
    RenderController(Renderer* renderer, std::unique_ptr<ControllerCallback> callback = nullptr);
    virtual ~RenderController();
    RenderController(const RenderController&) = delete;
    RenderController& operator=(const RenderController&) = delete;

    // The window to push.
    RenderView* View() const { return view.get(); }

    void EnableRenderMode(uint32_t mask);
    void DisableRenderMode(uint32_t mask);
    void EnableDisplayMode(uint32_t bits);
    void DisableDisplayMode(uint32_t bits);
    void SelectColourMode(uint32_t mode);
    void ApplyPreset(int index);
    // Harmless when repeated: the view is popped only while it is on top.
    void CloseScreen();

    bool closed = false;

private:
    std::unique_ptr<RenderView> view;
    std::unique_ptr<RenderModel> model;
    std::unique_ptr<ControllerCallback> callback;
};
