/*
 * Splits a line into words, classifies each by its spelling and evaluates them from the front of
 * one shared queue. A command is handed the queue itself, so its arguments come off the same front
 * and nesting needs no brackets. Errors travel as GeneralException up to RunCommand, which turns
 * them into the last error text. Highlighting shares the splitting and classification but
 * evaluates nothing, so it can run on a half-typed line.
 */
#include "console/KLVScriptInterface.h"

#include "base/Numbers.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Each name needs its branch in EvaluateNext, where quit is simply what remains: a name added here
// alone would run CommandQuit.
const char* const commandNames[] = {"set", "create", "delete", "kill", "load", "reset", "bubble", "quit"};

// Colour codes of the text renderer: the character 8 and a letter naming the colour.
const char* const NumberColour = "\bo";
const char* const StringColour = "\bg";
const char* const FunctionColour = "\bt";
const char* const FloatColour = "\bw";

bool IsCommandName(const std::string& word)
{
    for (const char* name : commandNames)
        if (word == name)
            return true;
    return false;
}

bool IsDecimal(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool AllFrom(const std::string& word, std::size_t start, bool (*accept)(char))
{
    for (std::size_t i = start; i < word.size(); ++i)
        if (!accept(word[i]))
            return false;
    return true;
}

bool IsHex(char c)
{
    return HexDigitValue(c) >= 0;
}

// The leading decimal number of the text (an optional '-' and digits), saturated to the int range; 0 when there is
// none.
int LeadingInt(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

float KLVScriptInterface::ParseFloat(const std::string& text)
{
    const double value = std::strtod(text.c_str(), nullptr);
    // Tested first, as both comparisons below are false for NaN. An infinity or "1.0e50" ends at
    // the float limit instead of reaching the cast out of range.
    if (std::isnan(value))
        return 0.0f;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

ConsoleWordQueue KLVScriptInterface::SplitWords(const std::string& line)
{
    ConsoleWordQueue words;
    std::size_t start = 0;
    for (;;) {
        // Two blanks in a row give an empty word between them, and an empty line gives one empty
        // word, so the returned queue holds at least one.
        const std::size_t space = line.find(' ', start);
        if (space == std::string::npos) {
            words.push_back(line.substr(start));
            return words;
        }
        words.push_back(line.substr(start, space - start));
        start = space + 1;
    }
}

// Skips a leading '-' and digits, then lets the first other character decide. "-12" runs to the
// end and is a Number, as is the empty word, which ParseNumber reads as 0. "3,4" stops at the
// comma and is a Point; "3,-4" is a String, because a digit must follow the comma.
ConsoleValueKind KLVScriptInterface::ClassifyWord(const std::string& word)
{
    if (IsCommandName(word))
        return ConsoleValueKind::Function;
    std::size_t i = 0;
    while (i < word.size() && (IsDecimal(word[i]) || (i == 0 && word[i] == '-')))
        ++i;
    if (i == word.size())
        return ConsoleValueKind::Number;
    const char c = word[i];
    const bool last = i + 1 == word.size();
    // Hex letters pass after the dot, which also admits an exponent: "1.5e3" is a Float that
    // strtod reads as 1500, while the '-' makes "1.5e-3" a String.
    if (c == '.' && !last)
        return AllFrom(word, i + 1, IsHex) ? ConsoleValueKind::Float : ConsoleValueKind::String;
    if (c == ',' && !last && IsDecimal(word[i + 1]))
        return AllFrom(word, i + 1, IsDecimal) ? ConsoleValueKind::Point : ConsoleValueKind::String;
    if (c == '#' || (c == 'x' && i >= 1 && word[i - 1] == '0'))
        return !last && AllFrom(word, i + 1, IsHex) ? ConsoleValueKind::Number : ConsoleValueKind::String;
    return ConsoleValueKind::String;
}

int KLVScriptInterface::ParseNumber(const std::string& word)
{
    std::size_t digits = std::string::npos;
    if (word.compare(0, 1, "#") == 0)
        digits = 1;
    else if (word.compare(0, 2, "0x") == 0)
        digits = 2;
    if (digits == std::string::npos)
        return LeadingInt(word.c_str());
    // Only the last eight digits survive the shifts.
    unsigned value = 0;
    // "0x1F" goes through 0, 1 and 31. Unsigned shifts drop high bits without undefined overflow,
    // and "#FFFFFFFF" becomes -1 in the final cast. The digits must have passed IsHex, since
    // HexDigitValue gives -1 for other characters.
    for (std::size_t i = digits; i < word.size(); ++i)
        value = (value << 4) + static_cast<unsigned>(HexDigitValue(word[i]));
    return static_cast<int>(value);
}

ConsoleValue KLVScriptInterface::EvaluateNext(ConsoleWordQueue& words)
{
    if (words.empty())
        return ConsoleValue();
    const std::string word = words.front();
    words.pop_front();
    switch (ClassifyWord(word)) {
    case ConsoleValueKind::Number:
        return ConsoleValue(ParseNumber(word));
    case ConsoleValueKind::Float:
        return ConsoleValue(ParseFloat(word));
    case ConsoleValueKind::Point: {
        // An x with no digits before the comma reads as 0.
        const std::size_t comma = word.find(',');
        return ConsoleValue(LeadingInt(word.substr(0, comma).c_str()), LeadingInt(word.c_str() + comma + 1));
    }
    case ConsoleValueKind::Function:
        if (word == "set")
            return CommandSet(words);
        if (word == "create")
            return CommandCreate(words);
        if (word == "delete" || word == "kill")
            return CommandDelete(words);
        if (word == "load")
            return CommandLoad(words);
        if (word == "reset")
            return CommandReset(words);
        if (word == "bubble")
            return CommandBubble(words);
        return CommandQuit(words);
    default:
        return ConsoleValue(word);
    }
}

int KLVScriptInterface::RunCommand(std::string command)
{
    lastError.clear();
    ConsoleWordQueue words = SplitWords(command);
    std::deque<ConsoleValue> values;
    try {
        while (!words.empty())
            values.push_back(EvaluateNext(words));
    } catch (const GeneralException& error) {
        lastError = error.message;
    }
    // SplitWords gives at least one word, so having no values means the first expression threw,
    // and its message already stands in lastError.
    if (values.empty())
        return -1;
    // A Float has no text form; its conversion failure is the line's result.
    try {
        lastError = values.front().ToString().StringValue();
    } catch (const GeneralException& error) {
        lastError = error.message;
        return -1;
    }
    return 0;
}

std::string KLVScriptInterface::HighlightCommand(std::string command)
{
    std::string out;
    for (const std::string& word : SplitWords(command)) {
        switch (ClassifyWord(word)) {
        case ConsoleValueKind::Number:
        case ConsoleValueKind::Point:
            out += NumberColour;
            break;
        case ConsoleValueKind::Function:
            out += FunctionColour;
            break;
        case ConsoleValueKind::Float:
            out += FloatColour;
            break;
        default:
            out += StringColour;
            break;
        }
        // Each piece gets a blank after it, the last included, so runs of blanks survive and,
        // codes aside, the result is one blank longer than the line.
        out += word;
        out += ' ';
    }
    return out;
}
