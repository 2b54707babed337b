#pragma once

#include "elements/StickmanState.h"
#include "particles/ParticleRecord.h"
#include "particles/SignRecord.h"

#include <vector>

// A copy of everything that undo restores: air, particles, walls, fans, portal and wireless state, stick figures,
// signs and the Newtonian gravity grids. Maps, tallies, counters and settings are not part of it.
struct Snapshot
{
    std::vector<float> pressure;
    std::vector<float> velocityX;
    std::vector<float> velocityY;
    std::vector<float> ambientHeat;
    std::vector<ParticleRecord> particles; // every slot, free ones included
    std::vector<ParticleRecord> portalStore;
    std::vector<int> wirelessChannels;
    std::vector<float> gravityX;
    std::vector<float> gravityY;
    std::vector<float> gravityStrength;
    std::vector<float> massMap;
    std::vector<unsigned char> wallMap;
    std::vector<unsigned char> powerMap;
    std::vector<float> fanVelocityX;
    std::vector<float> fanVelocityY;
    std::vector<StickmanState> stickmen; // the fighters in order, then player 2, then player 1
    std::vector<SignRecord> signs;

    virtual ~Snapshot() = default;
};
