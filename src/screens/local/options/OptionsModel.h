#pragma once

#include <vector>

class Client;
class GameModel;
class OptionsView;
class Simulation;

// The live settings that the simulation options screen changes: the simulation's switches and modes, the window
// manager's display and quit settings, and the preferences that outlive the run. Every change takes effect at once
// and is then shown to every view. Main thread only.
class OptionsModel
{
public:
    // The simulation is the game model's at this moment; the preferences are those of the client.
    OptionsModel(GameModel* gameModel, Client& client);
    virtual ~OptionsModel();
    OptionsModel(const OptionsModel&) = delete;
    OptionsModel& operator=(const OptionsModel&) = delete;

    // Shows the view the current state at once.
    void AddView(OptionsView* view);

    bool HeatSimulationOn() const;
    bool AmbientHeatOn() const;
    bool NewtonianGravityOn() const;
    bool WaterEqualisationOn() const;
    int CurrentAirMode() const;
    int CurrentGravityMode() const;
    // The mode of the game model's simulation as it is now, which may have been replaced since.
    int CurrentEdgeMode() const;
    bool DoubleScaleOn() const;
    bool FullscreenOn() const;
    bool FastQuitOn() const;
    bool AvatarsShown() const;

    void SwitchHeatSimulation(bool on);
    void SwitchAmbientHeat(bool on);
    // On restarts the gravity worker from empty fields, also when it runs already; off stops it and clears them.
    void SwitchNewtonianGravity(bool on);
    void SwitchWaterEqualisation(bool on);
    // The modes are stored as they come: the view offers only the valid ones.
    void ChooseAirMode(int mode);
    void ChooseGravityMode(int mode);
    void ChooseEdgeMode(int mode);
    void SwitchDoubleScale(bool on);
    void SwitchFullscreen(bool on);
    void SwitchFastQuit(bool on);
    void SwitchAvatars(bool on);

private:
    void BroadcastOptions();

    GameModel* gameModel;
    Simulation* simulation;
    Client& client;
    std::vector<OptionsView*> views;
};
