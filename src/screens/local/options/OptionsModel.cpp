/*
 * Reads and changes the options where they live, in the simulation, the window manager and the
 * client's preferences, and keeps no copy of their values. A setter first makes its change, stores
 * a preference if the setting has one, and then broadcasts; the views answer by reading the state
 * back through the getters. The broadcast therefore has to stay last in a setter.
 */
#include "screens/local/options/OptionsModel.h"

#include "client/Client.h"
#include "game/GameModel.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "screens/local/options/OptionsView.h"
#include "ui/Desktop.h"
#include "ui/WindowManager.h"

namespace {

constexpr int SingleScale = 1;
constexpr int DoubleScale = 2;

const char* const ScalePreference = "Scale";
const char* const FullscreenPreference = "Fullscreen";
const char* const FastQuitPreference = "FastQuit";
const char* const AvatarsPreference = "ShowAvatars";

ui::WindowManager& Manager()
{
    return ui::WindowManager::Instance();
}

// The window takes the new size or full-screen state at once, not only after the frame.
void ApplyDisplaySettings()
{
    // The values are read back from the manager, so a setter must store its new one there before
    // calling this. The ui prefix selects the desktop's function of the same name.
    ui::ApplyDisplaySettings(Manager().PixelScale(), Manager().FullscreenMode());
}

} // namespace

// The game model must not be null, as its simulation is fetched right here.
OptionsModel::OptionsModel(GameModel* gameModel, Client& client)
    : gameModel(gameModel), simulation(gameModel->Sim()), client(client)
{}

OptionsModel::~OptionsModel() = default;

void OptionsModel::AddView(OptionsView* view)
{
    // The list does not own its views and has no removal, so a view must outlive the last change
    // made through the model.
    views.push_back(view);
    view->NotifyOptionsChanged(this);
}

void OptionsModel::BroadcastOptions()
{
    for (OptionsView* view : views)
        view->NotifyOptionsChanged(this);
}

bool OptionsModel::HeatSimulationOn() const
{
    // The flag names the old model, in which heat does not flow.
    return simulation->legacyEnable == 0;
}

bool OptionsModel::AmbientHeatOn() const
{
    return simulation->aheat_enable != 0;
}

bool OptionsModel::NewtonianGravityOn() const
{
    return simulation->newtonianGravity->gravityEnable;
}

bool OptionsModel::WaterEqualisationOn() const
{
    return simulation->waterEEnabled != 0;
}

int OptionsModel::CurrentAirMode() const
{
    return simulation->airField->airMode;
}

int OptionsModel::CurrentGravityMode() const
{
    return simulation->gravityMode;
}

int OptionsModel::CurrentEdgeMode() const
{
    return gameModel->Sim()->edgeMode;
}

bool OptionsModel::DoubleScaleOn() const
{
    // A scale other than 2 reads as off.
    return Manager().PixelScale() == DoubleScale;
}

bool OptionsModel::FullscreenOn() const
{
    return Manager().FullscreenMode();
}

bool OptionsModel::FastQuitOn() const
{
    return Manager().QuitAtOnce();
}

bool OptionsModel::AvatarsShown() const
{
    // Avatars have no live setting elsewhere: the preference itself is the state, with true as the
    // fallback.
    return client.ReadPrefBool(AvatarsPreference, true);
}

void OptionsModel::SwitchHeatSimulation(bool on)
{
    // Stored inverted, to match HeatSimulationOn: on writes 0, off writes 1.
    simulation->legacyEnable = on ? 0 : 1;
    BroadcastOptions();
}

void OptionsModel::SwitchAmbientHeat(bool on)
{
    simulation->aheat_enable = on ? 1 : 0;
    BroadcastOptions();
}

void OptionsModel::SwitchNewtonianGravity(bool on)
{
    // The flag that NewtonianGravityOn reads is not written here but left to the worker calls, so
    // the views show what came of them.
    if (on)
        simulation->newtonianGravity->StartWorker();
    else
        simulation->newtonianGravity->StopWorker();
    BroadcastOptions();
}

void OptionsModel::SwitchWaterEqualisation(bool on)
{
    simulation->waterEEnabled = on ? 1 : 0;
    BroadcastOptions();
}

void OptionsModel::ChooseAirMode(int mode)
{
    simulation->airField->airMode = mode;
    BroadcastOptions();
}

void OptionsModel::ChooseGravityMode(int mode)
{
    simulation->gravityMode = mode;
    BroadcastOptions();
}

void OptionsModel::ChooseEdgeMode(int mode)
{
    // Goes through the game model instead of writing the field, unlike the air and gravity modes.
    gameModel->ApplyEdgeMode(mode);
    BroadcastOptions();
}

void OptionsModel::SwitchDoubleScale(bool on)
{
    const int scale = on ? DoubleScale : SingleScale;
    Manager().SetPixelScale(scale);
    ApplyDisplaySettings();
    // The preference holds the scale itself, 1 or 2, and not a yes or no.
    client.StorePref(ScalePreference, scale);
    BroadcastOptions();
}

void OptionsModel::SwitchFullscreen(bool on)
{
    Manager().SetFullscreenMode(on);
    ApplyDisplaySettings();
    client.StorePref(FullscreenPreference, on);
    BroadcastOptions();
}

void OptionsModel::SwitchFastQuit(bool on)
{
    Manager().SetQuitAtOnce(on);
    client.StorePref(FastQuitPreference, on);
    BroadcastOptions();
}

void OptionsModel::SwitchAvatars(bool on)
{
    client.StorePref(AvatarsPreference, on);
    BroadcastOptions();
}
