/*
 * Runs the stamp browser: it turns the view's requests into calls on the model and closes the
 * screen once a stamp has been chosen. Deleting and rescanning first ask through a prompt, and
 * deleting then runs as a task with a worker thread. Prompts and tasks hold a weak pointer to the
 * controller's link, so an answer or a result that arrives after the controller has gone is
 * dropped. After either operation the current page is loaded again.
 */
#include "screens/local/stamps/LocalBrowserController.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "game/ScreenCallbacks.h"
#include "screens/local/stamps/LocalBrowserModel.h"
#include "screens/local/stamps/LocalBrowserView.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/tasks/Task.h"
#include "ui/tasks/TaskWindow.h"

#include <vector>

namespace {

constexpr float FullProgress = 100.0f;

const char* const RescanWarning =
    "Rescanning the stamps folder can find stamps added to the stamps folder or recover stamps when the stamps.def "
    "file has been lost or damaged. However, be warned that this will mess up the current sorting order";

} // namespace

// What outlives the controller in prompts and tasks that it started: the controller while it exists, checked
// before every use, since the program may close the browser under them.
struct LocalBrowserController::Link
{
    LocalBrowserController* controller;
};

// Removes its own copy of the ids through the client. The stamp list is the worker's alone while it runs: the task
// window above the browser is the only window that ticks until the thread has been joined.
class LocalBrowserController::RemoveSavesTask : public Task
{
public:
    RemoveSavesTask(std::vector<std::string> ids, Client& client, std::weak_ptr<Link> link)
        : idsToRemove(std::move(ids)), client(client), link(std::move(link))
    {}

    ~RemoveSavesTask() override
    {
        // Has to happen in this destructor: the worker uses the ids and the client reference, and
        // these members go as soon as the body ends.
        WaitForWorker();
        // Closed before it could finish on the main thread: the files are gone, so the index must follow.
        if (launched && !indexWritten)
            client.WriteStampIndex();
    }

protected:
    // Without this mark, a task destroyed before it started would write the index although it had
    // removed nothing.
    void BeforeWork() override { launched = true; }

    bool Work() override
    {
        const std::size_t count = idsToRemove.size();
        for (std::size_t i = 0; i < count; ++i) {
            ReportStatus("Deleting stamp [" + idsToRemove[i] + "] ...");
            client.RemoveStamp(idsToRemove[i]);
            // Counts the stamp just removed, so the last one reports 100: three stamps give 33, 66
            // and 100. With no ids the loop is skipped, and with it the division by zero.
            const float share = static_cast<float>(i + 1) / static_cast<float>(count);
            ReportProgress(static_cast<int>(share * FullProgress));
        }
        return true;
    }

    void AfterWork() override
    {
        // Written before the controller reloads its page, and whether or not the controller still
        // exists. The flag then keeps the destructor from writing the index again.
        client.WriteStampIndex();
        indexWritten = true;
        if (const auto live = link.lock())
            live->controller->RemovalFinished();
    }

private:
    const std::vector<std::string> idsToRemove;
    Client& client;
    const std::weak_ptr<Link> link;
    bool launched = false;
    bool indexWritten = false;
};

namespace {

// A confirmation that runs one operation of the controller on the okay answer, while the controller still exists.
template <typename LinkType, void (LocalBrowserController::*Operation)()>
class Confirmation : public ConfirmDialogueCallback
{
public:
    explicit Confirmation(std::weak_ptr<LinkType> link) : link(std::move(link)) {}

    void Answered(DialogueAnswer answer) override
    {
        if (answer != AnswerOkay)
            return;
        // Fails once the controller's destructor has dropped its link, and the answer then has no
        // effect.
        if (const auto live = link.lock())
            (live->controller->*Operation)();
    }

private:
    std::weak_ptr<LinkType> link;
};

} // namespace

LocalBrowserController::LocalBrowserController(std::unique_ptr<ControllerCallback> callback)
    : LocalBrowserController(std::move(callback), Client::Instance())
{}

