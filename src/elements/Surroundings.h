#pragma once

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"

#include <emmintrin.h>

#include <algorithm>
#include <iterator>

// Whether all eight pixels around the particle hold the element. In a body of one material nearly every particle
// is so placed, and a behaviour that reacts only to other elements can then end at once: its scans would find
// nothing to act on. Read from the type bytes of the map, as the scans read them: each of the three rows as four
// entries from the column left of the particle (the fourth lies inside the field, since behaviours run at least
// four pixels from its edge), of which those IsNeighbourInBlock names count.
inline bool SurroundedBy(const ParticleUpdate& self, int type)
{
    const Simulation& sim = self.sim;
    const int left = self.x - 1;
    const __m128i own = _mm_set1_epi32(type);
    // The type part of the lanes of block row `row` that hold a neighbour.
    const auto counted = [](int row) {
        return _mm_setr_epi32(MapTypeMask * IsNeighbourInBlock(row, 0), MapTypeMask * IsNeighbourInBlock(row, 1),
                              MapTypeMask * IsNeighbourInBlock(row, 2), MapTypeMask * IsNeighbourInBlock(row, 3));
    };
    const auto differs = [&](int row) {
        const __m128i entries =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(&sim.particleMap[self.y - 1 + row][left]));
        return _mm_and_si128(_mm_xor_si128(entries, own), counted(row));
    };
    const __m128i other = _mm_or_si128(_mm_or_si128(differs(0), differs(1)), differs(2));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(other, _mm_setzero_si128())) == 0xFFFF;
}

// The square of radius two around the particle, its own pixel included, as the map holds it (the particle map, or
// the photon map when asked): each of its rows (-2 to 2) is read as two runs of four entries, from two columns left
// of the particle (`column` -2) and from one column left (-1), which overlap and lie inside the field (behaviours run
// at least four pixels from its edge).
class EntriesWithinTwo
{
public:
    explicit EntriesWithinTwo(const ParticleUpdate& self, ScanMap map = ScanMap::Particles)
        : centre(map == ScanMap::Photons ? &self.sim.photonMap[self.y][self.x] : &self.sim.particleMap[self.y][self.x])
    {}
    __m128i Run(int row, int column) const
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + row * SimWidth + column));
    }

private:
    const int* centre;
};

// Whether the square of radius two around the particle, its own pixel included, holds nothing in the map.
inline bool NothingWithinTwo(const ParticleUpdate& self, ScanMap map = ScanMap::Particles)
{
    const EntriesWithinTwo square(self, map);
    __m128i any = _mm_setzero_si128();
    for (int row = -2; row <= 2; ++row)
        any = _mm_or_si128(any, _mm_or_si128(square.Run(row, -2), square.Run(row, -1)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF;
}

// The type bytes of that square, packed into bytes.
struct TypesWithinTwo
{
    __m128i rows01, rows23, rows4;

    explicit TypesWithinTwo(const ParticleUpdate& self, ScanMap map = ScanMap::Particles)
    {
        const EntriesWithinTwo square(self, map);
        const __m128i typeMask = _mm_set1_epi32(MapTypeMask);
        const auto typesOf = [&](int row, int column) { return _mm_and_si128(square.Run(row, column), typeMask); };
        // The type parts lie in 0 ... 255, so neither packing saturates.
        const auto pairOf = [&](int row) { return _mm_packs_epi32(typesOf(row, -2), typesOf(row, -1)); };
        rows01 = _mm_packus_epi16(pairOf(-2), pairOf(-1));
        rows23 = _mm_packus_epi16(pairOf(0), pairOf(1));
        const __m128i row4 = pairOf(2);
        rows4 = _mm_packus_epi16(row4, row4);
    }

    // Per byte, whether it holds one of `types`; 0 stands for an empty pixel.
    template <int N> __m128i Holding(const int (&types)[N]) const
    {
        __m128i found = _mm_setzero_si128();
        for (const int type : types) {
            const __m128i wanted = _mm_set1_epi8(static_cast<char>(type));
            found = _mm_or_si128(
                found, _mm_or_si128(_mm_cmpeq_epi8(rows01, wanted),
                                    _mm_or_si128(_mm_cmpeq_epi8(rows23, wanted), _mm_cmpeq_epi8(rows4, wanted))));
        }
        return found;
    }

    // Whether every pixel holds `type`.
    bool AllOf(int type) const
    {
        const __m128i wanted = _mm_set1_epi8(static_cast<char>(type));
        const __m128i all = _mm_and_si128(_mm_cmpeq_epi8(rows01, wanted),
                                          _mm_and_si128(_mm_cmpeq_epi8(rows23, wanted), _mm_cmpeq_epi8(rows4, wanted)));
        return _mm_movemask_epi8(all) == 0xFFFF;
    }

    // Whether every pixel is empty or of one of `types`.
    template <int N> bool OnlyEmptyOr(const int (&types)[N]) const
    {
        const auto among = [&](__m128i bytes) {
            __m128i any = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
            for (const int type : types)
                any = _mm_or_si128(any, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(type))));
            return any;
        };
        return _mm_movemask_epi8(_mm_and_si128(among(rows01), _mm_and_si128(among(rows23), among(rows4)))) == 0xFFFF;
    }
};

