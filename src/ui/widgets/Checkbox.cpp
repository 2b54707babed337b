/*
 * Implements a tick box that changes on the press itself, without waiting for the release, and
 * then tells its action. Paint draws the box, the mark and either the icon or the caption, all
 * brighter while the pointer is over it.
 */
#include "ui/widgets/Checkbox.h"

#include "ui/Window.h"
#include "ui/widgets/WidgetCanvas.h"

namespace ui {

namespace {

constexpr Vec2 IconPlace{16, 3};
constexpr int RestingAlpha = 200;
constexpr int FaintMarkAlpha = 170;

} // namespace

void CheckboxAction::Toggled(Checkbox*) {}

Checkbox::Checkbox(Vec2 position, Vec2 size, std::string caption, std::string toolTip)
    : Component(position, size), caption(std::move(caption)), toolTip(std::move(toolTip))
{}

Checkbox::~Checkbox() = default;

void Checkbox::SetIconId(IconCode icon)
{
    style.iconId = icon;
    // Puts the icon where the caption would start, replacing any position set before.
    iconPosition = IconPlace;
}

void Checkbox::HandlePress(int, int, int)
{
    // Changed before the action fires, so the handler reads the new state from IsChecked.
    checked = !checked;
    action.Fire([this](CheckboxAction& a) { a.Toggled(this); });
}

void Checkbox::HandleButtonUp(int, int, int) {}

void Checkbox::HandlePointerEnter(int, int)
{
    hovered = true;
}

void Checkbox::HandlePointerLeave(int, int)
{
    hovered = false;
}

void Checkbox::HandleHover(int, int)
{
    if (!toolTip.empty() && ParentWindow())
        ParentWindow()->ShowToolTip(position, toolTip);
}

void Checkbox::Paint(Vec2 at)
{
    Component::Paint(at);
    Canvas& canvas = WidgetSurface();
    if (checked)
        canvas.FillBox(at.x + 5, at.y + 5, 6, 6, 255, 255, 255, 255);
    int alpha = RestingAlpha;
    if (hovered) {
        alpha = 255;
        canvas.StrokeBox(at.x + 2, at.y + 2, 12, 12, 255, 255, 255, 255);
        // Drawn whether ticked or not: an unticked box shows a faint mark under the pointer, while
        // on a ticked one the white mark below stays white.
        canvas.FillBox(at.x + 5, at.y + 5, 6, 6, 255, 255, 255, FaintMarkAlpha);
    } else {
        canvas.StrokeBox(at.x + 2, at.y + 2, 12, 12, 255, 255, 255, RestingAlpha);
    }
    if (style.iconId == 0)
        canvas.WriteText(at.x + 18, at.y + 4, caption, 255, 255, 255, alpha);
    else
        canvas.PaintIcon(at.x + iconPosition.x, at.y + iconPosition.y, style.iconId, alpha, false);
}

} // namespace ui
