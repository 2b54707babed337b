/*
 * Lays out the options window and turns what the user does in it into controller calls. Small
 * action objects sit on the widgets, look up the view's controller when they fire and pass the new
 * value on; they leave the other widgets alone. The state comes back through NotifyOptionsChanged,
 * which sets the boxes and lists from the model. The widgets are created in the constructor, so
 * their pointers are valid before the model sends its first notice. The depth field stands apart:
 * it is filled once and reports edits, but is not refreshed.
 */
#include "screens/local/options/OptionsView.h"

#include "base/Process.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "screens/local/options/OptionsController.h"
#include "screens/local/options/OptionsModel.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Checkbox.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

namespace {

constexpr ui::Vec2 WindowSize{300, 348};
constexpr int RowHeight = 16;
constexpr int BoxX = 8;
constexpr int BoxWidth = WindowSize.x - 6;
constexpr int NoteX = 24;
constexpr int NoteWidth = WindowSize.x - 28;
// The lists span x 212 to 292, which leaves the same margin of 8 on the right that BoxX leaves on
// the left. Their captions are 204 wide and end exactly where the lists begin.
constexpr int ListX = WindowSize.x - 88;
constexpr int ListWidth = 80;
constexpr int ListLabelWidth = WindowSize.x - 96;
// A window switch's grey note stands this far right of the switch's caption.
constexpr int HintGap = 20;
constexpr int BesideGap = 3;
constexpr int WindowSwitchesY = 210;
// The separator over the window switches.
constexpr int SeparatorAbove = 4;
constexpr int SeparatorAlpha = 180;

// The options the mode lists offer, with the values the simulation takes.
const ui::DropDown::Option AirModes[] = {
    {"On", 0}, {"Pressure off", 1}, {"Velocity off", 2}, {"Off", 3}, {"No Update", 4}};
// The number is what travels to the model and back through SelectByValue, so entries may change
// places but must keep their values.
const ui::DropDown::Option GravityModes[] = {{"Vertical", 0}, {"Off", 1}, {"Radial", 2}};
const ui::DropDown::Option EdgeModes[] = {{"Void", 0}, {"Solid", 1}, {"Loop", 2}};

// A switch's new state goes straight to the controller.
template <void (OptionsController::*Switch)(bool)> class ForwardToggle final : public ui::CheckboxAction
{
public:
    explicit ForwardToggle(OptionsView& view) : view(view) {}
    void Toggled(ui::Checkbox* sender) override
    {
        // Looked up at each toggle instead of being stored, because the boxes are built before a
        // controller is bound. Without one the toggle has no effect.
        if (OptionsController* controller = view.Controller())
            (controller->*Switch)(sender->IsChecked());
    }

private:
    OptionsView& view;
};

// A chosen mode's value goes straight to the controller.
template <void (OptionsController::*Choose)(int)> class ForwardSelection final : public ui::DropDownAction
{
public:
    explicit ForwardSelection(OptionsView& view) : view(view) {}
    void SelectionMade(ui::DropDown*, std::pair<std::string, int> option) override
    {
        // The pair holds the caption and the value; the value alone is passed on.
        if (OptionsController* controller = view.Controller())
            (controller->*Choose)(option.second);
    }

private:
    OptionsView& view;
};

using HeatSimulationAction = ForwardToggle<&OptionsController::SwitchHeatSimulation>;
using AmbientHeatSimulationAction = ForwardToggle<&OptionsController::SwitchAmbientHeat>;
using NewtonianGravityAction = ForwardToggle<&OptionsController::SwitchNewtonianGravity>;
using WaterEqualisationAction = ForwardToggle<&OptionsController::SwitchWaterEqualisation>;
using ScaleAction = ForwardToggle<&OptionsController::SwitchDoubleScale>;
using FullscreenAction = ForwardToggle<&OptionsController::SwitchFullscreen>;
using FastQuitAction = ForwardToggle<&OptionsController::SwitchFastQuit>;
using ShowAvatarsAction = ForwardToggle<&OptionsController::SwitchAvatars>;
using AirModeChanged = ForwardSelection<&OptionsController::ChooseAirMode>;
using GravityModeChanged = ForwardSelection<&OptionsController::ChooseGravityMode>;
using EdgeModeChanged = ForwardSelection<&OptionsController::ChooseEdgeMode>;

// Reads the number at the start of the text as a stream would; 0 when there is none or it does not fit an int.
int ReadDepth(const std::string& text)
{
    std::istringstream stream(text);
    int depth = 0;
    // "-3" gives -3 and "12abc" gives 12, while an empty text or a lone minus gives 0. For a
    // number too large the stream fails but leaves the largest int in depth, so the failure must
    // return 0 and not depth.
    if (!(stream >> depth))
        return 0;
    return depth;
}

class DepthAction final : public ui::TextboxAction
{
public:
    explicit DepthAction(OptionsView& view) : view(view) {}
    // Runs on each edit, so half-typed numbers arrive too: typing -12 may pass on 0, then -1, then
    // -12. The controller just remembers the latest, and the picture changes when the screen
    // closes.
    void TextEdited(ui::Textbox* sender) override
    {
        if (OptionsController* controller = view.Controller())
            controller->StoreAnaglyphDepth(ReadDepth(sender->Content()));
    }

private:
    OptionsView& view;
};

// The working directory holds the preferences, the saves and the stamps.
class DataFolderAction final : public ui::ButtonAction
{
public:
    void Pressed(ui::Button*) override
    {
        // With an error code the lookup reports failure instead of throwing; the button then does
        // nothing.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::current_path(error);
        if (!error)
            OpenInBrowser(folder.string());
    }
};

// Takes the same route as RequestExit, so the depth is applied and the opener told whichever way
// the window closes.
class CloseAction final : public ui::ButtonAction
{
public:
    explicit CloseAction(OptionsView& view) : view(view) {}
    void Pressed(ui::Button*) override
    {
        if (OptionsController* controller = view.Controller())
            controller->CloseScreen();
    }

private:
    OptionsView& view;
};

// Hands back the owner, so that a caller can still change the label, as the title does with its
// colour, before inserting it.
std::unique_ptr<ui::Label> MakeLabel(ui::Vec2 position, ui::Vec2 size, const std::string& text)
{
    auto label = std::make_unique<ui::Label>(position, size, text);
    label->style.horizontalAlign = ui::Alignment::Near;
    label->style.verticalAlign = ui::Alignment::Middle;
    return label;
}

} // namespace

