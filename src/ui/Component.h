#pragma once

#include "ui/ComponentStyle.h"
#include "ui/Vec2.h"

#include <memory>
#include <string>

namespace ui {

class Panel;
class Window;

// A rectangle of a window, directly in its component list or inside one of its panels. The window's dispatchers
// call the handlers below; every default does nothing. Coordinates given to the handlers are the pointer's
// position relative to the component (inside a panel also less the panel's position and viewport offset), except
// for HandleButtonDown and HandleButtonUp, which get it relative to the window.
class Component
{
public:
    Component(Vec2 position, Vec2 size);
    explicit Component(Window* parentWindow);
    Component();
    virtual ~Component();

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void PlaceText(const std::string& text);
    virtual void HandleMenuItem(int entryId);
    virtual void HandleTick(float frameStep);
    virtual void Paint(Vec2 screenPosition);
    virtual void HandleHover(int x, int y);
    virtual void HandlePointerMove(int x, int y, int dx, int dy);
    virtual void HandlePointerMoveInside(int x, int y, int dx, int dy);
    virtual void HandlePointerEnter(int x, int y);
    virtual void HandlePointerLeave(int x, int y);
    virtual void HandleButtonDown(int x, int y, int button);
    virtual void HandleButtonUp(int x, int y, int button);
    virtual void HandlePress(int x, int y, int button);
    virtual void HandleRelease(int x, int y, int button);
    virtual void HandleWheel(int x, int y, int delta);
    virtual void HandleWheelInside(int x, int y, int delta);
    virtual void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt);
    virtual void HandleKeyUp(int key, int character, bool shift, bool ctrl, bool alt);

    Window* ParentWindow() const { return parentWindow; }
    Panel* ParentPanel() const { return parentPanel; }
    // Only records the pointer: the window's and the panel's insertion call these.
    void SetParentWindow(Window* window) { parentWindow = window; }
    void SetParentPanel(Panel* panel) { parentPanel = panel; }

    bool IsFocused() const;
    // The window's position, plus the direct parent panel's position and viewport offset, plus the component's.
    Vec2 ScreenPosition() const;
    // Whether a point relative to the component lies inside it.
    bool Contains(Vec2 local) const;
    // Whether this is the given component or sits inside it, in its panel or a panel within that.
    bool IsWithin(const Component* holder) const;
    // Enabled and visible: the window gives pointer and key input only to such components.
    bool IsUsable() const { return enabled && visible; }

    bool drawn = false;           // set by the first paint; widgets lay their caption out once before it
    Vec2 textPosition;            // where PlaceText put the text, relative to the component
    Vec2 textSize;                // the text block PlaceText measured last
    Vec2 iconPosition;            // where PlaceText put the icon, relative to the component
    std::unique_ptr<Window> menu; // the component's context menu, held through its window base; null for none
    Vec2 position;                // relative to the window, or inside a panel to the panel's content
    Vec2 size;
    bool enabled = true;
    bool visible = true;
    ComponentStyle style;

private:
    Window* parentWindow = nullptr;
    Panel* parentPanel = nullptr;
};

} // namespace ui
