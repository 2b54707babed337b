// Repeller: pushes particles away when warm and pulls them in when cold.
#include "elements/force/Element_RPEL.h"

#include "base/Maths.h"
#include "elements/ParticleUpdate.h"

Element_RPEL::Element_RPEL()
{
    UniqueName = "DEFAULT_PT_RPEL";
    Name = "RPEL";
    Colour = 0x99CC00;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Repels or attracts particles based on its temperature.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 293.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_RPEL::Behaviour;
}

namespace {

constexpr int Tries = 11;
constexpr int Reach = 10;

} // namespace

// Above 0 C it pushes loose particles away from itself, below it pulls them in, harder the further from 0 C. The
// pixel tried is read straight from the maps, since a field of repellers tries eleven pixels a frame each.
int Element_RPEL::Behaviour(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    const int x = self.x;
    const int y = self.y;
    const float push = (self.Particle().temp - 273.15f) * 0.1f;
    // Unrolled, the tries keep the generator's place in registers from one draw to the next.
#pragma GCC unroll 11
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const int dx = RandomBelow(2 * Reach + 1) - Reach;
        const int dy = RandomBelow(2 * Reach + 1) - Reach;
        const int px = x + dx;
        const int py = y + dy;
        if (!InsideField(px, py))
            continue;
        // The particle there, or the photon where no particle is. Its own pixel is passed over too, asked last since
        // among solids the solid test already decides.
        int entry = sim.particleMap[py][px];
        if (entry == 0)
            entry = sim.photonMap[py][px];
        if (entry == 0 || sim.HasProperty(EntryType(entry), ElemSolid) || (dx == 0 && dy == 0))
            continue;
        ParticleRecord& other = sim.particles[EntryIndex(entry)];
        other.vx += push * FloatSign(static_cast<float>(dx));
        other.vy += push * FloatSign(static_cast<float>(dy));
    }
    return 0;
}
