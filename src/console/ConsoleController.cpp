#include "console/ConsoleController.h"

#include "client/Client.h"
#include "console/CommandInterface.h"
#include "console/ConsoleModel.h"
#include "console/ConsoleView.h"
#include "game/ScreenCallbacks.h"
#include "ui/WindowManager.h"

namespace {

// A line that asks for a save closes the console first, so the save's preview is not covered by it.
constexpr std::string_view LoadPrefix = "!load ";

} // namespace

ConsoleController::ConsoleController(std::unique_ptr<ControllerCallback> callback, CommandInterface* interpreter)
    : ConsoleController(std::move(callback), interpreter, Client::Instance())
{}

ConsoleController::ConsoleController(std::unique_ptr<ControllerCallback> callback, CommandInterface* interpreter,
                                     Client& client)
    : callback(std::move(callback)), model(std::make_unique<ConsoleModel>(client)), interpreter(interpreter)
{
    view = std::make_unique<ConsoleView>();
    view->controller = this;
    model->AddObserver(view.get());
}

ConsoleController::~ConsoleController()
{
    CloseConsole();
    callback.reset();
    model.reset();
    view.reset();
}

void ConsoleController::EvaluateCommand(const std::string& line)
{
    if (line.empty()) {
        CloseConsole();
        return;
    }
    if (line.starts_with(LoadPrefix))
        CloseConsole();
    // The window records lines without running them, so the result beside each is the interpreter's text as it
    // stands.
    model->AddLastCommand({line, 0, interpreter->LastError()});
}

void ConsoleController::CloseConsole()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == view.get())
        manager.PopWindow();
}

std::string ConsoleController::FormatCommand(const std::string& line) const
{
    return interpreter->HighlightCommand(line);
}

void ConsoleController::PreviousCommand()
{
    if (model->CurrentCommandIndex() > 0)
        model->SetCurrentCommandIndex(model->CurrentCommandIndex() - 1);
}

void ConsoleController::NextCommand()
{
    if (model->CurrentCommandIndex() < model->HistorySize())
        model->SetCurrentCommandIndex(model->CurrentCommandIndex() + 1);
}
