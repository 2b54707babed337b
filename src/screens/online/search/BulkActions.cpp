/*
 * Carries out the bulk operations on the marked saves. The controller methods at the end hand a
 * copy of the marked ids to a task and open a TaskWindow for it; deleting and publishing first go
 * through a Confirmation, which calls the matching method ending in C on the okay answer. The task
 * classes supply just the client call and the texts, while SaveListTask holds the loop that uses
 * them. Deleting and publishing tasks report back through the shared refresh flag, which
 * SearchController::Tick reads.
 */
#include "client/Client.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchModel.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/tasks/Task.h"
#include "ui/tasks/TaskWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int FullProgress = 100;

// Runs one client call per saved id, in order, and stops at the first that fails. Each task works on its own copy
// of the ids; the deleting and publishing ones ask for the page to be run again when they end, through a flag that
// outlives the browser.
class SaveListTask : public Task
{
public:
    using Call = std::function<int(Client&, int)>;
    using Text = std::function<std::string(Client&, int)>;

    SaveListTask(std::vector<int> saveIds, Client& client, std::shared_ptr<std::atomic<bool>> refresh, Call call,
                 Text status, Text error)
        : saveIds(std::move(saveIds)), client(client), refresh(std::move(refresh)), call(std::move(call)),
          status(std::move(status)), error(std::move(error))
    {}

    // The wait belongs here because the worker reads the fields below, and these are destroyed
    // before the base class destructor starts. A subclass with fields of its own that the worker
    // uses would have to wait in its own destructor, since those go even earlier.
    ~SaveListTask() override { WaitForWorker(); }

protected:
    bool Work() override
    {
        const std::size_t count = saveIds.size();
        for (std::size_t i = 0; i < count; ++i) {
            const int id = saveIds[i];
            ReportStatus(status(client, id));
            // A nonzero result counts as failure. The ids before this one have already been
            // changed and the ones after it are not tried, so this path asks for a refresh too.
            // The error text is fetched on this same thread, directly after the call, because the
            // client keeps the last error per thread.
            if (call(client, id) != 0) {
                ReportError(error(client, id));
                RequestRefresh();
                return false;
            }
            // Multiplying before dividing keeps the fraction: three ids report 33, 66 and 100.
            // With an empty list the loop body does not run, so count is never a zero divisor.
            ReportProgress(static_cast<int>((i + 1) * FullProgress / count));
        }
        RequestRefresh();
        return true;
    }

private:
    void RequestRefresh()
    {
        // The release store pairs with the acquire load in SearchController::Tick.
        if (refresh)
            refresh->store(true, std::memory_order_release);
    }

    const std::vector<int> saveIds;
    Client& client;
    const std::shared_ptr<std::atomic<bool>> refresh; // null: the page stays as it is
    const Call call;
    const Text status;
    const Text error;
};

std::string Decimal(int id)
{
    return std::to_string(id);
}

std::string Plural(std::size_t count)
{
    return count > 1 ? "s" : "";
}

// A confirmation that runs its operation on the okay answer, while the browser still exists.
template <typename Link> class Confirmation : public ConfirmDialogueCallback
{
public:
    // A template because Link is a private type of SearchController: the controller's methods may
    // name it and pass it in, this namespace may not.
    Confirmation(std::weak_ptr<Link> link, std::function<void(SearchController&)> operation)
        : link(std::move(link)), operation(std::move(operation))
    {}

    void Answered(DialogueAnswer answer) override
    {
        if (answer != AnswerOkay)
            return;
        // Either the link itself is gone, or it is still held but ~SearchController has set its
        // pointer to null. In both cases the answer is dropped.
        if (const auto live = link.lock(); live && live->controller)
            operation(*live->controller);
    }

private:
    std::weak_ptr<Link> link;
    std::function<void(SearchController&)> operation;
};

} // namespace

class SearchController::RemoveSavesTask : public SaveListTask
{
public:
    RemoveSavesTask(std::vector<int> ids, Client& client, std::shared_ptr<std::atomic<bool>> refresh)
        : SaveListTask(
              std::move(ids), client, std::move(refresh), [](Client& c, int id) { return c.RemoveSave(id); },
              [](Client&, int id) { return "Deleting save [" + Decimal(id) + "] ..."; },
              [](Client& c, int id) { return "\boFailed to delete [" + Decimal(id) + "]: " + c.LastErrorText(); })
    {}
};

