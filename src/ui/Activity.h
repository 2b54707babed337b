#pragma once

#include "ui/Window.h"

// A stand-alone window that a screen opens to get one thing from the user and then forgets: it shows itself when
// built, hands its result on, and deletes itself when done.
class Activity
{
public:
    virtual void Finish() {}
    virtual void Display() {}
    virtual void Withdraw() {}
    virtual ~Activity() = default;
};

// An activity that is a window on the stack. The opener creates it with new and keeps no pointer: the window is on
// top as soon as its constructor has run, and Finish takes it off and has it deleted once the dispatch that is
// running has ended, whichever window that dispatch belongs to.
class WindowActivity : public ui::Window, public Activity
{
public:
    WindowActivity(ui::Vec2 position, ui::Vec2 size);
    ~WindowActivity() override;

    // Withdraws the window and closes it. Call it while the activity is the top window; its members stay usable
    // until the caller returns.
    void Finish() override;
    // Pushes the window unless it is on top already.
    void Display() override;
    // Pops the window when it is on top; otherwise nothing.
    void Withdraw() override;
    // The desktop's close request acts as Escape, and finishes the activity if Escape left it open: the window is
    // deleted rather than only taken off the stack.
    void HandleClosing() override;
};
