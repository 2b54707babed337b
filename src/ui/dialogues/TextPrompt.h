#pragma once

#include "ui/Window.h"
#include "ui/dialogues/DialogueAnswer.h"

#include <memory>
#include <string>

namespace ui {
class Textbox;
}

class TextDialogueCallback
{
public:
    // The text as it stands in the box, whatever the answer.
    virtual void Answered(DialogueAnswer answer, const std::string& text);
    virtual ~TextDialogueCallback() = default;
};

// Asks for one line, or a block, of text, with "Cancel" and "Okay". It shows itself with the text box focused; a
// button, Return, Escape or the desktop's close request takes it off the stack, tells the callback and deletes it
// (with the callback).
class TextPrompt : public ui::Window
{
public:
    TextPrompt(const std::string& title, const std::string& message, const std::string& text, const std::string& hint,
               bool multiline, std::unique_ptr<TextDialogueCallback> callback);
    ~TextPrompt() override;

    // Runs a nested frame loop until the prompt is answered: the text as typed when confirmed, else empty.
    static std::string Blocking(const std::string& title, const std::string& message, const std::string& text,
                                const std::string& hint, bool multiline);

    void HandlePaint() override;
    void HandleClosing() override;

    ui::Textbox* TextBox() const { return textBox; }

private:
    void Close(DialogueAnswer answer);

    ui::Textbox* textBox = nullptr;
    std::unique_ptr<TextDialogueCallback> callback;
};
