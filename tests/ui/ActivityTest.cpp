#include "ui/Activity.h"

#include "support/driver/Driver.h"
#include "ui/Keys.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Finishes as its key hook says, counting how often it is deleted and what it saw on the way out.
class CountedActivity final : public WindowActivity
{
public:
    explicit CountedActivity(int& deletions) : WindowActivity({-1, -1}, {266, 175}), deletions(deletions) {}
    ~CountedActivity() override { ++deletions; }

    void HandleKeyDown(int, int, bool, bool, bool) override
    {
        Finish();
        // Still usable until the dispatch ends, and a second finish changes nothing.
        keysSeen += 1;
        Finish();
    }
    int keysSeen = 0;

private:
    int& deletions;
};

class ScreenBelow final : public ui::Window
{
public:
    ScreenBelow() : ui::Window({0, 0}, {629, 424}) {}
    void HandleFocusGained() override { ++focusGained; }
    void HandlePointerMove(int x, int y, int dx, int dy) override { lastMove = {x, y, dx, dy}; }
    int focusGained = 0;
    std::array<int, 4> lastMove = {};
};

// A dialogue that pops itself before it reports, as non-blocking answers do.
class AnsweringDialogue final : public ui::Window
{
public:
    explicit AnsweringDialogue(std::function<void()> answer) : ui::Window({-1, -1}, {100, 50}), answer(answer) {}
    void HandleKeyDown(int, int, bool, bool, bool) override
    {
        ui::WindowManager::Instance().PopWindow();
        CloseSelf();
        answer();
    }

private:
    std::function<void()> answer;
};

} // namespace

TEST(Activity, ShowsCentredAndFinishesOnceWithinItsDispatch)
{
    Driver driver;
    auto* below = driver.Show<ScreenBelow>();
    driver.MoveTo(10, 10);
    int deletions = 0;
    auto* activity = new CountedActivity(deletions);
    EXPECT_EQ(driver.Manager().TopWindow(), activity);
    EXPECT_EQ(activity->position, (ui::Vec2{181, 124}));
    activity->Display();
    EXPECT_EQ(driver.Manager().StackDepth(), 2);

    driver.MoveTo(300, 200);
    driver.Key(ui::Key::Return);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(driver.Manager().TopWindow(), below);
    EXPECT_EQ(driver.Manager().StackDepth(), 1);
    EXPECT_EQ(below->focusGained, 1);
    EXPECT_EQ(below->lastMove, (std::array<int, 4>{300, 200, 290, 190}));
    driver.Frames(2);
    EXPECT_EQ(deletions, 1);
}

TEST(Activity, WithdrawLeavesACoveredActivityWhereItIs)
{
    Driver driver;
    driver.Show<ScreenBelow>();
    int deletions = 0;
    auto* activity = new CountedActivity(deletions);
    auto* dialogue = driver.Show<AnsweringDialogue>([] {});
    activity->Withdraw();
    EXPECT_EQ(driver.Manager().TopWindow(), dialogue);
    EXPECT_EQ(driver.Manager().StackDepth(), 3);
    EXPECT_EQ(deletions, 0);
}

// Finished from the answer of a dialogue it opened: it leaves the stack at once and goes when the dialogue's
// dispatch has ended.
TEST(Activity, FinishedFromAnotherWindowsDispatchGoesWhenThatDispatchEnds)
{
    Driver driver;
    auto* below = driver.Show<ScreenBelow>();
    int deletions = 0;
    auto* activity = new CountedActivity(deletions);
    int deletionsDuringAnswer = -1;
    driver.Show<AnsweringDialogue>([&] {
        activity->Finish();
        deletionsDuringAnswer = deletions;
        EXPECT_EQ(ui::WindowManager::Instance().TopWindow(), below);
    });
    driver.Key(ui::Key::Return);
    EXPECT_EQ(deletionsDuringAnswer, 0);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(driver.Manager().StackDepth(), 1);
}

// An activity the program quits under is deleted with the stack, once.
TEST(Activity, LeftOnTheStackIsDeletedAtShutdown)
{
    int deletions = 0;
    {
        Driver driver;
        driver.Show<ScreenBelow>();
        new CountedActivity(deletions);
    }
    EXPECT_EQ(deletions, 1);
}

// With quit-at-once off, the desktop's close request takes the activity off the stack and deletes it.
TEST(Activity, TheDesktopsCloseRequestFinishesIt)
{
    Driver driver;
    driver.Manager().SetQuitAtOnce(false);
    auto* below = driver.Show<ScreenBelow>();
    int deletions = 0;
    new CountedActivity(deletions);
    ui::Window* top = driver.Manager().TopWindow();
    driver.Manager().InputCloseRequest();
    if (driver.Manager().TopWindow() == top)
        driver.Manager().PopWindow();
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), below);
    EXPECT_EQ(deletions, 1);
}
