#pragma once

#include "support/driver/Driver.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/TextPrompt.h"
#include "ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the dialogues told their callbacks, and how many callbacks were deleted.
struct CallbackRecord
{
    std::vector<DialogueAnswer> answers;
    std::vector<std::string> texts;
    int dismissals = 0;
    int deleted = 0;
};

class RecordingConfirm final : public ConfirmDialogueCallback
{
public:
    explicit RecordingConfirm(CallbackRecord& record) : record(record) {}
    ~RecordingConfirm() override { ++record.deleted; }
    void Answered(DialogueAnswer answer) override { record.answers.push_back(answer); }

private:
    CallbackRecord& record;
};

class RecordingDismiss final : public ErrorMessageCallback
{
public:
    explicit RecordingDismiss(CallbackRecord& record) : record(record) {}
    ~RecordingDismiss() override { ++record.deleted; }
    void Dismissed() override { ++record.dismissals; }

private:
    CallbackRecord& record;
};

class RecordingText final : public TextDialogueCallback
{
public:
    explicit RecordingText(CallbackRecord& record) : record(record) {}
    ~RecordingText() override { ++record.deleted; }
    void Answered(DialogueAnswer answer, const std::string& text) override
    {
        record.answers.push_back(answer);
        record.texts.push_back(text);
    }

private:
    CallbackRecord& record;
};

// A plain screen for the dialogues to open over.
class Backdrop final : public ui::Window
{
public:
    Backdrop() : ui::Window({0, 0}, {CanvasWidth, CanvasHeight}) {}
};

// The window's button with that caption; null when it has none.
inline ui::Button* FindButton(const ui::Window& window, const std::string& caption)
{
    for (int i = 0; i < window.CountComponents(); ++i) {
        auto* button = dynamic_cast<ui::Button*>(window.ComponentAt(i));
        if (button && button->Caption() == caption)
            return button;
    }
    return nullptr;
}

// Clicks the middle of a button of the top window.
inline void ClickButton(Driver& driver, const std::string& caption)
{
    const ui::Window* top = driver.Manager().TopWindow();
    ASSERT_NE(top, nullptr);
    const ui::Button* button = FindButton(*top, caption);
    ASSERT_NE(button, nullptr) << caption;
    const ui::Vec2 at = top->position + button->position;
    driver.Click(at.x + button->size.x / 2, at.y + button->size.y / 2);
}

// The desktop asks to close the program's window while the program does not quit at once: the top window hears
// of it and, unless it closed itself, is popped; the program stops when no window is left.
inline void RequestCloseAsTheDesktopDoes(ui::WindowManager& manager)
{
    ui::Window* top = manager.TopWindow();
    manager.InputCloseRequest();
    if (top && manager.TopWindow() != top)
        return;
    if (manager.PopWindow())
        manager.Stop();
}
