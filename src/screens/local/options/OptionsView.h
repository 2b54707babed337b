#pragma once

#include "ui/Window.h"

class OptionsController;
class OptionsModel;

namespace ui {
class Checkbox;
class DropDown;
class Textbox;
} // namespace ui

// The simulation options window. Every control acts at once through the controller; the controls show only what
// the model reports, and a refresh never fires a control's action.
class OptionsView : public ui::Window
{
public:
    OptionsView();
    ~OptionsView() override;

    void BindController(OptionsController* owner) { controller = owner; }
    OptionsController* Controller() const { return controller; }
    void NotifyOptionsChanged(OptionsModel* model);

    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;

    ui::Checkbox* heatSimulationBox = nullptr;
    ui::Checkbox* ambientHeatBox = nullptr;
    ui::Checkbox* newtonianGravityBox = nullptr;
    ui::Checkbox* waterEqualisationBox = nullptr;
    ui::DropDown* airModeList = nullptr;
    ui::DropDown* gravityModeList = nullptr;
    ui::DropDown* edgeModeList = nullptr;
    ui::Checkbox* largeScreenBox = nullptr;
    ui::Checkbox* fullscreenBox = nullptr;
    ui::Checkbox* fastQuitBox = nullptr;
    ui::Checkbox* showAvatarsBox = nullptr;
    ui::Textbox* depthField = nullptr;

private:
    void AddSimulationSwitches();
    void AddModeLists();
    void AddWindowSwitches();
    void AddDepthAndFolder();

    OptionsController* controller = nullptr;
};
