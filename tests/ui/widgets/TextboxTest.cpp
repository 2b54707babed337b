/*
 * Feeds keys, mouse moves and clipboard text to a focused text box and checks its content, caret
 * and number of reported edits. Each test builds a fixture that opens a window, inserts one box
 * and clicks it, so that later keys reach that box. The edit counter is separate from the content,
 * which lets tests tell a refused or empty change from no report at all. Text positions are worked
 * out from the font's own measurements, not from fixed pixel numbers.
 */
#include "ui/widgets/Textbox.h"
#include "graphics/Font.h"
#include "support/driver/Driver.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ContextMenu.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = ui::Textbox::InputKind;

class CountingEdits : public ui::TextboxAction
{
public:
    // Counts into an int owned by the test, since the action is moved into the box.
    explicit CountingEdits(int& edits) : edits(edits) {}
    void TextEdited(ui::Textbox*) override { ++edits; }
    int& edits;
};

// A window with one focused text box at (10, 10) in the window at (50, 50).
struct Field
{
    explicit Field(ui::Vec2 size = {200, 17}, const std::string& text = {})
    {
        box = window->InsertComponent(std::make_unique<ui::Textbox>(ui::Vec2{10, 10}, size, text, "Search"));
        box->SetAction(std::make_unique<CountingEdits>(edits));
        // The box's corner is at 50 + 10 = 60 on the screen, so (65, 65) is five pixels inside it
        // and gives it the focus. Tests that change the size must keep that point covered.
        driver.Click(65, 65);
        driver.Frame();
    }

    Driver driver;
    // Calls the driver declared just above, so the two must keep this order.
    ui::Window* window = driver.Show<ui::Window>(ui::Vec2{50, 50}, ui::Vec2{400, 300});
    ui::Textbox* box = nullptr;
    int edits = 0;
};

// Sets ctrl alone; the other modifiers keep their defaults.
constexpr HeldModifiers Ctrl{.ctrl = true};

} // namespace

TEST(Textbox, TypingGoesThroughTheInputFilter)
{
    // A minus counts only at the front of a signed number: "-1-2" gives "-12" and "12-" gives
    // "12". The unsigned kind drops the minus and leading zeros, so "-007" ends as "7", yet a lone
    // "0" stays. A refused character does not stop the ones after it: "1x0" gives "10".
    const struct
    {
        Kind kind;
        std::string typed;
        std::string result;
    } cases[] = {
        {Kind::AnyPrintable, "Sand 1\r\x7f", "Sand 1"}, // Return adds nothing, Delete at the end deletes nothing
        {Kind::AnyPrintable, "ab\b", "a"},
        {Kind::SignedInteger, "-1-2", "-12"},
        {Kind::SignedInteger, "12-", "12"},
        {Kind::UnsignedInteger, "-007", "7"},
        {Kind::UnsignedInteger, "0", "0"},
        {Kind::UnsignedInteger, "1x0", "10"},
    };
    for (const auto& c : cases) {
        // A fresh field for each case keeps text and input kind from carrying over.
        Field field;
        field.box->SetInputKind(c.kind);
        // Carriage return and delete come as their keys.
        for (const char ch : c.typed) {
            if (ch == '\r')
                field.driver.Key(ui::Key::Return, 13);
            else if (ch == '\x7f')
                field.driver.Key(ui::Key::Delete, 0);
            else if (ch == '\b')
                field.driver.Key(ui::Key::Backspace, 8);
            else
                field.driver.Key(ch, ch);
        }
        EXPECT_EQ(field.box->Content(), c.result) << c.typed;
    }
}

TEST(Textbox, CaretKeysMoveWithoutReportingAnEdit)
{
    // Home and Right put the caret at 1, so X makes "aXbcd". End and Left put it before the d, and
    // Backspace removes the c. That makes 4 + 1 + 1 = 6 edits, with none from the four caret keys.
    Field field;
    field.driver.Type("abcd");
    EXPECT_EQ(field.edits, 4);
    field.driver.Key(ui::Key::Home);
    field.driver.Key(ui::Key::Right);
    field.driver.Type("X");
    field.driver.Key(ui::Key::End);
    field.driver.Key(ui::Key::Left);
    field.driver.Key(ui::Key::Backspace, 8);
    EXPECT_EQ(field.box->Content(), "aXbd");
    EXPECT_EQ(field.edits, 6);
    field.driver.Key(ui::Key::Home);
    // Clearing the whole word with one key press is one edit, not four.
    field.driver.Key(ui::Key::Delete, 0, Ctrl);
    EXPECT_EQ(field.box->Content(), "");
    EXPECT_EQ(field.edits, 7);
}

