#pragma once

#include "ui/Vec2.h"
#include "ui/Window.h"

class SignTool;
class Simulation;
struct SignRecord;

namespace ui {
class DropDown;
class Textbox;
} // namespace ui

// Edits one sign of the simulation, or a new one: its text and justification, its place (moved with the pointer),
// or its removal. It shows itself when built and deletes itself once closed. While it is open the game under it
// stands still, so it edits the simulation's signs directly.
class SignWindow : public ui::Window
{
public:
    static constexpr int NewSign = -1;
    static constexpr int MaxTextLength = 45;

    class OkayAction;
    class MoveAction;
    class DeleteAction;
    class SignTextAction;

    // position: the click for a new sign; an existing sign keeps its own.
    SignWindow(SignTool* tool, Simulation* sim, int signIndex, ui::Vec2 position);
    ~SignWindow() override;

    void DispatchPaint() override;
    void DispatchPointerMove(int x, int y, int dx, int dy) override;
    void DispatchButtonDown(int x, int y, int button) override;
    void DispatchButtonUp(int x, int y, int button) override;
    void DispatchWheel(int x, int y, int delta) override;
    void DispatchKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void DispatchKeyUp(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;
    // The desktop's close request closes the window as Escape does.
    void HandleClosing() override;

    bool IsMovingSign() const { return signMoving; }
    ui::Vec2 SignPosition() const { return signPosition; }
    ui::Textbox* SignText() const { return signText; }
    ui::DropDown* JustificationBox() const { return justificationBox; }

private:
    // The sign being edited; null for a new sign, or when the list no longer holds it.
    SignRecord* EditedSign() const;
    int ChosenJustification() const;
    void PaintSigns() const;
    void Close();

    ui::DropDown* justificationBox = nullptr;
    ui::Textbox* signText = nullptr;
    SignTool* tool;
    bool signMoving = false;
    Simulation* sim;
    int signIndex;
    ui::Vec2 signPosition;
};
