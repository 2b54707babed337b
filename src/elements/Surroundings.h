#pragma once

#include "elements/ParticleUpdate.h"

#include <emmintrin.h>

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
