#pragma once

#include <string>
#include <variant>

// The kinds of console values, in the order the language numbers them.
enum class ConsoleValueKind
{
    Number,
    Float,
    Point,
    String,
    Null,
    Function,
};

// The name of a kind in messages; "Unknown" for a number outside the kinds.
const char* ConsoleValueKindName(ConsoleValueKind kind);

struct ConsolePoint
{
    int x;
    int y;
};

// The error of the console language, thrown by value and caught by reference.
struct GeneralException
{
    std::string message;
};

struct InvalidConversionException : GeneralException
{
    ConsoleValueKind fromKind;
    ConsoleValueKind toKind;

    InvalidConversionException(ConsoleValueKind from, ConsoleValueKind to);
};

// A word of a command line once evaluated, or the result of a command. Values are held and passed by value.
class ConsoleValue
{
    struct NullPayload
    {};
    ConsoleValueKind kind;
    std::variant<NullPayload, int, float, ConsolePoint, std::string> payload;

public:
    ConsoleValue() : kind(ConsoleValueKind::Null) {}
    explicit ConsoleValue(int number) : kind(ConsoleValueKind::Number), payload(number) {}
    explicit ConsoleValue(float real) : kind(ConsoleValueKind::Float), payload(real) {}
    explicit ConsoleValue(std::string text) : kind(ConsoleValueKind::String), payload(std::move(text)) {}
    ConsoleValue(int x, int y) : kind(ConsoleValueKind::Point), payload(ConsolePoint{x, y}) {}

    ConsoleValueKind Kind() const { return kind; }
    // The payload as the named kind; a value of another kind gives zero, (0, 0) or the empty text.
    int NumberValue() const;
    float FloatValue() const;
    ConsolePoint PointValue() const;
    std::string StringValue() const;

    // Each returns a new value of the target kind or throws InvalidConversionException.
    ConsoleValue ToNumber() const;
    ConsoleValue ToFloat() const;
    ConsoleValue ToPoint() const;
    ConsoleValue ToString() const;
};
