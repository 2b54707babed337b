#pragma once

#include "elements/ParticleUpdate.h"

// Powered materials keep their switch state in life: on, then counting down one step per frame while they switch
// off, then off.
constexpr int PoweredOn = 10;
constexpr int SwitchingOff = 9;

inline bool IsSwitchingOff(int life)
{
    return life >= 1 && life <= SwitchingOff;
}

inline void CountDownPower(ParticleRecord& p)
{
    if (p.life > 0)
        --p.life;
}

// A spark that is passing itself on (its life 3 to 1) from a conductor of the given element.
inline bool IsFreshSparkFrom(const Neighbour& n, int conductor)
{
    if (n.IsEmpty() || n.type != ElementId::SPRK)
        return false;
    const ParticleRecord& spark = n.Particle();
    return spark.life >= 1 && spark.life <= 3 && spark.ctype == conductor;
}

// Run by a pixel that is on, so that a touching block of its element switches as a whole: it switches on the
// pixels of its element within two pixels that are off, and starts switching off itself beside one that already
// does.
inline void SpreadPower(const ParticleUpdate& self)
{
    const int type = self.Type();
    ParticleRecord& p = self.Particle();
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty() || n.type != type)
            continue;
        ParticleRecord& q = n.Particle();
        if (IsSwitchingOff(q.life))
            p.life = SwitchingOff;
        else if (q.life == 0)
            q.life = PoweredOn;
    }
}
