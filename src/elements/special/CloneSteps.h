#pragma once

#include "base/Random.h"
#include "elements/ParticleUpdate.h"

// What the clones share: learning an element from what touches them, and making more of it.

// A clone's ctype is usable when it names an element of this build; Game-of-Life particles need a rule as well.
inline bool CanClone(const Simulation& sim, int ctype, int rule)
{
    if (ctype < 1 || ctype >= ElementId::TableSize || !sim.elementTable[ctype].Available)
        return false;
    return ctype != ElementId::LIFE || (rule >= 0 && rule < LifeTypeCount);
}

// Clones never learn each other or the stick figures; the powered clones also ignore sparks and the
// semiconductors that switch them.
inline bool CloneIgnores(int type, bool powered)
{
    using namespace ElementId;
    switch (type) {
    case CLNE:
    case STKM:
    case PCLN:
    case BCLN:
    case STKM2:
    case PBCN:
        return true;
    case SPRK:
    case PSCN:
    case NSCN:
        return powered;
    default:
        return false;
    }
}

// Takes the element of the 3 x 3 square, its own pixel included; a photon counts before the particle at its
// pixel, and the last pixel found wins. Lava brings the element it melted from, LIFE its rule.
inline void LearnElement(const ParticleUpdate& self, bool powered)
{
    ParticleRecord& p = self.Particle();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const Neighbour n = self.OccupantAt(dx, dy, ScanMap::Photons);
            if (n.IsEmpty() || CloneIgnores(n.type, powered))
                continue;
            p.ctype = n.type;
            if (n.type == ElementId::LAVA || n.type == ElementId::LIFE)
                p.tmp = n.Particle().ctype;
        }
}

// One particle of the element at a random pixel of the 3 x 3 square (nothing when that pixel is taken), lightning
// only now and then. Lava made from remembered molten material remembers it too.
inline void CloneOnce(const ParticleUpdate& self, int element, int extra)
{
    using namespace ElementId;
    if (element == LIGH && !OneIn(30))
        return;
    const int ry = RandomBelow(3) - 1;
    const int rx = RandomBelow(3) - 1;
    const int n = self.CreateNew(self.x + rx, self.y + ry, element & 0xFF);
    if (n >= 0 && element == LAVA && extra > 0 && extra < TableSize &&
        self.sim.elementTable[extra].HighTemperatureTransition == LAVA)
        self.sim.particles[n].ctype = extra;
}

// A Game-of-Life particle of the clone's rule at a random pixel of the 3 x 3 square.
inline void CloneLife(const ParticleUpdate& self, int rule)
{
    const int ry = RandomBelow(3) - 1;
    const int rx = RandomBelow(3) - 1;
    self.sim.PlaceParticle(-1, self.x + rx, self.y + ry, ElementId::LIFE, rule);
}

// The powered clones' way of making more: photons fly out on all eight sides, LIFE fills the whole square, any
// other element comes one particle at a time.
inline void PoweredClone(const ParticleUpdate& self, int element, int extra)
{
    using namespace ElementId;
    Simulation& sim = self.sim;
    if (element == PHOT) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0)
                    continue;
                const int n = self.CreateNew(self.x + dx, self.y + dy, PHOT);
                if (n < 0)
                    continue;
                ParticleRecord& photon = sim.particles[n];
                photon.vx = static_cast<float>(3 * dx);
                photon.vy = static_cast<float>(3 * dy);
                // A slot after the clone's is updated later in this frame; the photon waits until the next.
                if (n > self.i)
                    photon.flags |= FlagSkipMove;
            }
    } else if (element == LIFE) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                sim.PlaceParticle(-1, self.x + dx, self.y + dy, LIFE, extra);
    } else {
        CloneOnce(self, element, extra);
    }
}
