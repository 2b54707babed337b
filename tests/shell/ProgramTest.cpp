#include "shell/Program.h"

#include "e2e/Harness.h"
#include "graphics/Canvas.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

class CountedWindow : public ui::Window
{
public:
    CountedWindow(int& deletions, ui::Vec2 position, ui::Vec2 size) : ui::Window(position, size), deletions(deletions)
    {}
    ~CountedWindow() override { ++deletions; }

private:
    int& deletions;
};

// Asks a blocking question on its first tick, with a quit request already waiting: the program stops inside the
// question's nested loop.
class QuittingWindow final : public CountedWindow
{
public:
    using CountedWindow::CountedWindow;
    void HandleTick(float) override
    {
        if (answer)
            return;
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        answer = ConfirmPrompt::Blocking("Question", "Stay?", "Stay");
    }
    std::optional<bool> answer;
};

// Counts its frames, timing a stretch of them once the frame loop's averages have settled, then stacks two more
// windows over itself.
class FirstWindow final : public CountedWindow
{
public:
    FirstWindow(int& deletions, int& coverDeletions, QuittingWindow*& top)
        : CountedWindow(deletions, {0, 0}, {CanvasWidth, CanvasHeight}), coverDeletions(coverDeletions), top(top)
    {}
    void HandleTick(float) override
    {
        ++frames;
        if (frames == SettleFrames) {
            wallStart = std::chrono::steady_clock::now();
            cpuStart = std::clock();
        }
        if (frames < SettleFrames + TimedFrames)
            return;
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        measuredFps = ui::WindowManager::Instance().MeasuredFps();
        ui::WindowManager& manager = ui::WindowManager::Instance();
        manager.PushWindow(new CountedWindow(coverDeletions, {-1, -1}, {200, 100}));
        top = new QuittingWindow(coverDeletions, {-1, -1}, {100, 50});
        manager.PushWindow(top);
    }

    static constexpr int SettleFrames = 60;
    static constexpr int TimedFrames = 120;
    int frames = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    float measuredFps = 0;

private:
    int& coverDeletions;
    QuittingWindow*& top;
    std::chrono::steady_clock::time_point wallStart;
    std::clock_t cpuStart = 0;
};

} // namespace

// The whole life of the program without a display: start-up, frames paced to the cap, three windows and a blocking
// question stacked when the quit arrives, and a shutdown that deletes every one of them once and still writes the
// preferences.
TEST(Program, QuitInsideBlockingQuestionShutsDownInOrder)
{
    const std::string folder = e2e::MakeFreshFolder("program");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    CommandLine options = ParseCommandLine(0, nullptr);
    options["ddir"] = folder;
    Program program(options);
    ui::WindowManager& manager = ui::WindowManager::Instance();
    ASSERT_TRUE(manager.IsRunning());
    ASSERT_EQ(manager.ScreenWidth(), CanvasWidth);

    int firstDeletions = 0;
    int coverDeletions = 0;
    QuittingWindow* top = nullptr;
    auto* first = new FirstWindow(firstDeletions, coverDeletions, top);
    manager.PushWindow(first);
    program.FrontEnd().RunFrameLoop();

    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->answer, std::optional<bool>(false));
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(manager.StackDepth(), 4); // the question is still up
    const double wallFps = FirstWindow::TimedFrames / first->wallSeconds;
    std::printf("frame loop: %.1f frames/s by the clock, %.1f measured, %.0f%% of the time on the processor\n", wallFps,
                first->measuredFps, 100.0 * first->cpuSeconds / first->wallSeconds);
    RecordProperty("FramesPerSecond", std::to_string(wallFps));

    program.ShutDown();
    EXPECT_EQ(manager.StackDepth(), 0);
    EXPECT_EQ(manager.TopWindow(), nullptr);
    EXPECT_EQ(firstDeletions, 1);
    EXPECT_EQ(coverDeletions, 2);
    EXPECT_EQ(manager.Surface(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder + "/kelvane.pref"));
}

namespace {

// A front end over the dummy video driver with the window manager set up, and windows the test stacks.
class QuitRequests : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(frontEnd.InitVideo(), 0);
        ASSERT_NE(frontEnd.ApplyVideoMode(1, false), nullptr);
        canvas.ClearAll();
        manager.SetSurface(&canvas);
        manager.SetDesktop(&frontEnd);
        manager.Start(CanvasWidth, CanvasHeight);
        manager.SetQuitAtOnce(false);
    }
    void TearDown() override
    {
        manager.Stop();
        manager.Shutdown();
        manager.SetDesktop(nullptr);
        manager.SetSurface(nullptr);
        manager.SetQuitAtOnce(true);
    }
    void RequestQuit()
    {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        frontEnd.DispatchSdlEvent(quit);
    }

    SdlFrontEnd frontEnd;
    Canvas canvas;
    ui::WindowManager& manager = ui::WindowManager::Instance();
};

} // namespace

// Without quit-at-once each request closes the top window, and the last one stops the program.
TEST_F(QuitRequests, CloseTheTopWindowUntilNoneIsLeft)
{
    // The windows are the test's: a request only takes them off the stack.
    int deletions = 0;
    auto bottom = std::make_unique<CountedWindow>(deletions, ui::Vec2{0, 0}, ui::Vec2{CanvasWidth, CanvasHeight});
    auto dialogue = std::make_unique<CountedWindow>(deletions, ui::Vec2{-1, -1}, ui::Vec2{100, 50});
    manager.PushWindow(bottom.get());
    manager.PushWindow(dialogue.get());
    RequestQuit();
    EXPECT_EQ(manager.TopWindow(), bottom.get());
    EXPECT_TRUE(manager.IsRunning());
    RequestQuit();
    EXPECT_EQ(manager.TopWindow(), nullptr);
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(deletions, 0);
}

// A blocking question that the request closes answers Cancel and returns; the program goes on.
TEST_F(QuitRequests, CloseABlockingQuestionAsCancelled)
{
    int deletions = 0;
    auto* bottom = new CountedWindow(deletions, {0, 0}, {CanvasWidth, CanvasHeight});
    manager.PushWindow(bottom);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(ConfirmPrompt::Blocking("Question", "Stay?", "Stay"));
    EXPECT_TRUE(manager.IsRunning());
    EXPECT_EQ(manager.TopWindow(), bottom);
    EXPECT_EQ(manager.StackDepth(), 1);
}
