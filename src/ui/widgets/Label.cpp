/*
 * Keeps the content as the master text and derives the wrapped text, the marked text and the
 * selection's pixel ends from it. Wrapping overwrites bytes and never inserts any, so one
 * selection index fits both content and wrapped text. After a change the order is wrap, then
 * update the selection, since its ends are measured on the wrapped text. The mouse and key
 * handlers only move the selection's indexes and leave the rest to UpdateSelection; Paint then
 * picks which text to draw and puts white boxes behind the selected part.
 */
#include "ui/widgets/Label.h"

#include "base/Text.h"
#include "graphics/Font.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/widgets/ClipBox.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/WidgetCanvas.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int AutomaticHeight = -1;
// A fitted label is this much taller than its lines.
constexpr int HeightPadding = 3;
constexpr int SelectionBoxHeight = 10;
// Inserted once at each end of the selection, so that the text between them stands out against the
// white box.
constexpr char Invert = static_cast<char>(Font::InvertCode);

} // namespace

Label::Label(Vec2 position, Vec2 size, std::string text)
    : Component(position, size), content(std::move(text)), automaticHeight(size.y == AutomaticHeight)
{
    auto copyMenu = std::make_unique<ContextMenu>(this);
    copyMenu->AddEntry({CopyEntry, "Copy", true});
    menu = std::move(copyMenu);
    // A label whose height follows its text has one from the start.
    if (automaticHeight)
        WrapText();
}

Label::~Label() = default;

void Label::SetContent(const std::string& text)
{
    content = text;
    if (multiLine) {
        WrapText();
        UpdateSelection();
        PlaceText(wrappedText);
    } else {
        PlaceText(content);
    }
}

std::string Label::Content() const
{
    return content;
}

void Label::SetWrapping(bool on)
{
    multiLine = on;
    if (multiLine) {
        WrapText();
        UpdateSelection();
        PlaceText(wrappedText);
    } else {
        PlaceText(content);
    }
}

// WrapText writes the height only while automaticHeight is set, so the flag is raised for one call
// and then restored.
void Label::FitHeight()
{
    const bool wasAutomatic = automaticHeight;
    automaticHeight = true;
    WrapText();
    automaticHeight = wasAutomatic;
}

void Label::SetShownText(const std::string& text)
{
    // Runs before the new text is stored, so that text starts without invert codes. The source
    // copy stays free of them and is what UpdateSelection rebuilds the shown text from.
    DropSelection();
    shownTextSource = text;
    shownText = text;
}

bool Label::SelectionExists() const
{
    return selectionStart != -1 && selectionEnd != -1 && selectionStart != selectionEnd;
}

void Label::DropSelection()
{
    selecting = false;
    selectionStart = -1;
    selectionEnd = -1;
    // The update clamps both ends from -1 to 0; equal ends still count as no selection.
    UpdateSelection();
}

void Label::SelectEverything()
{
    selectionStart = 0;
    selectionEnd = static_cast<int>(content.size());
    UpdateSelection();
}

// lineWidth holds the finished words and spaces of the line, wordWidth the word being read. With
// glyphs 6 wide and 30 available, "ab cdef" reaches 18 after the space and 18 + 12 = 30 at the
// 'd'. That is no longer below 30, so the space at index 2 becomes the break, and the new line
// starts at 12, the width of "cd".
void Label::WrapText()
{
    wrappedText = content;
    const int available = size.x - style.margin.left - style.margin.right;
    int lineWidth = 0;
    int wordWidth = 0;
    int lastSpace = -1;
    int previous = -1;
    int lines = 1;
    for (size_t i = 0; i < content.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(content[i]);
        if (c == '\n') {
            ++lines;
            wordWidth = 0;
            lineWidth = 0;
        } else if (c == ' ') {
            lineWidth += wordWidth + Font::GlyphWidth(' ');
            wordWidth = 0;
        } else {
            wordWidth += Font::GlyphWidth(c);
        }
        // Noted one character late, so in a run of spaces it ends up on the last one read.
        if (previous == ' ')
            lastSpace = static_cast<int>(i) - 1;
        // The first space of a run is no place to test: the line may still break there.
        if (c == ' ' && previous != ' ') {
            previous = c;
            continue;
        }
        if (lineWidth + wordWidth >= available) {
            if (lastSpace < 0) {
                // With no space noted to break at, the byte itself is overwritten. Inserting a
                // break instead would shift all later indexes away from those of the content.
                wrappedText[i] = '\n';
                lineWidth = 0;
            } else {
                wrappedText[static_cast<size_t>(lastSpace)] = '\n';
                if (lineWidth != 0)
                    lineWidth = wordWidth;
            }
            wordWidth = 0;
            lastSpace = -1;
            ++lines;
        }
        previous = c;
    }
    // Two lines give 2 * Font::LineSpacing + 3.
    if (automaticHeight)
        size.y = lines * Font::LineSpacing + HeightPadding;
}

