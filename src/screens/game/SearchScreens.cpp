/*
 * Opens the online save search and brings the save chosen there into the game. The search
 * controller is made on first use and kept, and its callback runs the load when the search closes.
 */
#include "screens/game/GameController.h"

#include "client/OnlineSave.h"
#include "game/ScreenCallbacks.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchView.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"

#include <exception>

// A save opened from the search's preview goes into the game; the search then lets its copy go.
class GameController::SearchCallback : public ControllerCallback
{
public:
    explicit SearchCallback(GameController& controller) : controller(controller) {}

    void ChildClosed() override
    {
        SearchController& search = *controller.search;
        const OnlineSave* chosen = search.ChosenSave();
        // Null means the search closed without a choice, so the game stays as it is.
        if (!chosen)
            return;
        try {
            controller.LoadOnlineSave(chosen);
        } catch (const std::exception& error) {
            new ErrorMessage("Cannot open save", error.what(), nullptr);
        }
        // Runs after a failed load too, so the same choice is not loaded again at the next close;
        // chosen must not be used after it.
        search.ForgetChosenSave();
    }

private:
    GameController& controller;
};

void GameController::OpenSaveSearch(const std::string& query)
{
    if (!search)
        search = std::make_unique<SearchController>(std::make_unique<SearchCallback>(*this), client);
    // An empty query starts no new search and just shows the window.
    if (!query.empty())
        search->SearchFor(query);
    ui::WindowManager::Instance().PushWindow(search->View());
}
