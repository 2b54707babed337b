/*
 * Turns markup into a plain shown text and a list of typed regions that index into it. Setting the
 * markup parses it at once, one character at a time through a small state machine, and a parse
 * error becomes the shown text itself. Paint and HandlePress use the same shown text and text
 * offset, so a pressed point leads back to the character drawn there and from it to a region.
 */
#include "ui/widgets/RichLabel.h"

#include "base/Process.h"
#include "graphics/Font.h"
#include "ui/widgets/ClipBox.h"
#include "ui/widgets/WidgetCanvas.h"

namespace ui {

namespace {

constexpr size_t MaxOpenRegions = 256;

// Only web addresses leave the program; a region's data is whatever the text's author wrote.
bool IsWebAddress(const std::string& target)
{
    return target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0;
}

// Reads markup a character at a time into the text it shows and the regions it marks.
class MarkupParser
{
public:
    std::string shown;
    std::vector<RichLabel::RichTextRegion> regions;

    // A region is an opening brace, one type character, a colon, data up to '|', then its text and
    // a closing brace. "Hi {a:d|you}!" shows "Hi you!" and yields a region of type 'a' with data
    // "d", start 3 and finish 6.
    void Read(char c)
    {
        switch (mode) {
        case Mode::Text:
            ReadText(c);
            break;
        case Mode::Type:
            open.back().type = static_cast<unsigned char>(c);
            mode = Mode::Colon;
            break;
        case Mode::Colon:
            if (c != ':')
                throw RichTextParseException("Expected ':'");
            data.clear();
            mode = Mode::Data;
            break;
        case Mode::Data:
            // Until the '|' every character is data, braces included.
            if (c == '|')
                mode = Mode::Text;
            else
                data.push_back(c);
            break;
        }
    }

    // Also catches markup that breaks off inside a type or its data, since the region is opened at
    // its brace and is still open then.
    void Finish() const
    {
        if (!open.empty())
            throw RichTextParseException("Unclosed region");
    }

private:
    enum class Mode
    {
        Text,
        Type,
        Colon,
        Data,
    };

    // One buffer serves every region: a region takes what it holds when its closing brace is read.
    std::string data;
    // Used as a stack with the innermost region last; nested regions therefore reach the result
    // before the one around them.
    std::vector<RichLabel::RichTextRegion> open;
    Mode mode = Mode::Text;

    void ReadText(char c)
    {
        if (c == '{') {
            OpenRegion();
        } else if (c == '}') {
            CloseRegion();
        } else {
            shown.push_back(c);
            // The finish lies one past the last character, and a region without text keeps it
            // equal to its start.
            if (!open.empty())
                open.back().finish = static_cast<int>(shown.size());
        }
    }

    void OpenRegion()
    {
        // Limits the nesting depth, not the total number of regions.
        if (open.size() >= MaxOpenRegions)
            throw RichTextParseException("Too many nested regions");
        const int at = static_cast<int>(shown.size());
        open.push_back({at, at, 0, {}});
        mode = Mode::Type;
    }

    void CloseRegion()
    {
        if (open.empty())
            throw RichTextParseException("Unexpected '}'");
        open.back().data = data;
        regions.push_back(open.back());
        open.pop_back();
    }
};

} // namespace

RichLabel::RichLabel(Vec2 position, Vec2 size, std::string text) : Component(position, size), markup(std::move(text))
{
    ParseMarkup();
}

RichLabel::~RichLabel() = default;

void RichLabel::SetMarkup(const std::string& text)
{
    markup = text;
    ParseMarkup();
}

void RichLabel::ParseMarkup()
{
    regions.clear();
    shownText.clear();
    try {
        // The parser is local and its results are taken only after Finish succeeds, so a failure
        // halfway leaves no partial text or regions behind.
        MarkupParser parser;
        for (const char c : markup)
            parser.Read(c);
        parser.Finish();
        shownText = parser.shown;
        regions = std::move(parser.regions);
    } catch (const RichTextParseException& error) {
        shownText = std::string("\x08r") + "[Parse exception: " + error.what() + "]";
        // Without regions, a press on the error message does nothing.
        regions.clear();
    }
    PlaceText(shownText);
}

void RichLabel::Paint(Vec2 at)
{
    Component::Paint(at);
    // Its text comes from outside (the server's message of the day): nothing of it leaves the label.
    ClipBox(WidgetSurface(), at, size)
        .WriteText(at.x + textPosition.x, at.y + textPosition.y, shownText,
                   Colour{style.textIdle.r, style.textIdle.g, style.textIdle.b, 255});
}

void RichLabel::HandlePress(int x, int y, int)
{
    const int index = Font::IndexAtPoint(shownText, x - textPosition.x, y - textPosition.y);
    for (const RichTextRegion& region : regions) {
        // The finish counts as a hit too: a region from 3 to 6 answers to the indexes 3, 4, 5 and
        // 6.
        if (region.type == LinkType && region.start <= index && index <= region.finish && IsWebAddress(region.data))
            OpenInBrowser(region.data);
    }
}

} // namespace ui
