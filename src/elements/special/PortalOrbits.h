#pragma once

#include "base/Random.h"
#include "particles/ParticleRecord.h"
#include "particles/Simulation.h"

// The four dots that circle a portal: their distances in sixteenths of a pixel are the bytes of life, their angles
// (in steps of about 1/255 of a turn) the bytes of ctype. They fall into an input portal and fly out of an output.
enum PortalOrbitRule
{
    PortalInward,
    PortalOutward,
};

inline void AnimateOrbits(ParticleRecord& portal, PortalOrbitRule rule)
{
    if (portal.life == 0) {
        const unsigned a = static_cast<unsigned>(RandomInt());
        const unsigned b = static_cast<unsigned>(RandomInt());
        const unsigned c = static_cast<unsigned>(RandomInt());
        portal.life = static_cast<int>(a * b * c);
    }
    if (portal.ctype == 0) {
        const unsigned a = static_cast<unsigned>(RandomInt());
        const unsigned b = static_cast<unsigned>(RandomInt());
        const unsigned c = static_cast<unsigned>(RandomInt());
        portal.ctype = static_cast<int>(a * b * c);
    }
    int distance[4], angle[4];
    Simulation::UnpackOrbitals(portal.life, portal.ctype, distance, angle);
    for (int k = 0; k < 4; ++k) {
        if (rule == PortalInward) {
            if (distance[k] <= 12) {
                distance[k] = 128 + RandomBelow(128);
                angle[k] = RandomBelow(255);
            } else {
                distance[k] -= 12;
                angle[k] = (angle[k] + 2) % 255;
            }
        } else {
            if (distance[k] >= 239) {
                distance[k] = 0;
                angle[k] = RandomBelow(255);
            } else {
                distance[k] += 16;
                angle[k] = (angle[k] + 1) % 255;
            }
        }
    }
    Simulation::PackOrbitals(&portal.life, &portal.ctype, distance, angle);
}
