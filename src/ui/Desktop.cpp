/*
 * Sends the toolkit's free functions on to the desktop that the window manager gives out, asking
 * for it again on each call, so that no reference to a desktop is kept here.
 */
#include "ui/Desktop.h"

#include "ui/WindowManager.h"

namespace ui {

void RunFrameLoop()
{
    WindowManager::Instance().GetDesktop().RunFrameLoop();
}

void SetClipboardText(const std::string& text)
{
    WindowManager::Instance().GetDesktop().SetClipboardText(text);
}

std::string FetchClipboardText()
{
    return WindowManager::Instance().GetDesktop().FetchClipboardText();
}

int QueryModifierKeys()
{
    return WindowManager::Instance().GetDesktop().QueryModifierKeys();
}

void ShowSystemCursor(bool show)
{
    WindowManager::Instance().GetDesktop().ShowSystemCursor(show);
}

void ApplyDisplaySettings(int scale, bool fullscreen)
{
    WindowManager::Instance().GetDesktop().ApplyDisplaySettings(scale, fullscreen);
}

} // namespace ui
