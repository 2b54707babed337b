/*
 * Pins down the text helpers: percent encoding, cleaning of control characters and colour escapes,
 * reading of numbers, C strings that may be null, and a linked list of texts. The larger tests
 * walk a table and print the failing input, so a new case is one more row.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Text, PercentEncodeKeepsOnlyLettersAndDigits)
{
    // The s suffix keeps the bytes after an embedded 0. Without it the literal itself would end
    // there and the row would prove nothing about PercentEncode.
    const struct
    {
        std::string text, encoded;
    } cases[] = {
        {"a b/c", "a%20b%2Fc"}, {"\xC3\xA9", "%C3%A9"}, {"-_.~:", "%2D%5F%2E%7E%3A"}, {"Az09", "Az09"}, {"", ""},
        {"ab\0cd"s, "ab"}, // the text ends at its first 0 byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentEncode(c.text), c.encoded) << testing::PrintToString(c.text);
}

TEST(Text, AppendPercentEncodedAddsToWhatIsThere)
{
    std::string query = "Search=";
    // The inner call hands back the string it added to, so calls nest. A lone 0xE9 is no valid
    // UTF-8, yet it is encoded like any other byte.
    AppendPercentEncoded(AppendPercentEncoded(query, "a b"), "\xE9");
    EXPECT_EQ(query, "Search=a%20b%E9");
}

TEST(Text, SanitizeTextCleansByTheChosenRules)
{
    enum : unsigned
    {
        Ascii = 1,
        Colour = 2,
        Newlines = 4,
        Numeric = 8
    };
    // Under Colour \b goes with the one byte after it, \x0F with three, and \x0E alone. The
    // literals around \x0E are split because a b straight after it would be read as another hex
    // digit.
    const struct
    {
        std::string text;
        // Bits of the enum above, which the loop turns into four bools: Ascii | Newlines is 5 and
        // gives true, false, true, false.
        unsigned rules;
        std::string clean;
    } cases[] = {
        {"\brHi", Colour, "Hi"},
        {"\brHi", 0, "\brHi"},
        {"\b\x01Hi"s, Ascii, "\b\x01Hi"s}, // without colour an escape's letter is never looked at
        {"\x0F\x01\x02\x03Hi"s, Ascii | Colour, "Hi"},
        {"\x0F\x01\x02\x03Hi"s, Ascii, "\x0F\x01\x02\x03Hi"s},
        {"ab\x0F\x7F"s, Colour, "ab"}, // an escape cut short goes whole
        {"ab\b"s, Colour, "ab"},
        {"a\x0E"
         "b"s,
         Colour, "ab"},
        {"a\x0E"
         "b"s,
         Ascii,
         "a\x0E"
         "b"s},
        {"12a3", Numeric, "123"},
        {"1\n2", Numeric | Newlines, "1 2"},
        {"1\r\n2", Ascii | Numeric, "1\r\n2"}, // line breaks are replaced or kept, never removed
        {"a\tb\x7F\xC3\xA9!", Ascii, "ab!"},
        {"a\tb\x7F\xC3\xA9!", 0, "a\tb\x7F\xC3\xA9!"},
        {"x\0y"s, Ascii, "xy"},
        {"sign\b", Ascii | Colour | Newlines, "sign"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SanitizeText(c.text, c.rules & Ascii, c.rules & Colour, c.rules & Newlines, c.rules & Numeric),
                  c.clean)
            << testing::PrintToString(c.text) << " rules " << c.rules;
}

TEST(Text, SanitizeTextTakesZeroTerminatedTexts)
{
    const char* text = "\bwok\nay";
    EXPECT_EQ(SanitizeText(text, true, true, true, false), "ok ay");
    EXPECT_EQ(SanitizeText(static_cast<const char*>(nullptr), true, true, true, false), "");
}

TEST(Text, SanitizeTextHandlesLongRunsOfEscapes)
{
    // The count, 1048576, is even: each \b takes the next one as its letter, so the e of "end" is
    // not swallowed.
    const std::string escapes(1 << 20, '\b');
    EXPECT_EQ(SanitizeText(escapes + "end", false, true, false, false), "end");
}

TEST(Text, StringToIntReadsTheLeadingNumber)
{
    const struct
    {
        std::string text;
        // The lowest int is written as a subtraction because 2147483648 does not fit an int before
        // the minus is applied.
        int value;
    } cases[] = {
        {" 42abc", 42},
        {"-7", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"99999999999", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToInt(c.text), c.value) << c.text;
}

// Unlike StringToInt, a page number typed too long reads as the largest rather than as none.
TEST(Text, LeadingNumberStopsAtTheLargestInt)
{
    // A leading space is not skipped here, so " 4" reads as 0, and the lower bound is -2147483647,
    // one above the lowest int.
    const struct
    {
        std::string text;
        int value;
    } cases[] = {
        {"12x", 12},
        {"-3", -3},
        {"+5", 5},
        {" 4", 0},
        {"", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(Text, CStringHelpersTreatNullAsMissing)
{
    EXPECT_FALSE(CopyCString(nullptr).has_value());
    EXPECT_EQ(CopyCString("kv"), "kv");
    std::string buffer = "ab";
    AppendCString(buffer, "cd");
    AppendCString(buffer, nullptr);
    EXPECT_EQ(buffer, "abcd");
}

TEST(Text, StringListFindsOnlyExactTexts)
{
    StringList list;
    EXPECT_EQ(StringListContains(list, "Sand"), 0);
    StringListPush(list, "Sand");
    StringListPush(list, nullptr);
    StringListPush(list, "Water");
    EXPECT_EQ(StringListContains(list, "Sand"), 1);
    EXPECT_EQ(StringListContains(list, "Water"), 1);
    EXPECT_EQ(StringListContains(list, "sand"), 0);
    // The null pushed above was not stored as an empty text.
    EXPECT_EQ(StringListContains(list, ""), 0);
    // New texts go to the front, so the head holds the last one pushed.
    EXPECT_EQ(*list->text, "Water");
    StringListFree(list);
    EXPECT_EQ(list, nullptr);
}

TEST(Text, StringListOfManyTextsIsFreedWithoutDeepRecursion)
{
    StringList list;
    // Freeing node by node through nested calls would need 200000 stack frames.
    for (int i = 0; i < 200000; ++i)
        StringListPush(list, "x");
    StringListFree(list);
    EXPECT_EQ(list, nullptr);
}
