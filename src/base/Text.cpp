/*
 * Cleans, encodes and parses text, and keeps a linked list of optional strings. Encoding stops at
 * the first zero byte, while cleaning a string_view walks its full length and takes an escape
 * whole before it looks at single bytes, so the filters never see what follows an escape code. The
 * list owns its nodes through the head pointer: a push puts a node in front, and freeing resets
 * the head, which leaves the node's destructor to take the chain apart.
 */
#include "base/Text.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace {

constexpr unsigned char ColourCode = 0x08;
constexpr unsigned char RestoreColourCode = 0x0E;
constexpr unsigned char TrueColourCode = 0x0F;

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsAlphanumeric(unsigned char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view UpToZero(std::string_view text)
{
    // find answers npos when there is no zero byte, and min turns that into the whole length.
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

} // namespace

std::optional<std::string> CopyCString(const char* text)
{
    if (!text)
        return std::nullopt;
    return std::string(text);
}

void AppendCString(std::string& buffer, const char* text)
{
    if (text)
        buffer += text;
}

std::string& AppendPercentEncoded(std::string& buffer, std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    text = UpToZero(text);
    // Three bytes for each input byte is the worst case, so the loop does not reallocate.
    buffer.reserve(buffer.size() + 3 * text.size());
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (IsAlphanumeric(c)) {
            buffer += ch;
        } else {
            buffer += '%';
            buffer += hex[c >> 4];
            buffer += hex[c & 0xF];
        }
    }
    return buffer;
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    return AppendPercentEncoded(encoded, text);
}

std::string SanitizeText(std::string_view text, bool ascii, bool colour, bool newlines, bool numeric)
{
    std::string clean;
    clean.reserve(text.size());
    // An escape's trailing bytes are consumed with it, whether it is kept or dropped.
    const auto escape = [&](std::size_t at, std::size_t length) {
        // A text may end inside an escape: with 0x0F as the last of 3 bytes, at is 2 and end is
        // min(6, 3) = 3, so nothing past the text is taken.
        const std::size_t end = std::min(at + length, text.size());
        if (!colour)
            clean.append(text.substr(at, end - at));
        return end;
    };
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == ColourCode) {
            at = escape(at, 2);
        } else if (c == TrueColourCode) {
            at = escape(at, 4);
        } else if (c == RestoreColourCode) {
            at = escape(at, 1);
        } else if (c == '\n' || c == '\r') {
            clean += newlines ? ' ' : static_cast<char>(c);
            ++at;
        } else {
            // When numeric is set it decides alone, whatever ascii says; line breaks and escapes
            // were handled above and do not reach this test.
            const bool dropped = numeric ? !IsDigit(c) : ascii && (c < 32 || c >= 127);
            if (!dropped)
                clean += static_cast<char>(c);
            ++at;
        }
    }
    return clean;
}

std::string SanitizeText(const char* text, bool ascii, bool colour, bool newlines, bool numeric)
{
    return SanitizeText(std::string_view(text ? text : ""), ascii, colour, newlines, numeric);
}

int StringToInt(const std::string& text)
{
    std::istringstream stream(text);
    int value = 0;
    if (!(stream >> value))
        return 0;
    return value;
}

int LeadingNumber(const std::string& text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Capping after each digit keeps the next product within long long: 2147483648 becomes
        // 2147483647, and with a minus sign the result is -2147483647, never INT_MIN.
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

StringListNode::~StringListNode()
{
    // Unlink the rest one node at a time, so that a long list does not recurse as deep as it is long.
    std::unique_ptr<StringListNode> rest = std::move(next);
    // The assignment detaches the next node before it deletes the current one, whose own
    // destructor then finds next empty and goes no deeper.
    while (rest)
        rest = std::move(rest->next);
}

void StringListPush(StringList& list, const char* text)
{
    auto node = std::make_unique<StringListNode>();
    node->text = CopyCString(text);
    node->next = std::move(list);
    list = std::move(node);
}

int StringListContains(const StringList& list, std::string_view text)
{
    for (const StringListNode* node = list.get(); node; node = node->next.get())
        if (node->text && *node->text == text)
            return 1;
    return 0;
}

void StringListFree(StringList& list)
{
    list.reset();
}