TEST(Textbox, WidthAndLengthLimitsStopTypingButStillReport)
{
    Field narrow({40, 17});
    narrow.driver.Type(std::string(20, 'm'));
    const std::string kept = narrow.box->Content();
    EXPECT_LT(kept.size(), 20u);
    // The box is 40 wide, of which 8 are not available to text, leaving 32. Checking that one more
    // m would not fit shows that typing stopped at the limit and not earlier.
    EXPECT_LE(Font::MeasureWidth(kept), 40 - 8);
    EXPECT_GT(Font::MeasureWidth(kept + "m"), 40 - 8);
    EXPECT_EQ(narrow.edits, 20) << "a refused insertion still counts as an edit";

    // With wrapping on, the same width no longer limits the text: all 20 letters stay, and Return
    // adds a line break in the multi-line kind.
    Field wrapping({40, 60});
    wrapping.box->SetWrapping(true);
    wrapping.box->SetInputKind(Kind::MultiLine);
    wrapping.driver.Type(std::string(20, 'm'));
    wrapping.driver.Key(ui::Key::Return, 13);
    EXPECT_EQ(wrapping.box->Content(), std::string(20, 'm') + "\n");

    Field limited;
    limited.box->SetMaxLength(5);
    limited.driver.Type("abcdefg");
    EXPECT_EQ(limited.box->Content(), "abcde");
    // The text is full at five characters. Selecting all and typing x works because the selected
    // five are removed first; checking the limit first would refuse the x.
    limited.driver.Key('a', 'a', Ctrl);
    limited.driver.Type("x");
    EXPECT_EQ(limited.box->Content(), "x") << "the selection goes before the limit is looked at";
}

TEST(Textbox, SelectCopyCutAndPasteThroughTheClipboard)
{
    Field field;
    field.driver.Type("Hello world");
    field.driver.Key('a', 'a', Ctrl);
    field.driver.Key('c', 'c', Ctrl);
    EXPECT_EQ(field.driver.Desktop().clipboard, "Hello world");

    // A mouse drag over "world" selects it; a paste replaces it.
    const ui::Vec2 text = field.window->position + field.box->position + field.box->textPosition;
    int from = 0;
    int y = 0;
    // Gives the horizontal offset of the caret before the w. One pixel further right starts the
    // drag there, and 200 pixels reaches past the end of the text, so the selection covers
    // "world".
    Font::CaretPosition("Hello world", 6, from, y);
    field.driver.MoveTo(text.x + from + 1, text.y + 4);
    field.driver.Press(text.x + from + 1, text.y + 4);
    field.driver.MoveTo(text.x + 200, text.y + 4);
    field.driver.Release(text.x + 200, text.y + 4);
    ASSERT_TRUE(field.box->SelectionExists());
    // The hex escape ends at the g, which is not a hex digit. The paste becomes "sand box", and 6
    // kept characters plus 8 new ones put the caret at 14.
    field.driver.Desktop().clipboard = "\x08gsand\nbox";
    field.driver.Key('v', 'v', Ctrl);
    EXPECT_EQ(field.box->Content(), "Hello sand box") << "colour escapes go, line breaks become spaces";
    EXPECT_EQ(field.box->Caret(), 14);

    // Nothing is selected anew before this cut, which takes the whole text.
    field.driver.Key('x', 'x', Ctrl);
    EXPECT_EQ(field.driver.Desktop().clipboard, "Hello sand box");
    EXPECT_EQ(field.box->Content(), "");

    // The context menu offers the same.
    field.driver.Desktop().clipboard = "42";
    field.driver.Click(65, 65, ui::MouseButton::Right);
    ui::ContextMenu* menu = ui::MenuOf(*field.box);
    ASSERT_EQ(field.driver.Manager().TopWindow(), menu);
    ASSERT_EQ(menu->EntryButtons().size(), 3u);
    EXPECT_EQ(menu->EntryButtons()[2]->Caption(), "Paste");
    field.driver.Frame();
    const ui::Vec2 paste = menu->position + menu->EntryButtons()[2]->position + ui::Vec2{10, 8};
    field.driver.Click(paste.x, paste.y);
    EXPECT_EQ(field.box->Content(), "42");
}

