/*
 * Exercises the confirm, error and information dialogues, both as windows that report to a
 * callback and as blocking calls that return once answered. A dialogue made with plain new puts
 * itself on the window manager's stack, so the tests keep at most a raw pointer and judge the
 * outcome by the top window, the stack depth and what the recording callbacks noted. A blocking
 * call holds the test's thread until its nested loop ends, so the gesture that ends it has to be
 * queued with QueueFrameStep beforehand. Each case makes its own Driver, so no stack or loop count
 * carries over to the next.
 */
#include "DialogueProbes.h"
#include "support/driver/Driver.h"
#include "ui/Keys.h"
#include "ui/ScrollPanel.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The first word is written before the loop and the newlines go between words, so Lines(3) has two
// breaks and no empty last line. A count of 0 or less still gives one line.
std::string Lines(int count)
{
    std::string text = "line";
    for (int i = 1; i < count; ++i)
        text += "\nline";
    return text;
}

// Takes the first scroll panel among the window's direct components, or null; a panel inside
// another component is not found.
const ui::ScrollPanel* PanelOf(const ui::Window& window)
{
    for (int i = 0; i < window.CountComponents(); ++i) {
        if (auto* panel = dynamic_cast<const ui::ScrollPanel*>(window.ComponentAt(i)))
            return panel;
    }
    return nullptr;
}

} // namespace

TEST(ConfirmPrompt, GrowsWithItsMessageUpToAScrollingPanel)
{
    // The heights follow from 12 pixels a line plus 3 for the label and 4 more for the panel: 16
    // lines give 195 and 199. 17 lines would need 211, so the panel stops at 206. The window adds
    // 47 to the panel, or 62 when the confirm button has its own text: 206 + 62 = 268.
    const struct
    {
        int lines;
        bool buttonText;
        int panelHeight;
        int windowHeight;
    } cases[] = {
        {1, false, 19, 66},    {1, true, 19, 81},
        {16, false, 199, 246}, // a 195-pixel label still sets the panel's height
        {17, false, 206, 253}, {17, true, 206, 268},
        {40, true, 206, 268},
    };
    for (const auto& c : cases) {
        Driver driver;
        CallbackRecord record;
        // The window manager holds the prompt from here on, so the test deletes nothing and uses
        // the pointer only while the prompt is open.
        ConfirmPrompt* prompt =
            c.buttonText
                ? new ConfirmPrompt("Title", Lines(c.lines), "Confirm", std::make_unique<RecordingConfirm>(record))
                : new ConfirmPrompt("Title", Lines(c.lines), std::make_unique<RecordingConfirm>(record));
        SCOPED_TRACE(testing::Message() << c.lines << " lines, button text " << c.buttonText);
        EXPECT_EQ(driver.Manager().TopWindow(), prompt);
        EXPECT_EQ(prompt->size, (ui::Vec2{250, c.windowHeight}));
        EXPECT_EQ(prompt->position, (ui::Vec2{(CanvasWidth - 250) / 2, (CanvasHeight - c.windowHeight) / 2}));
        const ui::ScrollPanel* panel = PanelOf(*prompt);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->size.y, c.panelHeight);
        const ui::Button* cancel = FindButton(*prompt, "Cancel");
        const ui::Button* confirm = FindButton(*prompt, c.buttonText ? "Confirm" : "Continue");
        ASSERT_TRUE(cancel && confirm);
        // Both buttons stand on the bottom edge, 16 pixels high, and the confirm button ends at
        // the right one: 174 + 76 = 250.
        EXPECT_EQ(cancel->position, (ui::Vec2{0, c.windowHeight - 16}));
        EXPECT_EQ(confirm->position, (ui::Vec2{174, c.windowHeight - 16}));
        EXPECT_EQ(confirm->size, (ui::Vec2{76, 16}));
    }
}