// Whether the square of radius two around the particle holds none of `types` (its own pixel is read too, so the
// particle's own element must not be among them).
template <int N> inline bool NoneWithinTwo(const ParticleUpdate& self, const int (&types)[N])
{
    return _mm_movemask_epi8(TypesWithinTwo(self).Holding(types)) == 0;
}

// Whether every pixel of the square of radius two around the particle, its own included, holds `type`: the type
// parts of its runs compared with it at once, which costs less than packing them. Deep in a body of one material
// nearly every particle is so placed.
inline bool AllWithinTwoOf(const ParticleUpdate& self, int type)
{
    const EntriesWithinTwo square(self);
    const __m128i wanted = _mm_set1_epi32(type);
    __m128i differs = _mm_setzero_si128();
    for (int row = -2; row <= 2; ++row)
        differs = _mm_or_si128(differs, _mm_or_si128(_mm_xor_si128(square.Run(row, -2), wanted),
                                                     _mm_xor_si128(square.Run(row, -1), wanted)));
    differs = _mm_and_si128(differs, _mm_set1_epi32(MapTypeMask));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(differs, _mm_setzero_si128())) == 0xFFFF;
}

// Has the packed test that follows the comparison of a square with one element read the square again: kept in
// registers through the comparison, where most calls end, its entries would cost a copy each there.
inline void ReadAgain()
{
    asm volatile("" ::: "memory");
}

// Whether the square of radius two around the particle, its own pixel included, holds none of `types`, which may
// hold the particle's own element. Of more than two types, a square all of that element, the usual case deep in a
// body of it, is told apart first by comparing its entries at once, which then costs less than packing the types
// and comparing them with each; such a square holds none of them unless the element is among them.
template <int N> inline bool NoneOfWithinTwo(const ParticleUpdate& self, const int (&types)[N])
{
    if constexpr (N > 2) {
        const int own = self.Type();
        if (AllWithinTwoOf(self, own))
            return std::find(std::begin(types), std::end(types), own) == std::end(types);
    }
    return NoneWithinTwo(self, types);
}

// What the squares that a pass-over test meets mostly hold, which says how the test looks at them first: in a body
// of one material nearly every square is all of it, which comparing its entries with that element settles at once;
// particles that pass through one another and stand apart (thunder bolts) nearly always have an empty pixel in
// theirs, which that comparison would only have to hand on to the packed test.
enum class SquaresMostly
{
    OfFirstType,
    WithGaps,
};

// Whether every pixel of the square of radius two around the particle, its own included, is empty or of one of
// `types`. A square all of the first of them, the usual case where a scan is passed over, is asked first, unless
// the squares are mostly with gaps.
template <SquaresMostly Mostly = SquaresMostly::OfFirstType, int N>
inline bool OnlyWithinTwo(const ParticleUpdate& self, const int (&types)[N])
{
    if constexpr (Mostly == SquaresMostly::OfFirstType) {
        if (AllWithinTwoOf(self, types[0]))
            return true;
        ReadAgain();
    }
    return TypesWithinTwo(self).OnlyEmptyOr(types);
}

