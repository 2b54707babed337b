// C-5: a cold explosive set off by anything cold.
#include "elements/explosives/Element_C5.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Turns a charge into cold flame when something cold is near it. Behaviour scans the surroundings,
// ColdEnough judges each neighbour, and a one in six chance delays the reaction. Since the flame
// itself counts as cold, it can set off further charges and so carry the reaction through a block.
Element_C5::Element_C5()
{
    UniqueName = "DEFAULT_PT_C5";
    Name = "C-5";
    Colour = 0x2050E0;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Cold explosive, set off by anything cold.";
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

    BehaviourFn = &Element_C5::Behaviour;
}

namespace {

// Cold sets the charge off: anything below 100 K that conducts heat (a heat switch only while it is on), and cold
// flame whatever its temperature.
bool ColdEnough(const Neighbour& n)
{
    if (n.type == HFLM)
        return true;
    const ParticleRecord& q = n.Particle();
    // A neighbour at 99 K counts and one at 100 K does not. A HeatConduct of 0, as the wireless
    // transmitter has, rules it out however cold it is.
    return q.temp < 100 && n.sim.ElementOf(n.type).HeatConduct != 0 && (n.type != HSWC || q.life == 10);
}

} // namespace

int Element_C5::Behaviour(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty() || n.type == C5)
            continue;
        if (ColdEnough(n) && OneIn(6)) {
            ParticleRecord& p = self.Particle();
            if (self.ConvertTo(HFLM)) {
                p.temp = 0;
                p.life = RandomBelow(150) + 50;
            }
            // The neighbour is chilled and the pressure raised for each hit, as the scan does not
            // stop at the first: two hits in one call add 3.
            n.Particle().temp = 0;
            self.Pressure() += 1.5f;
        }
    }
    return 0;
}
