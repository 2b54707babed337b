#pragma once

#include "ui/Window.h"

#include <vector>

class ConsoleController;
class ConsoleModel;

namespace ui {
class Label;
class Textbox;
} // namespace ui

// A strip across the top of the screen: the command line at its bottom, the newest recorded lines above it, each
// with its result beside it.
class ConsoleView : public ui::Window
{
public:
    static constexpr ui::Vec2 WindowSize{629, 150};
    static constexpr int RowHeight = 16;

    ConsoleView();
    ~ConsoleView() override;

    void HandlePaint() override;
    void DispatchKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;

    void NotifyPreviousCommandsChanged(ConsoleModel* model);
    void NotifyCurrentCommandChanged(ConsoleModel* model);

    ui::Textbox* CommandField() const { return commandField; }
    // The history labels on show, a result and a command per row, newest row first.
    const std::vector<ui::Label*>& CommandList() const { return commandList; }

    ConsoleController* controller = nullptr;

private:
    class CommandHighlighter;

    ui::Textbox* commandField = nullptr;
    std::vector<ui::Label*> commandList;
};
