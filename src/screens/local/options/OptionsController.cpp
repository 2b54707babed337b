/*
 * Stands between the options view and the model: the view's actions call in here, the model makes
 * the change and then refreshes the view. Two settings get more than forwarding. Double size is
 * first checked against the desktop, and the 3-D depth is held here, outside the model, until
 * CloseScreen applies it.
 */
#include "screens/local/options/OptionsController.h"

#include "client/Client.h"
#include "game/ScreenCallbacks.h"
#include "screens/local/options/OptionsModel.h"
#include "ui/Desktop.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"

namespace {

// Double size needs this many desktop pixels for every window pixel, in each direction.
constexpr int DoubleScaleRoom = 2;

} // namespace

OptionsController::OptionsController(GameModel* gameModel, std::unique_ptr<ControllerCallback> callback)
    : OptionsController(gameModel, std::move(callback), Client::Instance())
{}

OptionsController::OptionsController(GameModel* gameModel, std::unique_ptr<ControllerCallback> callback, Client& client)
    : ChildScreenController(std::make_unique<OptionsView>(), std::move(callback)),
      anaglyphDepth(ui::WindowManager::Instance().AnaglyphDepth()),
      model(std::make_unique<OptionsModel>(gameModel, client))
{
    // The view is fully built by the base class before this, which matters because AddView fills
    // in its widgets at once.
    model->AddView(view.get());
    view->BindController(this);
}

OptionsController::~OptionsController()
{
    // The view leaves the stack before the model goes.
    PopView();
}

void OptionsController::SwitchHeatSimulation(bool on)
{
    model->SwitchHeatSimulation(on);
}

void OptionsController::SwitchAmbientHeat(bool on)
{
    model->SwitchAmbientHeat(on);
}

void OptionsController::SwitchNewtonianGravity(bool on)
{
    model->SwitchNewtonianGravity(on);
}

void OptionsController::SwitchWaterEqualisation(bool on)
{
    model->SwitchWaterEqualisation(on);
}

void OptionsController::ChooseAirMode(int mode)
{
    model->ChooseAirMode(mode);
}

void OptionsController::ChooseGravityMode(int mode)
{
    model->ChooseGravityMode(mode);
}

void OptionsController::ChooseEdgeMode(int mode)
{
    model->ChooseEdgeMode(mode);
}

void OptionsController::SwitchDoubleScale(bool on)
{
    if (!on) {
        model->SwitchDoubleScale(false);
        return;
    }
    // A screen 600 wide needs a desktop at least 1200 wide, and the height must pass the same
    // test; an exact fit is enough.
    const ui::WindowManager& manager = ui::WindowManager::Instance();
    const bool roomForIt = manager.DesktopWidth() >= manager.ScreenWidth() * DoubleScaleRoom &&
                           manager.DesktopHeight() >= manager.ScreenHeight() * DoubleScaleRoom;
    if (roomForIt) {
        model->SwitchDoubleScale(true);
        return;
    }
    new ErrorMessage("Screen resolution error", "Your screen size is too small to use this scale mode.", nullptr);
    // The refusal still goes through the model, because its broadcast is what unticks the box the
    // user has just ticked.
    model->SwitchDoubleScale(false);
}

void OptionsController::SwitchFullscreen(bool on)
{
    model->SwitchFullscreen(on);
}

void OptionsController::SwitchFastQuit(bool on)
{
    model->SwitchFastQuit(on);
}

void OptionsController::SwitchAvatars(bool on)
{
    model->SwitchAvatars(on);
}

void OptionsController::StoreAnaglyphDepth(int depth)
{
    anaglyphDepth = depth;
}

void OptionsController::CloseScreen()
{
    // The destructor pops the view as well, so PopView has to bear a second call.
    PopView();
    ui::WindowManager::Instance().SetAnaglyphDepth(anaglyphDepth);
    // Over a 3-D picture the window manager draws its own pointer, at the depth of the picture.
    ui::ShowSystemCursor(anaglyphDepth == 0);
    // Told last, so that the opener finds the depth and the pointer already set.
    TellOpenerClosed();
}
