/*
 * Reads and converts the tagged values of the console language. The plain readers look at the
 * payload alone and fall back to a zero or empty value, while the conversions go by the kind and
 * throw for a pair they do not support. A conversion checks the kind before it calls a reader, so
 * the fallback does not show through there.
 */
#include "console/ConsoleValue.h"

#include "base/Numbers.h"

#include <sstream>

const char* ConsoleValueKindName(ConsoleValueKind kind)
{
    switch (kind) {
    case ConsoleValueKind::Number:
        return "Number";
    case ConsoleValueKind::Float:
        return "Float";
    case ConsoleValueKind::Point:
        return "Point";
    case ConsoleValueKind::String:
        return "String";
    case ConsoleValueKind::Null:
        return "Null";
    case ConsoleValueKind::Function:
        return "Function";
    }
    return "Unknown";
}

InvalidConversionException::InvalidConversionException(ConsoleValueKind from, ConsoleValueKind to)
    : GeneralException{std::string("Invalid conversion from ") + ConsoleValueKindName(from) + " to " +
                       ConsoleValueKindName(to)},
      fromKind(from), toKind(to)
{}

int ConsoleValue::NumberValue() const
{
    // get_if gives null when the variant holds another type, where std::get would throw.
    const int* value = std::get_if<int>(&payload);
    return value ? *value : 0;
}

float ConsoleValue::FloatValue() const
{
    const float* value = std::get_if<float>(&payload);
    return value ? *value : 0.0f;
}

ConsolePoint ConsoleValue::PointValue() const
{
    const ConsolePoint* value = std::get_if<ConsolePoint>(&payload);
    return value ? *value : ConsolePoint{0, 0};
}

std::string ConsoleValue::StringValue() const
{
    const std::string* value = std::get_if<std::string>(&payload);
    return value ? *value : std::string();
}

ConsoleValue ConsoleValue::ToNumber() const
{
    if (kind == ConsoleValueKind::Number)
        return *this;
    // A plain cast of a float outside the int range, such as 1e20, is undefined, hence the
    // saturating helper.
    if (kind == ConsoleValueKind::Float)
        return ConsoleValue(SaturateToInt(FloatValue()));
    throw InvalidConversionException(kind, ConsoleValueKind::Number);
}

ConsoleValue ConsoleValue::ToFloat() const
{
    if (kind == ConsoleValueKind::Number)
        return ConsoleValue(static_cast<float>(NumberValue()));
    if (kind == ConsoleValueKind::Float)
        return *this;
    throw InvalidConversionException(kind, ConsoleValueKind::Float);
}

ConsoleValue ConsoleValue::ToPoint() const
{
    if (kind == ConsoleValueKind::Point)
        return *this;
    // "12,34" reads as x 12, separator ',' and y 34. Reading stops after y, so text behind it is
    // ignored; "12;34" reads too but fails the separator test and reaches the throw.
    if (kind == ConsoleValueKind::String) {
        std::istringstream input(StringValue());
        int x = 0;
        int y = 0;
        char separator = 0;
        // A number beyond the int range fails to read, as any other text that is no number.
        if (input >> x >> separator >> y && separator == ',')
            return ConsoleValue(x, y);
    }
    throw InvalidConversionException(kind, ConsoleValueKind::Point);
}

ConsoleValue ConsoleValue::ToString() const
{
    switch (kind) {
    case ConsoleValueKind::Number:
        return ConsoleValue(std::to_string(NumberValue()));
    case ConsoleValueKind::Point: {
        const ConsolePoint point = PointValue();
        return ConsoleValue(std::to_string(point.x) + "," + std::to_string(point.y));
    }
    case ConsoleValueKind::String:
        return *this;
    // Float, Null and Function end here; RunCommand catches the throw and reports its message as
    // the line's result.
    default:
        throw InvalidConversionException(kind, ConsoleValueKind::String);
    }
}
