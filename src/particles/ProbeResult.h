#pragma once

#include "particles/ParticleRecord.h"

// What lies under one pixel. Outside the field only x, y and liveParticles are set, and valid is false.
struct ProbeResult
{
    ParticleRecord particle{}; // the photon there, else the particle there; all zero when empty
    int index = 0;             // its slot
    int x = 0, y = 0;
    float pressure = 0;
    float ambientHeat = 0; // kelvin
    float velocityX = 0, velocityY = 0;
    int wallType = 0;
    // Newtonian gravity of the cell; zero while it is off.
    float gravityMagnitude = 0, gravityX = 0, gravityY = 0;
    int liveParticles = 0;
    bool valid = false;
};
