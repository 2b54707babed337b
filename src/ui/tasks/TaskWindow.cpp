/*
 * Runs a task behind a small window and paints its title, status and progress bar. Each tick
 * advances the bar's phase and synchronises the task, which reports back through the Notify
 * methods; these store what HandlePaint draws next. The end of the task or an error sets done, and
 * from then on every tick tries to close the window, which works only while it is on top.
 */
#include "ui/tasks/TaskWindow.h"

#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/tasks/Task.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetCanvas.h"

namespace {

constexpr ui::Vec2 Size{240, 60};
constexpr int LabelHeight = 15;
constexpr int SeparatorFromBottom = 17;
constexpr int BarFromBottom = 15;
constexpr int BarHeight = 13;
constexpr int TextFromBottom = 13;
constexpr int BlockWidth = 40; // the moving block of a bar whose progress cannot be measured
constexpr int Indeterminate = -1;
constexpr int FullProgress = 100;
constexpr int DarkTextFrom = 50; // the text turns black once the bar fills its middle
constexpr float PhaseCycle = 100;

} // namespace

TaskWindow::TaskWindow(const std::string& title, std::unique_ptr<Task> task)
    : ui::Window({-1, -1}, Size), task(std::move(task)), title(title)
{
    auto titleLabel = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{Size.x - 8, LabelHeight}, title);
    titleLabel->SetTextColour(ui::Palette::NoticeHeading);
    titleLabel->style.horizontalAlign = ui::Alignment::Near;
    titleLabel->style.verticalAlign = ui::Alignment::Middle;
    InsertComponent(std::move(titleLabel));

    auto status = std::make_unique<ui::Label>(ui::Vec2{4, 23}, ui::Vec2{Size.x - 8, LabelHeight}, "");
    status->style.horizontalAlign = ui::Alignment::Near;
    status->style.verticalAlign = ui::Alignment::Middle;
    statusLabel = InsertComponent(std::move(status));

    ui::WindowManager::Instance().PushWindow(this);
    // SetListener reports the current progress and status at once, so statusLabel has to be set by
    // now. The member needs this->, because the parameter of the same name has been moved from and
    // is null.
    this->task->SetListener(this);
    this->task->Launch();
}

// The task's destructor waits for a job that is still running.
TaskWindow::~TaskWindow() = default;

void TaskWindow::HandleTick(float frameStep)
{
    phase += frameStep;
    if (phase > PhaseCycle)
        phase = 0;
    // This can call NotifyTaskDone or NotifyTaskError before it returns, so done may change just
    // ahead of the test below.
    task->SyncFromWorker();
    if (done)
        CloseIfTop();
}

void TaskWindow::HandlePaint()
{
    Canvas& canvas = ui::WidgetSurface();
    const int x = position.x;
    const int y = position.y;
    const int w = size.x;
    const int h = size.y;
    canvas.EraseBox(x - 2, y - 2, w + 3, h + 3);
    ui::StrokeBox(canvas, x, y, w, h, ui::Palette::White);
    canvas.StrokeLine(x, y + h - SeparatorFromBottom, x + w - 1, y + h - SeparatorFromBottom, 255, 255, 255, 255);

    const float barWidth = static_cast<float>(w - 4);
    const int barTop = y + h - BarFromBottom;
    const ui::Colour fill = ui::Palette::NoticeHeading;
    if (progress == Indeterminate) {
        // With w = 240 the bar is 236 wide. At phase 50 the block starts at 118 and is drawn
        // whole; at phase 90 it starts at 212.4 and would run past the end, so 24 pixels are drawn
        // there and the other 16 at the left edge.
        const float start = barWidth * phase * 0.01f;
        int first = BlockWidth;
        if (start + (BlockWidth - 1) > barWidth) {
            first = static_cast<int>(barWidth + 1 - start);
            ui::FillBox(canvas, x + 2, barTop, BlockWidth - first, BarHeight, fill);
        }
        ui::FillBox(canvas, static_cast<int>(static_cast<float>(x + 2) + start), barTop, first, BarHeight, fill);
    } else if (progress > 0) {
        // The limit is stored in the member, so Progress() also returns 100 after painting.
        if (progress > FullProgress)
            progress = FullProgress;
        float filled = static_cast<float>(progress) * 0.01f * barWidth;
        if (filled > barWidth)
            filled = barWidth;
        ui::FillBox(canvas, x + 2, barTop, static_cast<int>(filled), BarHeight, fill);
    }

    // At 50 the fill ends at x + 2 + 118, the middle of the window, where the text is centred. The
    // -1 of an unmeasured bar gives white.
    const ui::Colour text = progress < DarkTextFrom ? ui::Palette::White : ui::Palette::Black;
    ui::WriteText(canvas, x + (w - Font::MeasureWidth(progressText)) / 2, y + h - TextFromBottom, progressText, text);
}

void TaskWindow::HandleClosing()
{
    CloseIfTop();
}

void TaskWindow::NotifyTaskStatus(Task* reporting)
{
    statusLabel->SetContent(reporting->CurrentStatus());
}

void TaskWindow::NotifyTaskDone(Task*)
{
    CloseIfTop();
    done = true;
}

void TaskWindow::NotifyTaskProgress(Task* reporting)
{
    progress = reporting->CurrentProgress();
    progressText = progress < 0 ? "Please wait..." : std::to_string(progress) + "%";
}

void TaskWindow::NotifyTaskError(Task* reporting)
{
    new ErrorMessage("Error", reporting->LastError(), nullptr);
    // The window stays while the message lies over it; HandleTick closes it once it is on top
    // again.
    done = true;
}

void TaskWindow::CloseIfTop()
{
    // PopWindow takes whatever window is on top, so this one must be there before the call.
    // NotifyTaskDone and HandleTick can both come here in the same tick; the second call must not
    // pop another window.
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (IsClosing() || manager.TopWindow() != this)
        return;
    manager.PopWindow();
    CloseSelf();
}
