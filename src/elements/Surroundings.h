#pragma once

#include "elements/ParticleUpdate.h"

// Whether all eight pixels around the particle hold the element. In a body of one material nearly every particle
// is so placed, and a behaviour that reacts only to other elements can then end at once: its scans would find
// nothing to act on. Read from the type bytes of the map, as the scans read them.
inline bool SurroundedBy(const ParticleUpdate& self, int type)
{
    int otherBits = 0;
    for (int dy = -1; dy <= 1; dy++) {
        const int* row = self.sim.particleMap[self.y + dy];
        otherBits |= (row[self.x - 1] ^ type) | (row[self.x + 1] ^ type);
        if (dy != 0)
            otherBits |= row[self.x] ^ type;
    }
    return (otherBits & MapTypeMask) == 0;
}
