/*
 * Drives the text prompt and the save id message with simulated clicks, keys and frames, then
 * checks their layout, their answers and the window stack they leave behind. Each case makes its
 * Driver first, because a dialogue built with plain new puts itself on that driver's window stack
 * and receives input from then on. Prompt answers arrive either through a callback object or as
 * the return value of the blocking call. Where a Backdrop is shown first, finding it on top again
 * proves that the dialogue has closed.
 */
#include "ui/dialogues/TextPrompt.h"
#include "graphics/Font.h"
#include "support/driver/Driver.h"
#include "ui/Keys.h"
#include "ui/dialogues/SaveIDMessage.h"
#include "ui/widgets/CopyTextButton.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include "DialogueProbes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

TEST(TextPrompt, LaysOutOneLineAndMultilineForms)
{
    const struct
    {
        bool multiline;
        ui::Vec2 size;
        ui::Vec2 boxSize;
    } cases[] = {
        {false, {200, 84}, {192, 16}},
        {true, {300, 129}, {292, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiline);
        Driver driver;
        // No test code deletes the prompt: it joins the window manager's stack, and the manager
        // deletes what is still there at the end.
        auto* prompt = new TextPrompt("Rename", "Change save name", "old", "", c.multiline, nullptr);
        EXPECT_EQ(prompt->size, c.size);
        EXPECT_EQ(prompt->position, (ui::Vec2{(CanvasWidth - c.size.x) / 2, (CanvasHeight - c.size.y) / 2}));
        const ui::Textbox* box = prompt->TextBox();
        EXPECT_EQ(box->position, (ui::Vec2{4, 47}));
        EXPECT_EQ(box->size, c.boxSize);
        EXPECT_TRUE(prompt->HasFocus(box));
        EXPECT_EQ(box->IsWrapping(), c.multiline);
        const ui::Button* cancel = FindButton(*prompt, "Cancel");
        const ui::Button* okay = FindButton(*prompt, "Okay");
        ASSERT_TRUE(cancel && okay);
        EXPECT_EQ(cancel->position, (ui::Vec2{0, c.size.y - 16}));
        // The two buttons share one pixel column: at width 200, Cancel is 101 wide and covers
        // columns 0 to 100, while Okay starts at 100.
        EXPECT_EQ(cancel->size.x, c.size.x / 2 + 1);
        EXPECT_EQ(okay->position, (ui::Vec2{c.size.x / 2, c.size.y - 16}));
        EXPECT_EQ(okay->style.horizontalAlign, ui::Alignment::Far);
    }
}

// Cancelling still hands over the edited text, so a callback has to look at the answer and not at
// whether the text is empty.
TEST(TextPrompt, PassesTheTypedTextWhateverTheAnswer)
{
    const struct
    {
        const char* gesture;
        std::function<void(Driver&)> act;
        DialogueAnswer answer;
    } cases[] = {
        {"Okay", [](Driver& d) { ClickButton(d, "Okay"); }, AnswerOkay},
        {"Return", [](Driver& d) { d.Key(ui::Key::Return, '\r'); }, AnswerOkay},
        {"Cancel", [](Driver& d) { ClickButton(d, "Cancel"); }, AnswerCancel},
        {"Escape", [](Driver& d) { d.Key(ui::Key::Escape, 27); }, AnswerCancel},
        {"close request", [](Driver& d) { RequestCloseAsTheDesktopDoes(d.Manager()); }, AnswerCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        Driver driver;
        CallbackRecord record;
        auto* below = driver.Show<Backdrop>();
        new TextPrompt("Name", "Give it a name", "ab", "name", false, std::make_unique<RecordingText>(record));
        // Typing goes to the end of the initial text without a click first: "ab" becomes "abcd".
        driver.Type("cd");
        c.act(driver);
        EXPECT_EQ(record.answers, std::vector<DialogueAnswer>{c.answer});
        EXPECT_EQ(record.texts, std::vector<std::string>{"abcd"});
        // The prompt owns the callback object, which has to be destroyed exactly once, after its
        // single answer.
        EXPECT_EQ(record.deleted, 1);
        EXPECT_EQ(driver.Manager().TopWindow(), below);
    }
}

// An empty result is ambiguous: confirming an emptied box and pressing Escape both return "".
// Spaces are kept as typed, at the ends as well as doubled in the middle.
TEST(TextPrompt, BlockingReturnsTheTextOnlyWhenConfirmed)
{
    const struct
    {
        const char* typed;
        bool clearFirst;
        int key;
        std::string result;
    } cases[] = {
        {" new  name ", false, ui::Key::Return, "old new  name "},
        {"", true, ui::Key::Return, ""},
        {"x", false, ui::Key::Escape, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Driver driver;
        auto* below = driver.Show<Backdrop>();
        // Blocking does not return until the prompt is answered, so the input has to be queued
        // beforehand and runs from a frame inside that call. Capturing by reference works because
        // the step runs while this loop body is still active.
        driver.Desktop().QueueFrameStep([&driver, &c] {
            // Blocking gives out no pointer to its prompt, so the step fetches it from the top of
            // the stack. A failed ASSERT here leaves only the lambda, not the test.
            auto* prompt = dynamic_cast<TextPrompt*>(driver.Manager().TopWindow());
            ASSERT_NE(prompt, nullptr);
            if (c.clearFirst)
                prompt->TextBox()->SetContent("");
            driver.Type(c.typed);
            driver.Key(c.key);
        });
        EXPECT_EQ(TextPrompt::Blocking("Rename", "Change save name", "old", "", false), c.result);
        EXPECT_EQ(driver.Manager().TopWindow(), below);
    }
}

// Both endings come after text was typed, which shows that the text is dropped when nobody
// confirms it.
TEST(TextPrompt, BlockingReturnsEmptyWhenTheProgramQuitsOrTheWindowIsClosed)
{
    const std::function<void(ui::WindowManager&)> endings[] = {
        [](ui::WindowManager& m) { m.Stop(); },
        [](ui::WindowManager& m) { RequestCloseAsTheDesktopDoes(m); },
    };
    for (const auto& ending : endings) {
        Driver driver;
        driver.Show<Backdrop>();
        driver.Desktop().QueueFrameStep([&driver, &ending] {
            driver.Type("typed");
            ending(driver.Manager());
        });
        EXPECT_EQ(TextPrompt::Blocking("Rename", "Change save name", "", "", true), "");
    }
}

namespace {

// Returns the first label whose content equals the text exactly, or null when there is none.
const ui::Label* FindLabel(const ui::Window& window, const std::string& text)
{
    for (int i = 0; i < window.CountComponents(); ++i) {
        auto* label = dynamic_cast<const ui::Label*>(window.ComponentAt(i));
        if (label && label->Content() == text)
            return label;
    }
    return nullptr;
}

} // namespace

TEST(SaveIDMessage, CopiesTheIdFromAButtonCentredUnderTheHint)
{
    Driver driver;
    auto* message = new SaveIDMessage(1234567);
    EXPECT_EQ(message->position, (ui::Vec2{184, 147}));
    EXPECT_EQ(message->size, (ui::Vec2{244, 90}));
    // The hint is looked up before the click, because its content changes to "Copied!" and a
    // search for the old text would then fail.
    const ui::Label* hint = FindLabel(*message, "Click the box below to copy the save id");
    const ui::Button* copy = FindButton(*message, "1234567");
    ASSERT_TRUE(hint && copy);
    ASSERT_NE(dynamic_cast<const ui::CopyTextButton*>(copy), nullptr);
    EXPECT_EQ(copy->size, (ui::Vec2{Font::MeasureWidth("1234567") + 10, 18}));
    EXPECT_EQ(copy->position.y, 50);
    // The centres may differ by one pixel, since halving odd widths in integers rounds down.
    EXPECT_LE(std::abs((hint->position.x + hint->size.x / 2) - (copy->position.x + copy->size.x / 2)), 1);

    ClickButton(driver, "1234567");
    EXPECT_EQ(driver.Desktop().clipboard, "1234567");
    EXPECT_EQ(hint->Content(), "Copied!");
    EXPECT_EQ(driver.Manager().TopWindow(), message);
}

TEST(SaveIDMessage, ClosesOnOkEscapeOrAClickOutsideButNotOnReturn)
{
    const std::function<void(Driver&)> closers[] = {
        [](Driver& d) { ClickButton(d, "OK"); },
        [](Driver& d) { d.Key(ui::Key::Escape, 27); },
        [](Driver& d) { d.Click(5, 5); },
    };
    for (const auto& close : closers) {
        Driver driver;
        auto* below = driver.Show<Backdrop>();
        auto* message = new SaveIDMessage(42);
        // Return comes first in each round, so the same message must survive it and then close by
        // the gesture under test.
        driver.Key(ui::Key::Return, '\r');
        EXPECT_EQ(driver.Manager().TopWindow(), message);
        close(driver);
        EXPECT_EQ(driver.Manager().TopWindow(), below);
        // A depth of one means that only the backdrop is left, with no second window hidden
        // beneath it.
        EXPECT_EQ(driver.Manager().StackDepth(), 1);
    }
}
