/*
 * Runs a TaskWindow on jobs given as lambdas and checks what it shows, how it draws its bar and
 * when it closes. The job runs on a worker thread and reports through ScriptedTask::Reports, while
 * the tests run frames on the main thread until the report shows in the window. Gates hold a job
 * at a known point during the checks; they have to be opened before the task is deleted, because
 * its destructor waits for the worker. The bar is judged by reading pixels, so a frame is drawn
 * before each look.
 */
#include "ui/tasks/TaskWindow.h"
#include "support/Gate.h"
#include "support/driver/Driver.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/tasks/Task.h"
#include "ui/widgets/Label.h"

#include "DialogueProbes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace {

// Runs a job given by the test, with the report functions at hand; counts its deletion on the main thread.
class ScriptedTask final : public Task
{
public:
    // Being nested in ScriptedTask, it has that class's access to the reporting functions of Task.
    // Its calls run on the worker's thread, inside Work.
    struct Reports
    {
        ScriptedTask& task;
        void Progress(int value) { task.ReportProgress(value); }
        void Status(const std::string& text) { task.ReportStatus(text); }
        void Error(const std::string& text) { task.ReportError(text); }
    };

    // The deletion counter is optional; when given, it has to exist until the task is deleted.
    ScriptedTask(std::function<bool(Reports&)> job, int* deleted = nullptr) : job(std::move(job)), deleted(deleted) {}
    ~ScriptedTask() override
    {
        // The worker may still be inside Work, which uses job. Waiting here, before the members
        // are destroyed, keeps job alive until it returns; a wait in the base class's destructor
        // would come too late. Counting afterwards means that a deleted task's job has also ended.
        WaitForWorker();
        if (deleted)
            ++*deleted;
    }

protected:
    bool Work() override
    {
        Reports reports{*this};
        return job(reports);
    }

private:
    std::function<bool(Reports&)> job;
    int* deleted;
};

// Relies on the status label being the window's second component; the result is null when a
// component of another type stands there.
const ui::Label* StatusLabel(const TaskWindow& window)
{
    return dynamic_cast<const ui::Label*>(window.ComponentAt(1));
}

constexpr uint32_t BarColour = 0xFFD820; // the heading colour that fills the bar

// The bar's row of the window, as "#" where it is filled and "." elsewhere, up to the frame: the moving block
// reaches one pixel past the bar's 236.
std::string BarRow(const Driver& driver, const TaskWindow& window)
{
    std::string row;
    // The loop covers columns 2 to 238 of the 240-pixel window, 237 in all: the bar's 236 and the
    // one after it.
    const int y = window.position.y + window.size.y - 15;
    for (int x = window.position.x + 2; x < window.position.x + window.size.x - 1; ++x)
        row += driver.PixelAt(x, y) == BarColour ? '#' : '.';
    return row;
}

