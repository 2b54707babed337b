#pragma once

#include "particles/PropertyField.h"

#include <vector>

// Bits of ParticleRecord::flags.
enum ParticleFlag : unsigned
{
    FlagStuck = 0x1,         // the particle could not move in its last update
    FlagSkipMove = 0x2,      // a photon skips its next movement once
    FlagVisited = 0x4,       // visited by the water equalisation
    FlagPhotonDeco = 0x8,    // set by the save readers on photons of older saves
    FlagPipePulse = 0x10000, // belongs to the pipes
};

// One particle. A slot whose type is 0 is free, and its life then links the next free slot (-1 ends the list).
struct ParticleRecord
{
    int type;
    int life;
    int ctype;
    float x, y;
    float vx, vy;
    float temp; // kelvin, kept within 0 to 9999 by the update loop
    float pavg0, pavg1;
    unsigned flags;
    int tmp;
    int tmp2;
    unsigned dcolour; // decoration 0xAARRGGBB; alpha 0 means none

    // The particle's fields for the property tools, in list order.
    static std::vector<PropertyField> PropertyList();
};

static_assert(sizeof(ParticleRecord) == 14 * 4, "particle records are fourteen 32-bit fields");
