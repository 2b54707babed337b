#pragma once

#include "elements/Appearance.h"
#include "elements/ParticleUpdate.h"
#include "support/Scene.h"

// One call of the particle's behaviour, with the pixel and neighbour counts the update loop would give it, for
// scenes where the other stages of a frame (heat, air, movement) would blur what is being looked at. Returns the
// behaviour's result.
inline int Behave(Scene& scene, int i)
{
    Simulation& sim = scene.sim;
    const ParticleRecord& p = sim.particles[i];
    const int x = PixelOf(p.x);
    const int y = PixelOf(p.y);
    int empty = 0;
    int other = 0;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            if (dx == 0 && dy == 0)
                continue;
            const int entry = sim.particleMap[y + dy][x + dx];
            if (!entry)
                empty++;
            if (!entry || EntryType(entry) != p.type)
                other++;
        }
    }
    const ParticleUpdate self{sim, i, x, y, empty, other};
    return sim.elementTable[p.type].BehaviourFn(self);
}

// Calls the behaviour until the particle's element changes or the calls run out; the number of calls made.
inline int BehaveUntilChanged(Scene& scene, int i, int calls)
{
    const int type = scene.sim.particles[i].type;
    for (int call = 1; call <= calls; call++) {
        Behave(scene, i);
        if (scene.sim.particles[i].type != type)
            return call;
    }
    return calls;
}

// How the renderer would be told to draw the particle: the look it hands in, passed through the appearance.
inline ParticleLook LookOf(Scene& scene, int i)
{
    const Simulation& sim = scene.sim;
    const ParticleRecord& p = sim.particles[i];
    const Element& element = sim.elementTable[p.type];
    ParticleLook look;
    look.red = (element.Colour >> 16) & 0xFF;
    look.green = (element.Colour >> 8) & 0xFF;
    look.blue = element.Colour & 0xFF;
    AppearanceContext context;
    context.sim = &sim;
    if (element.AppearanceFn)
        element.AppearanceFn(context, p, PixelOf(p.x), PixelOf(p.y), look);
    return look;
}

// A running frame in which the particle step finds the given pressure in the cell of (x, y), whatever the air did
// to it in the frame's preparation.
inline void RunFrameAtPressure(Scene& scene, int x, int y, float pressure)
{
    scene.sim.PrepareFrame();
    scene.SetPressure(x, y, pressure);
    scene.sim.StepParticles(0, MaxParticles);
    scene.sim.FinishFrame();
}