LocalBrowserController::LocalBrowserController(std::unique_ptr<ControllerCallback> callback, Client& client)
    : link(std::make_shared<Link>(Link{this}))
{
    model = std::make_unique<LocalBrowserModel>(client);
    view = std::make_unique<LocalBrowserView>();
    view->AttachController(this);
    model->AddView(view.get());
    this->callback = std::move(callback);
    // Loaded last, when the view is already registered with the model.
    model->LoadPage(1);
}

LocalBrowserController::~LocalBrowserController()
{
    // Dropped before anything is torn down, so prompts and tasks that outlive the controller can
    // no longer reach it.
    link.reset();
    ui::WindowManager& manager = ui::WindowManager::Instance();
    // The pop takes whatever window is on top, so it must not run when the view has already left
    // the stack, as after CloseScreen.
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    callback.reset();
    // The model goes before the view because it was given a bare pointer to it.
    model.reset();
    view.reset();
}

const SaveFile* LocalBrowserController::ChosenStamp() const
{
    return model->ChosenStamp();
}

bool LocalBrowserController::MoveToFrontRequested() const
{
    return model->MoveToFront();
}

void LocalBrowserController::OpenStamp(const SaveFile& record)
{
    // Records the choice without closing; the next Tick sees it and closes the screen.
    model->SetChosenStamp(record);
}

void LocalBrowserController::SetMoveToFront(bool moveToFront)
{
    model->SetMoveToFront(moveToFront);
}

void LocalBrowserController::SetStampSelected(const std::string& id, bool selected)
{
    if (selected)
        model->SelectStamp(id);
    else
        model->DeselectStamp(id);
}

void LocalBrowserController::ClearSelection()
{
    model->ClearSelection();
}

void LocalBrowserController::PageForward()
{
    if (model->PageNumber() < model->PageCount())
        model->LoadPage(model->PageNumber() + 1);
}

void LocalBrowserController::PageBack()
{
    if (model->PageNumber() >= 2)
        model->LoadPage(model->PageNumber() - 1);
}

void LocalBrowserController::JumpToPage(int page)
{
    // Ignores the page already shown and numbers outside 1 to the page count: with four pages, 0
    // and 5 both do nothing.
    if (page != model->PageNumber() && page > 0 && page <= model->PageCount())
        model->LoadPage(page);
}

void LocalBrowserController::RemoveSelected()
{
    using RemoveSelectedConfirmation = Confirmation<Link, &LocalBrowserController::removeSelectedC>;
    const std::size_t count = model->SelectedStamps().size();
    const std::string message =
        "Are you sure you want to delete " + std::to_string(count) + " stamp" + (count > 1 ? "s" : "") + "?";
    new ConfirmPrompt("Delete stamps", message, std::make_unique<RemoveSelectedConfirmation>(link));
}

void LocalBrowserController::removeSelectedC()
{
    // The selection is read after the answer, not when the prompt opened, and the task takes its
    // own copy, so clearing the selection later doesn't touch it.
    auto task = std::make_unique<RemoveSavesTask>(model->SelectedStamps(), model->StampClient(), link);
    new TaskWindow("Removing stamps", std::move(task));
}

void LocalBrowserController::RemovalFinished()
{
    // The selected ids belong to the stamps just removed, so they are dropped before the page is
    // loaded again.
    model->ClearSelection();
    model->LoadPage(model->PageNumber());
}

void LocalBrowserController::RescanStamps()
{
    using RescanConfirmation = Confirmation<Link, &LocalBrowserController::RescanConfirmed>;
    new ConfirmPrompt("Rescan", RescanWarning, std::make_unique<RescanConfirmation>(link));
}

void LocalBrowserController::RescanConfirmed()
{
    model->RescanStamps();
    model->LoadPage(model->PageNumber());
}

void LocalBrowserController::Tick()
{
    if (model->ChosenStamp())
        CloseScreen();
}

void LocalBrowserController::CloseScreen()
{
    // The chosen stamp stays set after closing, so a further Tick would come here again; the flag
    // keeps the opener from being told twice.
    if (exited)
        return;
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
    if (callback)
        callback->ChildClosed();
    exited = true;
}
