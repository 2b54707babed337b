/*
 * Opens the sign-in, profile and tag editor screens. The left half of the view's login button
 * leads to sign-in, the right half to the profile, which turns into sign-in while the client's
 * user has ID 0. The sign-in and tag screens are held by the controller and pushed as windows.
 * When the tag screen closes, its callback has the view read the current save again from the
 * model.
 */
#include "screens/game/GameController.h"

#include "game/GameModel.h"
#include "game/ScreenCallbacks.h"
#include "screens/game/GameView.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginView.h"
#include "screens/online/profile/ProfileActivity.h"
#include "screens/online/tags/TagsController.h"
#include "screens/online/tags/TagsView.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"

// The save bar shows the tags as the editor left them.
class GameController::TagsCallback : public ControllerCallback
{
public:
    explicit TagsCallback(GameController& controller) : controller(controller) {}

    void ChildClosed() override { controller.view->NotifyCurrentSaveChanged(controller.model.get()); }

private:
    // A reference, so the controller has to outlive the tag screen that owns this callback.
    GameController& controller;
};

void GameController::OpenSignIn()
{
    // The screen held so far goes first, with any window of it still on the stack.
    ui::DeleteLater(login);
    login = std::make_unique<LoginController>(nullptr, client);
    ui::WindowManager::Instance().PushWindow(login->View());
}

void GameController::OpenUserProfile()
{
    const User user = client.GetLoggedInUser();
    if (user.UserID == 0) {
        OpenSignIn();
        return;
    }
    new ProfileActivity(user.Username, client);
}

void GameController::OpenTagEditor()
{
    OnlineSave* save = model->CurrentOnlineSave();
    // A save with ID 0 counts as no save. The check comes before the old editor is dropped, so a
    // refused call leaves that editor as it was.
    if (!save || save->GetID() == 0) {
        new ErrorMessage("Error", "No save open", nullptr);
        return;
    }
    ui::DeleteLater(tagEditor);
    tagEditor = std::make_unique<TagsController>(std::make_unique<TagsCallback>(*this), save, client);
    ui::WindowManager::Instance().PushWindow(tagEditor->View());
}

void GameView::LoginAction::LeftPressed(SplitButton*)
{
    view->controller->OpenSignIn();
}

void GameView::LoginAction::RightPressed(SplitButton*)
{
    view->controller->OpenUserProfile();
}
