#pragma once

// The scans that let the sideways walk of a liquid pass over, at once, the pixels where it would do nothing, and
// the plain form of each, pixel by pixel through ForeignOrWalled, which the tests hold them to.
#include "base/Assume.h"
#include "particles/Simulation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

namespace ParticleMotion {

// The spreading of liquids asks these for every pixel it walks, so they test the field's bounds as unsigned
// numbers (a negative coordinate becomes a large one), which also makes the cell of a pixel a plain shift.
inline bool InsideFieldUnsigned(unsigned x, unsigned y)
{
    return x < static_cast<unsigned>(SimWidth) && y < static_cast<unsigned>(SimHeight);
}

// The particle-map entry of a pixel; outside the field a pixel is empty.
inline int EntryAt(const Simulation& sim, int x, int y)
{
    const unsigned ux = static_cast<unsigned>(x), uy = static_cast<unsigned>(y);
    return InsideFieldUnsigned(ux, uy) ? sim.particleMap[uy][ux] : 0;
}

// The wall of a pixel's cell; outside the field there is none.
inline int WallOfPixel(const Simulation& sim, int x, int y)
{
    const unsigned ux = static_cast<unsigned>(x), uy = static_cast<unsigned>(y);
    return InsideFieldUnsigned(ux, uy) ? sim.wallMap[uy / CELL][ux / CELL] : WallId::Erase;
}

// A pixel a flowing particle may try: another element (or none) is there, or a wall.
inline bool ForeignOrWalled(const Simulation& sim, int type, int x, int y)
{
    return EntryType(EntryAt(sim, x, y)) != type || WallOfPixel(sim, x, y) != WallId::Erase;
}

// The reach of the sideways walk of a liquid that was stuck with nothing but its own kind around it, and else.
constexpr int ShortReach = 10;
constexpr int LongReach = 30;

// Lanes (bit k for the k-th entry) of four map entries from `entries` that hold `type`.
inline int LanesHolding(const int* entries, __m128i type)
{
    const __m128i types =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(entries)), _mm_set1_epi32(MapTypeMask));
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(types, type)));
}

// All ones in each of four lanes where the entries of both rows hold `type`, else zero.
inline __m128i BothHolding(const int* entriesA, const int* entriesB, __m128i type)
{
    const __m128i typeMask = _mm_set1_epi32(MapTypeMask);
    const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(entriesA)), typeMask);
    const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(entriesB)), typeMask);
    return _mm_and_si128(_mm_cmpeq_epi32(a, type), _mm_cmpeq_epi32(b, type));
}

// Lanes (bit k for pixel `at` + k) of the twelve pixels from `at` on that hold `type` in both rows. The three
// groups' lanes (all ones or zero) are packed into bytes, so that one mask takes all twelve.
[[gnu::always_inline]] inline int OpenLanes12(const int* entriesA, const int* entriesB, int at, __m128i type)
{
    const __m128i first = BothHolding(entriesA + at, entriesB + at, type);
    const __m128i second = BothHolding(entriesA + at + 4, entriesB + at + 4, type);
    const __m128i third = BothHolding(entriesA + at + 8, entriesB + at + 8, type);
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(first, second), _mm_packs_epi32(third, third));
    return _mm_movemask_epi8(bytes) & 0xFFF;
}

// Bit 8k + b set: the walls of cell `first` + k, for the eight cells from `first` on, in either row.
inline std::uint64_t WalledCells8(const unsigned char* wallsA, const unsigned char* wallsB, int first)
{
    std::uint64_t a, b;
    std::memcpy(&a, wallsA + first, sizeof a);
    std::memcpy(&b, wallsB + first, sizeof b);
    return a | b;
}

