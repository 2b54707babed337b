#include "screens/game/GameController.h"

#include "client/OnlineSave.h"
#include "game/GameModel.h"
#include "game/ScreenCallbacks.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"

#include <exception>

// A preview closed with "Open" puts its save into the game, once the save's data has loaded: a record alone (data
// that failed to download or to decode) leaves the game's save, field, title and tags as they were.
class GameController::SaveOpenCallback : public ControllerCallback
{
public:
    explicit SaveOpenCallback(GameController& controller) : controller(controller) {}

    void ChildClosed() override
    {
        const PreviewController& preview = *controller.preview;
        if (!preview.OpenRequested() || !preview.PreviewedSave() || !preview.PreviewedSave()->GetContent())
            return;
        try {
            controller.LoadOnlineSave(preview.PreviewedSave());
        } catch (const std::exception& error) {
            new ErrorMessage("Cannot open save", error.what(), nullptr);
        }
    }

private:
    GameController& controller;
};

void GameController::OpenPreview(int saveId, int saveDate, bool openAtOnce)
{
    ui::DeleteLater(preview);
    preview = std::make_unique<PreviewController>(saveId, saveDate, openAtOnce,
                                                  std::make_unique<SaveOpenCallback>(*this), client);
    ui::WindowManager::Instance().PushWindow(preview->View());
}

void GameController::OpenCurrentSavePreview()
{
    const OnlineSave* current = model->CurrentOnlineSave();
    if (!current)
        return;
    ui::DeleteLater(preview);
    preview =
        std::make_unique<PreviewController>(current->GetID(), false, std::make_unique<SaveOpenCallback>(*this), client);
    ui::WindowManager::Instance().PushWindow(preview->View());
}
