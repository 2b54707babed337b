// Oxygen: a gas that makes fire burn fiercely.
#include "elements/gases/Element_O2.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"
#include "elements/gases/Element_H2.h"

#include <cmath>

using namespace ElementId;

Element_O2::Element_O2()
{
    UniqueName = "DEFAULT_PT_O2";
    Name = "OXYG";
    Colour = 0x80A0FF;
    MenuVisible = 1;
    MenuSection = 6;
    Available = 1;
    Description = "Oxygen gas. Ignites easily.";
    Properties = ElemGas;

    Advection = 2.0f;
    AirDrag = 0.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 3.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 90.0f;
    LowTemperatureTransition = ElementId::LO2;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_O2::Behaviour;
}

namespace {

// Oxygen catching fire becomes the flame itself, marked as fed by oxygen.
void Ignite(const ParticleUpdate& self)
{
    const bool flame = self.RecreateAs(FIRE) >= 0;
    const int heat = RandomBelow(100);
    if (flame) {
        self.Particle().temp += heat;
        self.Particle().tmp |= Element_H2::LitByOxygen;
    }
}

// Oxygen meets nothing but fire and plasma not made by fusion.
constexpr int Reactants[] = {FIRE, PLSM};

// The scan of the square around. Kept out of line, as is the fusion: most calls pass them over, and need none of the
// registers they save.
[[gnu::noinline]] void FeedFire(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Around(2)) {
        if (n.type == FIRE) {
            ParticleRecord& fire = n.Particle();
            fire.temp += RandomBelow(100);
            if (fire.tmp & Element_H2::LitByHydrogen)
                fire.temp = 3473;
            fire.tmp |= Element_H2::LitByOxygen;
            Ignite(self);
        } else if (n.type == PLSM && (n.Particle().tmp & Element_H2::FusionPlasma) == 0) {
            Ignite(self);
        }
    }
}

// Fuses into metal, giving off neutrons, light, plasma and gravitons.
[[gnu::noinline]] void Fuse(const ParticleUpdate& self)
{
    ParticleRecord& gas = self.Particle();
    const bool fused = self.RecreateAs(BRMT) >= 0;
    self.Emit(NEUT, MaxTemperature);
    const int photon = self.Emit(PHOT, MaxTemperature);
    if (photon >= 0)
        self.sim.particles[photon].tmp = 1;
    Element_H2::ScatterPlasma(self, O2, MaxTemperature);
    self.Emit(GRVT, MaxTemperature);
    if (fused)
        gas.temp = MaxTemperature;
    self.Pressure() = MaxPressure;
}

} // namespace

// Oxygen feeds fire: a flame that hydrogen lit burns hottest. In the densest, hottest, most strongly pulled gas it
// fuses into metal, giving off neutrons, light, plasma and gravitons.
int Element_O2::Behaviour(const ParticleUpdate& self)
{
    if (!PassesOverQuietScan(self, Reactants))
        FeedFire(self);

    // The Newtonian pull at the particle's cell, read only for the densest, hottest gas.
    const auto pull = [&] {
        const int cx = self.x / CELL;
        const int cy = self.y / CELL;
        return std::fabs(self.sim.gravityY[cy][cx]) + std::fabs(self.sim.gravityX[cy][cx]);
    };
    if (self.Particle().temp > 9973.15f && self.Pressure() > 250 && pull() > 20 && OneIn(5))
        Fuse(self);
    return 0;
}
