#pragma once

#include <deque>
#include <string>
#include <vector>

class Client;
class ConsoleView;

// One line the console recorded.
struct ConsoleHistoryEntry
{
    std::string command;
    int returnStatus = 0;    // 0 for every line the window records
    std::string returnValue; // the result or error text shown beside the line
};

// The console's history of command lines, oldest first, kept in the preference "Console.History" (the commands
// only). The preference is written whenever the history changes, so quitting or an update loses nothing.
class ConsoleModel
{
public:
    static constexpr int MaxHistory = 25;

    explicit ConsoleModel(Client& client);
    virtual ~ConsoleModel();

    ConsoleModel(const ConsoleModel&) = delete;
    ConsoleModel& operator=(const ConsoleModel&) = delete;

    // The view is told the history at once.
    void AddObserver(ConsoleView* view);
    // Drops the oldest entry beyond the limit; the command line becomes a new line.
    void AddLastCommand(const ConsoleHistoryEntry& entry);
    std::deque<ConsoleHistoryEntry> GetPreviousCommands() const { return history; }
    // The entry on show in the command line; an empty entry for a new line.
    ConsoleHistoryEntry GetCurrentCommand() const;
    // Equal to the history's size while the command line is a new line.
    int CurrentCommandIndex() const { return currentIndex; }
    void SetCurrentCommandIndex(int index);
    int HistorySize() const { return static_cast<int>(history.size()); }

private:
    void StoreHistory();

    int currentIndex = 0;
    std::vector<ConsoleView*> observers;
    std::deque<ConsoleHistoryEntry> history;
    Client& client;
};
