/*
 * Opens the screens that hang off the game screen: stamps, options, render settings, console,
 * local saves, colour picker and element search. Screens held in a member are replaced on each
 * opening, except the console, which is built once and shown again. The file browser, colour
 * picker and element search are created with new and not kept here. Results come back through
 * small callback classes that hold a reference to the controller and pass the outcome to it or to
 * its model.
 */
#include "screens/game/GameController.h"

#include "client/SaveFile.h"
#include "console/ConsoleController.h"
#include "console/ConsoleView.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/ScreenCallbacks.h"
#include "saves/GameSave.h"
#include "screens/local/colourpicker/ColourPickerActivity.h"
#include "screens/local/elementsearch/ElementSearchActivity.h"
#include "screens/local/filebrowser/FileBrowserActivity.h"
#include "screens/local/options/OptionsController.h"
#include "screens/local/render/RenderController.h"
#include "screens/local/stamps/LocalBrowserController.h"
#include "screens/local/stamps/LocalBrowserView.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"

namespace {

constexpr const char* LocalSaveFolder = "Saves/";

} // namespace

// The stamp the player opened in the stamps browser becomes the save to place.
class GameController::StampsCallback : public ControllerCallback
{
public:
    explicit StampsCallback(GameController& controller) : controller(controller) {}

    void ChildClosed() override
    {
        // The choice is read from the browser itself, so the controller must still hold it when
        // this runs. No browser or no chosen stamp means there is nothing to place.
        const SaveFile* stamp = controller.stampBrowser ? controller.stampBrowser->ChosenStamp() : nullptr;
        if (!stamp)
            return;
        if (!stamp->GetLoadError().empty()) {
            new ErrorMessage("Error loading stamp", stamp->GetLoadError(), nullptr);
        } else if (controller.stampBrowser->MoveToFrontRequested()) {
            // Reordering the stamps is tied to a clean load: a stamp that reported a load error is
            // not promoted, even when the player asked for it.
            controller.client.PromoteStamp(stamp->GetFilePath());
        }
        // An empty string means the stamp decoded; otherwise the text is the decoder's message and
        // goes to the player as it is.
        const std::string decodeError = controller.PutInPlacingMode(stamp->GetContent());
        if (!decodeError.empty())
            new ErrorMessage("Error loading stamp", decodeError, nullptr);
    }

private:
    GameController& controller;
};

// The options may have changed what the quick options show.
class GameController::OptionsCallback : public ControllerCallback
{
public:
    explicit OptionsCallback(GameController& controller) : controller(controller) {}

    void ChildClosed() override { controller.model->RefreshQuickOptions(); }

private:
    GameController& controller;
};

// The local save the player opened replaces the simulation.
class GameController::LocalSaveOpenCallback : public FileSelectedCallback
{
public:
    explicit LocalSaveOpenCallback(GameController& controller) : controller(controller) {}

    // The file belongs to this callback and is freed when the call returns; the model is lent a
    // plain pointer for the length of the call.
    void FileChosen(std::unique_ptr<SaveFile> file) override { controller.model->ApplyLocalSave(file.get()); }

private:
    GameController& controller;
};

class GameController::ColourPickerCallback : public ColourPickedCallback
{
public:
    explicit ColourPickerCallback(GameController& controller) : controller(controller) {}

    // Goes through the controller rather than straight to the model, so that a picked colour also
    // reaches the preset, as SetDecorationColour does both.
    void ColourChosen(ui::Colour colour) override { controller.SetDecorationColour(colour); }

private:
    GameController& controller;
};

void GameController::OpenStampBrowser()
{
    ui::DeleteLater(stampBrowser);
    stampBrowser = std::make_unique<LocalBrowserController>(std::make_unique<StampsCallback>(*this), client);
    ui::WindowManager::Instance().PushWindow(stampBrowser->View());
}

void GameController::OpenSimulationOptions()
{
    ui::DeleteLater(simulationOptions);
    simulationOptions =
        std::make_unique<OptionsController>(model.get(), std::make_unique<OptionsCallback>(*this), client);
    ui::WindowManager::Instance().PushWindow(simulationOptions->View());
}

void GameController::OpenRenderSettings()
{
    ui::DeleteLater(renderSettings);
    // This screen has no closing callback; it is given the model's own renderer to work on.
    // AdvanceFrame later drops it once it is marked closed.
    renderSettings = std::make_unique<RenderController>(model->SceneRenderer());
    ui::WindowManager::Instance().PushWindow(renderSettings->View());
}

void GameController::OpenConsole()
{
    // Kept between openings, so whatever the console object holds survives closing its window. It
    // points at the command interface, which must therefore outlive it.
    if (!console)
        console = std::make_unique<ConsoleController>(nullptr, commandInterface.get(), client);
    ui::WindowManager& manager = ui::WindowManager::Instance();
    // Asking for the console while it is already the top window must not push the same window a
    // second time.
    if (manager.TopWindow() != console->View())
        manager.PushWindow(console->View());
}

void GameController::OpenLocalBrowse()
{
    new FileBrowserActivity(LocalSaveFolder, std::make_unique<LocalSaveOpenCallback>(*this));
}

void GameController::OpenColourPicker()
{
    new ColourPickerActivity(model->DecorationColour(), std::make_unique<ColourPickerCallback>(*this));
}

void GameController::OpenElementFinder()
{
    // Tools are gathered menu by menu, in menu order and without removing duplicates: a tool
    // listed in two menus appears twice in the search.
    std::vector<Tool*> tools;
    for (const Menu* menu : model->Menus()) {
        const std::vector<Tool*> menuTools = menu->Tools();
        tools.insert(tools.end(), menuTools.begin(), menuTools.end());
    }
    new ElementSearchActivity(this, std::move(tools));
}
