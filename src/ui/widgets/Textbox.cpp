#include "ui/widgets/Textbox.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "graphics/Font.h"
#include "ui/Desktop.h"
#include "ui/Keys.h"
#include "ui/Window.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/WidgetCanvas.h"

#include <algorithm>

namespace ui {

namespace {

// One glyph of the font per character of a masked text.
constexpr char MaskGlyph = static_cast<char>(0x8D);
// The room an icon takes at the start of the field.
constexpr int IconRoom = 13;
constexpr int HintAlpha = 170;
constexpr Colour RestingFrame{160, 160, 160, 255};
// The caret reaches from a little above the glyphs to just below them.
constexpr int CaretTop = -2;
constexpr int CaretBottom = 9;

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

// Whether the clock has reached the moment; the millisecond count wraps, so only the difference is compared.
bool Reached(int now, int moment)
{
    return static_cast<int>(static_cast<unsigned>(now) - static_cast<unsigned>(moment)) >= 0;
}

} // namespace

void TextboxAction::TextEdited(Textbox*) {}

Textbox::Textbox(Vec2 position, Vec2 size, std::string initial, std::string hintText)
    : Label(position, size, ""), hint(std::move(hintText))
{
    SetContent(initial);
    BuildMenu(true);
}

Textbox::~Textbox() = default;

void Textbox::BuildMenu(bool copyable)
{
    ContextMenu* contextMenu = MenuOf(*this);
    if (!contextMenu)
        return;
    contextMenu->RemoveEntry(CopyEntry);
    contextMenu->RemoveEntry(CutEntry);
    contextMenu->RemoveEntry(PasteEntry);
    contextMenu->AddEntry({CutEntry, "Cut", copyable});
    contextMenu->AddEntry({CopyEntry, "Copy", copyable});
    contextMenu->AddEntry({PasteEntry, "Paste", true});
}

void Textbox::SetMasked(bool on)
{
    BuildMenu(!on);
    masked = on;
}

void Textbox::SetContent(const std::string& next)
{
    text = next;
    Label::SetContent(masked ? std::string(text.size(), MaskGlyph) : text);
    caret = static_cast<int>(text.size());
    PlaceCaret();
}

std::string Textbox::Content() const
{
    return text;
}

void Textbox::ShowText()
{
    if (masked)
        Label::SetContent(std::string(text.size(), MaskGlyph));
    else
        content = text;
}

void Textbox::RecomputeCaret()
{
    Font::CaretPosition(SourceText(), caret, caretX, caretY);
}

void Textbox::PlaceCaret()
{
    if (caret == 0) {
        caretX = 0;
        caretY = 0;
    } else {
        RecomputeCaret();
    }
}

void Textbox::FocusAndSelectAll()
{
    if (ParentWindow())
        ParentWindow()->SetFocus(this);
    SelectEverything();
}

int Textbox::AvailableWidth() const
{
    return size.x - style.margin.left - style.margin.right - (style.iconId != 0 ? IconRoom : 0);
}

bool Textbox::AcceptsCharacter(int c) const
{
    switch (inputKind) {
    case InputKind::AnyPrintable:
        return c >= 32 && c <= 126;
    case InputKind::MultiLine:
        return (c >= 32 && c <= 126) || c == '\n';
    case InputKind::SignedInteger:
        return IsDigit(c) || (c == '-' && caret == 0 && (text.empty() || text[0] != '-'));
    case InputKind::UnsignedInteger:
        return IsDigit(c);
    }
    return false;
}

bool Textbox::EraseSelection()
{
    const int low = SelectionLow();
    const int high = SelectionHigh();
    if (low < 0 || high > static_cast<int>(text.size()))
        return false;
    text.erase(static_cast<size_t>(low), static_cast<size_t>(high - low));
    caret = low;
    return true;
}

void Textbox::ReportEdit()
{
    action.Fire([this](TextboxAction& a) { a.TextEdited(this); });
}

bool Textbox::ClipboardShortcut(int key)
{
    if (key == 'c' && !masked) {
        CopySelectionToClipboard();
        return true;
    }
    if (key == 'v') {
        PasteFromClipboard();
        return true;
    }
    if (key == 'x' && !masked) {
        CutSelectionToClipboard();
        return true;
    }
    if (key == 'a') {
        SelectEverything();
        return true;
    }
    return false;
}

Textbox::Erased Textbox::EraseAtCaret(bool forward, bool toTheEnd)
{
    if (SelectionExists())
        return EraseSelection() ? Erased::Some : Erased::Refused;
    const int length = static_cast<int>(text.size());
    if (forward) {
        if (text.empty() || caret >= length)
            return Erased::Nothing;
        if (toTheEnd)
            text.erase(static_cast<size_t>(caret));
        else
            text.erase(static_cast<size_t>(caret), 1);
        return Erased::Some;
    }
    if (text.empty() || caret <= 0)
        return Erased::Nothing;
    if (toTheEnd) {
        text.erase(0, static_cast<size_t>(caret));
        caret = 0;
    } else {
        text.erase(static_cast<size_t>(caret - 1), 1);
        --caret;
    }
    return Erased::Some;
}

bool Textbox::InsertTyped(int character)
{
    if (SelectionExists() && !EraseSelection())
        return false;
    const char byte = static_cast<char>(character & 0xFF);
    const bool full = maxLength != NoLimit && static_cast<int>(text.size()) >= maxLength;
    // A single line takes no character that would run it past the field's width, wherever the caret is.
    const bool tooWide = Font::MeasureWidth(text + byte) > AvailableWidth() && !multiLine;
    if (!full && !tooWide) {
        text.insert(static_cast<size_t>(std::min(caret, static_cast<int>(text.size()))), 1, byte);
        ++caret;
    }
    DropSelection();
    return true;
}

void Textbox::FinishEdit(bool edited)
{
    if (inputKind == InputKind::UnsignedInteger) {
        while (text.size() > 1 && text[0] == '0')
            text.erase(0, 1);
    }
    caret = std::min(caret, static_cast<int>(text.size()));
    if (edited)
        ShowText();
    if (multiLine)
        WrapText();
    UpdateSelection();
    PlaceText(SourceText());
    PlaceCaret();
    if (edited)
        ReportEdit();
}

void Textbox::EditKey(int key, int character, bool, bool ctrl, bool)
{
    if (ctrl && ClipboardShortcut(key))
        return;

    const int length = static_cast<int>(text.size());
    if (caret > length && (key == Key::Backspace || key == Key::Delete)) {
        // Nothing sensible lies beyond the text: start it afresh.
        text.clear();
        caret = 0;
        ShowText();
        DropSelection();
        PlaceText(SourceText());
        PlaceCaret();
        return;
    }

    bool edited = false;
    switch (key) {
    case Key::Right:
        if (caret < length)
            ++caret;
        DropSelection();
        break;
    case Key::Left:
        if (caret > 0)
            --caret;
        DropSelection();
        break;
    case Key::Home:
        caret = 0;
        DropSelection();
        break;
    case Key::End:
        caret = length;
        DropSelection();
        break;
    case Key::Backspace:
    case Key::Delete: {
        const Erased erased = EraseAtCaret(key == Key::Delete, ctrl);
        if (erased == Erased::Refused)
            return;
        edited = erased == Erased::Some;
        DropSelection();
        break;
    }
    default: {
        const int typed = key == Key::Return ? '\n' : character;
        if (AcceptsCharacter(typed)) {
            if (!InsertTyped(typed))
                return;
            edited = true;
        }
        break;
    }
    }
    FinishEdit(edited);
}

void Textbox::CutSelectionToClipboard()
{
    if (SelectionExists()) {
        const int low = SelectionLow();
        const int high = SelectionHigh();
        if (low < 0 || high > static_cast<int>(text.size()))
            return;
        SetClipboardText(SanitizeText(text.substr(static_cast<size_t>(low), static_cast<size_t>(high - low)), false,
                                      true, false, false));
        EraseSelection();
    } else {
        if (text.empty())
            return;
        SetClipboardText(SanitizeText(text, false, true, false, false));
        text.clear();
        caret = 0;
    }
    DropSelection();
    ShowText();
    if (multiLine)
        WrapText();
    UpdateSelection();
    PlaceText(content);
    PlaceCaret();
    ReportEdit();
}

void Textbox::PasteFromClipboard()
{
    const bool numeric = inputKind == InputKind::SignedInteger || inputKind == InputKind::UnsignedInteger;
    // The desktop may dispatch other input while it waits for the clipboard: the box is read only afterwards.
    std::string clip = SanitizeText(FetchClipboardText(), true, true, inputKind != InputKind::MultiLine, numeric);

    if (SelectionExists() && !EraseSelection())
        return;
    const int length = static_cast<int>(text.size());
    if (maxLength != NoLimit) {
        // A text that is already at or over the limit takes nothing.
        const int room = maxLength - length;
        clip = room > 0 ? clip.substr(0, static_cast<size_t>(room)) : std::string();
    }
    if (!multiLine) {
        const int available = AvailableWidth();
        if (Font::MeasureWidth(text + clip) > available) {
            const int fitting = Font::IndexAtPoint(clip, available - Font::MeasureWidth(text), 0);
            clip = fitting < 1 ? std::string() : clip.substr(0, static_cast<size_t>(fitting));
        }
    }
    caret = std::min(caret, length);
    text.insert(static_cast<size_t>(caret), clip);
    caret += static_cast<int>(clip.size());

    DropSelection();
    ShowText();
    if (multiLine)
        WrapText();
    UpdateSelection();
    PlaceText(SourceText());
    PlaceCaret();
    ReportEdit();
}

void Textbox::HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt)
{
    repeatKey = key;
    repeatCharacter = character;
    nextRepeat = MonotonicMilliseconds() + FirstRepeatDelay;
    EditKey(key, character, shift, ctrl, alt);
}

