#pragma once

#include <cstddef>
#include <string>

// What kind of value a property holds, as the property tools and the console name it.
enum PropertyKind : int
{
    ValueElement = 0,
    ValueColour = 1,
    ValueInt = 2,
    ValueUInt = 3,
    ValueFloat = 4,
    ValueText = 5,
    ValueUByte = 7,
    ValueNone = 8, // a placeholder that designates no field
};

// One editable field of a record: its name, its kind and its byte offset in the record.
struct PropertyField
{
    std::string name;
    PropertyKind kind;
    std::ptrdiff_t offset;
};
