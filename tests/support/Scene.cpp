/*
 * Thin helpers over one Simulation that place particles, set cell values, advance frames and look
 * pixels up again through the maps.
 */
#include "support/Scene.h"

void RunFrame(Simulation& sim)
{
    sim.PrepareFrame();
    if (!sim.paused || sim.framesToStep > 0) {
        sim.StepParticles(0, MaxParticles);
        sim.FinishFrame();
    }
}

// The member owned is declared before sim, so the simulation already exists when the reference is
// bound to it.
Scene::Scene() : owned(std::make_unique<Simulation>()), sim(*owned) {}

int Scene::Place(int type, int x, int y, int variant)
{
    return sim.PlaceParticle(-1, x, y, type, variant);
}

void Scene::SetPressure(int x, int y, float pressure)
{
    sim.PressureAt(x, y) = pressure;
}

void Scene::SetAmbientHeat(int x, int y, float kelvin)
{
    sim.AmbientHeatAt(x, y) = kelvin;
}

void Scene::RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        RunFrame(sim);
}

int Scene::Count(int type) const
{
    // Free slots have type 0, so the loop below would count gaps between particles as if they were
    // particles.
    if (type == 0)
        return 0;
    int count = 0;
    for (int i = 0; i <= sim.lastParticleIndex && i < MaxParticles; ++i)
        if (sim.particles[i].type == type)
            ++count;
    return count;
}

int Scene::At(int x, int y) const
{
    if (!InsideField(x, y))
        return -1;
    const int entry = sim.particleMap[y][x] ? sim.particleMap[y][x] : sim.photonMap[y][x];
    return entry ? EntryIndex(entry) : -1;
}

int Scene::TypeAt(int x, int y) const
{
    const int i = At(x, y);
    return i < 0 ? 0 : sim.particles[i].type;
}