// The sideways walk of a liquid tries nothing at a pixel that holds its own element, in a cell without a wall, in
// both rows it looks at; in a body of liquid that is nearly every pixel it visits. Answers the first pixel from
// `from` to `to` (in the walk's direction `side`) where the walk has something to do, or `to` + `side` when there
// is none. Both rows and both ends lie inside the field. A stretch of up to eight cells is read as one word per
// row, up to twelve pixels as three vectors per row; longer ones, and those too near the field's edge for a whole
// word or vector, cell by cell and four pixels at a time. Forced inline: a call of its own costs more than the
// scan of a short reach.
[[gnu::always_inline]] inline int FirstPixelToTry(const Simulation& sim, int type, int rowA, int rowB, int from, int to,
                                                  int side)
{
    KELVANE_ASSUME(rowA >= 0 && rowA < SimHeight && rowB >= 0 && rowB < SimHeight);
    KELVANE_ASSUME(from >= 0 && from < SimWidth && to >= 0 && to < SimWidth && (side > 0 ? from <= to : from >= to));
    const unsigned char* wallsA = sim.wallMap[static_cast<unsigned>(rowA) / CELL];
    const unsigned char* wallsB = sim.wallMap[static_cast<unsigned>(rowB) / CELL];
    const int* entriesA = sim.particleMap[rowA];
    const int* entriesB = sim.particleMap[rowB];
    const __m128i own = _mm_set1_epi32(type);
    constexpr int AllLanes = 0xF;
    constexpr int WordCells = 8;
    constexpr int VectorPixels = 12;
    const int fromCell = static_cast<int>(static_cast<unsigned>(from) / CELL);
    const int toCell = static_cast<int>(static_cast<unsigned>(to) / CELL);
    if (side > 0) {
        int limit = to + 1;
        if (toCell - fromCell < WordCells && fromCell + WordCells <= CellColumns) {
            const std::uint64_t walled = WalledCells8(wallsA, wallsB, fromCell) &
                                         (~std::uint64_t{0} >> (8 * (WordCells - 1 - (toCell - fromCell))));
            if (walled)
                limit = std::max(from, (fromCell + __builtin_ctzll(walled) / 8) * CELL);
        } else {
            for (int cell = fromCell; cell <= toCell; cell++) {
                if (wallsA[cell] | wallsB[cell]) {
                    limit = std::max(from, cell * CELL);
                    break;
                }
            }
        }
        const int length = limit - from;
        if (length <= VectorPixels && from + VectorPixels <= SimWidth) {
            const int closed = ~OpenLanes12(entriesA, entriesB, from, own) & ((1 << length) - 1);
            return closed ? from + __builtin_ctz(closed) : limit;
        }
        int j = from;
        for (; j + 3 < limit; j += 4) {
            const int open = LanesHolding(entriesA + j, own) & LanesHolding(entriesB + j, own);
            if (open != AllLanes)
                return j + __builtin_ctz(~open & AllLanes);
        }
        for (; j < limit; j++)
            if (EntryType(entriesA[j]) != type || EntryType(entriesB[j]) != type)
                return j;
        return limit;
    }
    int limit = to - 1;
    if (fromCell - toCell < WordCells && toCell + WordCells <= CellColumns) {
        const std::uint64_t walled =
            WalledCells8(wallsA, wallsB, toCell) & (~std::uint64_t{0} >> (8 * (WordCells - 1 - (fromCell - toCell))));
        if (walled)
            limit = std::min(from, (toCell + (63 - __builtin_clzll(walled)) / 8) * CELL + CELL - 1);
    } else {
        for (int cell = fromCell; cell >= toCell; cell--) {
            if (wallsA[cell] | wallsB[cell]) {
                limit = std::min(from, cell * CELL + CELL - 1);
                break;
            }
        }
    }
    const int length = from - limit;
    if (length <= VectorPixels && from - (VectorPixels - 1) >= 0) {
        const int at = from - (VectorPixels - 1);
        const int closed = ~OpenLanes12(entriesA, entriesB, at, own) & (((1 << length) - 1) << (VectorPixels - length));
        return closed ? at + (31 - __builtin_clz(closed)) : limit;
    }
    int j = from;
    for (; j - 3 > limit; j -= 4) {
        const int open = LanesHolding(entriesA + j - 3, own) & LanesHolding(entriesB + j - 3, own);
        if (open != AllLanes)
            return j - 3 + (31 - __builtin_clz(~open & AllLanes));
    }
    for (; j > limit; j--)
        if (EntryType(entriesA[j]) != type || EntryType(entriesB[j]) != type)
            return j;
    return limit;
}

