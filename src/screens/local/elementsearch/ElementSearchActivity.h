#pragma once

#include "ui/Activity.h"

#include <string>
#include <vector>

class Tool;
class ToolButton;
class ToolSelector;

namespace ui {
class Textbox;
} // namespace ui

// Finds a tool by part of its name: exact matches first, then names that start with the text, then names that
// contain it. A click on a result with the left, right or middle button puts the tool into that selection slot;
// Return or "OK" takes the first result into the left slot. Every way of closing takes effect at the next tick.
class ElementSearchActivity : public WindowActivity
{
public:
    static constexpr ui::Vec2 WindowSize{236, 302};
    static constexpr ui::Vec2 ResultSize{30, 18};

    // The tools are the game screen's and stay its own.
    ElementSearchActivity(ToolSelector* controller, std::vector<Tool*> tools);
    ~ElementSearchActivity() override;

    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandleTick(float frameStep) override;
    void HandlePaint() override;

    // Rebuilds the result buttons for the query.
    void RunSearch(const std::string& query);

    Tool* TopMatch() const { return topMatch; }
    ui::Textbox* QueryBox() const { return queryBox; }
    const std::vector<ToolButton*>& ResultButtons() const { return resultButtons; }

private:
    class SearchAction;
    class CloseAction;
    class OKAction;
    class ToolAction;

    void Choose(int slot, Tool* tool);

    Tool* topMatch = nullptr;
    ToolSelector* controller;
    std::vector<Tool*> candidates;
    ui::Textbox* queryBox = nullptr;
    std::vector<ToolButton*> resultButtons;
    bool closePending = false;
};
