/*
 * Checks the console's value type by itself: which conversions between kinds work, how numbers are
 * fitted, and what the exception says when a conversion is undefined. Failing cases go through
 * ConversionError, which turns the exception into text that can be compared.
 */
#include "console/ConsoleValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// Takes the conversion as a member pointer, so one helper serves all of them. If nothing is thrown
// it returns "converted", which equals no expected message, so a conversion that wrongly succeeds
// fails the test.
std::string ConversionError(const ConsoleValue& value, ConsoleValue (ConsoleValue::*conversion)() const)
{
    try {
        (value.*conversion)();
    } catch (const InvalidConversionException& error) {
        return error.message;
    }
    return "converted";
}

} // namespace

// Floats lose their fraction toward zero: -2.7 gives -2. Values outside the int range are held at
// its limits, which needs a check before the cast, as casting such a float is undefined in C++.
TEST(ConsoleValue, ConvertsBetweenKinds)
{
    EXPECT_EQ(ConsoleValue(-2.7f).ToNumber().NumberValue(), -2);
    EXPECT_EQ(ConsoleValue(2.7f).ToNumber().NumberValue(), 2);
    EXPECT_EQ(ConsoleValue(1e20f).ToNumber().NumberValue(), INT_MAX);
    EXPECT_EQ(ConsoleValue(-1e20f).ToNumber().NumberValue(), INT_MIN);
    EXPECT_FLOAT_EQ(ConsoleValue(7).ToFloat().FloatValue(), 7.0f);
    EXPECT_EQ(ConsoleValue(-15).ToString().StringValue(), "-15");
    EXPECT_EQ(ConsoleValue(-1, 0).ToString().StringValue(), "-1,0");
    EXPECT_EQ(ConsoleValue(std::string("abc")).ToString().StringValue(), "abc");
    EXPECT_EQ(ConsoleValue(std::string("abc")).ToString().Kind(), ConsoleValueKind::String);
}

// Spaces before a number and text after the second one are ignored, but the comma and both numbers
// are required. Overflow is refused here, unlike in number words, where it is held at the limit.
TEST(ConsoleValue, ReadsPointsFromText)
{
    const struct
    {
        const char* text;
        int x, y;
    } readable[] = {{"12,34", 12, 34},
                    {"5,-3", 5, -3},
                    {"7,8xyz", 7, 8},
                    {" 4, 9", 4, 9},
                    {"-2147483648,2147483647", INT_MIN, INT_MAX}};
    for (const auto& c : readable) {
        const ConsolePoint point = ConsoleValue(std::string(c.text)).ToPoint().PointValue();
        EXPECT_EQ(point.x, c.x) << c.text;
        EXPECT_EQ(point.y, c.y) << c.text;
    }
    // A number beyond the int range does not read.
    for (const char* text : {"5;3", "5,", "abc", "", "99999999999,-5", "1,-99999999999", "2147483648,0"})
        EXPECT_EQ(ConversionError(ConsoleValue(std::string(text)), &ConsoleValue::ToPoint),
                  "Invalid conversion from String to Point")
            << text;
}

TEST(ConsoleValue, UndefinedConversionsNameBothKinds)
{
    EXPECT_EQ(ConversionError(ConsoleValue(1.5f), &ConsoleValue::ToString), "Invalid conversion from Float to String");
    // Text is not parsed into a number, even when it consists of digits.
    EXPECT_EQ(ConversionError(ConsoleValue(std::string("1")), &ConsoleValue::ToNumber),
              "Invalid conversion from String to Number");
    EXPECT_EQ(ConversionError(ConsoleValue(12), &ConsoleValue::ToPoint), "Invalid conversion from Number to Point");
    EXPECT_EQ(ConversionError(ConsoleValue(), &ConsoleValue::ToFloat), "Invalid conversion from Null to Float");
    EXPECT_EQ(ConversionError(ConsoleValue(1, 2), &ConsoleValue::ToNumber), "Invalid conversion from Point to Number");
    // A kind outside the known ones must still give a readable name.
    EXPECT_EQ(InvalidConversionException(static_cast<ConsoleValueKind>(17), ConsoleValueKind::Number).message,
              "Invalid conversion from Unknown to Number");
}

TEST(ConsoleValue, CopiesOwnTheirText)
{
    auto original = std::make_unique<ConsoleValue>(std::string("a long enough text to live on the heap"));
    const ConsoleValue copy = *original;
    // Destroys the source before the copy is read, so a copy that merely shared the text would be
    // left pointing at freed memory.
    original.reset();
    EXPECT_EQ(copy.StringValue(), "a long enough text to live on the heap");
}
