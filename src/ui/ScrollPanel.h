#pragma once

#include "ui/Panel.h"

namespace ui {

// A panel that scrolls its content vertically: the wheel gives it a velocity that decays, a thin bar widens while
// the pointer is over the panel, its thumb can be dragged and a press on its track pages towards the press.
class ScrollPanel : public Panel
{
public:
    ScrollPanel(Vec2 position, Vec2 size);

    void Paint(Vec2 screenPosition) override;
    void OnTick(float frameStep) override;
    void OnPointerMove(int x, int y, int dx, int dy) override;
    void OnButtonUp(int x, int y, int button) override;
    void OnPress(int x, int y, int button) override;
    void OnWheelInside(int x, int y, int delta) override;

    // Not clamped here; the next tick clamps it.
    void ScrollTo(int position);
    // -1 at the top (also when the content fits), 1 at the bottom, 0 between.
    int EdgeState() const;

    float ScrollPosition() const { return scrollPosition; }
    float Velocity() const { return velocity; }
    int BarWidth() const { return barWidth; }

private:
    struct BarGeometry
    {
        float thumbHeight;
        float thumbTop;
    };
    BarGeometry Bar() const;
    bool HasBar() const { return maximumScroll > 0 && InnerSize.y > 0; }

    int barWidth = 0;
    int maximumScroll = 0;
    float scrollPosition = 0;
    float velocity = 0; // pixels per tick
    bool overThumb = false;
    bool overBar = false;
    bool dragging = false;
    int dragStart = 0; // the scroll position when the drag began
    int pressY = 0;    // where the panel itself was last pressed
    int paging = 0;    // 0 none, PagingPending pressed but not yet evaluated, -1 up, 1 down
};

} // namespace ui
