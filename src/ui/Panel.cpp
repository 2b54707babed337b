/*
 * Passes a window's events and painting on to a list of owned children. Shifted turns the panel's
 * coordinates into a child's, and a private buffer stands in for the canvas while the children
 * paint. Hover, press, release and inside-wheel events go to the topmost child at that place,
 * found by walking the list backwards, since later children are painted over earlier ones. Whether
 * a hook runs before or after the children differs by event.
 */
#include "ui/Panel.h"

#include "graphics/Canvas.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace ui {

namespace {

constexpr size_t BufferWords = static_cast<size_t>(CanvasWidth) * CanvasHeight;

// Points the canvas at the panel's buffer for as long as the children paint, and always gives it back.
class BufferSwap
{
public:
    BufferSwap(Canvas& canvas, std::unique_ptr<uint32_t[]>& buffer) : canvas(canvas), buffer(buffer)
    {
        std::swap(canvas.pixels, buffer);
    }
    // The same swap undoes the first one, also when a child's Paint throws.
    ~BufferSwap() { std::swap(canvas.pixels, buffer); }
    BufferSwap(const BufferSwap&) = delete;
    BufferSwap& operator=(const BufferSwap&) = delete;

private:
    Canvas& canvas;
    std::unique_ptr<uint32_t[]>& buffer;
};

} // namespace

// The buffer has the canvas's full size because it takes the place of the canvas's pixels, and the
// copy in Paint steps through it by CanvasWidth.
Panel::Panel(Vec2 position, Vec2 size)
    : Component(position, size), InnerSize(size), buffer(std::make_unique<uint32_t[]>(BufferWords))
{}

Panel::~Panel()
{
    // The children go while the list still exists, so a child's destructor that looks at its
    // parent finds null entries, not a destroyed list.
    for (std::unique_ptr<Component>& child : children)
        child.reset();
    children.clear();
}

// The hooks are empty and the forwarding sits in the Handle methods. An override of a hook need
// not call these, whereas an override of a Handle method must call Panel's to keep the children
// served.
void Panel::OnTick(float) {}
void Panel::OnPaint(Vec2) {}
void Panel::OnHover(int, int) {}
void Panel::OnPointerMove(int, int, int, int) {}
void Panel::OnPointerMoveInside(int, int, int, int) {}
void Panel::OnPointerEnter(int, int) {}
void Panel::OnPointerLeave(int, int) {}
void Panel::OnButtonDown(int, int, int) {}
void Panel::OnButtonUp(int, int, int) {}
void Panel::OnPress(int, int, int) {}
void Panel::OnRelease(int, int, int) {}
void Panel::OnWheel(int, int, int) {}
void Panel::OnWheelInside(int, int, int) {}
void Panel::OnKeyDown(int, int, bool, bool, bool) {}
void Panel::OnKeyUp(int, int, bool, bool, bool) {}

void Panel::InsertOwned(std::unique_ptr<Component> child)
{
    if (!child)
        return;
    child->SetParentPanel(this);
    child->SetParentWindow(ParentWindow());
    children.push_back(std::move(child));
}

std::unique_ptr<Component> Panel::DetachChild(Component* child)
{
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == child) {
            // The focus may lie inside the child, when it is a panel itself.
            Window* window = ParentWindow();
            if (window && window->Focused() && window->Focused()->IsWithin(child))
                window->SetFocus(nullptr);
            std::unique_ptr<Component> detached = std::move(children[i]);
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
            return detached;
        }
    }
    return nullptr;
}

// For a child at (10, 100) and a ViewportOffset of (0, -40), the panel's point (50, 80) becomes
// (40, 20) in the child.
Vec2 Panel::Shifted(const Component& child, int x, int y) const
{
    return Vec2{x, y} - child.position - ViewportOffset;
}

// Every loop below reads the list again after each call, since a child may remove itself.

void Panel::HandleTick(float frameStep)
{
    OnTick(frameStep);
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->HandleTick(frameStep);
}

void Panel::HandleHover(int x, int y)
{
    // A disabled child is passed over rather than blocking, so an enabled one beneath it gets the
    // hover.
    for (size_t i = children.size(); i-- > 0;) {
        Component& child = *children[i];
        const Vec2 local = Shifted(child, x, y);
        if (child.enabled && child.Contains(local)) {
            child.HandleHover(local.x, local.y);
            break;
        }
    }
    OnHover(x, y);
}

void Panel::HandlePointerMove(int x, int y, int dx, int dy)
{
    OnPointerMove(x, y, dx, dy);
    for (size_t i = 0; i < children.size(); ++i) {
        Component& child = *children[i];
        if (child.enabled) {
            const Vec2 local = Shifted(child, x, y);
            child.HandlePointerMove(local.x, local.y, dx, dy);
        }
    }
}

void Panel::HandlePointerMoveInside(int x, int y, int dx, int dy)
{
    pointerInside = true;
    for (size_t i = 0; i < children.size(); ++i) {
        Component* child = children[i].get();
        if (!child->enabled)
            continue;
        const Vec2 local = Shifted(*child, x, y);
        // The position before the move tells entering from leaving: with dx = 5 and local.x = 3
        // the pointer came from x = -2, outside the child, so it has just entered. A move that
        // jumps right across a child reports neither.
        const Vec2 old = local - Vec2{dx, dy};
        if (child->Contains(local)) {
            child->HandlePointerMoveInside(local.x, local.y, dx, dy);
            if (!child->Contains(old) && i < children.size() && children[i].get() == child)
                child->HandlePointerEnter(local.x, local.y);
        } else if (child->Contains(old)) {
            child->HandlePointerLeave(local.x, local.y);
        }
    }
    OnPointerMoveInside(x, y, dx, dy);
}