class SearchController::UnpublishSavesTask : public SaveListTask
{
public:
    UnpublishSavesTask(std::vector<int> ids, Client& client, std::shared_ptr<std::atomic<bool>> refresh, bool publish)
        : SaveListTask(std::move(ids), client, std::move(refresh), CallFor(publish), StatusFor(publish),
                       ErrorFor(publish))
    {}

private:
    static Call CallFor(bool publish)
    {
        if (publish)
            return [](Client& c, int id) { return c.SetSavePublic(id); };
        return [](Client& c, int id) { return c.SetSavePrivate(id); };
    }
    static Text StatusFor(bool publish)
    {
        if (publish)
            return [](Client&, int id) { return "Publishing save [" + Decimal(id) + "]"; };
        return [](Client&, int id) { return "Unpublishing save [" + Decimal(id) + "]"; };
    }
    static Text ErrorFor(bool publish)
    {
        if (publish)
            return [](Client&, int id) { return "\boFailed to publish [" + Decimal(id) + "], is this save yours?"; };
        return [](Client& c, int id) { return "\boFailed to unpublish [" + Decimal(id) + "]: " + c.LastErrorText(); };
    }
};

class SearchController::FavouriteSavesTask : public SaveListTask
{
public:
    FavouriteSavesTask(std::vector<int> ids, Client& client)
        : SaveListTask(
              std::move(ids), client, nullptr, [](Client& c, int id) { return c.SetSaveFavourite(id, true); },
              [](Client&, int id) { return "Favouring save [" + Decimal(id) + "]"; },
              [](Client& c, int id) { return "\boFailed to favourite [" + Decimal(id) + "]: " + c.LastErrorText(); })
    {}
};

class SearchController::UnfavouriteSavesTask : public SaveListTask
{
public:
    UnfavouriteSavesTask(std::vector<int> ids, Client& client)
        : SaveListTask(
              std::move(ids), client, nullptr, [](Client& c, int id) { return c.SetSaveFavourite(id, false); },
              [](Client&, int id) { return "Unfavouring save [" + Decimal(id) + "]"; },
              [](Client& c, int id) { return "\boFailed to unfavourite [" + Decimal(id) + "]: " + c.LastErrorText(); })
    {}
};

void SearchController::RemoveSelected()
{
    using RemoveSelectedConfirmation = Confirmation<Link>;
    const std::size_t count = model->MarkedIds().size();
    const std::string message =
        "Are you sure you want to delete " + std::to_string(count) + " save" + Plural(count) + "?";
    new ConfirmPrompt("Delete saves", message,
                      std::make_unique<RemoveSelectedConfirmation>(
                          link, [](SearchController& controller) { controller.removeSelectedC(); }));
}

void SearchController::removeSelectedC()
{
    auto task = std::make_unique<RemoveSavesTask>(model->MarkedIds(), client, refreshRequested);
    new TaskWindow("Removing saves", std::move(task));
    // The task already holds its copy of the ids, so the marks can go. They are cleared here as
    // well as in RunQuery because RunQuery returns early, marks untouched, while a list fetch
    // runs. The page loaded now may still show saves the task has yet to delete; the refresh at
    // its end loads it again.
    model->ClearMarks();
    model->BroadcastMarks();
    model->RunQuery(model->PageNumber(), model->QueryText());
}

void SearchController::UnpublishSelected(bool publish)
{
    using UnpublishSelectedConfirmation = Confirmation<Link>;
    const std::size_t count = model->MarkedIds().size();
    const std::string message = std::string("Are you sure you want to ") + (publish ? "publish " : "unpublish ") +
                                std::to_string(count) + " save" + Plural(count) + "?";
    new ConfirmPrompt(publish ? "Publish Saves" : "Unpublish Saves", message,
                      std::make_unique<UnpublishSelectedConfirmation>(
                          link, [publish](SearchController& controller) { controller.unpublishSelectedC(publish); }));
}

void SearchController::unpublishSelectedC(bool publish)
{
    // The marks stay for now: the refresh the task asks for goes through RunQuery, which clears
    // them.
    auto task = std::make_unique<UnpublishSavesTask>(model->MarkedIds(), client, refreshRequested, publish);
    new TaskWindow(publish ? "Publishing Saves" : "Unpublishing Saves", std::move(task));
}

void SearchController::FavouriteSelected()
{
    // The same test chooses the button's caption in SearchView::NotifySaveListChanged, so the two
    // have to stay in step. Both tasks pass a null refresh flag, so a save unfavoured on the
    // favourites page stays listed until another query.
    if (model->FavouritesOnly())
        new TaskWindow("Unfavouring saves", std::make_unique<UnfavouriteSavesTask>(model->MarkedIds(), client));
    else
        new TaskWindow("Favouring saves", std::make_unique<FavouriteSavesTask>(model->MarkedIds(), client));
    model->ClearMarks();
    model->BroadcastMarks();
}
