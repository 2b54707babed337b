// Hydrogen: burns with oxygen into water and fuses when hot and compressed.
#include "elements/gases/Element_H2.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_H2::Element_H2()
{
    UniqueName = "DEFAULT_PT_H2";
    Name = "HYGN";
    Colour = 0x5070FF;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure.";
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
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_H2::Behaviour;
}

void Element_H2::ScatterPlasma(const ParticleUpdate& self, int fusingElement, float kelvin)
{
    const int rx = RandomBelow(3) - 1;
    const int ry = RandomBelow(3) - 1;
    const Neighbour target = self.At(rx, ry);
    if (self.sim.moveRules[PLSM][target.type] == 0 && target.type != fusingElement)
        return;
    const int plasma = self.Create(target.x, target.y, PLSM, -3);
    if (plasma >= 0) {
        self.sim.particles[plasma].temp = kelvin;
        self.sim.particles[plasma].tmp |= FusionPlasma;
    }
}

namespace {

// Hydrogen meeting diesel under pressure, or fire, plasma or lava not made of metal: true when it reacted, which
// replaces the particle. It reacts to nothing else.
constexpr int Reactants[] = {DESL, FIRE, PLSM, LAVA};

// Kept out of line, as is the fusion: most calls pass them over, and need none of the registers they save.
[[gnu::noinline]] bool ReactWithSurroundings(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        ParticleRecord& other = n.Particle();
        if (n.type == DESL && self.Pressure() > 8) {
            n.ConvertTo(WATR);
            self.ConvertTo(OIL);
            return true;
        }
        if (self.Pressure() > 45)
            continue;

        bool ignites = false;
        if (n.type == FIRE) {
            other.tmp |= Element_H2::LitByHydrogen;
            // A flame fed by both gases burns far hotter.
            other.temp = (other.tmp & Element_H2::LitByOxygen) ? 3473 : 2473.15f;
            ignites = true;
        } else if (n.type == PLSM) {
            ignites = (other.tmp & Element_H2::FusionPlasma) == 0;
        } else if (n.type == LAVA) {
            ignites = other.ctype != BMTL;
        }
        if (ignites) {
            const bool flame = self.RecreateAs(FIRE) >= 0;
            const int heat = RandomBelow(100);
            if (flame) {
                self.Particle().temp += heat;
                self.Particle().tmp |= Element_H2::LitByHydrogen;
            }
            return true;
        }
    }
    return false;
}

// Fusion: hydrogen becomes noble gas, giving off neutrons, light and plasma.
[[gnu::noinline]] void Fuse(const ParticleUpdate& self)
{
    ParticleRecord& gas = self.Particle();
    const float kelvin = gas.temp;
    const bool noble = self.RecreateAs(NBLE) >= 0;
    if (noble)
        gas.tmp = 1;
    self.Emit(NEUT, kelvin);
    if (OneIn(10))
        self.Emit(ELEC, kelvin);
    const int photon = self.Emit(PHOT, kelvin);
    if (photon >= 0) {
        self.sim.particles[photon].ctype = 0x7C0000;
        self.sim.particles[photon].tmp = 1;
    }
    Element_H2::ScatterPlasma(self, H2, kelvin);
    const int released = 750 + RandomBelow(500);
    if (noble)
        gas.temp = kelvin + released;
    self.Pressure() += 30;
}

} // namespace

int Element_H2::Behaviour(const ParticleUpdate& self)
{
    if (!PassesOverQuietScan(self, Reactants) && ReactWithSurroundings(self))
        return 1;
    if (self.Particle().temp > 2273.15f && self.Pressure() > 50 && OneIn(5)) {
        Fuse(self);
        return 1;
    }
    return 0;
}
