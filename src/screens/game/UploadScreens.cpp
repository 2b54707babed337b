/*
 * Announces a newer version to the user and opens the windows that upload the current simulation.
 * An update offer becomes a notification, a click on it opens a prompt, and an okay there stores
 * the preferences and starts the update. Both upload paths need a logged-in user, build a save,
 * put it into a save record and pass that to the upload window. The callback that goes with it
 * hands the uploaded save back to the model.
 */
#include "screens/game/GameController.h"

#include "game/GameModel.h"
#include "game/Notification.h"
#include "saves/GameSave.h"
#include "screens/game/GameView.h"
#include "screens/online/update/UpdateActivity.h"
#include "screens/online/upload/ServerSaveActivity.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"

#include <memory>
#include <string>

namespace {

// The version of this build, as the updater's prompt shows it.
constexpr int ModVersion = 1;

// Both upload paths end here when the user ID is 0, before a save is built.
void ShowLoginNeeded()
{
    new ErrorMessage("Error", "You need to login to upload saves.", nullptr);
}

// A new save of the logged-in user becomes the current one with the user's own up-vote.
class NewUploadCallback : public ServerSaveActivity::SaveUploadedCallback
{
public:
    explicit NewUploadCallback(GameModel& model) : model(model) {}
    // The record comes by value, so the votes are set on this call's own copy. The pointer given
    // to the model refers to that copy, which ends when the call returns.
    void UploadFinished(OnlineSave save) override
    {
        save.SetScoreMine(1);
        save.SetScoreUp(1);
        model.ApplyOnlineSave(&save);
    }

private:
    GameModel& model;
};

// Unlike a new upload, a re-upload passes the record on with its votes as they came.
class ReuploadCallback : public ServerSaveActivity::SaveUploadedCallback
{
public:
    explicit ReuploadCallback(GameModel& model) : model(model) {}
    void UploadFinished(OnlineSave save) override { model.ApplyOnlineSave(&save); }

private:
    GameModel& model;
};

// Reads just the fields that belong to the offer's kind: a Beta with major 9, minor 2 and build
// 300 gives "9 2 Beta, Build 300", while a Snapshot shows one number.
std::string UpdatePromptText(const UpdateOffer& offer)
{
    std::string text = "Are you sure you want to run the updater? Please save any changes before updating.\n\n"
                       "Current version:\n Mod version " +
                       std::to_string(ModVersion) + "\nNew version:\n ";
    switch (offer.Kind) {
    case UpdateOfferKind::Beta:
        text += std::to_string(offer.Major) + " " + std::to_string(offer.Minor) + " Beta, Build " +
                std::to_string(offer.Build);
        break;
    case UpdateOfferKind::Snapshot:
        text += "Mod version " + std::to_string(offer.Snapshot);
        break;
    case UpdateOfferKind::Stable:
        text += std::to_string(offer.Major) + " " + std::to_string(offer.Minor) + " Stable, Build " +
                std::to_string(offer.Build);
        break;
    }
    if (!offer.Changelog.empty())
        text += "\n\nChangelog:\n" + offer.Changelog;
    return text;
}

} // namespace

// Keeps a plain reference, so the controller must outlive the prompt that owns this callback.
class GameController::UpdateConfirmation : public ConfirmDialogueCallback
{
public:
    explicit UpdateConfirmation(GameController& controller) : controller(controller) {}

    // The new program starts from the preferences file: what this run found and chose is written first.
    void Answered(DialogueAnswer answer) override
    {
        if (answer != AnswerOkay)
            return;
        ui::WindowManager& manager = ui::WindowManager::Instance();
        // The game view is popped only when it is on top; a different window lying over it stays
        // open.
        if (manager.TopWindow() == controller.view.get())
            manager.PopWindow();
        controller.model->StorePreferences();
        controller.client.SavePreferences();
        new UpdateActivity(controller.client, controller.updateInstallStep);
    }

private:
    GameController& controller;
};

class GameController::UpdateNotification : public Notification
{
public:
    UpdateNotification(std::string message, GameController& controller)
        : Notification(std::move(message)), controller(controller)
    {}

    void Activate() override
    {
        // The offer is read at the click, not when the notification was posted, so the prompt
        // describes what the client offers at that moment.
        new ConfirmPrompt("Run Updater", UpdatePromptText(controller.client.GetUpdateOffer()),
                          std::make_unique<UpdateConfirmation>(controller));
    }

private:
    GameController& controller;
};

void GameController::NotifyUpdateAvailable(Client* source)
{
    // Stays null for a kind without a case below, and then no notification is posted.
    const char* message = nullptr;
    switch (source->GetUpdateOffer().Kind) {
    case UpdateOfferKind::Stable:
        message = "A new version is available - click here to update";
        break;
    case UpdateOfferKind::Beta:
        message = "A new beta is available - click here to update";
        break;
    case UpdateOfferKind::Snapshot:
        message = "A new snapshot is available - click here to update";
        break;
    }
    if (message)
        model->PostNotification(std::make_unique<UpdateNotification>(message, *this));
}

// Copies the current online save if there is one, so its details carry over into the upload
// window; otherwise a blank record under the user's name is the start.
void GameController::OpenSaveWindow()
{
    const User user = model->LoggedUser();
    if (user.UserID == 0) {
        ShowLoginNeeded();
        return;
    }
    std::unique_ptr<GameSave> save = BuildSave();
    if (!save) {
        new ErrorMessage("Error", "Unable to build save.", nullptr);
        return;
    }
    const OnlineSave* current = model->CurrentOnlineSave();
    OnlineSave record = current ? *current : OnlineSave(0, 0, 0, 0, user.Username, "");
    record.SetContent(std::move(save));
    new ServerSaveActivity(std::move(record), std::make_unique<NewUploadCallback>(*model), client);
}

// Re-uploads only a save whose author name equals that of the logged-in user. With no online save
// open, or one by another author, a logged-in user gets the window of OpenSaveWindow instead.
void GameController::SaveAsCurrent()
{
    const User user = model->LoggedUser();
    const OnlineSave* current = model->CurrentOnlineSave();
    if (!current || user.UserID == 0 || user.Username != current->GetUsername()) {
        if (user.UserID != 0)
            OpenSaveWindow();
        else
            ShowLoginNeeded();
        return;
    }
    std::unique_ptr<GameSave> save = BuildSave();
    if (!save) {
        new ErrorMessage("Error", "Unable to build save.", nullptr);
        return;
    }
    // The content goes into a copy; the model's current save is left for ReuploadCallback to
    // replace once the upload has finished.
    OnlineSave record = *current;
    record.SetContent(std::move(save));
    new ServerSaveActivity(std::move(record), true, std::make_unique<ReuploadCallback>(*model), client);
}
