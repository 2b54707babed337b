// Battery: a never-ending source of electricity.
#include "elements/electronics/Element_BTRY.h"

#include "elements/ParticleUpdate.h"
#include "elements/electronics/Element_SPRK.h"

#include <cstdlib>

Element_BTRY::Element_BTRY()
{
    UniqueName = "DEFAULT_PT_BTRY";
    Name = "BTRY";
    Colour = 0x858505;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Battery. Generates infinite electricity.";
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

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 2273.0f;
    // The only one of the four limits that names an element to turn into.
    HighTemperatureTransition = ElementId::PLSM;

    BehaviourFn = &Element_BTRY::Behaviour;
}

// Sparks every conductor at rest within reach, the corners of the 5 x 5 square excepted.
int Element_BTRY::Behaviour(const ParticleUpdate& self)
{
    // The battery reads and changes none of its own fields here, so sparking costs it nothing. The
    // distance test drops just the corners: (2, 2) sums to 4, while (2, 1) sums to 3 and stays.
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty() || std::abs(n.rx) + std::abs(n.ry) > 3)
            continue;
        // A life other than 0 means the conductor is not at rest, so it is left alone until it
        // recovers. The empty test above must come first, because this line reads the neighbour's
        // particle.
        if (Element_SPRK::SparkedBySource(self.sim, n.type) && n.Particle().life == 0 && !self.InsulatedFrom(n))
            n.Spark();
    }
    return 0;
}
