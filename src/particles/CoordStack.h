#pragma once

#include "particles/SimulationConstants.h"

#include <cstring>
#include <exception>
#include <vector>

// Thrown by the scan-line fills that report running out of their coordinate stack; they catch it themselves.
class CoordStackOverflowException : public std::exception
{
public:
    const char* what() const noexcept override
    {
        return "Maximum number of entries in the coordinate stack was exceeded";
    }
};

[[noreturn]] inline void ThrowCoordStackOverflow()
{
    throw CoordStackOverflowException();
}

// The pixel stack of one scan-line fill: at most one entry per pixel of the field, so a fill never grows memory
// while it runs. The entries live in a vector that the simulation keeps, so only the first fill allocates.
class CoordStack
{
public:
    static constexpr int Capacity = MaxParticles;

    explicit CoordStack(std::vector<unsigned>& storage) : entries(storage)
    {
        if (entries.size() < static_cast<size_t>(Capacity))
            entries.resize(Capacity);
    }

    // False, and nothing pushed, when the stack is full.
    bool Push(int x, int y)
    {
        if (count == Capacity)
            return false;
        entries[count++] = static_cast<unsigned>(x) | static_cast<unsigned>(y) << 16;
        return true;
    }

    bool Empty() const { return count == 0; }

    void Pop(int& x, int& y)
    {
        const unsigned entry = entries[--count];
        x = static_cast<int>(entry & 0xFFFF);
        y = static_cast<int>(entry >> 16);
    }

private:
    std::vector<unsigned>& entries;
    int count = 0;
};

// One byte per pixel: the pixels a fill has already dealt with. Cleared at the start of each fill.
class PixelMarks
{
public:
    explicit PixelMarks(std::vector<unsigned char>& storage) : marks(storage)
    {
        if (marks.size() < static_cast<size_t>(MaxParticles))
            marks.resize(MaxParticles);
        std::memset(marks.data(), 0, MaxParticles);
    }

    bool Marked(int x, int y) const { return marks[y * SimWidth + x] != 0; }
    void Mark(int x, int y) { marks[y * SimWidth + x] = 1; }

private:
    std::vector<unsigned char>& marks;
};
