#pragma once

#include "ui/Window.h"
#include "ui/dialogues/DialogueAnswer.h"

#include <memory>
#include <string>

class ConfirmDialogueCallback
{
public:
    virtual void Answered(DialogueAnswer answer);
    virtual ~ConfirmDialogueCallback() = default;
};

// A question with a cancel and a confirm button. It shows itself when built; a button, Return, Escape or the
// desktop's close request takes it off the stack, tells the callback and deletes it (with the callback).
class ConfirmPrompt : public ui::Window
{
public:
    // The confirm button says "Continue".
    ConfirmPrompt(const std::string& title, const std::string& message,
                  std::unique_ptr<ConfirmDialogueCallback> callback);
    ConfirmPrompt(const std::string& title, const std::string& message, const std::string& buttonText,
                  std::unique_ptr<ConfirmDialogueCallback> callback);
    ~ConfirmPrompt() override;

    // Runs a nested frame loop until the prompt is answered; true only for the confirm answer. False also when the
    // loop ends without an answer, as when the program quits.
    static bool Blocking(const std::string& title, const std::string& message, const std::string& buttonText);

    void HandlePaint() override;
    void HandleClosing() override;

private:
    ConfirmPrompt(const std::string& title, const std::string& message, const std::string& buttonText,
                  std::unique_ptr<ConfirmDialogueCallback> callback, int startHeight);

    void Close(DialogueAnswer answer);

    std::unique_ptr<ConfirmDialogueCallback> callback;
};
