#pragma once

#include "elements/ElementIds.h"
#include "particles/Simulation.h"

// Steps shared by the heat and the pressure tools.

// Pumps hold their own temperature setting, so the heat tools move them in small steps.
inline float HeatToolStep(const ParticleRecord& particle, float strength)
{
    const bool pump = particle.type == ElementId::GPMP || particle.type == ElementId::PUMP;
    return pump ? strength * 0.1f : strength * 2.0f;
}

inline void ShiftTemperature(ParticleRecord& particle, float change)
{
    particle.temp += change;
    if (particle.temp > MaxTemperature)
        particle.temp = MaxTemperature;
    else if (particle.temp < MinTemperature)
        particle.temp = MinTemperature;
}

inline void ShiftPressure(Simulation& sim, int x, int y, float change)
{
    float& pressure = sim.PressureAt(x, y);
    pressure += change;
    if (pressure > MaxPressure)
        pressure = MaxPressure;
    else if (pressure < MinPressure)
        pressure = MinPressure;
}
