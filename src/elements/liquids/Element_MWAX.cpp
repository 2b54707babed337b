// Molten wax: hardens back into wax as it cools.
#include "elements/liquids/Element_MWAX.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Fills in the element's settings and hooks up Behaviour. Cooling and heating are handled by the
// transition fields alone; Behaviour deals only with the meeting with NITR.
Element_MWAX::Element_MWAX()
{
    UniqueName = "DEFAULT_PT_MWAX";
    Name = "MWAX";
    Colour = 0xE0E0AA;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Liquid Wax. Hardens into WAX at 45 degrees.";
    Properties = ElemLiquid;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.000001f;
    Falldown = 2;
    Weight = 25;

    Flammable = 5;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 323.15f;
    HeatConduct = 44;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    // In kelvin: 318.0 is 44.85 degrees Celsius, the 45 of the description. New wax starts at
    // 323.15 (50 degrees), so it has to lose about 5 degrees before it sets.
    LowTemperature = 318.0f;
    LowTemperatureTransition = ElementId::WAX;
    HighTemperature = 673.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_MWAX::Behaviour;
    // Behaviour reacts to NITR alone, so a scan that finds only MWAX changes nothing.
    IdleAmongOwnKind = true;
}

// Molten wax takes up nitroglycerin and sets into plastic explosive.
int Element_MWAX::Behaviour(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == NITR) {
            self.RecreateAs(PLEX);
            n.Remove();
            // This particle is now PLEX, so the scan must end here; one NITR is used up for each
            // PLEX made.
            return 1;
        }
    }
    return 0;
}