// The rows run from top to bottom at fixed heights, so a new row means moving those below it or
// making the window taller.
OptionsView::OptionsView() : ui::Window({-1, -1}, WindowSize)
{
    auto title = MakeLabel({4, 5}, {size.x - 8, 14}, "Simulation Options");
    title->SetTextColour(ui::Palette::InfoHeading);
    InsertComponent(std::move(title));

    AddSimulationSwitches();
    AddModeLists();
    AddWindowSwitches();
    AddDepthAndFolder();

    auto okay = std::make_unique<ui::Button>(ui::Vec2{0, size.y - RowHeight}, ui::Vec2{size.x, RowHeight}, "OK");
    okay->SetAction(std::make_unique<CloseAction>(*this));
    ui::Button* okayButton = InsertComponent(std::move(okay));
    // One button serves both roles: the switches and modes have already taken effect by the time
    // it is pressed, so there is nothing left to call off.
    SetOkayButton(okayButton);
    SetCancelButton(okayButton);
}

OptionsView::~OptionsView() = default;

void OptionsView::AddSimulationSwitches()
{
    // Adds a switch with its note on the line below. The note starts 14 down and is 16 tall, so a
    // pair takes 30, the distance between the switches at 23, 53, 83 and 113.
    const auto addSwitch = [this](int y, const char* caption, const char* note,
                                  std::unique_ptr<ui::CheckboxAction> action) {
        auto box = std::make_unique<ui::Checkbox>(ui::Vec2{BoxX, y}, ui::Vec2{BoxWidth, RowHeight}, caption, "");
        box->SetAction(std::move(action));
        // Inserting gives the box to the window; the pointer returned stays usable for later
        // updates.
        ui::Checkbox* inserted = InsertComponent(std::move(box));
        InsertComponent(MakeLabel({NoteX, y + 14}, {NoteWidth, RowHeight}, note));
        return inserted;
    };
    heatSimulationBox =
        addSwitch(23, "Heat simulation \bgIntroduced in version 34", "\bgCan cause odd behaviour when disabled",
                  std::make_unique<HeatSimulationAction>(*this));
    ambientHeatBox = addSwitch(53, "Ambient heat simulation \bgIntroduced in version 50",
                               "\bgCan cause odd / broken behaviour with many saves",
                               std::make_unique<AmbientHeatSimulationAction>(*this));
    newtonianGravityBox =
        addSwitch(83, "Newtonian gravity \bgIntroduced in version 48",
                  "\bgMay cause poor performance on older computers", std::make_unique<NewtonianGravityAction>(*this));
    waterEqualisationBox = addSwitch(113, "Water equalisation \bgIntroduced in version 61",
                                     "\bgMay cause poor performance with a lot of water",
                                     std::make_unique<WaterEqualisationAction>(*this));
}

