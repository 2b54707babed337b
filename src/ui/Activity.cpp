/*
 * Ties an activity's life to the window stack: construction pushes it, Finish pops and closes it.
 */
#include "ui/Activity.h"

#include "ui/WindowManager.h"

WindowActivity::WindowActivity(ui::Vec2 position, ui::Vec2 size) : ui::Window(position, size)
{
    WindowActivity::Display();
}

WindowActivity::~WindowActivity() = default;

void WindowActivity::Finish()
{
    Withdraw();
    CloseSelf();
}

void WindowActivity::HandleClosing()
{
    RequestExit(CloseReason::EscapeKey);
    // Escape may already have finished the activity; this check keeps it from being finished
    // twice.
    if (!IsClosing())
        Finish();
}

void WindowActivity::Display()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() != this)
        manager.PushWindow(this);
}

void WindowActivity::Withdraw()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == this)
        manager.PopWindow();
}
