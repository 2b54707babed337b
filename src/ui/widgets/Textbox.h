#pragma once

#include "ui/widgets/ActionSlot.h"
#include "ui/widgets/Label.h"

#include <memory>
#include <string>

namespace ui {

class Textbox;

class TextboxAction
{
public:
    // After every change the user makes: typing, deleting, cut and paste.
    virtual void TextEdited(Textbox* sender);
    virtual ~TextboxAction() = default;
};

// An editable text field: a label with a caret, editing keys that repeat while held, an input filter, a length
// limit, a hint while it is empty, a masked mode for passwords, and cut, copy and paste.
class Textbox : public Label
{
public:
    enum class InputKind
    {
        AnyPrintable = 0,    // bytes 32 to 126
        MultiLine = 1,       // those and line breaks
        SignedInteger = 2,   // digits, and a minus sign in front
        UnsignedInteger = 3, // digits
    };

    static constexpr int CopyEntry = 0;
    static constexpr int CutEntry = 1;
    static constexpr int PasteEntry = 2;
    static constexpr int NoLimit = -1;
    // A held key repeats after the first delay, then every repeat delay.
    static constexpr int FirstRepeatDelay = 300;
    static constexpr int RepeatDelay = 30;

    Textbox(Vec2 position, Vec2 size, std::string text, std::string hint = {});
    ~Textbox() override;

    void HandleMenuItem(int entryId) override;
    void HandleTick(float frameStep) override;
    void Paint(Vec2 screenPosition) override;
    void HandlePointerMove(int x, int y, int dx, int dy) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandlePress(int x, int y, int button) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandleKeyUp(int key, int character, bool shift, bool ctrl, bool alt) override;
    // Replaces the text and puts the caret at its end; the action is not told.
    void SetContent(const std::string& text) override;
    // The real text, also when masked.
    std::string Content() const override;

    virtual void SetHint(const std::string& text) { hint = text; }
    virtual void EditKey(int key, int character, bool shift, bool ctrl, bool alt);
    virtual void CutSelectionToClipboard();
    virtual void PasteFromClipboard();

    // Applies from the next change of the text.
    void SetMasked(bool on);
    void SetInputKind(InputKind kind) { inputKind = kind; }
    InputKind CurrentInputKind() const { return inputKind; }
    void SetMaxLength(int length) { maxLength = length; }
    int MaxLength() const { return maxLength; }
    void SetBorder(bool on) { border = on; }
    void SetAction(std::unique_ptr<TextboxAction> next) { action.Reset(std::move(next)); }
    void RecomputeCaret();
    void FocusAndSelectAll();
    bool AcceptsCharacter(int character) const;
    int Caret() const { return caret; }
    Vec2 CaretPixel() const { return {caretX, caretY}; }
    const std::string& Hint() const { return hint; }

private:
    // The width a single-line text may fill.
    int AvailableWidth() const;
    // Puts the text (or its mask) on display.
    void ShowText();
    // Erases the selected characters; false when the selection lies outside the text.
    bool EraseSelection();
    // Ctrl with C, V, X or A; false for any other key.
    bool ClipboardShortcut(int key);
    enum class Erased
    {
        Nothing,
        Some,
        // The selection lay outside the text; the key is dropped.
        Refused
    };
    // Erases the selection, or else one character (or everything) before or after the caret.
    Erased EraseAtCaret(bool forward, bool toTheEnd);
    // Puts a typed character in place of the selection, unless the text is full or too wide; false when the
    // selection lay outside the text.
    bool InsertTyped(int character);
    // Tidies the text after a key and lays it out again.
    void FinishEdit(bool edited);
    void PlaceCaret();
    void ReportEdit();
    void BuildMenu(bool copyable);

    InputKind inputKind = InputKind::AnyPrintable;
    int maxLength = NoLimit;
    int nextRepeat = 0;
    int repeatKey = 0;
    int repeatCharacter = 0;
    bool mouseHeld = false;
    bool masked = false;
    bool border = true;
    int caret = 0;
    int caretX = 0;
    int caretY = 0;
    ActionSlot<TextboxAction> action;
    std::string text;
    std::string hint;
};

} // namespace ui
