#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Text helpers. The colour escapes they know are the font's: 0x08 and a letter, 0x0F and three colour bytes, and
// 0x0E alone.

// A copy of a C string; none for a null pointer.
std::optional<std::string> CopyCString(const char* text);
// Appends a C string; a null pointer appends nothing.
void AppendCString(std::string& buffer, const char* text);
// Appends the text percent-encoded (see PercentEncode) and gives back the buffer.
std::string& AppendPercentEncoded(std::string& buffer, std::string_view text);

// Keeps 0-9, A-Z and a-z and writes every other byte as "%" and two upper-case hexadecimal digits. The text ends at
// its first 0 byte.
std::string PercentEncode(std::string_view text);

// A cleaned copy of a text. colour: removes the colour escapes whole; newlines: turns carriage returns and line feeds
// into spaces (they are never removed); numeric: keeps only the digits 0-9; ascii: removes bytes below 32, 127 and
// those above 127. Without colour, an escape's bytes are kept and never looked at.
std::string SanitizeText(std::string_view text, bool ascii, bool colour, bool newlines, bool numeric);
// The same for a zero-terminated text; null is taken as the empty text.
std::string SanitizeText(const char* text, bool ascii, bool colour, bool newlines, bool numeric);

// The int at the start of the text (leading white space and a sign allowed); 0 when there is none or it does not
// fit.
int StringToInt(const std::string& text);
// The decimal number at the very start of the text, a sign allowed; 0 when it starts with none. The size stops at
// INT_MAX, so a long run of digits reads as the largest page rather than as none.
int LeadingNumber(const std::string& text);

// A list of texts, newest first. A node pushed from a null text has none and never matches.
struct StringListNode
{
    std::optional<std::string> text;
    std::unique_ptr<StringListNode> next;

    ~StringListNode();
};
using StringList = std::unique_ptr<StringListNode>;

void StringListPush(StringList& list, const char* text);
// 1 when some node's text equals the text byte for byte, else 0.
int StringListContains(const StringList& list, std::string_view text);
void StringListFree(StringList& list);
