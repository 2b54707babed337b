#pragma once

#include "particles/ParticleRecord.h"

#include <cstddef>
#include <random>

class Simulation;

// Values a file can put into the particle fields, most of them plausible and some of them absurd.
class FieldFiller
{
public:
    explicit FieldFiller(unsigned seed) : engine(seed) {}

    int Int();
    float Float(float low, float high);
    // A plain value in the range, never one of the absurd ones.
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(engine); }
    int Below(std::size_t n) { return static_cast<int>(engine() % n); }
    int Percent() { return Below(100); }
    unsigned Bits() { return static_cast<unsigned>(engine()); }

private:
    std::mt19937 engine;
};

// Overwrites every field of a particle as a damaged or hand-made save could, keeping it mostly on the field.
void Scramble(ParticleRecord& p, FieldFiller& fill);
// Overwrites a few cells of the air, heat, wall and power grids the same way.
void ScrambleCells(Simulation& sim, FieldFiller& fill);

// What the maps hold must be live particles of the stated type at that pixel.
void ExpectMapsAgreeWithParticles(const Simulation& sim);

// The bookkeeping a frame leaves: the maps agree with the particles, every live particle of a known element on the
// field owns or shares its pixel, the live count is right, and no temperature, position or air value is NaN.
// Rebuilds the maps first, as a paused frame does, and leaves everything else as it was.
void ExpectSimulationSound(Simulation& sim);
