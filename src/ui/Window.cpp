/*
 * Owns a window's components and clears its loose pointers to them (focus, hover, the okay and
 * cancel buttons) when one is taken out. A removal detaches the component and hands it to the
 * window manager; closing likewise hands over the window itself. Either may happen inside one of
 * the window's own handlers, so they set halt to stop the dispatch in progress.
 */
#include "ui/Window.h"

#include "ui/Actionable.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace ui {

Window::Window(Vec2 position, Vec2 size) : position(position), size(size) {}

Window::~Window()
{
    WindowManager::Instance().ForgetWindow(this);
    // Cleared before the components go, so that a component's destructor that comes back here
    // finds no focus or hover.
    focused = nullptr;
    hovered = nullptr;
    for (std::unique_ptr<Component>& component : components)
        component.reset();
    components.clear();
}

void Window::ShowToolTip(Vec2, const std::string&) {}
void Window::HandleShown() {}
void Window::HandleClosing() {}
void Window::HandleTick(float) {}
void Window::HandlePaint() {}
void Window::HandleFocusGained() {}
void Window::HandleFocusLost() {}
void Window::HandlePointerMove(int, int, int, int) {}
void Window::HandleButtonDown(int, int, int) {}
void Window::HandleButtonUp(int, int, int) {}
void Window::HandleWheel(int, int, int) {}
void Window::HandleKeyDown(int, int, bool, bool, bool) {}
void Window::HandleKeyUp(int, int, bool, bool, bool) {}

void Window::RequestExit(CloseReason reason)
{
    // A click outside the window does nothing here; other reasons fire the cancel button, if there
    // is one.
    if (reason != CloseReason::ClickedOutside && cancelButton)
        cancelButton->FireAction();
}

void Window::RequestOkay()
{
    if (okayButton)
        okayButton->FireAction();
}

void Window::InsertOwned(std::unique_ptr<Component> component)
{
    if (!component)
        return;
    // A component that a window or panel holds already stays where it is. One that only names its window (made
    // with the window constructor) is taken in.
    const Window* named = component->ParentWindow();
    const bool held = component->ParentPanel() ||
                      (named && std::any_of(named->components.begin(), named->components.end(),
                                            [&](const auto& entry) { return entry.get() == component.get(); }));
    // Letting the pointer go leaves the holder as the owner; otherwise the component would be
    // deleted here while still in the holder's list.
    if (held) {
        (void)component.release();
        return;
    }
    Component* inserted = component.get();
    inserted->SetParentWindow(this);
    components.push_back(std::move(component));
    const WindowManager& manager = WindowManager::Instance();
    // The pointer may already rest over the new component without a move to announce it. Pointer
    // (120, 90), window (100, 50) and component (10, 30) give local (10, 10).
    const Vec2 local = Vec2{manager.PointerX(), manager.PointerY()} - position - inserted->position;
    if (local.x > 0 && local.y > 0 && local.x < inserted->size.x && local.y < inserted->size.y)
        inserted->HandlePointerEnter(local.x, local.y);
}

void Window::ForgetComponent(const Component* component)
{
    // The focus may lie inside a panel that goes.
    if (focused && focused->IsWithin(component))
        focused = nullptr;
    if (hovered == component)
        hovered = nullptr;
    const Actionable* action = dynamic_cast<const Actionable*>(component);
    if (action && okayButton == action)
        okayButton = nullptr;
    if (action && cancelButton == action)
        cancelButton = nullptr;
}

std::unique_ptr<Component> Window::DetachComponent(Component* component)
{
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == component) {
            // Only a dispatcher of this window that is running has a loop to stop: a list changed between frames
            // (by a reply that came in, say) must not swallow the next frame's input.
            if (dispatchDepth > 0)
                halt = true;
            ForgetComponent(component);
            std::unique_ptr<Component> detached = std::move(components[i]);
            components.erase(components.begin() + static_cast<std::ptrdiff_t>(i));
            return detached;
        }
    }
    return nullptr;
}

void Window::DeleteComponentAt(int index)
{
    // The lookup throws for an index out of range, negative ones included.
    RetireComponent(DetachComponent(components.at(static_cast<size_t>(index)).get()));
}

void Window::RemoveComponent(Component* component)
{
    RetireComponent(DetachComponent(component));
}

void Window::RetireComponent(std::unique_ptr<Component> component)
{
    if (component)
        ForgetComponent(component.get());
    WindowManager::Instance().RetireComponent(std::move(component), this);
}

void Window::CloseSelf()
{
    halt = true;
    skipHooks = true;
    // A second call still stops the dispatch but does not hand the window over again. The flag is
    // set before the handover, so a call made during it returns here as well.
    if (pendingDelete)
        return;
    pendingDelete = true;
    WindowManager::Instance().AdoptClosedWindow(this);
}

// Stops the dispatch as CloseSelf does, but leaves the window open.
void Window::StopDispatch()
{
    halt = true;
    skipHooks = true;
}

bool Window::LiesOutside(int x, int y) const
{
    // The far edges count as inside: a window at x = 10 with a width of 100 still holds 110, and
    // 111 is outside.
    return x < position.x || y < position.y || x > position.x + size.x || y > position.y + size.y;
}

} // namespace ui
