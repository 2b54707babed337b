#include "graphics/Font.h"

#include <algorithm>

namespace {

// A text seen as its glyphs: escapes are stepped over whole, and an escape cut short (or 0x0F with a 0 among its
// colour bytes) ends the text like its terminating 0.
class GlyphWalk
{
public:
    explicit GlyphWalk(std::string_view text) : text(text.substr(0, std::min(text.find('\0'), text.size()))) {}

    // Moves to the next glyph byte (newline and the inversion and restore bytes included); false at the end.
    bool Next()
    {
        while (at < text.size()) {
            const unsigned char code = static_cast<unsigned char>(text[at]);
            if (code == Font::ColourCode) {
                if (at + 1 >= text.size())
                    break;
                at += 2;
            } else if (code == Font::TrueColourCode) {
                if (at + 3 >= text.size())
                    break;
                at += 4;
            } else {
                current = code;
                at++;
                return true;
            }
        }
        at = text.size();
        return false;
    }

    unsigned char Code() const { return current; }
    int Width() const { return Font::GlyphWidth(current); }

private:
    std::string_view text;
    std::size_t at = 0;
    unsigned char current = 0;
};

// The text up to its terminating 0.
std::string_view Terminated(std::string_view text)
{
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

// The bytes an escape starting at `at` takes, or 0 when it is cut short; 1 for any other byte.
std::size_t UnitLength(std::string_view text, std::size_t at)
{
    const unsigned char code = static_cast<unsigned char>(text[at]);
    const std::size_t length = code == Font::ColourCode ? 2 : code == Font::TrueColourCode ? 4 : 1;
    return at + length <= text.size() ? length : 0;
}

bool IsWordDelimiter(char c)
{
    return c == ' ' || c == '.' || c == ',' || c == '!' || c == '?' || c == '\n';
}

// Walks wrapped text a word at a time. At each word's start it decides whether the word moves to a new line: when
// it does not fit the room left and less than a third of the width remains. The callers lay out the word and its
// delimiter themselves, each by its own rule.
class WordWrap
{
public:
    WordWrap(std::string_view text, int width) : text(Terminated(text)), width(width) {}

    std::string_view text;
    int width;
    int lineWidth = 0;
    int lineTop = 0;
    int lines = 1;

    void NewLine()
    {
        lineWidth = 0;
        lineTop += Font::LineSpacing;
        lines++;
    }

    // The end of the word starting at `start` and its delimiter; breaks the line first when the word asks for it.
    std::size_t BeginWord(std::size_t start)
    {
        std::size_t end = start;
        while (end < text.size() && !IsWordDelimiter(text[end]))
            end++;
        const std::string_view word = text.substr(start, end - start);
        int glyphs = 0;
        for (GlyphWalk walk(word); walk.Next();)
            glyphs++;
        const int room = width - lineWidth;
        if (glyphs > 0 && Font::CharsFitting(word, room) < glyphs && room < width / 3)
            NewLine();
        return std::min(end + 1, text.size());
    }
};

} // namespace

int Font::GlyphWidth(int code)
{
    return GlyphRecord(code)[0];
}

int Font::GlyphLevel(int code, int column, int row)
{
    const unsigned char* record = GlyphRecord(code);
    const int width = record[0];
    if (column < 0 || column >= width || row < 0 || row >= GlyphHeight)
        return 0;
    return CellLevel(record, row * width + column);
}

bool Font::ColourOfLetter(unsigned char letter, Colour& colour)
{
    switch (letter) {
    case 'b':
        colour = {0, 0, 255};
        return true;
    case 'g':
        colour = {192, 192, 192};
        return true;
    case 'l':
        colour = {255, 75, 75};
        return true;
    case 'o':
        colour = {255, 216, 32};
        return true;
    case 'r':
        colour = {255, 0, 0};
        return true;
    case 't':
        colour = {32, 170, 255};
        return true;
    case 'w':
        colour = {255, 255, 255};
        return true;
    default:
        return false;
    }
}

int Font::MeasureWidth(std::string_view text)
{
    int width = 0;
    for (GlyphWalk walk(text); walk.Next();)
        width += walk.Width();
    return width - 1;
}

int Font::MeasureWidthN(std::string_view text, int n)
{
    int width = 0;
    GlyphWalk walk(text);
    for (int counted = 0; counted < n && walk.Next(); counted++)
        width += walk.Width();
    return width - 1;
}

void Font::MeasureBlock(std::string_view text, int& width, int& height)
{
    width = 0;
    height = GlyphHeight;
    int line = 0;
    for (GlyphWalk walk(text); walk.Next();) {
        if (walk.Code() == NewlineCode) {
            height += LineSpacing;
            line = 0;
        } else {
            line += walk.Width();
            width = std::max(width, line);
        }
    }
}

int Font::CharsFitting(std::string_view text, int limit)
{
    int count = 0;
    int before = 0;
    for (GlyphWalk walk(text); walk.Next(); count++) {
        if (before + walk.Width() / 2 >= limit)
            break;
        before += walk.Width();
    }
    return count;
}

int Font::CaretPosition(std::string_view text, int n, int& x, int& y)
{
    text = Terminated(text);
    int lines = 1;
    x = 0;
    y = 0;
    for (std::size_t at = 0; static_cast<long long>(at) < n && at < text.size();) {
        const std::size_t length = UnitLength(text, at);
        if (length == 0)
            break;
        const unsigned char code = static_cast<unsigned char>(text[at]);
        if (code == NewlineCode) {
            lines++;
            x = 0;
            y += LineSpacing;
        } else if (length == 1) {
            x += GlyphWidth(code);
        }
        at += length;
    }
    return lines;
}

int Font::IndexAtPoint(std::string_view text, int x, int y)
{
    text = Terminated(text);
    int lineWidth = 0;
    int lineTop = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = UnitLength(text, at);
        if (length == 0)
            break;
        const unsigned char code = static_cast<unsigned char>(text[at]);
        if (code == NewlineCode) {
            lineWidth = 0;
            lineTop += LineSpacing;
        } else if (length == 1) {
            const int width = GlyphWidth(code);
            if ((lineWidth + width / 2 >= x && y <= lineTop + GlyphHeight) || y < lineTop)
                break;
            lineWidth += width;
        }
        at += length;
    }
    return static_cast<int>(at);
}

