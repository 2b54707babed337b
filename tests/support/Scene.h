#pragma once

#include "particles/ParticleRecord.h"
#include "particles/Simulation.h"

#include <memory>

// Runs one frame as the game screen does: the frame preparation always, the particle step and the frame finish only
// in a running frame (not paused, or a single step pending).
void RunFrame(Simulation& sim);

// A simulation for a test scene, on the heap since it is far too large for the stack, with the few operations
// that most scenes need. Coordinates are pixels.
class Scene
{
    std::unique_ptr<Simulation> owned;

public:
    Scene();

    Simulation& sim;

    // A new particle of the given element at the pixel, placed as element code places one; its slot, or -1 when the
    // pixel refused it.
    int Place(int type, int x, int y, int variant = -1);
    ParticleRecord& Particle(int i) { return sim.particles[i]; }

    // The air pressure and the ambient heat of the cell that holds the pixel.
    void SetPressure(int x, int y, float pressure);
    void SetAmbientHeat(int x, int y, float kelvin);

    void RunFrames(int frames);

    // Live particles of the element, in every slot up to the highest in use.
    int Count(int type) const;
    // The slot of the particle the maps hold at the pixel (the particle map first, then the photon map); -1 for an
    // empty pixel or one outside the field.
    int At(int x, int y) const;
    // The element at the pixel by the same rule; 0 when empty.
    int TypeAt(int x, int y) const;
};
