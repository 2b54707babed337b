#pragma once

#include <string>

namespace ui {

// Modifier bits as QueryModifierKeys reports them: either side of each key.
constexpr int ModifierShift = 0x3;
constexpr int ModifierCtrl = 0xC0;
constexpr int ModifierAlt = 0x300;

// What the toolkit needs of the desktop it runs on. The program's front end implements it over the real window
// system; tests put a scripted one in its place, so that every window can be driven without a display.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // Runs frames (input, tick, paint, present) until the window manager stops or the innermost loop is asked to
    // end. Blocking dialogues call it while their caller waits for the answer.
    virtual void RunFrameLoop() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // May dispatch other input while it waits for the clipboard's owner.
    virtual std::string FetchClipboardText() = 0;
    virtual int QueryModifierKeys() = 0;
    virtual void ShowSystemCursor(bool show) = 0;
    // Sets the window's size for the scale and its full-screen state now, rather than after the frame in which the
    // window manager's settings changed; a desktop without a window of its own ignores it.
    virtual void ApplyDisplaySettings(int /*scale*/, bool /*fullscreen*/) {}
};

// The installed desktop's services, for the toolkit's own code.
void RunFrameLoop();
void SetClipboardText(const std::string& text);
std::string FetchClipboardText();
int QueryModifierKeys();
void ShowSystemCursor(bool show);
void ApplyDisplaySettings(int scale, bool fullscreen);

} // namespace ui