void Textbox::HandleKeyUp(int, int, bool, bool, bool)
{
    repeatKey = 0;
    repeatCharacter = 0;
}

void Textbox::HandleTick(float frameStep)
{
    Label::HandleTick(frameStep);
    if (!IsFocused()) {
        repeatKey = 0;
        repeatCharacter = 0;
        return;
    }
    const int now = MonotonicMilliseconds();
    if ((repeatKey != 0 || repeatCharacter != 0) && Reached(now, nextRepeat)) {
        // Repeats go without their modifiers: ctrl+Backspace clears to the start once, then deletes singly.
        EditKey(repeatKey, repeatCharacter, false, false, false);
        nextRepeat = MonotonicMilliseconds() + RepeatDelay;
    }
}

void Textbox::HandlePress(int x, int y, int button)
{
    if (button != MouseButton::Right) {
        mouseHeld = true;
        caret = Font::IndexAtPoint(SourceText(), x - textPosition.x, y - textPosition.y);
        PlaceCaret();
    }
    Label::HandlePress(x, y, button);
}

void Textbox::HandlePointerMove(int x, int y, int dx, int dy)
{
    if (mouseHeld) {
        caret = Font::IndexAtPoint(SourceText(), x - textPosition.x, y - textPosition.y);
        PlaceCaret();
    }
    Label::HandlePointerMove(x, y, dx, dy);
}