// Searches the middle third of the window, columns 80 to 159, in the ten rows that start 13 above
// the bottom edge. A single pure white pixel is enough, so this tells the text's colour and not
// its wording.
bool TextHasWhite(const Driver& driver, const TaskWindow& window)
{
    const int top = window.position.y + window.size.y - 13;
    for (int y = top; y < top + 10; ++y) {
        for (int x = window.position.x + 80; x < window.position.x + 160; ++x) {
            if (driver.PixelAt(x, y) == 0xFFFFFF)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(TaskWindow, ShowsTheTaskUntilItEndsThenClosesAndDeletesIt)
{
    Driver driver;
    auto* below = driver.Show<Backdrop>();
    Gate halfway;
    Gate finish;
    int deleted = 0;
    auto* window = new TaskWindow("Removing stamps", std::make_unique<ScriptedTask>(
                                                         [&](ScriptedTask::Reports& r) {
                                                             // The status goes out before the progress, so it is
                                                             // expected to be in place once 30 can be seen. The
                                                             // gate then keeps the task running, and its window
                                                             // open, during the checks.
                                                             r.Status("Deleting 3 stamps");
                                                             r.Progress(10);
                                                             r.Progress(30);
                                                             halfway.Wait();
                                                             return true;
                                                         },
                                                         &deleted));
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    EXPECT_EQ(window->position, (ui::Vec2{(CanvasWidth - 240) / 2, (CanvasHeight - 60) / 2}));
    EXPECT_EQ(window->ProgressText(), "0%");
    ASSERT_TRUE(driver.RunUntil([&] { return window->Progress() == 30; }));
    EXPECT_EQ(window->ProgressText(), "30%");
    EXPECT_EQ(StatusLabel(*window)->Content(), "Deleting 3 stamps");
    driver.Frame();
    // 30% of 236 is 70.8, cut to 70 filled columns; the other 167 complete the 237.
    EXPECT_EQ(BarRow(driver, *window), std::string(70, '#') + std::string(167, '.'));
    halfway.Open();
    // The window is deleted during these frames, so the condition reads the counter and no longer
    // touches the window.
    ASSERT_TRUE(driver.RunUntil([&] { return deleted == 1; }));
    EXPECT_EQ(driver.Manager().TopWindow(), below);
    EXPECT_EQ(driver.Manager().StackDepth(), 1);
}

TEST(TaskWindow, DrawsTheBarAndItsTextFromTheProgress)
{
    // The text keeps the number as reported while the stored value stops at 100, so 150 reads 150%
    // over a full bar. Fills are cut to whole pixels: 49% of 236 is 115.64, drawn as 115. From 49
    // to 50 the text stops being white. A report of -2 shows the waiting text over an empty bar,
    // without a moving block.
    const struct
    {
        int reported;
        const char* text;
        int stored;
        int filled;
        bool whiteText;
    } cases[] = {
        {49, "49%", 49, 115, true},          {50, "50%", 50, 118, false}, {150, "150%", 100, 236, false},
        {-2, "Please wait...", -2, 0, true}, {0, "0%", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        Driver driver;
        Gate finish;
        auto* window = new TaskWindow("Working", std::make_unique<ScriptedTask>([&](ScriptedTask::Reports& r) {
                                          r.Progress(c.reported);
                                          finish.Wait();
                                          return true;
                                      }));
        // Waits for the text, because the stored value never equals the reported one in the case
        // of 150.
        ASSERT_TRUE(driver.RunUntil([&] { return window->ProgressText() == c.text; }));
        driver.Frame();
        EXPECT_EQ(window->Progress(), c.stored);
        const std::string row = BarRow(driver, *window);
        EXPECT_EQ(row, std::string(c.filled, '#') + std::string(237 - c.filled, '.'));
        EXPECT_EQ(TextHasWhite(driver, *window), c.whiteText);
        // The gate was declared after the driver and is destroyed before it, so the job has to be
        // past it by then. An empty stack shows that the window has closed.
        finish.Open();
        ASSERT_TRUE(driver.RunUntil([&] { return driver.Manager().StackDepth() == 0; }));
    }
}

TEST(TaskWindow, UnmeasuredProgressRunsABlockAcrossTheBarAndWrapsIt)
{
    Driver driver;
    Gate finish;
    auto* window = new TaskWindow("Downloading", std::make_unique<ScriptedTask>([&](ScriptedTask::Reports& r) {
                                      r.Progress(-1);
                                      finish.Wait();
                                      return true;
                                  }));
    ASSERT_TRUE(driver.RunUntil([&] { return window->ProgressText() == "Please wait..."; }));
    // previousStart is the block's left edge while it is whole and the start of its right part
    // while it is split. A whole block that begins further left than that has wrapped once.
    int wraps = 0;
    size_t previousStart = 0;
    for (int frame = 0; frame < 300; ++frame) {
        driver.Frame();
        SCOPED_TRACE(frame);
        const std::string row = BarRow(driver, *window);
        const size_t first = row.find('#');
        const size_t firstEnd = row.find('.', first);
        const size_t second = row.find('#', firstEnd);
        ASSERT_NE(first, std::string::npos);
        if (second == std::string::npos) {
            EXPECT_EQ(firstEnd - first, 40u);
            if (first < previousStart)
                ++wraps;
            previousStart = first;
            continue;
        }
        // Near the right end the block's rest continues at the left end; the two parts lose at most a pixel to
        // rounding, and the right one reaches the bar's end, or the pixel beyond it.
        EXPECT_EQ(first, 0u);
        // A block starting at 220 fills 220 to 235 and has about 24 pixels left for the other end.
        // Index 236 is the column past the bar: when it is empty the run ends there, and when it
        // is filled no dot is found.
        const size_t secondEnd = row.find('.', second);
        EXPECT_TRUE(secondEnd == std::string::npos || secondEnd == 236) << row;
        const auto filled = std::count(row.begin(), row.end(), '#');
        EXPECT_TRUE(filled == 39 || filled == 40) << row;
        previousStart = second;
    }
    // The driver's frames step the phase by one: a full run takes about 100 frames.
    EXPECT_GE(wraps, 2);
    // The phase at the first checked frame depends on how many frames RunUntil needed, and a block
    // still split at the last frame is not counted yet, so the number of wraps is a range.
    EXPECT_LE(wraps, 3);
    finish.Open();
}

TEST(TaskWindow, AFailureLeavesItsErrorOnTopAndTheWindowClosesAfterTheDismissal)
{
    Driver driver;
    auto* below = driver.Show<Backdrop>();
    int deleted = 0;
    auto* window = new TaskWindow("Uploading", std::make_unique<ScriptedTask>(
                                                   [](ScriptedTask::Reports& r) {
                                                       // Reporting an error does not end the job: the
                                                       // status sent after it must still reach the window.
                                                       r.Error("Server refused");
                                                       r.Status("Stopped");
                                                       return false;
                                                   },
                                                   &deleted));
    ASSERT_TRUE(driver.RunUntil([&] { return driver.Manager().TopWindow() != window; }));
    auto* error = dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(window->IsDone());
    EXPECT_EQ(StatusLabel(*window)->Content(), "Stopped");
    // These frames give the finished window a chance to close too early. It has to stay, with its
    // task, as long as the error is open above it.
    driver.Frames(5);
    EXPECT_EQ(driver.Manager().TopWindow(), error);
    EXPECT_EQ(deleted, 0);

    driver.Key(ui::Key::Return, '\r');
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    // Dismissing the error only uncovers the task window, which closes in the next frame. After
    // that the window pointer must not be used.
    driver.Frame();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(driver.Manager().TopWindow(), below);
}

TEST(TaskWindow, QuittingWhileTheJobRunsWaitsForIt)
{
    // Both stand outside the block because destroying the driver deletes the task, whose job uses
    // the gate and whose destructor writes the counter.
    Gate finish;
    int deleted = 0;
    {
        Driver driver;
        new TaskWindow("Working", std::make_unique<ScriptedTask>(
                                      [&](ScriptedTask::Reports&) {
                                          finish.Wait();
                                          return true;
                                      },
                                      &deleted));
        driver.Frame();
        // Opened before the driver goes: the task's destructor waits for the job, which would
        // otherwise never return.
        finish.Open();
    }
    EXPECT_EQ(deleted, 1);
}

TEST(TaskWindow, ACloseRequestDeletesItAndItsTask)
{
    Gate finish;
    int deleted = 0;
    Driver driver;
    driver.Manager().SetQuitAtOnce(false);
    auto* below = driver.Show<Backdrop>();
    new TaskWindow("Working", std::make_unique<ScriptedTask>(
                                  [&](ScriptedTask::Reports&) {
                                      finish.Wait();
                                      return true;
                                  },
                                  &deleted));
    driver.Frame();
    // The request deletes the task on this thread and waits there for the job, so the gate could
    // not be opened afterwards.
    finish.Open();
    RequestCloseAsTheDesktopDoes(driver.Manager());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(driver.Manager().TopWindow(), below);
}

// Progress, status and errors come from the job's thread while frames run on the main one.
TEST(TaskWindowThreads, ReportsFromTheJobReachTheWindow)
{
    Driver driver;
    driver.Show<Backdrop>();
    Gate statusSeen;
    auto* window = new TaskWindow("Saving", std::make_unique<ScriptedTask>([&](ScriptedTask::Reports& r) {
                                      for (int i = 0; i <= 50; ++i)
                                          r.Progress(i);
                                      r.Status("Half way");
                                      // Stops the job between the two halves, so that the window
                                      // can be checked at exactly 50; otherwise the count might
                                      // already have moved on.
                                      statusSeen.Wait();
                                      for (int i = 51; i <= 100; ++i)
                                          r.Progress(i);
                                      r.Error("Disk full");
                                      return false;
                                  }));
    ASSERT_TRUE(driver.RunUntil([&] { return StatusLabel(*window)->Content() == "Half way"; }));
    EXPECT_EQ(window->Progress(), 50);
    statusSeen.Open();
    ASSERT_TRUE(driver.RunUntil([&] { return dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()) != nullptr; }));
    // The window stays beneath its error, so it can still be read. The last progress was reported
    // before the error, so it must have arrived.
    EXPECT_EQ(window->Progress(), 100);
    driver.Key(ui::Key::Escape, 27);
    driver.Frame();
    EXPECT_EQ(driver.Manager().StackDepth(), 1);
}
