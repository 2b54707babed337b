#pragma once

#include <memory>
#include <string>

class Client;
class CommandInterface;
class ConsoleModel;
class ConsoleView;
class ControllerCallback;

// The console window over the game screen: a command line with the latest recorded lines above it. It records and
// highlights the lines typed but runs none of them. The game screen keeps it for its whole life and pushes its view
// again at each opening, so the history and any text left in the command line survive a closing.
class ConsoleController
{
public:
    // The interpreter belongs to the game screen; the callback, when there is one, to the console.
    ConsoleController(std::unique_ptr<ControllerCallback> callback, CommandInterface* interpreter);
    ConsoleController(std::unique_ptr<ControllerCallback> callback, CommandInterface* interpreter, Client& client);
    virtual ~ConsoleController();

    ConsoleController(const ConsoleController&) = delete;
    ConsoleController& operator=(const ConsoleController&) = delete;

    // Return on the command line: an empty line closes the console, any other line is recorded with the
    // interpreter's last result; a line starting "!load " also closes it.
    void EvaluateCommand(const std::string& line);
    // Pops the view when it is the top window.
    void CloseConsole();
    // The line with the interpreter's colour codes.
    std::string FormatCommand(const std::string& line) const;
    void PreviousCommand();
    void NextCommand();

    ConsoleView* View() const { return view.get(); }
    ConsoleModel* Model() const { return model.get(); }

private:
    std::unique_ptr<ControllerCallback> callback;
    std::unique_ptr<ConsoleView> view;
    std::unique_ptr<ConsoleModel> model;
    CommandInterface* interpreter;
};
