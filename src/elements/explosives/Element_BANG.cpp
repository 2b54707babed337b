// TNT: explodes all at once.
#include "elements/explosives/Element_BANG.h"

#include "elements/ParticleUpdate.h"
#include "particles/PropertyField.h"

#include <cstddef>

using namespace ElementId;

// Runs a charge through four states kept in tmp: idle, lit, burning and about to blow. Behaviour
// picks the step from tmp, and a step either leaves a state for a later call to act on or turns
// the charge into something else. Lighting one charge spreads the burning state through those
// connected to it, and the explosion leaves smoke, fire, an ember or nothing.
Element_BANG::Element_BANG()
{
    UniqueName = "DEFAULT_PT_BANG";
    Name = "TNT";
    Colour = 0xC05050;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "TNT, explodes all at once.";
    Properties = ElemSolid | ElemNeutronPenetrable;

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

    Temperature = 295.15f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_BANG::Behaviour;
}

namespace {

// The states of a charge, in tmp.
constexpr int Idle = 0;
constexpr int Lit = 1;
constexpr int Burning = 2;
constexpr int AboutToBlow = 3;

constexpr float SelfIgnition = 673;

int WaitForSpark(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.temp >= SelfIgnition) {
        p.tmp = Lit;
        return 0;
    }
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty())
            continue;
        if (n.type == FIRE || n.type == SPRK || n.type == PLSM || n.type == LIGH) {
            // The scan goes on after lighting, so liquid nitrogen found further along still wins
            // and turns the charge into C5.
            p.tmp = Lit;
        } else if (n.type == LNTG) {
            // Frozen by liquid nitrogen, the charge turns into its cold cousin.
            self.RecreateAs(C5);
            n.Remove();
            return 1;
        }
    }
    return 0;
}

// The whole connected charge is lit at once, so that it goes off together.
int LightCharge(const ParticleUpdate& self)
{
    const int entry = self.sim.particleMap[self.y][self.x];
    // The fill starts from a map position, so it runs only if the map entry there is this very
    // particle. A charge that the map does not name lights just itself, below.
    if (entry != 0 && EntryIndex(entry) == self.i) {
        const int burning = Burning;
        self.sim.FillProperty(self.x, self.y, offsetof(ParticleRecord, tmp), &burning, ValueInt);
    }
    self.Particle().tmp = Burning;
    return 0;
}

int Explode(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // Taken before RecreateAs changes the particle. A charge at 673 K gives 399.85, so its smoke
    // or fire is set to 2898.85 and its ember to 3732.85, each before the limit is applied.
    const float celsius = p.temp - 273.15f;
    self.Pressure() += 0.5f;
    p.tmp = Idle;

    if (OneIn(3)) {
        const bool smoke = RandomInt() % 2 == 1;
        if (self.RecreateAs(smoke ? SMKE : FIRE) >= 0) {
            if (smoke)
                p.life = RandomBelow(50) + 500;
            p.temp = LimitTemperature(celsius + 2499);
        }
        return 1;
    }
    // Two thirds of the charges get here and 14 in 15 of those vanish, so about 62% leave nothing
    // and about 4% an ember.
    if (!OneIn(15)) {
        self.Remove();
        return 1;
    }
    if (self.RecreateAs(EMBR) >= 0) {
        p.tmp = 0;
        p.life = 50;
        p.temp = LimitTemperature(celsius + 3333);
        p.vx = RandomBelow(20) - 10;
        p.vy = RandomBelow(20) - 10;
    }
    return 1;
}

} // namespace

int Element_BANG::Behaviour(const ParticleUpdate& self)
{
    switch (self.Particle().tmp) {
    case Idle:
        return WaitForSpark(self);
    case Lit:
        return LightCharge(self);
    case Burning:
        self.Particle().tmp = AboutToBlow;
        return 0;
    // Takes 3 and also any other value outside 0 to 2.
    default:
        return Explode(self);
    }
}