int Font::WrappedHeight(std::string_view text, int width)
{
    WordWrap wrap(text, width);
    const std::string_view all = wrap.text;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = wrap.BeginWord(at);
        while (at < end) {
            const std::size_t length = UnitLength(all, at);
            if (length == 0)
                return LineSpacing * wrap.lines;
            const unsigned char code = static_cast<unsigned char>(all[at]);
            if (code == NewlineCode) {
                wrap.NewLine();
            } else if (length == 1) {
                const int glyphWidth = GlyphWidth(code);
                if (wrap.lineWidth + glyphWidth >= width)
                    wrap.NewLine();
                wrap.lineWidth += glyphWidth;
            }
            at += length;
        }
    }
    return LineSpacing * wrap.lines;
}

// Every byte is laid out as the glyph of its value, as an editor shows raw text, newlines included: only the width
// breaks a line.
int Font::WrappedCaretPosition(std::string_view text, int n, int width, int& x, int& y)
{
    WordWrap wrap(text, width);
    const std::string_view all = wrap.text;
    std::size_t at = 0;
    const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
    while (at < all.size() && at < count) {
        const std::size_t end = wrap.BeginWord(at);
        for (; at < end && at < count; at++) {
            const int glyphWidth = GlyphWidth(static_cast<unsigned char>(all[at]));
            if (wrap.lineWidth + glyphWidth >= width)
                wrap.NewLine();
            else
                wrap.lineWidth += glyphWidth;
        }
    }
    x = wrap.lineWidth - 1;
    y = wrap.lineTop;
    return wrap.lines;
}

int Font::WrappedIndexAtPoint(std::string_view text, int width, int x, int y)
{
    // A point belongs to a line from 5 pixels above its top down to 6 below it; lower points go on to the next line.
    constexpr int reachAbove = 5;
    constexpr int reachBelow = 6;
    WordWrap wrap(text, width);
    const std::string_view all = wrap.text;
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t end = wrap.BeginWord(at);
        for (; at < end; at++) {
            const int glyphWidth = GlyphWidth(static_cast<unsigned char>(all[at]));
            const bool passed = x > wrap.lineWidth + glyphWidth / 2 || y > wrap.lineTop + reachBelow;
            if (!passed || y < wrap.lineTop - reachAbove)
                return static_cast<int>(at);
            wrap.lineWidth += glyphWidth;
            if (wrap.lineWidth >= width)
                wrap.NewLine();
        }
    }
    return static_cast<int>(at);
}