void OptionsView::AddModeLists()
{
    // The options come in by reference to keep the array type and its length, which lets one loop
    // serve lists of five and of three entries.
    const auto addList = [this](int y, const char* caption, auto& options, std::unique_ptr<ui::DropDownAction> action) {
        auto list = std::make_unique<ui::DropDown>(ui::Vec2{ListX, y}, ui::Vec2{ListWidth, RowHeight});
        for (const ui::DropDown::Option& option : options)
            list->AppendOption(option);
        list->SetAction(std::move(action));
        ui::DropDown* inserted = InsertComponent(std::move(list));
        InsertComponent(MakeLabel({BoxX, y}, {ListLabelWidth, RowHeight}, caption));
        return inserted;
    };
    // The rows at 146, 166 and 186 end at 202, just above the separator at 206.
    airModeList = addList(146, "Air Simulation Mode", AirModes, std::make_unique<AirModeChanged>(*this));
    gravityModeList =
        addList(166, "Gravity Simulation Mode", GravityModes, std::make_unique<GravityModeChanged>(*this));
    edgeModeList = addList(186, "Edge Mode", EdgeModes, std::make_unique<EdgeModeChanged>(*this));
}

void OptionsView::AddWindowSwitches()
{
    // The note goes in first, so that the switch lies over it and a press anywhere on the line ticks the switch.
    const auto addSwitch = [this](int y, const char* caption, const char* note,
                                  std::unique_ptr<ui::CheckboxAction> action) {
        // The caption is measured because the note shares its line: a caption 60 wide puts the
        // note at 8 + 60 + 20 = 88.
        const int noteX = BoxX + Font::MeasureWidth(caption) + HintGap;
        InsertComponent(MakeLabel({noteX, y}, {NoteWidth, RowHeight}, note));
        auto box = std::make_unique<ui::Checkbox>(ui::Vec2{BoxX, y}, ui::Vec2{BoxWidth, RowHeight}, caption, "");
        box->SetAction(std::move(action));
        return InsertComponent(std::move(box));
    };
    // Ticking this may be refused by the controller when the desktop is too small; the model's
    // notice then unticks it.
    largeScreenBox = addSwitch(WindowSwitchesY, "Large screen", "\bg- Double window size for larger screens",
                               std::make_unique<ScaleAction>(*this));
    fullscreenBox =
        addSwitch(230, "Fullscreen", "\bg- Fill the entire screen", std::make_unique<FullscreenAction>(*this));
    fastQuitBox = addSwitch(250, "Fast Quit", "\bg- Always exit completely when hitting close",
                            std::make_unique<FastQuitAction>(*this));
    showAvatarsBox = addSwitch(270, "Show Avatars", "\bg- Disable if you have a slow connection",
                               std::make_unique<ShowAvatarsAction>(*this));
}

