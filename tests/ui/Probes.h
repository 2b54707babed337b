#pragma once

#include "ui/Actionable.h"
#include "ui/Component.h"
#include "ui/Window.h"

#include <functional>
#include <string>
#include <vector>

// Components and windows that write every call they get into one shared log, as "name:Call" or
// "name:Call(x,y)", and that can run a test's action inside any of their handlers.
using CallLog = std::vector<std::string>;

class ProbeComponent : public ui::Component
{
public:
    ProbeComponent(CallLog& log, std::string name, ui::Vec2 position, ui::Vec2 size)
        : Component(position, size), log(log), name(std::move(name))
    {}
    // Touches the counter but not the log: tests declare the log after the driver, so it is
    // already gone when the driver deletes the windows still on its stack.
    ~ProbeComponent() override
    {
        if (deleted)
            ++*deleted;
    }

    void HandleTick(float) override { Record("Tick"); }
    void HandleHover(int x, int y) override { Record("Hover", x, y); }
    // The unnamed arguments, here the movement since the last call, are left out of the entry;
    // ProbeWindow's Move does log them.
    void HandlePointerMove(int x, int y, int, int) override { Record("Move", x, y); }
    void HandlePointerMoveInside(int x, int y, int, int) override { Record("MoveInside", x, y); }
    void HandlePointerEnter(int x, int y) override { Record("Enter", x, y); }
    void HandlePointerLeave(int x, int y) override { Record("Leave", x, y); }
    void HandleButtonDown(int x, int y, int) override { Record("ButtonDown", x, y); }
    void HandleButtonUp(int x, int y, int) override { Record("ButtonUp", x, y); }
    void HandlePress(int x, int y, int) override { Record("Press", x, y); }
    void HandleRelease(int x, int y, int) override { Record("Release", x, y); }
    void HandleWheel(int x, int y, int) override { Record("Wheel", x, y); }
    void HandleWheelInside(int x, int y, int) override { Record("WheelInside", x, y); }
    // Logs the key code alone, so Return appears as "KeyDown(13)", with neither the character nor
    // the modifiers.
    void HandleKeyDown(int key, int, bool, bool, bool) override { Record("KeyDown", key); }
    void HandleKeyUp(int key, int, bool, bool, bool) override { Record("KeyUp", key); }
    void Paint(ui::Vec2 at) override
    {
        Component::Paint(at);
        // Recorded after the base class has painted, so an action on "Paint" runs at that point
        // too.
        Record("Paint", at.x, at.y);
    }

    // Runs inside the handler named, after it has been logged; the component's own name is read again
    // afterwards, so a component deleted too early shows up under the address sanitizer.
    std::string actOn;
    // Not cleared after use: it runs again on each call that matches actOn. While empty, the probe
    // just records.
    std::function<void()> action;
    // Incremented rather than set, so several probes can share one counter, which must outlive
    // them all. Null means nobody is counting.
    int* deleted = nullptr;

private:
    void Record(const char* call) { Log(name + ":" + call, call); }
    void Record(const char* call, int a) { Log(name + ":" + call + "(" + std::to_string(a) + ")", call); }
    // Passes the bare call name beside the full entry, so actOn = "Press" matches whatever the
    // coordinates in "upper:Press(10,10)".
    void Record(const char* call, int x, int y)
    {
        Log(name + ":" + call + "(" + std::to_string(x) + "," + std::to_string(y) + ")", call);
    }
    void Log(std::string entry, const char* call)
    {
        // Logged before the action, so whatever the action causes lands between
        // "rebuilt:Press(10,10)" and "rebuilt:after Press".
        log.push_back(std::move(entry));
        if (action && actOn == call) {
            action();
            log.push_back(name + ":after " + call);
        }
    }

    CallLog& log;
    std::string name;
};

// A component with an action, as the okay and cancel buttons are.
class ProbeButton : public ProbeComponent, public ui::Actionable
{
public:
    using ProbeComponent::ProbeComponent;
    void FireAction() override
    {
        // Counts just the firings that arrive while enabled, so a test that disables the button
        // expects the number to stay put.
        if (enabled)
            ++fired;
    }
    int fired = 0;
};

class ProbeWindow : public ui::Window
{
public:
    // The default rectangle covers the whole canvas, leaving no point outside the window to press.
    ProbeWindow(CallLog& log, std::string name, ui::Vec2 position = {0, 0}, ui::Vec2 size = {629, 424})
        : Window(position, size), log(log), name(std::move(name))
    {}
    ~ProbeWindow() override
    {
        if (deleted)
            ++*deleted;
    }

    void HandleShown() override { Record("Shown"); }
    void HandleClosing() override { Record("Closing"); }
    void HandleTick(float) override { Record("Tick"); }
    void HandlePaint() override { Record("Paint"); }
    void HandleFocusGained() override { Record("FocusGained"); }
    void HandleFocusLost() override { Record("FocusLost"); }
    void RequestExit(CloseReason reason) override
    {
        // Any reason other than EscapeKey is logged as "ExitOutside". The base class still handles
        // the request afterwards, as in RequestOkay; the other overrides here replace the base
        // hook entirely.
        Record(reason == CloseReason::EscapeKey ? "ExitEscape" : "ExitOutside");
        Window::RequestExit(reason);
    }
    void RequestOkay() override
    {
        Record("Okay");
        Window::RequestOkay();
    }
    void HandlePointerMove(int x, int y, int dx, int dy) override
    {
        // Position first, then movement: going from (100,100) to (30,30) in a window at the origin
        // gives "Move(30,30,-70,-70)".
        Record("Move(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(dx) + "," +
               std::to_string(dy) + ")");
    }
    void HandleButtonDown(int, int, int) override { Record("ButtonDown"); }
    void HandleButtonUp(int, int, int) override { Record("ButtonUp"); }
    void HandleWheel(int, int, int) override { Record("Wheel"); }
    void HandleKeyDown(int key, int, bool, bool, bool) override { Record("KeyDown(" + std::to_string(key) + ")"); }
    void HandleKeyUp(int key, int, bool, bool, bool) override { Record("KeyUp(" + std::to_string(key) + ")"); }

    ProbeComponent* AddProbe(std::string probeName, ui::Vec2 position, ui::Vec2 size)
    {
        // The window owns the probe, so the returned pointer holds until the probe is removed or
        // the window goes. Inserting under a resting pointer logs an Enter at once.
        return InsertComponent(std::make_unique<ProbeComponent>(log, std::move(probeName), position, size));
    }

    int* deleted = nullptr;

private:
    void Record(const std::string& call) { log.push_back(name + ":" + call); }

    CallLog& log;
    std::string name;
};