void Label::UpdateSelection()
{
    const int length = static_cast<int>(content.size());
    selectionStart = std::clamp(selectionStart, 0, length);
    selectionEnd = std::clamp(selectionEnd, 0, length);
    const std::string& source = SourceText();
    markedText = source;
    if (selectionStart != selectionEnd) {
        const int low = SelectionLow();
        const int high = SelectionHigh();
        selectionEndLine = Font::CaretPosition(source, high, selectionEndX, selectionEndY);
        selectionStartLine = Font::CaretPosition(source, low, selectionStartX, selectionStartY);
        // The higher end goes in first, as an insertion at the lower one would shift it. With 1 to
        // 3 selected in "hello", the codes land after "hel" and then after "h", enclosing "el".
        markedText.insert(static_cast<size_t>(high), 1, Invert);
        markedText.insert(static_cast<size_t>(low), 1, Invert);
    } else {
        // Paint takes -1 here as nothing to highlight.
        selectionStartX = -1;
        selectionEndX = -1;
    }
    if (!shownText.empty()) {
        // Rebuilt from the source each time, or the codes of earlier selections would pile up. The
        // selection's indexes belong to the content, so its pixel ends are looked up in the shown
        // text to find where the codes go.
        shownText = shownTextSource;
        if (SelectionExists()) {
            const int end = Font::IndexAtPoint(shownText, selectionEndX, selectionEndY);
            shownText.insert(static_cast<size_t>(end), 1, Invert);
            const int start = Font::IndexAtPoint(shownText, selectionStartX, selectionStartY);
            shownText.insert(static_cast<size_t>(start), 1, Invert);
        }
    }
}

// Without a selection the whole content is copied, and empty content leaves the clipboard as it
// was. The text comes from the content, so breaks added by wrapping are not copied.
void Label::CopySelectionToClipboard()
{
    if (content.empty())
        return;
    std::string text = content;
    if (SelectionExists())
        text =
            content.substr(static_cast<size_t>(SelectionLow()), static_cast<size_t>(SelectionHigh() - SelectionLow()));
    SetClipboardText(SanitizeText(text, false, true, false, false));
}

void Label::HandleMenuItem(int entryId)
{
    if (entryId == CopyEntry)
        CopySelectionToClipboard();
}

void Label::HandleTick(float)
{
    if (!IsFocused() && (selecting || selectionStart != -1 || selectionEnd != -1))
        DropSelection();
}

void Label::HandlePress(int x, int y, int button)
{
    if (button == MouseButton::Right) {
        if (ContextMenu* contextMenu = MenuOf(*this)) {
            // The press is relative to the label, but the menu opens at a screen point. Returning
            // early keeps the selection, so the menu's copy entry can still act on it.
            const Vec2 at = ScreenPosition() + Vec2{x, y};
            contextMenu->ShowAt(at.x, at.y);
        }
        return;
    }
    selecting = true;
    selectionStart = Font::IndexAtPoint(SourceText(), x - textPosition.x, y - textPosition.y);
    // Both ends start equal, so a press without a move selects nothing.
    selectionEnd = selectionStart;
    UpdateSelection();
}

void Label::HandlePointerMove(int x, int y, int, int)
{
    if (!selecting)
        return;
    selectionEnd = Font::IndexAtPoint(SourceText(), x - textPosition.x, y - textPosition.y);
    UpdateSelection();
}

void Label::HandleButtonUp(int, int, int)
{
    // Ends the drag but keeps the indexes, so the selection can still be copied.
    selecting = false;
}

void Label::HandleKeyDown(int key, int, bool, bool ctrl, bool)
{
    if (!ctrl)
        return;
    if (key == 'c')
        CopySelectionToClipboard();
    else if (key == 'a')
        SelectEverything();
}

void Label::Paint(Vec2 at)
{
    if (!drawn) {
        if (multiLine) {
            PlaceText(wrappedText);
            WrapText();
            UpdateSelection();
        } else {
            PlaceText(content);
        }
    }
    Component::Paint(at);

    const bool selectionShown = selectionStartX != -1 && selectionEndX != -1;
    // The shown text wins over the rest and already carries its own invert codes; the marked text
    // is based on the wrapped text when wrapping, so it keeps the line breaks.
    const std::string* text = &content;
    if (!shownText.empty())
        text = &shownText;
    else if (selectionShown)
        text = &markedText;
    else if (multiLine)
        text = &wrappedText;

    Canvas& canvas = WidgetSurface();
    const ClipBox bounds(canvas, clipped ? at : Vec2{0, 0}, clipped ? size : Vec2{CanvasWidth, CanvasHeight});
    const int textX = at.x + textPosition.x;
    const int textY = at.y + textPosition.y;
    if (selectionShown) {
        const auto box = [&](int x, int y, int w) { bounds.FillBox(x, y, w, SelectionBoxHeight, Palette::White); };
        if (!multiLine) {
            box(textX + selectionStartX, textY - 1, selectionEndX - selectionStartX);
        } else if (selectionEndLine - selectionStartLine < 1) {
            box(textX + selectionStartX, textY + selectionStartY - 1, selectionEndX - selectionStartX);
        } else {
            box(textX + selectionStartX, textY + selectionStartY - 1, textSize.x - selectionStartX);
            for (int i = 1; i < selectionEndLine - selectionStartLine; ++i)
                box(textX, textY + selectionStartY + Font::LineSpacing * i - 1, textSize.x);
            box(textX, textY + selectionEndY - 1, selectionEndX);
        }
    }
    bounds.WriteText(textX, textY, *text, {textColour.r, textColour.g, textColour.b, 255});
}

} // namespace ui
