/*
 * Wires the tag editor's view and model together, passes tag edits from the view to the model, and
 * closes the window.
 */
#include "screens/online/tags/TagsController.h"

#include "client/Client.h"
#include "game/ScreenCallbacks.h"
#include "screens/online/tags/TagsModel.h"
#include "screens/online/tags/TagsView.h"
#include "ui/WindowManager.h"

#include <utility>

TagsController::TagsController(std::unique_ptr<ControllerCallback> callback, OnlineSave* save)
    : TagsController(std::move(callback), save, Client::Instance())
{}

TagsController::TagsController(std::unique_ptr<ControllerCallback> callback, OnlineSave* save, Client& client)
    : callback(std::move(callback)), view(std::make_unique<TagsView>()), model(std::make_unique<TagsModel>(client))
{
    view->SetController(this);
    // Observing first draws an empty list, as no save is set yet; SetSave then notifies again and
    // fills the rows.
    model->AddObserver(view.get());
    model->SetSave(save);
}

TagsController::~TagsController()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    // The model holds raw pointers to the view, so it goes first.
    model.reset();
    view.reset();
    callback.reset();
}

void TagsController::AddTag(std::string tag)
{
    model->AddTag(std::move(tag));
}

void TagsController::RemoveTag(std::string tag)
{
    model->RemoveTag(std::move(tag));
}

void TagsController::Exit()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    // With the view off the top, the destructor's same check later skips a second pop.
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    if (callback)
        callback->ChildClosed();
}