void OptionsView::AddDepthAndFolder()
{
    // Measured from the bottom edge: with a height of 348 the field sits at 290 and the folder
    // button at 310, which leaves the OK button its row at 332.
    const ui::Vec2 fieldAt{BoxX, size.y - 58};
    const ui::Vec2 fieldSize{25, RowHeight};
    // Starts from the same window manager value that the controller takes as its own depth, so
    // closing without an edit keeps the depth as it was.
    auto field = std::make_unique<ui::Textbox>(fieldAt, fieldSize,
                                               std::to_string(ui::WindowManager::Instance().AnaglyphDepth()), "");
    // Signed, because ReadDepth and the controller take negative depths as well.
    field->SetInputKind(ui::Textbox::InputKind::SignedInteger);
    field->SetAction(std::make_unique<DepthAction>(*this));
    depthField = InsertComponent(std::move(field));
    InsertComponent(MakeLabel({fieldAt.x + fieldSize.x + BesideGap, fieldAt.y}, {NoteWidth, RowHeight},
                              "\bg- Change the depth of the 3D anaglyph effect"));

    const ui::Vec2 buttonAt{BoxX, size.y - 38};
    const ui::Vec2 buttonSize{90, RowHeight};
    auto folder = std::make_unique<ui::Button>(buttonAt, buttonSize, "Open Data Folder", "");
    // This action needs no view, since it opens the folder without going through the controller.
    folder->SetAction(std::make_unique<DataFolderAction>());
    InsertComponent(std::move(folder));
    InsertComponent(MakeLabel({buttonAt.x + buttonSize.x + BesideGap, buttonAt.y}, {NoteWidth, RowHeight},
                              "\bg- Open the data and preferences folder"));
}

// Sets the boxes and lists again whichever setting changed, so the model need not say which one it
// was. A new option needs a line here, or its widget will not show the model's state.
void OptionsView::NotifyOptionsChanged(OptionsModel* model)
{
    heatSimulationBox->SetCheckedState(model->HeatSimulationOn());
    ambientHeatBox->SetCheckedState(model->AmbientHeatOn());
    newtonianGravityBox->SetCheckedState(model->NewtonianGravityOn());
    waterEqualisationBox->SetCheckedState(model->WaterEqualisationOn());
    airModeList->SelectByValue(model->CurrentAirMode());
    gravityModeList->SelectByValue(model->CurrentGravityMode());
    edgeModeList->SelectByValue(model->CurrentEdgeMode());
    largeScreenBox->SetCheckedState(model->DoubleScaleOn());
    fullscreenBox->SetCheckedState(model->FullscreenOn());
    fastQuitBox->SetCheckedState(model->FastQuitOn());
    showAvatarsBox->SetCheckedState(model->AvatarsShown());
}

void OptionsView::HandlePaint()
{
    // Without a surface there is nothing to draw on, and the frame is skipped.
    Canvas* canvas = ui::WindowManager::Instance().Surface();
    if (!canvas)
        return;
    const int x = position.x;
    const int y = position.y;
    const int w = size.x;
    const int h = size.y;
    // Clears a margin around the window too, and has to come before the border and the separator,
    // which it would otherwise wipe out.
    canvas->EraseBox(x - 2, y - 2, w + 3, h + 3);
    canvas->StrokeBox(x, y, w, h, 255, 255, 255, 255);
    // The line sits 206 below the window's top, 4 above the first window switch, and starts and
    // stops just inside the border.
    const int separatorY = y + WindowSwitchesY - SeparatorAbove;
    canvas->StrokeLine(x + 1, separatorY, x + w - 1, separatorY, 255, 255, 255, SeparatorAlpha);
}

void OptionsView::RequestExit(CloseReason)
{
    // The reason for closing makes no difference. With no controller bound the request is ignored
    // and the window stays.
    if (controller)
        controller->CloseScreen();
}
