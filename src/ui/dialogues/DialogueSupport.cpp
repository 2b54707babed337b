/*
 * Paints the frame shared by the dialogues, straight onto the widget canvas.
 */
#include "ui/dialogues/DialogueSupport.h"

#include "graphics/Canvas.h"
#include "ui/Window.h"
#include "ui/widgets/WidgetCanvas.h"

void PaintDialogueFrame(const ui::Window& window)
{
    Canvas& canvas = ui::WidgetSurface();
    const ui::Vec2 at = window.position;
    const ui::Vec2 size = window.size;
    // Erasing comes first, since it would otherwise wipe out the outline.
    canvas.EraseBox(at.x - 2, at.y - 2, size.x + 3, size.y + 3);
    ui::StrokeBox(canvas, at.x, at.y, size.x, size.y, DialogueButtonBorder);
}
