#pragma once

#include "game/ScreenCallbacks.h"
#include "ui/WindowManager.h"

#include <memory>

// The frame of a screen's controller that the game opens over itself and deletes once the screen has closed: it
// owns the screen's view and the opener's callback, if any. Closing pops the view, tells the opener and sets
// `closed`; both are harmless when repeated, since the view is popped only while it is on top.
template <typename ScreenView> class ChildScreenController
{
public:
    virtual ~ChildScreenController() { PopView(); }
    ChildScreenController(const ChildScreenController&) = delete;
    ChildScreenController& operator=(const ChildScreenController&) = delete;

    // The window to push.
    ScreenView* View() const { return view.get(); }

    bool closed = false;

protected:
    ChildScreenController(std::unique_ptr<ScreenView> view, std::unique_ptr<ControllerCallback> callback)
        : view(std::move(view)), callback(std::move(callback))
    {}

    void PopView()
    {
        ui::WindowManager& manager = ui::WindowManager::Instance();
        if (manager.TopWindow() == view.get())
            manager.PopWindow();
    }

    // The last steps of closing, after the view has left the stack and what closing applies is applied.
    void TellOpenerClosed()
    {
        if (callback)
            callback->ChildClosed();
        closed = true;
    }

    std::unique_ptr<ScreenView> view;

private:
    std::unique_ptr<ControllerCallback> callback;
};
