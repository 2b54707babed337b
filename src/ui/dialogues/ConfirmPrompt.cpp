/*
 * Builds a yes-or-no dialogue whose height follows its message, and turns every way of closing it
 * into one DialogueAnswer. Both public constructors delegate to the private one, which measures
 * the message, places the buttons under it and pushes the window. Buttons and HandleClosing meet
 * in Close, which pops the window, informs the callback and ends the prompt's life. Blocking adds
 * a callback that stores the answer in a state shared with the waiting caller, because the prompt
 * may be gone by the time the caller reads it.
 */
#include "ui/dialogues/ConfirmPrompt.h"

#include "ui/Desktop.h"
#include "ui/Palette.h"
#include "ui/ScrollPanel.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/DialogueSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

#include <memory>

namespace {

constexpr int Width = 250;
constexpr int ShortStartHeight = 35; // the form whose confirm button says "Continue"
constexpr int TallStartHeight = 50;
constexpr int PanelTop = 24;
constexpr int MaximumPanelHeight = 206;
constexpr int CancelWidth = Width - 75;
constexpr int ConfirmWidth = 76;
constexpr int ButtonHeight = 16;

// Links the prompt to the caller waiting in AwaitAnswer. If the loop ends without Answered being
// called, the result keeps its initial false, which reads as a cancel.
class BlockingPromptCallback final : public ConfirmDialogueCallback
{
public:
    explicit BlockingPromptCallback(std::shared_ptr<BlockingState<bool>> state) : state(std::move(state)) {}
    // Runs when the prompt is deleted or when AwaitAnswer resets the callback. The flag keeps
    // AwaitAnswer from touching a callback member inside a deleted prompt.
    ~BlockingPromptCallback() override { state->dialogueGone = true; }

    void Answered(DialogueAnswer answer) override
    {
        state->result = answer == AnswerOkay;
        ui::WindowManager::Instance().EndInnerLoop();
    }

private:
    std::shared_ptr<BlockingState<bool>> state;
};

} // namespace

void ConfirmDialogueCallback::Answered(DialogueAnswer) {}

ConfirmPrompt::ConfirmPrompt(const std::string& title, const std::string& message,
                             std::unique_ptr<ConfirmDialogueCallback> callback)
    : ConfirmPrompt(title, message, "Continue", std::move(callback), ShortStartHeight)
{}

ConfirmPrompt::ConfirmPrompt(const std::string& title, const std::string& message, const std::string& buttonText,
                             std::unique_ptr<ConfirmDialogueCallback> callback)
    : ConfirmPrompt(title, message, buttonText, std::move(callback), TallStartHeight)
{}

ConfirmPrompt::ConfirmPrompt(const std::string& title, const std::string& message, const std::string& buttonText,
                             std::unique_ptr<ConfirmDialogueCallback> callback, int startHeight)
    : ui::Window({-1, -1}, {Width, startHeight}), callback(std::move(callback))
{
    class CloseAction final : public ui::ButtonAction
    {
    public:
        CloseAction(ConfirmPrompt& prompt, DialogueAnswer answer) : prompt(prompt), answer(answer) {}
        void Pressed(ui::Button*) override { prompt.Close(answer); }

    private:
        ConfirmPrompt& prompt;
        DialogueAnswer answer;
    };

    auto titleLabel = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{Width - 8, 15}, title);
    titleLabel->SetTextColour(ui::Palette::NoticeHeading);
    titleLabel->style.horizontalAlign = ui::Alignment::Near;
    titleLabel->style.verticalAlign = ui::Alignment::Middle;
    InsertComponent(std::move(titleLabel));

    auto* panel = InsertComponent(
        std::make_unique<ui::ScrollPanel>(ui::Vec2{4, PanelTop}, ui::Vec2{Width - 8, MaximumPanelHeight}));
    auto messageLabel = std::make_unique<ui::Label>(ui::Vec2{4, 0}, ui::Vec2{Width - 28, AutomaticHeight}, message);
    messageLabel->style.horizontalAlign = ui::Alignment::Near;
    messageLabel->style.verticalAlign = ui::Alignment::Near;
    messageLabel->SetWrapping(true);
    // The panel owns the label from here on; the returned pointer serves to read the height that
    // the wrapped text took.
    const ui::Label* shown = panel->InsertChild(std::move(messageLabel));
    panel->InnerSize = {panel->size.x, shown->size.y + 4};
    // Short text shrinks the panel, longer text scrolls. A label 30 high gives a panel of 34, and
    // the short form becomes 35 + 34 + 12 = 81 high; a label of 300 leaves the panel at 206 and
    // the window at 253.
    if (shown->size.y < MaximumPanelHeight)
        panel->size.y = shown->size.y + 4;

    size.y += panel->size.y + 12;
    // The height has changed since the base constructor ran, so the vertical centre is worked out
    // again. The buttons come later because they hang from the final bottom edge.
    position.y = (ui::WindowManager::Instance().ScreenHeight() - size.y) / 2;

    auto cancel =
        std::make_unique<ui::Button>(ui::Vec2{0, size.y - ButtonHeight}, ui::Vec2{CancelWidth, ButtonHeight}, "Cancel");
    cancel->style.horizontalAlign = ui::Alignment::Near;
    cancel->style.verticalAlign = ui::Alignment::Middle;
    cancel->style.borderIdle = DialogueButtonBorder;
    cancel->SetAction(std::make_unique<CloseAction>(*this, AnswerCancel));
    SetCancelButton(InsertComponent(std::move(cancel)));

    // Starts at x = 174 while the cancel button covers 0 to 174, so the two share one pixel
    // column.
    auto confirm = std::make_unique<ui::Button>(ui::Vec2{Width - ConfirmWidth, size.y - ButtonHeight},
                                                ui::Vec2{ConfirmWidth, ButtonHeight}, buttonText);
    confirm->style.horizontalAlign = ui::Alignment::Near;
    confirm->style.verticalAlign = ui::Alignment::Middle;
    confirm->style.textIdle = ui::Palette::NoticeHeading;
    confirm->SetAction(std::make_unique<CloseAction>(*this, AnswerOkay));
    SetOkayButton(InsertComponent(std::move(confirm)));

    ui::WindowManager::Instance().PushWindow(this);
}

ConfirmPrompt::~ConfirmPrompt() = default;

bool ConfirmPrompt::Blocking(const std::string& title, const std::string& message, const std::string& buttonText)
{
    const auto state = std::make_shared<BlockingState<bool>>();
    auto* prompt = new ConfirmPrompt(title, message, buttonText, std::make_unique<BlockingPromptCallback>(state));
    // The reference to the prompt's callback is used after the loop only if the state says that
    // the prompt still exists.
    return AwaitAnswer(prompt->callback, state);
}

void ConfirmPrompt::HandlePaint()
{
    PaintDialogueFrame(*this);
}

// The desktop asks to close the window: the prompt goes as if cancelled.
void ConfirmPrompt::HandleClosing()
{
    Close(AnswerCancel);
}

// The pop comes before the callback, so a window that the callback opens is not the one taken off
// the stack. The callback is null if none was given or if AwaitAnswer dropped it.
void ConfirmPrompt::Close(DialogueAnswer answer)
{
    if (IsClosing())
        return;
    ui::WindowManager::Instance().PopWindow();
    if (callback)
        callback->Answered(answer);
    CloseSelf();
}