TEST(Textbox, PasteIsCutToTheLimitsAndATextOverItsLimitTakesNone)
{
    // With room for 5 and "ab" present, three characters of the clip fit, giving "abcde". Text
    // already over its limit is neither extended nor shortened, so "abcdef" survives a limit of 3.
    const struct
    {
        Kind kind;
        int maxLength;
        std::string before;
        std::string clip;
        std::string after;
    } cases[] = {
        {Kind::UnsignedInteger, -1, "", "-12a3", "123"},        {Kind::AnyPrintable, 5, "ab", "cdefgh", "abcde"},
        {Kind::AnyPrintable, 3, "abcdef", "zz", "abcdef"},      {Kind::AnyPrintable, 3, "abc", "z", "abc"},
        {Kind::AnyPrintable, -1, "", std::string(80, 'm'), ""}, // filled below from the width
    };
    for (const auto& c : cases) {
        Field field;
        field.box->SetInputKind(c.kind);
        field.box->SetMaxLength(c.maxLength);
        field.box->SetContent(c.before);
        field.driver.Desktop().clipboard = c.clip;
        field.box->PasteFromClipboard();
        // Picks out the 80-letter case, whose result depends on the font's widths and so is
        // checked by bounds, not against the table.
        if (c.clip.size() == 80) {
            EXPECT_LT(field.box->Content().size(), 80u);
            EXPECT_LE(Font::MeasureWidth(field.box->Content()), 200 - 8);
        } else {
            EXPECT_EQ(field.box->Content(), c.after) << c.clip;
        }
        // One edit per case, even where nothing was pasted; setting the content beforehand is not
        // reported.
        EXPECT_EQ(field.edits, 1);
    }
}

TEST(Textbox, APasteThatRemovesItsOwnBoxWhileWaitingIsSafe)
{
    Field field;
    field.driver.Desktop().clipboard = "late";
    ui::Textbox* box = field.box;
    // The removal is queued to run while the paste waits for the clipboard. Afterwards the box
    // pointer is stale, so the checks below go through the window only.
    field.driver.Desktop().QueueDuringPaste([&] { field.window->RemoveComponent(box); });
    field.driver.Key('v', 'v', Ctrl);
    // Shows that the removal did run during the paste; the frames after it give leftover work a
    // chance to touch the removed box.
    EXPECT_EQ(field.window->CountComponents(), 0);
    field.driver.Frames(2);
}

TEST(Textbox, MaskedTextShowsMaskGlyphsAndRefusesCopying)
{
    Field field;
    field.box->SetMasked(true);
    field.driver.Type("pw");
    EXPECT_EQ(field.box->Content(), "pw");
    // The qualified call reaches the base label's text, which is what gets shown: one mask glyph
    // per character, while the box's own content stays readable to code.
    EXPECT_EQ(field.box->Label::Content(), "\x8D\x8D");
    field.driver.Desktop().clipboard = "kept";
    field.driver.Key('a', 'a', Ctrl);
    field.driver.Key('c', 3, Ctrl); // the desktop gives ctrl+c as the control character 3
    field.driver.Key('x', 24, Ctrl);
    EXPECT_EQ(field.driver.Desktop().clipboard, "kept");
    EXPECT_EQ(field.box->Content(), "pw");
    const std::vector<ui::MenuEntry>& entries = ui::MenuOf(*field.box)->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[0].enabled);
    EXPECT_FALSE(entries[1].enabled);
    EXPECT_TRUE(entries[2].enabled);
    // Drops the selection made by ctrl+a, so the paste is added after "pw" instead of replacing
    // it.
    field.driver.Key(ui::Key::End);
    field.driver.Key('v', 'v', Ctrl);
    EXPECT_EQ(field.box->Content(), "pwkept");
}

TEST(Textbox, AHeldKeyRepeatsWithoutItsModifiersUntilReleased)
{
    Field field({200, 17}, "abc");
    // The key stays down. Its first press, with ctrl, cuts "abc" and empties the box, so whatever
    // appears later comes from the repeats.
    field.driver.KeyDown('x', 'x', Ctrl);
    EXPECT_EQ(field.driver.Desktop().clipboard, "abc");
    EXPECT_EQ(field.box->Content(), "");
    ASSERT_TRUE(field.driver.RunUntil([&] { return field.box->Content().size() >= 2; }, 1000000));
    EXPECT_EQ(field.box->Content().substr(0, 2), "xx") << "the repeats are plain x, not cuts";
    field.driver.KeyUp('x', 'x');
    // Taken after the release, because the number of repeats by then is not fixed; fifty more
    // frames must not change it.
    const std::string held = field.box->Content();
    field.driver.Frames(50);
    EXPECT_EQ(field.box->Content(), held);
}

TEST(Textbox, PressPutsTheCaretUnderThePointer)
{
    Field field({200, 17}, "Powder toy");
    const ui::Vec2 text = field.window->position + field.box->position + field.box->textPosition;
    int x = 0;
    int y = 0;
    Font::CaretPosition("Powder toy", 3, x, y);
    // One pixel right of the caret position before the d is still nearest to that position, so the
    // caret lands at 3 and the next character goes between "Pow" and "der".
    field.driver.Click(text.x + x + 1, text.y + 4);
    EXPECT_EQ(field.box->Caret(), 3);
    EXPECT_EQ(field.box->CaretPixel().x, x);
    field.driver.Type("!");
    EXPECT_EQ(field.box->Content(), "Pow!der toy");
}
