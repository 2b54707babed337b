/*
 * Checks how a label wraps its text, selects it with the mouse and copies it to the clipboard.
 * Wrapping overwrites characters with line breaks instead of inserting them, so an index into the
 * wrapped text is also an index into the content. Selection relies on this: positions found on the
 * wrapped lines are used to cut the copy out of the original text. The expected positions are
 * worked out from font measurements, and the mouse is then moved to the matching screen points.
 */
#include "ui/widgets/Label.h"
#include "graphics/Font.h"
#include "support/driver/Driver.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ContextMenu.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Positions the wrapped text broke at.
std::vector<size_t> Breaks(const std::string& wrapped)
{
    std::vector<size_t> at;
    for (size_t i = 0; i < wrapped.size(); ++i)
        if (wrapped[i] == '\n')
            at.push_back(i);
    return at;
}

// A word of n glyphs of the given width.
std::string Word(size_t n)
{
    return std::string(n, 'a');
}

} // namespace

TEST(Label, WrapsAtSpacesAndBreaksOverlongWordsInPlace)
{
    const int glyph = Font::GlyphWidth('a');
    const int space = Font::GlyphWidth(' ');
    // A line 8 pixels of margin plus room for exactly ten glyphs and a space.
    const int width = 8 + 10 * glyph + space + 1;
    const struct
    {
        std::string text;
        std::vector<size_t> breaks;
    } cases[] = {
        {Word(4) + " " + Word(4), {}},
        {Word(6) + " " + Word(6), {6}},
        {Word(6) + "   " + Word(6), {8}}, // the last space of the run breaks
        {Word(30), {11, 23}},             // the byte that reaches the width becomes the break
        {"", {}},
    };
    for (const auto& c : cases) {
        // The height of -1 is replaced by one computed from the lines: 12 pixels each plus 3, so
        // 15 for an empty text and 39 for the word with two breaks.
        ui::Label label({0, 0}, {width, -1}, c.text);
        label.SetWrapping(true);
        // Equal sizes prove that each break took the place of a character, even inside a long
        // word: there, bytes 11 and 23 are overwritten in the wrapped copy.
        EXPECT_EQ(label.WrappedText().size(), c.text.size());
        EXPECT_EQ(Breaks(label.WrappedText()), c.breaks) << c.text;
        EXPECT_EQ(label.size.y, static_cast<int>(c.breaks.size() + 1) * 12 + 3) << c.text;
    }
}

TEST(Label, MouseSelectionCopiesEitherWayWithColourEscapesRemoved)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{400, 200});
    // The colour escape takes two bytes, at indexes 3 and 4, so "d" is at 5 and "g" at 9. The hex
    // escape ends before "r" because that is not a hex digit.
    const std::string text = "abc\x08rdef ghi";
    auto* label = window->InsertComponent(std::make_unique<ui::Label>(ui::Vec2{10, 10}, ui::Vec2{200, 16}, text));
    label->style.horizontalAlign = ui::Alignment::Near;
    driver.Frame();
    // The window is at (0, 0), so label coordinates are screen coordinates here. The text's offset
    // is read after a frame has run with the alignment already set.
    const ui::Vec2 origin = label->position + label->textPosition;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    // Carets 2 and 9 enclose "c", the escape, "def" and the space. One pixel is added to each
    // later, so that the pointer lands just inside the glyph after the caret.
    Font::CaretPosition(text, 2, x0, y0);
    Font::CaretPosition(text, 9, x1, y0);

    // Left to right, then right to left: the same characters.
    for (const bool backwards : {false, true}) {
        const int from = origin.x + (backwards ? x1 : x0) + 1;
        const int to = origin.x + (backwards ? x0 : x1) + 1;
        driver.MoveTo(from, origin.y + 4);
        driver.Press(from, origin.y + 4);
        driver.MoveTo(to, origin.y + 4);
        driver.Release(to, origin.y + 4);
        EXPECT_TRUE(label->SelectionExists());
        // Low and high are ordered by position and not by drag direction, so both passes expect 2
        // and 9.
        EXPECT_EQ(label->SelectionLow(), 2);
        EXPECT_EQ(label->SelectionHigh(), 9);
        driver.Key('c', 'c', {.ctrl = true});
        EXPECT_EQ(driver.Desktop().clipboard, "cdef ") << "the colour escape is dropped";
    }

    // Without a selection ctrl+c copies everything; a press elsewhere drops the selection at the next tick.
    driver.Click(300, 150);
    driver.Frame();
    EXPECT_FALSE(label->SelectionExists());
    // The click elsewhere took the selection away, and the label needs the focus to receive the
    // keys.
    window->SetFocus(label);
    driver.Key('c', 'c', {.ctrl = true});
    EXPECT_EQ(driver.Desktop().clipboard, "abcdef ghi");
    driver.Key('a', 'a', {.ctrl = true});
    // Selecting everything counts raw bytes, the escape included: 12, although only ten characters
    // are copied.
    EXPECT_EQ(label->SelectionHigh(), static_cast<int>(text.size()));
}

TEST(Label, ContextMenuCopiesAndShownTextKeepsTheContent)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{400, 200});
    auto* label = window->InsertComponent(std::make_unique<ui::Label>(ui::Vec2{10, 10}, ui::Vec2{200, 16}, "real"));
    // The shown text replaces only what is displayed; the copy below must still come from the
    // content.
    label->SetShownText("shown instead");
    driver.Frame();

    driver.Click(20, 15, ui::MouseButton::Right);
    ui::ContextMenu* menu = ui::MenuOf(*label);
    ASSERT_EQ(driver.Manager().TopWindow(), menu);
    ASSERT_EQ(menu->EntryButtons().size(), 1u);
    EXPECT_EQ(menu->EntryButtons()[0]->Caption(), "Copy");
    driver.Frame();
    // A point 5 pixels below the menu's top falls on its first and only entry.
    driver.Click(menu->position.x + 20, menu->position.y + 5);
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    EXPECT_EQ(driver.Desktop().clipboard, "real");
}

TEST(Label, ASelectionOverWrappedLinesCopiesTheUnwrappedText)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{400, 200});
    const std::string text = "Sparks jump between the wires of the battery";
    auto* label = window->InsertComponent(std::make_unique<ui::Label>(ui::Vec2{10, 10}, ui::Vec2{100, -1}, text));
    label->style.horizontalAlign = ui::Alignment::Near;
    label->style.verticalAlign = ui::Alignment::Near;
    label->SetWrapping(true);
    driver.Frame();
    const size_t firstBreak = label->WrappedText().find('\n');
    // Without a break the drag below would stay on one line and the test would prove nothing about
    // wrapping.
    ASSERT_NE(firstBreak, std::string::npos);
    EXPECT_GE(label->size.y, 2 * 12 + 3);

    const ui::Vec2 origin = label->position + label->textPosition;
    driver.MoveTo(origin.x + 1, origin.y + 4);
    driver.Press(origin.x + 1, origin.y + 4);
    // Lines are 12 pixels apart, so this ends the drag on the second line.
    driver.MoveTo(origin.x + 30, origin.y + 12 + 4);
    driver.Release(origin.x + 30, origin.y + 12 + 4);
    ASSERT_EQ(label->SelectionLow(), 0);
    ASSERT_GT(label->SelectionHigh(), static_cast<int>(firstBreak));
    driver.Key('c', 'c', {.ctrl = true});
    // The copied part crosses the break and must hold the original space there, not a newline.
    EXPECT_EQ(driver.Desktop().clipboard, text.substr(0, static_cast<size_t>(label->SelectionHigh())));
}