// A scan of the square of radius two that reacts to nothing but `types`, reads only the particle map on its way and
// draws no random number where it does not react has nothing to do when none of them lies there: true then, and the
// behaviour passes it over. Only while the simulation takes its short forms; counted by element for the tests.
template <int N> inline bool PassesOverQuietScan(const ParticleUpdate& self, const int (&types)[N])
{
    if (!self.sim.deriveShortForms || !NoneOfWithinTwo(self, types))
        return false;
#if KELVANE_CHECK_ASSUMPTIONS
    for (const Neighbour n : self.Around(2))
        for (const int type : types)
            KELVANE_ASSUME(n.type != type);
#endif
    ++self.sim.shortForms.quietScans[self.Type()];
    return true;
}

// A scan of the square of radius two that passes by empty pixels and those of `types`, and does nothing else there,
// has nothing to do when they are all it would meet: true then, and the behaviour passes it over. Only while the
// simulation takes its short forms; counted by element for the tests.
template <SquaresMostly Mostly = SquaresMostly::OfFirstType, int N>
inline bool PassesOverScanAmong(const ParticleUpdate& self, const int (&types)[N])
{
    if (!self.sim.deriveShortForms || !OnlyWithinTwo<Mostly>(self, types))
        return false;
#if KELVANE_CHECK_ASSUMPTIONS
    for (const Neighbour n : self.Around(2)) {
        bool passedBy = n.IsEmpty();
        for (const int type : types)
            passedBy = passedBy || n.type == type;
        KELVANE_ASSUME(passedBy);
    }
#endif
    ++self.sim.shortForms.quietScans[self.Type()];
    return true;
}

// The map entries of the square of radius two around the particle in a square scan's order (columns left to right,
// each from the top), its own pixel left out, each read when the scan reaches it, so that what the scan changed on
// its way is seen. `visit(rx, ry, entry)` answers true to end the scan, and then so does this. Unrolled, the offsets
// are constants and the test for the particle's own pixel stands only where it is.
template <typename Visit> inline bool ScanEntriesWithinTwo(const ParticleUpdate& self, Visit&& visit)
{
    const int* const centre = &self.sim.particleMap[self.y][self.x];
#pragma GCC unroll 5
    for (int rx = -2; rx <= 2; ++rx) {
#pragma GCC unroll 5
        for (int ry = -2; ry <= 2; ++ry)
            if ((rx != 0 || ry != 0) && visit(rx, ry, centre[ry * SimWidth + rx]))
                return true;
    }
    return false;
}

// The same scan over the square of `radius` around the particle, clipped to the field, for a behaviour whose radius
// is a setting: at radius two (which lies inside the field for every behaviour) ScanEntriesWithinTwo's unrolled
// walk, at any other each column walked from its top with a pointer, the particle's own pixel left out.
template <typename Visit> inline bool ScanEntriesWithin(const ParticleUpdate& self, int radius, Visit&& visit)
{
    if (radius == 2) {
        KELVANE_ASSUME(InsideField(self.x - 2, self.y - 2) && InsideField(self.x + 2, self.y + 2));
        return ScanEntriesWithinTwo(self, visit);
    }
    if (radius < 0)
        return false;
    const Simulation& sim = self.sim;
    const int top = std::max(self.y - radius, 0);
    const int bottom = std::min(self.y + radius, SimHeight - 1);
    const int right = std::min(self.x + radius, SimWidth - 1);
    // The pixels of column `px` from row `from` to row `to`.
    const auto column = [&](int px, int from, int to) {
        const int* entry = &sim.particleMap[from][px];
        for (int py = from; py <= to; ++py, entry += SimWidth)
            if (visit(px - self.x, py - self.y, *entry))
                return true;
        return false;
    };
    for (int px = std::max(self.x - radius, 0); px <= right; ++px) {
        const bool ended =
            px != self.x ? column(px, top, bottom) : column(px, top, self.y - 1) || column(px, self.y + 1, bottom);
        if (ended)
            return true;
    }
    return false;
}
