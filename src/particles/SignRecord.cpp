/*
 * Turns a sign's raw text into what is drawn, sizes the box round it and recognises links.
 * DisplayText tries the three live values first, then a link's label, then the plain text, and
 * Bounds works on that result rather than on the raw text. DisplayText and ParseLink both rely on
 * LinkTargetEnd, so label and target follow one grammar.
 */
#include "particles/SignRecord.h"

#include "graphics/Font.h"
#include "particles/Simulation.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr size_t MaxShownLength = 255;

// The offset of the "|" that ends a link's target, 0 when the text is no link. A link is "{b|label}",
// "{c:digits|label}", "{t:digits|label}" or "{s:text|label}"; the first character of an s link's text belongs to
// it even when it is a "|".
int LinkTargetEnd(std::string_view text, char* kind)
{
    const size_t length = text.size();
    if (length < 4 || text[0] != '{' || text[length - 1] != '}')
        return 0;
    const char letter = text[1];
    size_t bar = 0;
    if (letter == 'b') {
        if (text[2] != '|')
            return 0;
        bar = 2;
    } else if (letter == 'c' || letter == 't') {
        if (text[2] != ':')
            return 0;
        // For "{c:12|go}" the scan runs from 3 to 5, where the bar stands; DisplayText then takes
        // the label from offset 6 with length 9 - 5 - 2 = 2, "go".
        size_t end = 3;
        while (end < length - 1 && std::isdigit(static_cast<unsigned char>(text[end])))
            end++;
        if (end == 3 || end >= length - 1 || text[end] != '|')
            return 0;
        bar = end;
    } else if (letter == 's') {
        if (text[2] != ':' || length < 6)
            return 0;
        bar = text.find('|', 4);
        if (bar == std::string_view::npos || bar >= length - 1)
            return 0;
    } else {
        return 0;
    }
    // Written only on a full match; after a result of 0 the caller's variable is unchanged.
    if (kind)
        *kind = letter;
    return static_cast<int>(bar);
}

std::string Formatted(const char* format, float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    return buffer;
}

} // namespace

SignRecord::SignRecord(std::string text, int x, int y, int justification)
    : x(x), y(y), justification(justification), text(std::move(text))
{}

std::string SignRecord::DisplayText(const Simulation* sim) const
{
    // The cut comes before the matching, so a link longer than this loses its closing brace and is
    // drawn as plain text.
    const std::string_view shown = std::string_view(text).substr(0, MaxShownLength);
    const bool inField = sim && InsideField(x, y);
    if (shown == "{p}")
        return Formatted("Pressure: %3.2f", inField ? sim->pressure[y / CELL][x / CELL] : 0.0f);
    if (shown == "{aheat}")
        return Formatted("%3.2f", inField ? sim->ambientHeat[y / CELL][x / CELL] : 0.0f);
    if (shown == "{t}") {
        // Entry 0 is an empty pixel and reads 0.00, as does a sign off the field. Energy particles
        // lie in photonMap and do not count here.
        const int entry = inField ? sim->particleMap[y][x] : 0;
        const float celsius = entry ? sim->particles[EntryIndex(entry)].temp - 273.15f : 0.0f;
        return Formatted("Temp: %4.2f", celsius);
    }
    if (const int bar = LinkTargetEnd(shown, nullptr))
        return std::string(shown.substr(bar + 1, shown.size() - bar - 2));
    return std::string(shown);
}

void SignRecord::Bounds(const std::string& displayText, int& x0, int& y0, int& w, int& h) const
{
    // A measured width of 35 gives w = 40; at x = 100 the box then starts at 60 for Right, 100 for
    // Left and 80 otherwise.
    w = Font::MeasureWidth(displayText) + 5;
    h = 15;
    if (justification == Right)
        x0 = x - w;
    else if (justification != Left)
        x0 = x - w / 2;
    else
        x0 = x;
    // Near the top edge the box hangs below its anchor.
    y0 = y < 19 ? y + 4 : y - 18;
}

int SignRecord::ParseLink(const char* text, char* kind)
{
    return text ? LinkTargetEnd(std::string_view(text, std::strlen(text)), kind) : 0;
}
