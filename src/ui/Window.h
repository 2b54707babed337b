#pragma once

#include "ui/Component.h"
#include "ui/Vec2.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ui {

class Actionable;

// The base of every screen, dialogue, menu and stand-alone window. It owns its components, in insertion order (the
// last one is the top-most: painted last, hit first), and turns each event that the window manager sends to the
// top window into calls of the components' handlers followed by the window's own hook.
//
// Handlers may remove components or close the window while a dispatcher runs: the halt flag ends every loop over
// the components until the next tick, and whatever was removed or closed is deleted only once no dispatch that
// involves it is still running.
class Window
{
public:
    enum class CloseReason
    {
        ClickedOutside = 0, // a press outside the window that hit no component
        EscapeKey = 1,
    };

    Window(Vec2 position, Vec2 size);
    virtual ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A hovered widget asks for its tool tip on every tick; the position is the widget's within the window.
    virtual void ShowToolTip(Vec2 position, const std::string& text);

    virtual void DispatchShown();
    virtual void DispatchClosing();
    virtual void DispatchTick(float frameStep);
    virtual void DispatchPaint();
    virtual void DispatchFocusGained();
    virtual void DispatchFocusLost();
    // Pointer coordinates are screen pixels of the window manager.
    virtual void DispatchPointerMove(int x, int y, int dx, int dy);
    virtual void DispatchButtonDown(int x, int y, int button);
    virtual void DispatchButtonUp(int x, int y, int button);
    virtual void DispatchWheel(int x, int y, int delta);
    virtual void DispatchKeyDown(int key, int character, bool shift, bool ctrl, bool alt);
    virtual void DispatchKeyUp(int key, int character, bool shift, bool ctrl, bool alt);

    virtual void HandleShown();
    virtual void HandleClosing();
    virtual void HandleTick(float frameStep);
    // Draws the window's background and frame, under its components.
    virtual void HandlePaint();
    virtual void HandleFocusGained();
    virtual void HandleFocusLost();
    // Escape, or a press outside that hit nothing: the cancel button fires on Escape only.
    virtual void RequestExit(CloseReason reason);
    // Return or keypad Enter: the okay button fires.
    virtual void RequestOkay();
    virtual void HandlePointerMove(int x, int y, int dx, int dy);
    virtual void HandleButtonDown(int x, int y, int button);
    virtual void HandleButtonUp(int x, int y, int button);
    virtual void HandleWheel(int x, int y, int delta);
    virtual void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt);
    virtual void HandleKeyUp(int key, int character, bool shift, bool ctrl, bool alt);

    // Takes the component into the list and returns it. A component that a window or panel holds already stays
    // where it is. A component that appears under the resting pointer is told the pointer entered it.
    template <typename T>
    requires std::is_base_of_v<Component, T> T* InsertComponent(std::unique_ptr<T> component)
    {
        T* inserted = component.get();
        InsertOwned(std::unique_ptr<Component>(component.release()));
        return inserted;
    }
    // Takes the component out of the list without deleting it and halts the running dispatch; null when it is not
    // in the list.
    std::unique_ptr<Component> DetachComponent(Component* component);
    // Takes the component out of the list and deletes it once nothing that is running can still reach it.
    void DeleteComponentAt(int index);
    void RemoveComponent(Component* component);
    // Deletes a component that is no longer in any list once nothing that is running can still reach it.
    void RetireComponent(std::unique_ptr<Component> component);
    int CountComponents() const { return static_cast<int>(components.size()); }
    Component* ComponentAt(int index) const { return components[index].get(); }

    void SetFocus(Component* component) { focused = component; }
    bool HasFocus(const Component* component) const { return focused == component; }
    Component* Focused() const { return focused; }
    Component* Hovered() const { return hovered; }

    // The window's own buttons: they are also in the component list, which owns them.
    void SetOkayButton(Actionable* button) { okayButton = button; }
    void SetCancelButton(Actionable* button) { cancelButton = button; }

    // The caller has already taken the window off the stack. The window is deleted when the dispatch that is
    // running returns (or at the end of the next one, when none is running); no hook of it runs in between.
    void CloseSelf();
    // Ends the running dispatch of this window without closing it: the loops stop and the hook is skipped.
    void StopDispatch();
    bool IsClosing() const { return pendingDelete; }
    // Whether one of this window's dispatchers is running.
    bool IsDispatching() const { return dispatchDepth > 0; }

    Vec2 position; // an x or y of -1 asks the window manager to centre the window on that axis
    Vec2 size;

private:
    class DispatchScope;
    friend class DispatchScope;

    void InsertOwned(std::unique_ptr<Component> component);
    void ForgetComponent(const Component* component);
    Vec2 Local(int x, int y) const { return {x - position.x, y - position.y}; }
    bool LiesOutside(int x, int y) const;

    Actionable* okayButton = nullptr;
    Actionable* cancelButton = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    Component* focused = nullptr;
    Component* hovered = nullptr;
    bool halt = false;
    bool pendingDelete = false;
    bool skipHooks = false;
    int dispatchDepth = 0;
};

} // namespace ui
