/*
 * Presents text in a scroll panel, either at a fixed large size or in a small window fitted to the
 * text. The constructor chooses the size, lets the label wrap, adjusts the small form to the
 * measured height and only then places the button at the bottom. There is no callback: Dismiss
 * just pops the window and closes it, for the button and the desktop alike.
 */
#include "ui/dialogues/InformationMessage.h"

#include "ui/Palette.h"
#include "ui/ScrollPanel.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/DialogueSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

#include <memory>

namespace {

constexpr ui::Vec2 StartSize{200, 35};
// Added to StartSize this makes 400 x 250. The button then starts at 234, 4 pixels below the
// panel's end at 24 + 206 = 230.
constexpr ui::Vec2 LargeGrowth{200, 215};
constexpr int PanelTop = 24;
constexpr int MaximumPanelHeight = 206;
constexpr int ButtonHeight = 16;

} // namespace

InformationMessage::InformationMessage(const std::string& title, const std::string& message, bool large)
    : ui::Window({-1, -1}, large ? StartSize + LargeGrowth : StartSize)
{
    class DismissAction final : public ui::ButtonAction
    {
    public:
        explicit DismissAction(InformationMessage& window) : window(window) {}
        void Pressed(ui::Button*) override { window.Dismiss(); }

    private:
        InformationMessage& window;
    };

    const int width = size.x;
    auto* panel = InsertComponent(
        std::make_unique<ui::ScrollPanel>(ui::Vec2{4, PanelTop}, ui::Vec2{width - 8, MaximumPanelHeight}));
    // The large form leaves the scroll bar room beside the text.
    const int labelWidth = large ? width - 28 : width - 8;
    auto messageLabel = std::make_unique<ui::Label>(ui::Vec2{4, 0}, ui::Vec2{labelWidth, AutomaticHeight}, message);
    messageLabel->style.horizontalAlign = ui::Alignment::Near;
    messageLabel->style.verticalAlign = ui::Alignment::Near;
    messageLabel->SetWrapping(true);
    const ui::Label* shown = panel->InsertChild(std::move(messageLabel));
    // The inner size is the height of the whole text, whatever the panel's own height; where it
    // exceeds the panel, the rest is reached by scrolling.
    panel->InnerSize = {panel->size.x, shown->size.y + 4};
    // Only the small form changes height after construction. A label 30 high gives a panel of 34
    // and a window of 35 + 34 + 12 = 81; from 206 upwards the panel keeps its 206 and the window
    // stops at 253.
    if (!large) {
        if (shown->size.y < MaximumPanelHeight)
            panel->size.y = shown->size.y + 4;
        size.y += panel->size.y + 12;
        position.y = (ui::WindowManager::Instance().ScreenHeight() - size.y) / 2;
    }

    auto titleLabel = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{width - 8, 16}, title);
    titleLabel->SetTextColour(ui::Palette::InfoHeading);
    titleLabel->style.horizontalAlign = ui::Alignment::Near;
    titleLabel->style.verticalAlign = ui::Alignment::Middle;
    InsertComponent(std::move(titleLabel));

    // Built after the height is settled, because its position is counted from the bottom edge.
    auto dismiss =
        std::make_unique<ui::Button>(ui::Vec2{0, size.y - ButtonHeight}, ui::Vec2{width, ButtonHeight}, "Dismiss");
    dismiss->style.horizontalAlign = ui::Alignment::Near;
    dismiss->style.verticalAlign = ui::Alignment::Middle;
    dismiss->style.borderIdle = DialogueButtonBorder;
    dismiss->SetAction(std::make_unique<DismissAction>(*this));
    ui::Button* button = InsertComponent(std::move(dismiss));
    SetOkayButton(button);
    SetCancelButton(button);

    ui::WindowManager::Instance().PushWindow(this);
}

void InformationMessage::HandlePaint()
{
    PaintDialogueFrame(*this);
}

void InformationMessage::HandleClosing()
{
    Dismiss();
}

// The check makes a second request during closing harmless to the stack: PopWindow names no
// window, so another call could remove a different one.
void InformationMessage::Dismiss()
{
    if (IsClosing())
        return;
    ui::WindowManager::Instance().PopWindow();
    CloseSelf();
}
