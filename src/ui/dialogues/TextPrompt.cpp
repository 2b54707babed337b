/*
 * Asks for text in a box placed beneath a message of variable height. The constructor adds up the
 * heights from top to bottom, then sets the buttons on the final lower edge, focuses the box and
 * pushes the window. Buttons and HandleClosing go through Close, which reads the box and passes
 * its content to the callback while both still exist. Blocking waits in a nested loop and gets the
 * text through a shared state that outlives the prompt.
 */
#include "ui/dialogues/TextPrompt.h"

#include "ui/Desktop.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/DialogueSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

namespace {

constexpr ui::Vec2 StartSize{200, 65};
constexpr int MultilineExtraWidth = 100;
constexpr int MultilineBoxHeight = 60;
constexpr int MultilineExtraHeight = 45;
constexpr int LineBoxHeight = 16;
constexpr int ButtonHeight = 16;

// Copies the text into the shared state, since the text box is deleted with the prompt before the
// caller can read it.
class BlockingTextCallback final : public TextDialogueCallback
{
public:
    explicit BlockingTextCallback(std::shared_ptr<BlockingState<std::string>> state) : state(std::move(state)) {}
    // Marks the callback as gone, whether the prompt took it along or AwaitAnswer reset it, so
    // that AwaitAnswer does not reach into a deleted prompt.
    ~BlockingTextCallback() override { state->dialogueGone = true; }

    void Answered(DialogueAnswer answer, const std::string& text) override
    {
        // A cancel discards what was typed. A caller of Blocking therefore can't tell a cancel
        // from an empty text that was confirmed.
        state->result = answer == AnswerOkay ? text : std::string();
        ui::WindowManager::Instance().EndInnerLoop();
    }

private:
    std::shared_ptr<BlockingState<std::string>> state;
};

} // namespace

void TextDialogueCallback::Answered(DialogueAnswer, const std::string&) {}

TextPrompt::TextPrompt(const std::string& title, const std::string& message, const std::string& text,
                       const std::string& hint, bool multiline, std::unique_ptr<TextDialogueCallback> callback)
    : ui::Window({-1, -1}, {StartSize.x + (multiline ? MultilineExtraWidth : 0), StartSize.y}),
      callback(std::move(callback))
{
    class CloseAction final : public ui::ButtonAction
    {
    public:
        CloseAction(TextPrompt& prompt, DialogueAnswer answer) : prompt(prompt), answer(answer) {}
        void Pressed(ui::Button*) override { prompt.Close(answer); }

    private:
        TextPrompt& prompt;
        DialogueAnswer answer;
    };

    const int width = size.x;
    auto titleLabel = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{width - 8, 18}, title);
    titleLabel->SetTextColour(ui::Palette::NoticeHeading);
    titleLabel->style.horizontalAlign = ui::Alignment::Near;
    titleLabel->style.verticalAlign = ui::Alignment::Middle;
    InsertComponent(std::move(titleLabel));

    auto messageLabel = std::make_unique<ui::Label>(ui::Vec2{4, 25}, ui::Vec2{width - 8, AutomaticHeight}, message);
    messageLabel->style.horizontalAlign = ui::Alignment::Near;
    messageLabel->style.verticalAlign = ui::Alignment::Near;
    messageLabel->SetWrapping(true);
    // The height is read back after insertion, since the label was built with an automatic one.
    // Everything below the message shifts by it.
    const int messageHeight = InsertComponent(std::move(messageLabel))->size.y;
    size.y += messageHeight + 4;

    auto box =
        std::make_unique<ui::Textbox>(ui::Vec2{4, 32 + messageHeight}, ui::Vec2{width - 8, LineBoxHeight}, text, hint);
    box->style.horizontalAlign = ui::Alignment::Near;
    if (multiline) {
        box->style.verticalAlign = ui::Alignment::Near;
        box->size.y = MultilineBoxHeight;
        box->SetWrapping(true);
        // The box grows by 60 - 16 = 44 and the window by 45. With a message 14 high, one line
        // gives a window of 65 + 14 + 4 = 83; a block gives 128, where the box ends at 106 and the
        // buttons start at 112.
        size.y += MultilineExtraHeight;
    } else {
        box->style.verticalAlign = ui::Alignment::Middle;
    }
    // The window owns the box; textBox is a plain pointer that is valid as long as the prompt.
    textBox = InsertComponent(std::move(box));
    SetFocus(textBox);

    // One pixel wider than half, so it shares a column with the okay button: at width 200 it
    // covers 0 to 100 and the other starts at 100.
    auto cancel = std::make_unique<ui::Button>(ui::Vec2{0, size.y - ButtonHeight},
                                               ui::Vec2{width / 2 + 1, ButtonHeight}, "Cancel");
    cancel->style.horizontalAlign = ui::Alignment::Near;
    cancel->style.verticalAlign = ui::Alignment::Middle;
    cancel->style.borderIdle = DialogueButtonBorder;
    cancel->SetAction(std::make_unique<CloseAction>(*this, AnswerCancel));
    SetCancelButton(InsertComponent(std::move(cancel)));

    auto okay = std::make_unique<ui::Button>(ui::Vec2{width / 2, size.y - ButtonHeight},
                                             ui::Vec2{width / 2, ButtonHeight}, "Okay");
    okay->style.horizontalAlign = ui::Alignment::Far;
    okay->style.verticalAlign = ui::Alignment::Middle;
    okay->style.textIdle = ui::Palette::NoticeHeading;
    okay->SetAction(std::make_unique<CloseAction>(*this, AnswerOkay));
    SetOkayButton(InsertComponent(std::move(okay)));

    ui::WindowManager::Instance().PushWindow(this);
}

TextPrompt::~TextPrompt() = default;

std::string TextPrompt::Blocking(const std::string& title, const std::string& message, const std::string& text,
                                 const std::string& hint, bool multiline)
{
    const auto state = std::make_shared<BlockingState<std::string>>();
    auto* prompt = new TextPrompt(title, message, text, hint, multiline, std::make_unique<BlockingTextCallback>(state));
    // The prompt is not deleted here, as it does that itself on closing. Its callback member is
    // passed by reference and touched after the loop only if the prompt still exists.
    return AwaitAnswer(prompt->callback, state);
}

void TextPrompt::HandlePaint()
{
    PaintDialogueFrame(*this);
}

// The desktop asks to close the window: the prompt goes as if cancelled.
void TextPrompt::HandleClosing()
{
    Close(AnswerCancel);
}

// The window leaves the stack before the callback runs, so a dialogue opened there stays on it.
// CloseSelf comes last because the callback and the text box belong to this object.
void TextPrompt::Close(DialogueAnswer answer)
{
    if (IsClosing())
        return;
    ui::WindowManager::Instance().PopWindow();
    if (callback)
        callback->Answered(answer, textBox->Content());
    CloseSelf();
}
