#include "screens/online/search/SearchController.h"

#include "client/OnlineSave.h"
#include "game/ScreenCallbacks.h"
#include "graphics/Canvas.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "screens/online/search/SearchModel.h"
#include "screens/online/search/SearchView.h"
#include "ui/WindowManager.h"

namespace {

// The strip of the browser's bottom bar that shows darkened behind the preview.
constexpr int ShadeX = 204;
constexpr int ShadeY = 404;
constexpr int ShadeWidth = 204;
constexpr int ShadeHeight = 20;
constexpr int ShadeAlpha = 150;

} // namespace

// Told by the preview as it closes, while the preview still holds its save. Only a save whose data loaded is
// chosen: a record alone would replace the game's save with an empty one.
class SearchController::OpenCallback : public ControllerCallback
{
public:
    explicit OpenCallback(SearchController& controller) : controller(controller) {}

    void ChildClosed() override
    {
        PreviewController* preview = controller.preview.get();
        if (preview && preview->OpenRequested() && preview->PreviewedSave() && preview->PreviewedSave()->GetContent())
            controller.model->SetChosenSave(preview->PreviewedSave());
        else
            controller.model->SetChosenSave(nullptr);
    }

private:
    SearchController& controller;
};

SearchController::~SearchController()
{
    link->controller = nullptr;
    preview.reset();
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    model.reset();
    view.reset();
    closedCallback.reset();
}

void SearchController::OpenPreview(int saveId, int saveDate)
{
    ui::DeleteLater(preview);
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (Canvas* surface = manager.Surface())
        surface->FillBox(ShadeX, ShadeY, ShadeWidth, ShadeHeight, 0, 0, 0, ShadeAlpha);
    preview =
        std::make_unique<PreviewController>(saveId, saveDate, quickOpen, std::make_unique<OpenCallback>(*this), client);
    manager.PushWindow(preview->View());
}

void SearchController::TakeClosedPreview()
{
    if (!preview || !preview->isClosed)
        return;
    ui::DeleteLater(preview);
    // A Ctrl key let go over the preview never reaches the browser: left set, the flag would open the next save at
    // once although nothing is held any more.
    quickOpen = false;
    if (!model->ChosenSave())
        return;
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    if (closedCallback)
        closedCallback->ChildClosed();
}
