// Noble gas: spreads and conducts, turning into plasma with electricity.
#include "elements/gases/Element_NBLE.h"

#include "elements/ParticleUpdate.h"
#include "elements/gases/Element_H2.h"

using namespace ElementId;

// Fills in a conducting gas whose four pressure and temperature transitions are all switched off,
// so the changes made here come from Behaviour. Each call first tries a fusion, if the gas is hot
// and dense enough, and then looks through the neighbours for dust. The fusion shares
// Element_H2::ScatterPlasma with the other gases that fuse.
Element_NBLE::Element_NBLE()
{
    UniqueName = "DEFAULT_PT_NBLE";
    Name = "NBLE";
    Colour = 0xEB4917;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
    Properties = ElemGas | ElemConductor | ElemLifeDecay;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.75f;
    HotAir = 0.001f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 297.15f;
    HeatConduct = 106;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_NBLE::Behaviour;
}

// Noble gas fuses into carbon dioxide in extreme conditions, and dust turns it into antimatter.
int Element_NBLE::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& gas = self.Particle();
    if (gas.temp > 5273.15f && self.Pressure() > 100) {
        // Set before the draw, so a hot, dense gas carries this bit even when no fusion follows.
        gas.tmp |= 0x1;
        if (OneIn(5)) {
            // Kept before the particle is recreated, so that the products and the final
            // temperature all start from the gas's own heat.
            const float kelvin = gas.temp;
            // A negative result means the change failed: the products still come out and the
            // pressure still rises, but the particle is not heated.
            const bool fused = self.RecreateAs(CO2) >= 0;
            self.Emit(NEUT, kelvin);
            if (OneIn(25))
                self.Emit(ELEC, kelvin);
            const int photon = self.Emit(PHOT, kelvin);
            // A negative index means no photon was made, and must not reach the particle array.
            if (photon >= 0) {
                self.sim.particles[photon].ctype = 0xF800000;
                self.sim.particles[photon].tmp = 1;
            }
            Element_H2::ScatterPlasma(self, NBLE, kelvin);
            // From 1750 up to just under 2250 degrees: gas at 6000 ends between 7750 and 8250.
            const int released = 1750 + RandomBelow(500);
            if (fused)
                gas.temp = kelvin + released;
            self.Pressure() += 50;
        }
    }

    for (const Neighbour n : self.Neighbours()) {
        if (n.type == DUST) {
            // The first dust found is used up and ends the scan.
            self.RecreateAs(ANAR);
            n.Remove();
            return 1;
        }
    }
    return 0;
}
