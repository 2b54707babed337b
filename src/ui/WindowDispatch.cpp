/*
 * Carries ticks, painting and input from the window manager to a window's components, then to the
 * window's own hook. Pointer input is made window-local and offered from the end of the list to
 * its start, while keys go to the focused component alone. The flags halt and skipHooks outlive
 * the dispatcher in which they were set: later events find them still set until DispatchTick
 * clears them. Dispatchers can nest, so each one counts itself in and out through DispatchScope
 * before it does anything else.
 */
#include "ui/Keys.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

namespace ui {

// Marks a dispatcher of this window as running. When the last dispatcher of any window returns, whatever was closed or
// removed inside it is deleted, this window included: nothing may touch the window after the scope ends, so it is
// the first local of every dispatcher.
class Window::DispatchScope
{
public:
    explicit DispatchScope(Window& window) : window(window)
    {
        ++window.dispatchDepth;
        WindowManager::Instance().EnterDispatch();
    }
    ~DispatchScope()
    {
        // The window's own count drops first because LeaveDispatch may delete the window, and
        // DeleteSettled asks IsDispatching before it does. With a dispatch nested in another the
        // manager's depth goes 2 to 1 and nothing is deleted; only the outer return, 1 to 0,
        // deletes.
        --window.dispatchDepth;
        WindowManager::Instance().LeaveDispatch();
    }
    // A copy would count down a second time for a single count up.
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    Window& window;
};

void Window::DispatchShown()
{
    DispatchScope scope(*this);
    HandleShown();
}

void Window::DispatchClosing()
{
    DispatchScope scope(*this);
    HandleClosing();
}

void Window::DispatchFocusGained()
{
    DispatchScope scope(*this);
    HandleFocusGained();
}

// PushWindow calls this before it replaces its top window, so during the hook the manager still
// names this window as the top one.
void Window::DispatchFocusLost()
{
    DispatchScope scope(*this);
    HandleFocusLost();
}

void Window::DispatchTick(float frameStep)
{
    DispatchScope scope(*this);
    // A halt left by an event since the last tick skips both the hover search and the component
    // ticks below, until the flag is cleared.
    if (!components.empty() && !halt) {
        const WindowManager& manager = WindowManager::Instance();
        const Vec2 pointer = Local(manager.PointerX(), manager.PointerY());
        for (size_t i = components.size(); i-- > 0 && !halt;) {
            Component* component = components[i].get();
            const Vec2 local = pointer - component->position;
            if (component->enabled && component->Contains(local)) {
                component->HandleHover(local.x, local.y);
                break;
            }
        }
    }
    // The count is taken before the loop, so a component appended by a tick handler gets its first
    // tick in the next frame; the second bound covers a list that shrinks.
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size() && !halt; ++i)
        components[i]->HandleTick(frameStep);
    halt = false;
    skipHooks = false;
    // A window that closed during the tick runs no hook of its own any more.
    if (pendingDelete)
        return;
    HandleTick(frameStep);
    // The hook may have rebuilt the list; that halts nothing of the frame to come, whose input would be lost.
    if (!pendingDelete) {
        halt = false;
        skipHooks = false;
    }
}

void Window::DispatchPaint()
{
    DispatchScope scope(*this);
    // Painting tests neither halt nor skipHooks, so a window whose dispatch was stopped is still
    // drawn in full.
    HandlePaint();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->visible && component != focused && component != hovered)
            component->Paint(position + component->position);
    }
    // The hovered component is painted over the others and the focused one over that, whatever
    // their place in the list. When both are the same component it is painted once, here.
    if (hovered && hovered->visible && !hovered->ParentPanel())
        hovered->Paint(position + hovered->position);
    if (focused && focused != hovered && focused->visible && !focused->ParentPanel())
        focused->Paint(position + focused->position);
}

void Window::DispatchPointerMove(int x, int y, int dx, int dy)
{
    DispatchScope scope(*this);
    const Vec2 pointer = Local(x, y);
    for (size_t i = components.size(); i-- > 0 && !halt;) {
        if (i >= components.size())
            continue;
        Component* component = components[i].get();
        if (!component->IsUsable())
            continue;
        const Vec2 local = pointer - component->position;
        // The pointer's previous place, relative to the component, tells entering from leaving.
        // With local x 5 and dx 8 the old x is -3: if Contains accepts the new point and rejects
        // the old, the pointer has entered. After a pop the delta spans the whole time the window
        // was covered.
        const Vec2 old = local - Vec2{dx, dy};
        component->HandlePointerMove(local.x, local.y, dx, dy);
        if (halt)
            break;
        if (component->Contains(local)) {
            component->HandlePointerMoveInside(local.x, local.y, dx, dy);
            // A component that removed itself is neither entered nor hovered.
            if (!halt && !component->Contains(old))
                component->HandlePointerEnter(local.x, local.y);
            if (!halt && component->enabled)
                hovered = component;
        } else if (component->Contains(old)) {
            component->HandlePointerLeave(local.x, local.y);
        }
    }
    // The test is on skipHooks, not halt: a loop ended by halt alone still reaches the hook.
    if (!skipHooks)
        HandlePointerMove(x, y, dx, dy);
}