void Panel::HandlePointerEnter(int x, int y)
{
    pointerInside = true;
    OnPointerEnter(x, y);
}

void Panel::HandlePointerLeave(int x, int y)
{
    pointerInside = false;
    OnPointerLeave(x, y);
}

void Panel::HandleButtonDown(int x, int y, int button)
{
    OnButtonDown(x, y, button);
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->enabled)
            children[i]->HandleButtonDown(x, y, button);
    }
}

void Panel::HandleButtonUp(int x, int y, int button)
{
    OnButtonUp(x, y, button);
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->enabled)
            children[i]->HandleButtonUp(x, y, button);
    }
}

void Panel::HandlePress(int x, int y, int button)
{
    for (size_t i = children.size(); i-- > 0;) {
        Component* child = children[i].get();
        const Vec2 local = Shifted(*child, x, y);
        if (child->enabled && child->Contains(local)) {
            // The focus is set before the press goes down, so that a child which is a panel itself
            // can pass it on to its own child; the innermost target has it in the end.
            if (Window* window = ParentWindow())
                window->SetFocus(child);
            child->HandlePress(local.x, local.y, button);
            return;
        }
    }
    OnPress(x, y, button);
    if (Window* window = ParentWindow())
        window->SetFocus(this);
}

// The release goes to the child under the pointer now, which need not be the one that was pressed;
// HandleButtonUp reaches the other enabled ones.
void Panel::HandleRelease(int x, int y, int button)
{
    for (size_t i = children.size(); i-- > 0;) {
        Component& child = *children[i];
        const Vec2 local = Shifted(child, x, y);
        if (child.enabled && child.Contains(local)) {
            child.HandleRelease(local.x, local.y, button);
            return;
        }
    }
    OnRelease(x, y, button);
}

void Panel::HandleWheel(int x, int y, int delta)
{
    OnWheel(x, y, delta);
    for (size_t i = 0; i < children.size(); ++i) {
        Component& child = *children[i];
        if (child.enabled) {
            const Vec2 local = Shifted(child, x, y);
            child.HandleWheel(local.x, local.y, delta);
        }
    }
}

void Panel::HandleWheelInside(int x, int y, int delta)
{
    OnWheelInside(x, y, delta);
    for (size_t i = children.size(); i-- > 0;) {
        Component& child = *children[i];
        const Vec2 local = Shifted(child, x, y);
        if (child.enabled && child.Contains(local)) {
            child.HandleWheelInside(local.x, local.y, delta);
            break;
        }
    }
}

void Panel::HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt)
{
    OnKeyDown(key, character, shift, ctrl, alt);
}

void Panel::HandleKeyUp(int key, int character, bool shift, bool ctrl, bool alt)
{
    OnKeyUp(key, character, shift, ctrl, alt);
}

void Panel::Paint(Vec2 screenPosition)
{
    OnPaint(screenPosition);
    WindowManager& manager = WindowManager::Instance();
    Canvas* canvas = manager.Surface();
    if (!canvas || !canvas->pixels)
        return;
    {
        // The block ends the swap before the copy below, which needs the real canvas back. A child
        // panel nests in the same way and copies itself into this buffer.
        BufferSwap swap(*canvas, buffer);
        std::fill_n(canvas->pixels.get(), BufferWords, 0u);
        // A child added during the painting waits for the next paint; the second test in the loop
        // covers children removed meanwhile.
        const size_t count = children.size();
        for (size_t i = 0; i < count && i < children.size(); ++i) {
            Component& child = *children[i];
            if (!child.visible)
                continue;
            const Vec2 at = child.position + ViewportOffset;
            if (at.x + child.size.x < 0 || at.y + child.size.y < 0 || at.x >= manager.ScreenWidth() ||
                at.y >= manager.ScreenHeight())
                continue;
            child.Paint(at);
        }
    }
    // Only the panel's rectangle is copied, and only where it lies on the canvas.
    const int left = std::max(0, -screenPosition.x);
    // On a canvas wide enough, a panel 200 wide at x = -30 gets left = 30 and copies columns 30 to
    // 199. The last bound keeps the read within one buffer row when the panel is wider than the
    // canvas.
    const int right = std::min({size.x, CanvasWidth - screenPosition.x, CanvasWidth});
    const int top = std::max(0, -screenPosition.y);
    const int bottom = std::min({size.y, CanvasHeight - screenPosition.y, CanvasHeight});
    if (left >= right)
        return;
    for (int row = top; row < bottom; ++row) {
        const uint32_t* from = buffer.get() + static_cast<size_t>(row) * CanvasWidth + left;
        uint32_t* to =
            canvas->pixels.get() + static_cast<size_t>(screenPosition.y + row) * CanvasWidth + screenPosition.x + left;
        // This replaces rather than blends, so pixels that no child painted come out as 0.
        std::memcpy(to, from, static_cast<size_t>(right - left) * sizeof(uint32_t));
    }
}

} // namespace ui
