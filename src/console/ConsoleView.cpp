/*
 * Draws the console strip and turns keys into controller calls, while the model's notifications
 * come back to refill the history labels or the command line. A typed line goes from Return to the
 * controller, on to the model and back here as a rebuild of the labels. The controller pointer is
 * null until its owner sets it, so each use tests it first.
 */
#include "console/ConsoleView.h"

#include "console/ConsoleController.h"
#include "console/ConsoleModel.h"
#include "graphics/Canvas.h"
#include "ui/Keys.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"
#include "ui/widgets/WidgetCanvas.h"

#include <memory>

namespace {

constexpr int BackQuote = '`';
constexpr int Tilde = '~';
constexpr int ShadeAlpha = 110;
constexpr int CommandRuleAlpha = 160;
constexpr int LowerEdgeAlpha = 200;

} // namespace

// Colours the command line by what each word is, after every edit; the text itself stays as typed.
class ConsoleView::CommandHighlighter final : public ui::TextboxAction
{
public:
    explicit CommandHighlighter(ConsoleView& view) : view(view) {}

    // The colour codes go to the shown text, while Return submits the content.
    void TextEdited(ui::Textbox* sender) override
    {
        if (view.controller)
            sender->SetShownText(view.controller->FormatCommand(sender->Content()));
    }

private:
    ConsoleView& view;
};

ConsoleView::ConsoleView() : ui::Window({0, 0}, WindowSize)
{
    // With a height of 150 and rows of 16, the field starts at y 134 and spans the full width.
    auto field = std::make_unique<ui::Textbox>(ui::Vec2{0, size.y - RowHeight}, ui::Vec2{size.x, RowHeight}, "", "");
    field->style.horizontalAlign = ui::Alignment::Near;
    field->style.verticalAlign = ui::Alignment::Middle;
    field->SetBorder(false);
    field->SetAction(std::make_unique<CommandHighlighter>(*this));
    commandField = InsertComponent(std::move(field));
    SetFocus(commandField);
}

ConsoleView::~ConsoleView() = default;

void ConsoleView::HandlePaint()
{
    Canvas& canvas = ui::WidgetSurface();
    const int x = position.x, y = position.y, w = size.x, h = size.y;
    canvas.FillBox(x, y, w, h, 0, 0, 0, ShadeAlpha);
    canvas.StrokeLine(x, y + h - RowHeight, x + w, y + h - RowHeight, 255, 255, 255, CommandRuleAlpha);
    canvas.StrokeLine(x, y + h, x + w, y + h, 255, 255, 255, LowerEdgeAlpha);
}

void ConsoleView::DispatchKeyDown(int key, int character, bool shift, bool ctrl, bool alt)
{
    switch (key) {
    case ui::Key::Return:
    case ui::Key::KeypadEnter:
        if (controller)
            controller->EvaluateCommand(commandField->Content());
        // Recording a line sends no notice of a changed current command, so the field is emptied
        // here.
        commandField->SetContent("");
        commandField->SetShownText("");
        return;
    case ui::Key::Escape:
    case BackQuote:
        // The back quote key with the character '~' is passed on to the base window; without this
        // test, typing a tilde would close the console.
        if (character == Tilde)
            break;
        if (controller)
            controller->CloseConsole();
        return;
    case ui::Key::Up:
        if (controller)
            controller->PreviousCommand();
        return;
    case ui::Key::Down:
        if (controller)
            controller->NextCommand();
        return;
    default:
        break;
    }
    ui::Window::DispatchKeyDown(key, character, shift, ctrl, alt);
}

void ConsoleView::NotifyPreviousCommandsChanged(ConsoleModel* model)
{
    // All labels are rebuilt, since a new line moves each older one up a row.
    for (ui::Label* label : commandList)
        RemoveComponent(label);
    commandList.clear();

    const std::deque<ConsoleHistoryEntry> history = model->GetPreviousCommands();
    const int half = size.x / 2;
    // The newest row sits just above the command line, at 150 - 32 = 118. Steps of 16 lead from
    // there to 6, the last y that is at least 1, so eight rows fit and older entries get no label.
    int y = size.y - 2 * RowHeight;
    for (auto entry = history.rbegin(); entry != history.rend() && y >= 1; ++entry, y -= RowHeight) {
        for (const auto& [text, x] : {std::pair{entry->returnValue, half}, std::pair{entry->command, 0}}) {
            auto label = std::make_unique<ui::Label>(ui::Vec2{x, y}, ui::Vec2{half, RowHeight}, text);
            label->style.horizontalAlign = ui::Alignment::Near;
            label->style.verticalAlign = ui::Alignment::Middle;
            commandList.push_back(InsertComponent(std::move(label)));
        }
    }
}

void ConsoleView::NotifyCurrentCommandChanged(ConsoleModel* model)
{
    commandField->SetContent(model->GetCurrentCommand().command);
    commandField->SetShownText(controller ? controller->FormatCommand(commandField->Content()) : "");
}