void Window::DispatchButtonDown(int x, int y, int button)
{
    DispatchScope scope(*this);
    const Vec2 local = Local(x, y);
    bool found = false;
    for (size_t i = components.size(); i-- > 0 && !halt;) {
        Component* component = components[i].get();
        const Vec2 inside = local - component->position;
        if (component->IsUsable() && component->Contains(inside)) {
            found = true;
            // Focus is set before the press handler runs, so a handler that moves the focus
            // elsewhere has the last word.
            focused = component;
            component->HandlePress(inside.x, inside.y, button);
            break;
        }
    }
    if (!found)
        focused = nullptr;
    // Unlike HandlePress, this second pass reaches each usable component wherever the pointer is,
    // and passes window coordinates: for a component at x 30 pressed at window x 50, HandlePress
    // gets 20 and HandleButtonDown gets 50.
    for (size_t i = components.size(); i-- > 0 && !halt;) {
        if (i >= components.size())
            continue;
        Component* component = components[i].get();
        if (component->IsUsable())
            component->HandleButtonDown(local.x, local.y, button);
    }
    if (!skipHooks)
        HandleButtonDown(x, y, button);
    // A window that has closed asks for nothing more: a second close would pop the window below it.
    if (!found && !pendingDelete && LiesOutside(x, y))
        RequestExit(CloseReason::ClickedOutside);
}

void Window::DispatchButtonUp(int x, int y, int button)
{
    DispatchScope scope(*this);
    const Vec2 local = Local(x, y);
    // The release goes to the top-most usable component under the pointer now, which need not be
    // the one that took the press; the focus stays as it is.
    for (size_t i = components.size(); i-- > 0 && !halt;) {
        Component* component = components[i].get();
        const Vec2 inside = local - component->position;
        if (component->IsUsable() && component->Contains(inside)) {
            component->HandleRelease(inside.x, inside.y, button);
            break;
        }
    }
    for (size_t i = components.size(); i-- > 0 && !halt;) {
        if (i >= components.size())
            continue;
        Component* component = components[i].get();
        if (component->IsUsable())
            component->HandleButtonUp(local.x, local.y, button);
    }
    if (!skipHooks)
        HandleButtonUp(x, y, button);
}

void Window::DispatchWheel(int x, int y, int delta)
{
    DispatchScope scope(*this);
    const Vec2 local = Local(x, y);
    for (size_t i = components.size(); i-- > 0 && !halt;) {
        Component* component = components[i].get();
        const Vec2 inside = local - component->position;
        if (component->Contains(inside)) {
            // A disabled or hidden component still ends the search.
            if (component->IsUsable())
                component->HandleWheelInside(inside.x, inside.y, delta);
            break;
        }
    }
    // The component served above is called again here if it is usable, and this pass uses
    // component coordinates too.
    for (size_t i = components.size(); i-- > 0 && !halt;) {
        if (i >= components.size())
            continue;
        Component* component = components[i].get();
        if (component->IsUsable()) {
            const Vec2 inside = local - component->position;
            component->HandleWheel(inside.x, inside.y, delta);
        }
    }
    if (!skipHooks)
        HandleWheel(x, y, delta);
}

void Window::DispatchKeyDown(int key, int character, bool shift, bool ctrl, bool alt)
{
    DispatchScope scope(*this);
    if (focused && focused->IsUsable())
        focused->HandleKeyDown(key, character, shift, ctrl, alt);
    if (!skipHooks)
        HandleKeyDown(key, character, shift, ctrl, alt);
    // The key handlers may have closed the window, and Escape or Return must not then act on it
    // again. skipHooks alone does not hold these requests back.
    if (pendingDelete)
        return;
    if (key == Key::Escape)
        RequestExit(CloseReason::EscapeKey);
    else if (key == Key::Return || key == Key::KeypadEnter)
        RequestOkay();
}

void Window::DispatchKeyUp(int key, int character, bool shift, bool ctrl, bool alt)
{
    DispatchScope scope(*this);
    // The focus is read afresh, so if it moved while the key was held, the new holder gets the key
    // up.
    if (focused && focused->IsUsable())
        focused->HandleKeyUp(key, character, shift, ctrl, alt);
    if (!skipHooks)
        HandleKeyUp(key, character, shift, ctrl, alt);
}

} // namespace ui
