/*
 * Shows a failure text in a window that grows with it, and closes through a single path, Dismiss,
 * whether the button or the desktop asks. The constructor measures the wrapped message before it
 * sizes the window and places the button, then pushes the finished window. Blocking waits in a
 * nested loop that the callback's Dismissed ends.
 */
#include "ui/dialogues/ErrorMessage.h"

#include "ui/Desktop.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/DialogueSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace {

constexpr int Width = 200;
constexpr int StartHeight = 35;
constexpr int ButtonHeight = 16;

// Uses the shared state for its dialogueGone flag alone: a dismissal has no answer to carry, so
// the result is never written.
class BlockingDismissCallback final : public ErrorMessageCallback
{
public:
    explicit BlockingDismissCallback(std::shared_ptr<BlockingState<bool>> state) : state(std::move(state)) {}
    // Tells AwaitAnswer that the window holding the callback may be gone, so that it leaves that
    // member alone.
    ~BlockingDismissCallback() override { state->dialogueGone = true; }

    void Dismissed() override { ui::WindowManager::Instance().EndInnerLoop(); }

private:
    std::shared_ptr<BlockingState<bool>> state;
};

} // namespace

void ErrorMessageCallback::Dismissed() {}

ErrorMessage::ErrorMessage(const std::string& title, const std::string& message,
                           std::unique_ptr<ErrorMessageCallback> callback)
    : ui::Window({-1, -1}, {Width, StartHeight}), callback(std::move(callback))
{
    class DismissAction final : public ui::ButtonAction
    {
    public:
        explicit DismissAction(ErrorMessage& window) : window(window) {}
        void Pressed(ui::Button*) override { window.Dismiss(); }

    private:
        ErrorMessage& window;
    };

    auto titleLabel = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{Width - 8, 16}, title);
    titleLabel->SetTextColour(ui::Palette::FailureHeading);
    titleLabel->style.horizontalAlign = ui::Alignment::Near;
    titleLabel->style.verticalAlign = ui::Alignment::Middle;
    InsertComponent(std::move(titleLabel));

    auto messageLabel = std::make_unique<ui::Label>(ui::Vec2{4, 24}, ui::Vec2{Width - 8, AutomaticHeight}, message);
    messageLabel->style.horizontalAlign = ui::Alignment::Near;
    messageLabel->style.verticalAlign = ui::Alignment::Near;
    messageLabel->SetWrapping(true);
    const ui::Label* shown = InsertComponent(std::move(messageLabel));

    // The text is not in a scroll panel, so the window takes its full height. A label 30 high
    // gives 35 + 30 + 12 = 77; the button then starts at 61, 7 pixels below the text's end at 54.
    size.y += shown->size.y + 12;
    position.y = (ui::WindowManager::Instance().ScreenHeight() - size.y) / 2;

    auto dismiss =
        std::make_unique<ui::Button>(ui::Vec2{0, size.y - ButtonHeight}, ui::Vec2{Width, ButtonHeight}, "Dismiss");
    dismiss->style.horizontalAlign = ui::Alignment::Near;
    dismiss->style.verticalAlign = ui::Alignment::Middle;
    dismiss->style.borderIdle = DialogueButtonBorder;
    dismiss->SetAction(std::make_unique<DismissAction>(*this));
    ui::Button* button = InsertComponent(std::move(dismiss));
    SetOkayButton(button);
    // One button fills both roles; the window's components own it and these are plain pointers to
    // it.
    SetCancelButton(button);

    ui::WindowManager::Instance().PushWindow(this);
}

ErrorMessage::~ErrorMessage() = default;

void ErrorMessage::Blocking(const std::string& title, const std::string& message)
{
    const auto state = std::make_shared<BlockingState<bool>>();
    // Not deleted here: the window ends its own life in Dismiss, and the shared state outlives it.
    auto* shown = new ErrorMessage(title, message, std::make_unique<BlockingDismissCallback>(state));
    AwaitAnswer(shown->callback, state);
}

void ErrorMessage::HandlePaint()
{
    PaintDialogueFrame(*this);
}

// The desktop asks to close the window: the message goes as if dismissed.
void ErrorMessage::HandleClosing()
{
    Dismiss();
}

// A repeated request while closing is ignored, so the window is popped and reported once. Popping
// first keeps a window opened by the callback from being popped in its place.
void ErrorMessage::Dismiss()
{
    if (IsClosing())
        return;
    ui::WindowManager::Instance().PopWindow();
    if (callback)
        callback->Dismissed();
    CloseSelf();
}