// Whether the sideways walk of the short reach from the clear pixel (qx, qy) towards `side`, along the rows ty and
// qy, passes only pixels that hold its own element in cells without a wall, where it does nothing, so that it finds
// nothing to do. In a body of liquid that is the walk of nearly every drop. Answered from one word of walls per
// row (the cells of the reach and perhaps one beyond) and the twelve entries per row that hold the reach; false
// only says that the walk must be made, and near the field's edges it always is. Forced inline, since a call of its
// own costs more than the answer.
[[gnu::always_inline]] inline bool ShortWalkFindsNothing(const Simulation& sim, int type, int qx, int qy, int ty,
                                                         int side)
{
    if (static_cast<unsigned>(qy) >= static_cast<unsigned>(SimHeight) ||
        static_cast<unsigned>(ty) >= static_cast<unsigned>(SimHeight))
        return false;
    // The walk visits qx + 1 ... qx + 9 to the right, qx - 1 ... qx - 10 to the left: bits of the twelve pixels
    // from `at` on.
    constexpr int RightLanes = 0x1FF;
    constexpr int LeftLanes = 0xFFC;
    // The four cells of walls read from the first pixel's cell on, and the twelve entries, lie within the row.
    constexpr int LastRight = (CellColumns - 4) * CELL - 1;
    constexpr int FirstLeft = 12;
    constexpr int LastLeft = SimWidth - InnerMargin - 1;
    int at, lanes, firstCell;
    if (side > 0) {
        if (static_cast<unsigned>(qx) > static_cast<unsigned>(LastRight))
            return false;
        at = qx + 1;
        lanes = RightLanes;
        firstCell = static_cast<int>(static_cast<unsigned>(qx + 1) / CELL);
    } else {
        if (qx < FirstLeft || qx > LastLeft)
            return false;
        at = qx - FirstLeft;
        lanes = LeftLanes;
        firstCell = static_cast<int>(static_cast<unsigned>(qx - ShortReach) / CELL);
    }
    std::uint32_t wallsA, wallsB;
    std::memcpy(&wallsA, &sim.wallMap[static_cast<unsigned>(ty) / CELL][firstCell], sizeof wallsA);
    std::memcpy(&wallsB, &sim.wallMap[static_cast<unsigned>(qy) / CELL][firstCell], sizeof wallsB);
    if (wallsA | wallsB)
        return false;
    return (~OpenLanes12(sim.particleMap[ty], sim.particleMap[qy], at, _mm_set1_epi32(type)) & lanes) == 0;
}

// FirstPixelToTry, pixel by pixel.
inline int FirstPixelToTryPlainly(const Simulation& sim, int type, int rowA, int rowB, int from, int to, int side)
{
    for (int j = from; side > 0 ? j <= to : j >= to; j += side)
        if (ForeignOrWalled(sim, type, j, rowA) || ForeignOrWalled(sim, type, j, rowB))
            return j;
    return to + side;
}

// What ShortWalkFindsNothing answers where it can, pixel by pixel: the walk of the short reach from qx finds
// nothing to do on the rows ty and qy. It visits qx + 1 ... qx + 9 to the right and qx - 1 ... qx - 10 to the left.
inline bool ShortWalkFindsNothingPlainly(const Simulation& sim, int type, int qx, int qy, int ty, int side)
{
    const int from = qx + side;
    const int to = side > 0 ? std::min(SimWidth - 1, qx + ShortReach - 1) : std::max(0, qx - ShortReach);
    return FirstPixelToTryPlainly(sim, type, ty, qy, from, to, side) == to + side;
}

} // namespace ParticleMotion
