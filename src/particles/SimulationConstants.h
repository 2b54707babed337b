#pragma once

// The field: 612 x 384 pixels in cells of 4 x 4, one particle slot per pixel.
constexpr int SimWidth = 612;
constexpr int SimHeight = 384;
constexpr int CELL = 4;
constexpr int CellColumns = SimWidth / CELL; // 153
constexpr int CellRows = SimHeight / CELL;   // 96
constexpr int MaxParticles = SimWidth * SimHeight;

// Map entries pack the particle index above the element id.
constexpr int MapTypeBits = 8;
constexpr int MapTypeMask = 0xFF;

constexpr int MapEntry(int index, int type)
{
    return (index << MapTypeBits) | type;
}
constexpr int EntryType(int entry)
{
    return entry & MapTypeMask;
}
constexpr int EntryIndex(int entry)
{
    return entry >> MapTypeBits;
}

constexpr bool InsideField(int x, int y)
{
    return x >= 0 && x < SimWidth && y >= 0 && y < SimHeight;
}

// Behaviours run only for particles this far from the edge, so scans of up to four pixels need no bounds test.
constexpr int InnerMargin = 4;

// Edge modes.
constexpr int EdgeVoid = 0;
constexpr int EdgeSolid = 1;
constexpr int EdgeLoop = 2;

// Gravity modes.
constexpr int GravityDown = 0;
constexpr int GravityNone = 1;
constexpr int GravityRadial = 2;

// Temperature limits, in kelvin.
constexpr float MinTemperature = 0.0f;
constexpr float MaxTemperature = 9999.0f;
// Pressure limits, in the air grid's units.
constexpr float MinPressure = -256.0f;
constexpr float MaxPressure = 256.0f;
