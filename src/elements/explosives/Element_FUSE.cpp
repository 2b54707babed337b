// Fuse: burns slowly once lit by heat or electricity.
#include "elements/explosives/Element_FUSE.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Runs two separate countdowns on one particle, life for burning and tmp for crumbling. Both rest
// while above Unlit, and both are started by setting them to one below it. Burning ends in plasma,
// crumbling in FSEP. A fuse therefore needs both fields above 40 to stand intact.
Element_FUSE::Element_FUSE()
{
    UniqueName = "DEFAULT_PT_FUSE";
    Name = "FUSE";
    Colour = 0x0A5706;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Burns slowly. Ignites at somewhat high temperatures or with electricity.";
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
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 200;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_FUSE::Behaviour;
}

namespace {

// Above this life a fuse is unlit; below it, it burns down.
constexpr int Unlit = 40;
constexpr float IgnitionTemperature = 973.15f;
constexpr float CrumblingPressure = 2.7f;
constexpr int PlasmaLife = 50;

// A spit of plasma into a random pixel around the fuse.
void ThrowPlasma(const ParticleUpdate& self)
{
    // Drawn in its own statement, before the draw for x, since C++ leaves the order of evaluating
    // arguments open.
    const int dy = RandomInt() % 3 - 1;
    const int j = self.Create(self.x - 1 + RandomBelow(3), self.y + dy, PLSM);
    if (j >= 0)
        self.sim.particles[j].life = PlasmaLife;
}

} // namespace

int Element_FUSE::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.life <= 0) {
        // Life is set after the change and only if it succeeded, so that it belongs to the plasma.
        if (self.RecreateAs(PLSM) >= 0)
            p.life = PlasmaLife;
        return 1;
    }
    if (p.life < Unlit) {
        p.life--;
        if (OneIn(100))
            ThrowPlasma(self);
    }

    // Under pressure the fuse crumbles into fuse powder.
    if (self.Pressure() > CrumblingPressure && p.tmp > Unlit) {
        // Once started, crumbling no longer needs the pressure: tmp goes from 39 to 0 in 39
        // updates, and the one after that makes the powder.
        p.tmp = Unlit - 1;
    } else if (p.tmp < 1) {
        self.RecreateAs(FSEP);
        return 1;
    } else if (p.tmp < Unlit) {
        p.tmp--;
    }

    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        // A spark lights the fuse at once, while heat gets one chance in 20 per occupied pixel.
        // With eight of them that is about 34 in 100 per update; a hot fuse with nothing around it
        // does not light.
        if ((n.type == SPRK || (p.temp >= IgnitionTemperature && OneIn(20))) && p.life > Unlit)
            p.life = Unlit - 1;
    }
    return 0;
}
