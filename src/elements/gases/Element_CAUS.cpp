// Caustic gas: a gas that dissolves things like acid.
#include "elements/gases/Element_CAUS.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"
#include "elements/liquids/Element_ACID.h"

using namespace ElementId;

Element_CAUS::Element_CAUS()
{
    UniqueName = "DEFAULT_PT_CAUS";
    Name = "CAUS";
    Colour = 0x80FFA0;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Caustic Gas, acts like ACID.";
    Properties = ElemGas | ElemHurtsFigures;

    Advection = 2.0f;
    AirDrag = 0.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 1.5f;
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
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_CAUS::Behaviour;
}

namespace {

// The scan of the square around. Kept out of line: most calls pass it over, and need none of the registers it saves.
[[gnu::noinline]] int EatAround(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty() || n.type == CAUS || n.type == ACID)
            continue;
        if (n.type != CLNE && n.type != PCLN && Element_ACID::Dissolve(self, n))
            continue;

        if (n.type == CO2) {
            self.RecreateAs(BOYL);
            n.Remove();
            return 1;
        }
        if (self.Particle().life <= 50) {
            self.Remove();
            return 1;
        }
    }
    return 0;
}

} // namespace

// Caustic gas eats what it touches as acid does, and carbon dioxide turns it into Boyle gas.
int Element_CAUS::Behaviour(const ParticleUpdate& self)
{
    // Among caustic gas, acid and empty pixels the scan has nothing to act on: it would draw nothing and answer 0.
    if (PassesOverScanAmong(self, {CAUS, ACID}))
        return 0;
    return EatAround(self);
}
