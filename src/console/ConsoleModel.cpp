/*
 * Holds the recorded lines and the command line's position among them, mirrors the command texts
 * to the preferences and tells the observing views of each change. The store is read once, at
 * construction; from then on data flows from the deque to the store. Observers are bare pointers,
 * so a view must outlive the last change made here.
 */
#include "console/ConsoleModel.h"

#include "client/Client.h"
#include "console/ConsoleView.h"

#include <json/json.h>

namespace {

constexpr const char* HistoryPref = "Console.History";

} // namespace

ConsoleModel::ConsoleModel(Client& client) : client(client)
{
    const std::vector<std::string> stored = client.ReadPrefStringList(HistoryPref);
    // Read from the newest end and pushed to the front, which keeps the oldest first: of 30 stored
    // lines the last 25 stay.
    for (auto command = stored.rbegin(); command != stored.rend() && HistorySize() < MaxHistory; ++command)
        history.push_front({*command, 0, ""});
    currentIndex = HistorySize();
}

ConsoleModel::~ConsoleModel()
{
    StoreHistory();
}

void ConsoleModel::AddObserver(ConsoleView* view)
{
    observers.push_back(view);
    view->NotifyPreviousCommandsChanged(this);
}

void ConsoleModel::AddLastCommand(const ConsoleHistoryEntry& entry)
{
    history.push_back(entry);
    if (HistorySize() > MaxHistory)
        history.pop_front();
    // Set after the trim, so a full history gives 25, one past the newest entry.
    currentIndex = HistorySize();
    StoreHistory();
    client.SavePreferences();
    for (ConsoleView* view : observers)
        view->NotifyPreviousCommandsChanged(this);
}

ConsoleHistoryEntry ConsoleModel::GetCurrentCommand() const
{
    if (currentIndex < 0 || currentIndex >= HistorySize())
        return {"", 0, ""};
    return history[static_cast<size_t>(currentIndex)];
}

void ConsoleModel::SetCurrentCommandIndex(int index)
{
    currentIndex = index;
    for (ConsoleView* view : observers)
        view->NotifyCurrentCommandChanged(this);
}

void ConsoleModel::StoreHistory()
{
    std::vector<Json::Value> commands;
    commands.reserve(history.size());
    for (const ConsoleHistoryEntry& entry : history)
        commands.emplace_back(entry.command);
    client.StorePrefList(HistoryPref, commands);
}