void Textbox::HandleButtonUp(int x, int y, int button)
{
    mouseHeld = false;
    Label::HandleButtonUp(x, y, button);
}

void Textbox::HandleMenuItem(int entryId)
{
    if (entryId == CopyEntry)
        CopySelectionToClipboard();
    else if (entryId == CutEntry)
        CutSelectionToClipboard();
    else if (entryId == PasteEntry)
        PasteFromClipboard();
}

void Textbox::Paint(Vec2 at)
{
    Label::Paint(at);
    Canvas& canvas = WidgetSurface();
    const int textX = at.x + textPosition.x;
    const int textY = at.y + textPosition.y;
    if (IsFocused()) {
        if (border)
            canvas.StrokeBox(at.x, at.y, size.x, size.y, 255, 255, 255, 255);
        canvas.StrokeLine(textX + caretX, textY + caretY + CaretTop, textX + caretX, textY + caretY + CaretBottom, 255,
                          255, 255, 255);
    } else {
        if (content.empty())
            canvas.WriteText(textX, textY, hint, textColour.r, textColour.g, textColour.b, HintAlpha);
        if (border)
            StrokeBox(canvas, at.x, at.y, size.x, size.y, RestingFrame);
    }
    if (style.iconId != 0)
        canvas.PaintIcon(at.x + iconPosition.x, at.y + iconPosition.y, style.iconId, 255, false);
}

} // namespace ui