TEST(ConfirmPrompt, AnswersOnceThenLeavesTheStackAndGoes)
{
    const struct
    {
        const char* gesture;
        std::function<void(Driver&)> act;
        DialogueAnswer answer;
    } cases[] = {
        {"confirm button", [](Driver& d) { ClickButton(d, "Continue"); }, AnswerOkay},
        {"cancel button", [](Driver& d) { ClickButton(d, "Cancel"); }, AnswerCancel},
        {"Return", [](Driver& d) { d.Key(ui::Key::Return, '\r'); }, AnswerOkay},
        {"keypad Enter", [](Driver& d) { d.Key(ui::Key::KeypadEnter, '\r'); }, AnswerOkay},
        {"Escape", [](Driver& d) { d.Key(ui::Key::Escape, 27); }, AnswerCancel},
        {"close request", [](Driver& d) { RequestCloseAsTheDesktopDoes(d.Manager()); }, AnswerCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        Driver driver;
        CallbackRecord record;
        // The backdrop gives the stack something to fall back to: a depth of 1 afterwards shows
        // that the prompt went and nothing beneath it did.
        auto* below = driver.Show<Backdrop>();
        new ConfirmPrompt("Question", "Go on?", std::make_unique<RecordingConfirm>(record));
        driver.Frame();
        c.act(driver);
        // Comparing the whole vector catches a second answer as well as a wrong one. The deletion
        // count shows that the callback was freed exactly once.
        EXPECT_EQ(record.answers, std::vector<DialogueAnswer>{c.answer});
        EXPECT_EQ(record.deleted, 1);
        EXPECT_EQ(driver.Manager().TopWindow(), below);
        EXPECT_EQ(driver.Manager().StackDepth(), 1);
        EXPECT_TRUE(driver.Manager().IsRunning());
    }
}

TEST(ConfirmPrompt, StaysOpenAfterAClickOutside)
{
    Driver driver;
    CallbackRecord record;
    driver.Show<Backdrop>();
    auto* prompt = new ConfirmPrompt("Question", "Go on?", std::make_unique<RecordingConfirm>(record));
    // The point lies on the backdrop, away from the centred prompt, and must not count as a
    // cancel. The extra frame would reveal a close that was put off until later.
    driver.Click(5, 5);
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), prompt);
    EXPECT_TRUE(record.answers.empty());
}

TEST(ConfirmPrompt, CallbackMayOpenTheNextWindow)
{
    // The new window opens while the prompt is still handling the key. A prompt that popped
    // whatever was on top after answering would remove the error message instead of itself.
    class OpensError final : public ConfirmDialogueCallback
    {
    public:
        void Answered(DialogueAnswer) override { new ErrorMessage("Error", "Next", nullptr); }
    };
    Driver driver;
    auto* below = driver.Show<Backdrop>();
    new ConfirmPrompt("Question", "Go on?", std::make_unique<OpensError>());
    driver.Key(ui::Key::Return, '\r');
    ASSERT_NE(dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()), nullptr);
    // Depth 2 is the backdrop and the error message, so the prompt has gone although another
    // window opened during its answer.
    EXPECT_EQ(driver.Manager().StackDepth(), 2);
    driver.Key(ui::Key::Escape, 27);
    EXPECT_EQ(driver.Manager().TopWindow(), below);
}

TEST(ErrorMessage, IsAsHighAsItsTextAndEveryKeyDismissesIt)
{
    const int keys[] = {ui::Key::Return, ui::Key::KeypadEnter, ui::Key::Escape};
    for (const int key : keys) {
        SCOPED_TRACE(key);
        Driver driver;
        CallbackRecord record;
        auto* below = driver.Show<Backdrop>();
        auto* message = new ErrorMessage("Error", Lines(3), std::make_unique<RecordingDismiss>(record));
        // Three lines make a label of 3 * 12 + 3 = 39 pixels; with the fixed 35 and 12 the height
        // is 86, so the 16-pixel button starts at 70.
        EXPECT_EQ(message->size, (ui::Vec2{200, 35 + 39 + 12}));
        EXPECT_EQ(message->position, (ui::Vec2{(CanvasWidth - 200) / 2, (CanvasHeight - 86) / 2}));
        const ui::Button* dismiss = FindButton(*message, "Dismiss");
        ASSERT_NE(dismiss, nullptr);
        EXPECT_EQ(dismiss->position, (ui::Vec2{0, 70}));
        EXPECT_EQ(dismiss->size, (ui::Vec2{200, 16}));
        driver.Key(key);
        EXPECT_EQ(record.dismissals, 1);
        EXPECT_EQ(record.deleted, 1);
        EXPECT_EQ(driver.Manager().TopWindow(), below);
    }
}

