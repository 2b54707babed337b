#pragma once

#include "ui/Component.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace ui {

// A component that holds components of its own. It forwards what its window gives it to its children, shifted by
// the viewport offset, and paints them into a buffer of its own that is then copied into its rectangle, so that
// they are cut off at its edges. Each event also reaches a hook of the panel, with the panel's own coordinates.
// Insert the panel into its window before inserting children.
class Panel : public Component
{
public:
    Panel(Vec2 position, Vec2 size);
    ~Panel() override;

    void HandleTick(float frameStep) override;
    void Paint(Vec2 screenPosition) override;
    void HandleHover(int x, int y) override;
    void HandlePointerMove(int x, int y, int dx, int dy) override;
    void HandlePointerMoveInside(int x, int y, int dx, int dy) override;
    void HandlePointerEnter(int x, int y) override;
    void HandlePointerLeave(int x, int y) override;
    void HandleButtonDown(int x, int y, int button) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandlePress(int x, int y, int button) override;
    void HandleRelease(int x, int y, int button) override;
    void HandleWheel(int x, int y, int delta) override;
    void HandleWheelInside(int x, int y, int delta) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandleKeyUp(int key, int character, bool shift, bool ctrl, bool alt) override;

    virtual void OnTick(float frameStep);
    virtual void OnPaint(Vec2 screenPosition);
    virtual void OnHover(int x, int y);
    virtual void OnPointerMove(int x, int y, int dx, int dy);
    virtual void OnPointerMoveInside(int x, int y, int dx, int dy);
    virtual void OnPointerEnter(int x, int y);
    virtual void OnPointerLeave(int x, int y);
    virtual void OnButtonDown(int x, int y, int button);
    virtual void OnButtonUp(int x, int y, int button);
    virtual void OnPress(int x, int y, int button);
    virtual void OnRelease(int x, int y, int button);
    virtual void OnWheel(int x, int y, int delta);
    virtual void OnWheelInside(int x, int y, int delta);
    virtual void OnKeyDown(int key, int character, bool shift, bool ctrl, bool alt);
    virtual void OnKeyUp(int key, int character, bool shift, bool ctrl, bool alt);

    // Takes the child into the panel and returns it; it belongs to the panel's window from then on.
    template <typename T>
    requires std::is_base_of_v<Component, T> T* InsertChild(std::unique_ptr<T> child)
    {
        T* inserted = child.get();
        InsertOwned(std::unique_ptr<Component>(child.release()));
        return inserted;
    }
    int CountChildren() const { return static_cast<int>(children.size()); }
    Component* ChildAt(int index) const { return children[index].get(); }
    // Takes the child out without deleting it, dropping the window's focus if the child had it; null when it is not
    // a child of this panel.
    std::unique_ptr<Component> DetachChild(Component* child);
    bool PointerInside() const { return pointerInside; }

    Vec2 InnerSize;      // the size of the content; its owner sets it after laying the children out
    Vec2 ViewportOffset; // added to every child's position

private:
    void InsertOwned(std::unique_ptr<Component> child);
    Vec2 Shifted(const Component& child, int x, int y) const;

    std::unique_ptr<uint32_t[]> buffer; // as large as the whole canvas
    std::vector<std::unique_ptr<Component>> children;
    bool pointerInside = false;
};

} // namespace ui
