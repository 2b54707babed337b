#pragma once

#include "screens/local/ChildScreenController.h"
#include "screens/local/options/OptionsView.h"

#include <memory>

class Client;
class ControllerCallback;
class GameModel;
class OptionsModel;

// The simulation options screen: it owns its model too. Closing also applies the 3-D depth.
class OptionsController : public ChildScreenController<OptionsView>
{
public:
    // The preferences go to the process's client.
    OptionsController(GameModel* gameModel, std::unique_ptr<ControllerCallback> callback);
    OptionsController(GameModel* gameModel, std::unique_ptr<ControllerCallback> callback, Client& client);
    ~OptionsController() override;

    void SwitchHeatSimulation(bool on);
    void SwitchAmbientHeat(bool on);
    void SwitchNewtonianGravity(bool on);
    void SwitchWaterEqualisation(bool on);
    void ChooseAirMode(int mode);
    void ChooseGravityMode(int mode);
    void ChooseEdgeMode(int mode);
    // Double size only when the desktop has room for it; otherwise says why and stays at single size.
    void SwitchDoubleScale(bool on);
    void SwitchFullscreen(bool on);
    void SwitchFastQuit(bool on);
    void SwitchAvatars(bool on);
    // Kept until the screen closes, so that typing a depth does not flicker the picture.
    void StoreAnaglyphDepth(int depth);
    void CloseScreen();

private:
    int anaglyphDepth;
    std::unique_ptr<OptionsModel> model;
};