TEST(ErrorMessage, WithoutACallbackClosesTellingNobody)
{
    Driver driver;
    auto* below = driver.Show<Backdrop>();
    // Null is allowed as the callback. With nothing to record, the check is that the message
    // closes and only the backdrop remains.
    new ErrorMessage("Error", "Something failed", nullptr);
    ClickButton(driver, "Dismiss");
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), below);
    EXPECT_EQ(driver.Manager().StackDepth(), 1);
}

TEST(InformationMessage, LargeFormKeepsItsSizeAndSmallFormFitsItsText)
{
    // The large form ignores its text: 1 and 60 lines both give 400 by 250. The small form is 47
    // pixels higher than its panel, so two lines make 31 + 47 = 78, while 60 lines stop at the
    // panel's limit of 206 and make 253.
    const struct
    {
        bool large;
        int lines;
        ui::Vec2 size;
    } cases[] = {
        {true, 1, {400, 250}},
        {true, 60, {400, 250}},
        {false, 2, {200, 35 + 31 + 12}}, // a 27-pixel label in a panel of 31
        {false, 60, {200, 35 + 206 + 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "large " << c.large << ", " << c.lines << " lines");
        Driver driver;
        auto* message = new InformationMessage("About", Lines(c.lines), c.large);
        EXPECT_EQ(message->size, c.size);
        EXPECT_EQ(message->position, (ui::Vec2{(CanvasWidth - c.size.x) / 2, (CanvasHeight - c.size.y) / 2}));
        EXPECT_EQ(FindButton(*message, "Dismiss")->position, (ui::Vec2{0, c.size.y - 16}));
        driver.Key(ui::Key::Escape, 27);
        // No backdrop was shown here, so closing the message leaves the stack empty.
        EXPECT_EQ(driver.Manager().StackDepth(), 0);
    }
}

TEST(BlockingDialogues, ConfirmAnswersTrueOnlyForTheConfirmButtonOrReturn)
{
    const struct
    {
        const char* gesture;
        std::function<void(Driver&)> act;
        bool result;
    } cases[] = {
        {"confirm button", [](Driver& d) { ClickButton(d, "Confirm"); }, true},
        {"Return", [](Driver& d) { d.Key(ui::Key::Return, '\r'); }, true},
        {"cancel button", [](Driver& d) { ClickButton(d, "Cancel"); }, false},
        {"Escape", [](Driver& d) { d.Key(ui::Key::Escape, 27); }, false},
        {"close request", [](Driver& d) { RequestCloseAsTheDesktopDoes(d.Manager()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        Driver driver;
        // The close request case acts out a desktop that asks without the program quitting at
        // once, so the manager is put in that mode.
        driver.Manager().SetQuitAtOnce(false);
        auto* below = driver.Show<Backdrop>();
        // Queued first, because Blocking does not return until it is answered; the step runs in a
        // frame of the nested loop. Capturing by reference works since the call ends within this
        // round of the for loop.
        driver.Desktop().QueueFrameStep([&driver, &c] { c.act(driver); });
        EXPECT_EQ(ConfirmPrompt::Blocking("Delete Save", "Are you sure?", "Confirm"), c.result);
        EXPECT_EQ(driver.Desktop().nestedLoops, 1);
        EXPECT_EQ(driver.Manager().TopWindow(), below);
        EXPECT_EQ(driver.Manager().StackDepth(), 1);
        // The nested loop has to end with the dialogue alone; the program itself goes on.
        EXPECT_TRUE(driver.Manager().IsRunning());
    }
}

namespace {

// A button's action that asks a blocking question, as the screens' handlers do, and keeps each answer.
class AskAction final : public ui::ButtonAction
{
public:
    explicit AskAction(std::vector<bool>& results) : results(results) {}
    void Pressed(ui::Button*) override
    {
        // The handler, and the click that led to it, stay on the call stack while the question is
        // open. The answer is stored only after the call returns, so results are in the order in
        // which the questions end.
        results.push_back(ConfirmPrompt::Blocking("Delete Save", "Are you sure?", "Confirm"));
    }

private:
    std::vector<bool>& results;
};

} // namespace

// As screens use it: a button of the window underneath asks, and its handler goes on with the answer.
TEST(BlockingDialogues, AskFromInsideAButtonHandler)
{
    Driver driver;
    std::vector<bool> results;
    auto* below = driver.Show<Backdrop>();
    // The button covers x from 10 to 70 and y from 10 to 26, so the clicks at (20, 15) hit it.
    auto* ask = below->InsertComponent(std::make_unique<ui::Button>(ui::Vec2{10, 10}, ui::Vec2{60, 16}, "Delete"));
    ask->SetAction(std::make_unique<AskAction>(results));
    // The step runs in the loop that the next click starts, as that Click returns only after the
    // answer. The Escape step is queued after it, so that it meets the second question and not the
    // first.
    driver.Desktop().QueueFrameStep([&driver] { ClickButton(driver, "Confirm"); });
    driver.Click(20, 15);
    driver.Desktop().QueueFrameStep([&driver] { driver.Key(ui::Key::Escape, 27); });
    driver.Click(20, 15);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(driver.Manager().TopWindow(), below);
    EXPECT_EQ(driver.Manager().StackDepth(), 1);
}

// One frame both answers a blocking dialogue and, through the window underneath, opens the next one: each call
// returns on its own answer, the inner one first.
TEST(BlockingDialogues, AnswerAndNextQuestionInOneFrameEndTheirOwnLoops)
{
    Driver driver;
    std::vector<bool> results;
    auto* below = driver.Show<Backdrop>();
    auto* ask = below->InsertComponent(std::make_unique<ui::Button>(ui::Vec2{10, 10}, ui::Vec2{60, 16}, "Delete"));
    ask->SetAction(std::make_unique<AskAction>(results));
    // This step runs in the outer loop's first frame. Dismissing the message uncovers the
    // backdrop, so the click reaches its button and starts a second loop inside this step. The
    // step queued below confirms in that inner loop; only then can this step finish and the outer
    // call return.
    driver.Desktop().QueueFrameStep([&driver] {
        ClickButton(driver, "Dismiss");
        driver.Click(20, 15);
    });
    driver.Desktop().QueueFrameStep([&driver] { ClickButton(driver, "Confirm"); });
    ErrorMessage::Blocking("Error", "No save name given");
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(driver.Desktop().nestedLoops, 2);
    EXPECT_EQ(driver.Manager().TopWindow(), below);
    EXPECT_EQ(driver.Manager().StackDepth(), 1);
    // No end-of-loop mark may be left over for a later blocking dialogue to meet.
    EXPECT_FALSE(driver.Manager().InnerLoopEnded());
}

// The program quits while a blocking dialogue waits: the call returns as cancelled and the dialogue, still on the
// stack, goes with the window manager's shutdown.
TEST(BlockingDialogues, ReturnWhenTheProgramQuits)
{
    {
        Driver driver;
        driver.Show<Backdrop>();
        driver.Desktop().QueueFrameStep([&driver] { driver.Manager().Stop(); });
        EXPECT_FALSE(ConfirmPrompt::Blocking("Quit", "Really?", "Quit"));
        // Depth 2 is the backdrop and the unanswered prompt: stopping ends the wait without
        // closing the dialogue.
        EXPECT_EQ(driver.Manager().StackDepth(), 2);
    }
    {
        Driver driver;
        driver.Desktop().QueueFrameStep([&driver] { driver.Manager().Stop(); });
        ErrorMessage::Blocking("Error", "Could not rename file");
        // This call has no result to check, so the message still on top is what shows that
        // quitting, not a dismissal, ended it.
        EXPECT_NE(dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()), nullptr);
    }
}

TEST(BlockingDialogues, ErrorMessageReturnsOnceDismissed)
{
    const std::function<void(Driver&)> gestures[] = {
        [](Driver& d) { ClickButton(d, "Dismiss"); },
        [](Driver& d) { d.Key(ui::Key::Return, '\r'); },
        [](Driver& d) { RequestCloseAsTheDesktopDoes(d.Manager()); },
    };
    for (const auto& gesture : gestures) {
        Driver driver;
        driver.Manager().SetQuitAtOnce(false);
        auto* below = driver.Show<Backdrop>();
        // The empty step lets one frame pass unanswered. The count of 2 then shows that the loop
        // goes on while the message is open and stops after the frame that closes it.
        driver.Desktop().QueueFrameStep([] {});
        driver.Desktop().QueueFrameStep([&driver, &gesture] { gesture(driver); });
        ErrorMessage::Blocking("Error", "No save name given");
        EXPECT_EQ(driver.Desktop().nestedFrames, 2);
        EXPECT_EQ(driver.Manager().TopWindow(), below);
        EXPECT_TRUE(driver.Manager().IsRunning());
    }
}
