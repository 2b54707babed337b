#pragma once

#include "ui/Colour.h"
#include "ui/Component.h"

#include <string>

namespace ui {

// A text in one line or word-wrapped, whose part the user can select with the mouse (or all with ctrl+a) and copy
// with ctrl+c or the context menu. Built with the height -1, it sets its own height whenever it wraps.
class Label : public Component
{
public:
    static constexpr int CopyEntry = 0;

    Label(Vec2 position, Vec2 size, std::string text);
    ~Label() override;

    void HandleMenuItem(int entryId) override;
    void HandleTick(float frameStep) override;
    void Paint(Vec2 screenPosition) override;
    void HandlePointerMove(int x, int y, int dx, int dy) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandlePress(int x, int y, int button) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;

    virtual void CopySelectionToClipboard();
    virtual void SetWrapping(bool on);
    virtual void SetContent(const std::string& text);
    // Drawn instead of the content while not empty; selection and copy still work on the content.
    virtual void SetShownText(const std::string& text);
    virtual std::string Content() const;
    virtual bool SelectionExists() const;
    virtual void DropSelection();
    virtual void SelectEverything();
    // Fits the height to the wrapped text once.
    virtual void FitHeight();

    int SelectionLow() const { return selectionStart < selectionEnd ? selectionStart : selectionEnd; }
    int SelectionHigh() const { return selectionStart < selectionEnd ? selectionEnd : selectionStart; }
    void SetTextColour(Colour colour) { textColour = colour; }
    Colour TextColour() const { return textColour; }
    bool IsWrapping() const { return multiLine; }
    // A label that shows a text from outside draws nothing beyond its own rectangle, however long the text.
    void SetClipped(bool clip) { clipped = clip; }
    const std::string& WrappedText() const { return wrappedText; }

    // Puts line breaks into the wrapped text in place of spaces, or of the byte where a word overflows the line.
    void WrapText();
    // Clamps the selection into the content and derives the marked text and the pixel ends from it.
    void UpdateSelection();

protected:
    // The text the selection indexes and the caret walk: the wrapped text when wrapping, else the content.
    const std::string& SourceText() const { return multiLine ? wrappedText : content; }

    std::string markedText;
    std::string wrappedText;
    std::string shownText;
    std::string shownTextSource;
    std::string content;
    Colour textColour{255, 255, 255, 255};
    int selectionStart = -1;
    int selectionEnd = -1;
    int selectionStartX = -1;
    int selectionEndX = -1;
    int selectionStartY = -1;
    int selectionEndY = -1;
    int selectionStartLine = -1;
    int selectionEndLine = -1;
    bool multiLine = false;
    bool selecting = false;
    bool automaticHeight = false;
    bool clipped = false;
};

} // namespace ui
