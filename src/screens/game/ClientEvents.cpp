/*
 * Handles what the client reports to the game screen and the request to install desktop
 * integration. A login change is copied into the model, and a server notice becomes a clickable
 * notification that the model then owns. Installing runs in two steps: the prompt is shown first,
 * and its callback does the work once the player agrees.
 */
#include "screens/game/GameController.h"

#include "base/Process.h"
#include "game/GameModel.h"
#include "game/Notification.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"

// A notice of the save server; clicking it opens its link. It stays until the player closes it.
class GameController::LinkNotification : public Notification
{
public:
    LinkNotification(std::string message, std::string link) : Notification(std::move(message)), link(std::move(link)) {}

    // The link comes from the server: only a web address is handed to the desktop.
    void Activate() override
    {
        if (link.starts_with("http://") || link.starts_with("https://"))
            OpenInBrowser(link);
    }

    std::string link;
};

class GameController::InstallConfirmation : public ConfirmDialogueCallback
{
public:
    explicit InstallConfirmation(GameController& controller) : controller(controller) {}

    void Answered(DialogueAnswer answer) override
    {
        // Any answer other than AnswerOkay ends here, before the client has been asked to install
        // anything.
        if (answer != AnswerOkay)
            return;
        if (controller.client.InstallDesktopIntegration())
            new InformationMessage("Install Success", "The installation completed!", false);
        else
            new ErrorMessage("Could not install", "The installation did not complete due to an error", nullptr);
    }

private:
    GameController& controller;
};

void GameController::NotifyLoginChanged(Client* source)
{
    // The user is read from the client that sent the event, not from the controller's own
    // reference.
    model->StoreUser(source->GetLoggedInUser());
}

void GameController::NotifyNewNotification(Client*, ServerNotice notice)
{
    // The first half of the pair is the text shown, the second the link to open.
    model->PostNotification(std::make_unique<LinkNotification>(notice.first, notice.second));
}

void GameController::DismissNotification(Notification* notification)
{
    model->DismissNotification(notification);
}

void GameController::Install()
{
    new ConfirmPrompt("Install The Kelvane",
                      "Do you wish to install The Kelvane on this computer?\nThis allows you to open save files and "
                      "saves directly from the website.",
                      std::make_unique<InstallConfirmation>(*this));
}
