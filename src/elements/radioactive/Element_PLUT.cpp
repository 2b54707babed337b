// Plutonium: a heavy radioactive powder that gives off neutrons under pressure.
#include "elements/radioactive/Element_PLUT.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Sets up a heavy powder whose single reaction is a random decay driven by pressure. No transition
// is set for high pressure, so the effect comes from Behaviour alone. It also works together with
// Element_NEUT, where a fission raises the pressure by 10 and so makes further decay more likely.
Element_PLUT::Element_PLUT()
{
    UniqueName = "DEFAULT_PT_PLUT";
    Name = "PLUT";
    Colour = 0x407020;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Plutonium. Heavy, fissle particles. Generates neutrons under pressure.";
    Properties = ElemGranular | ElemNeutronPasses | ElemGlows;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.4f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 299.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PLUT::Behaviour;
}

// Under pressure plutonium now and then decays into a neutron.
int Element_PLUT::Behaviour(const ParticleUpdate& self)
{
    // At pressure 20 the second test passes 100 times in 1000, or 1 in 1000 per update overall;
    // from 200 up only the 1 in 100 remains.
    if (OneIn(100) && RandomBelow(1000) < SaturateToInt(self.Pressure() * 5))
        self.RecreateAs(NEUT);
    return 0;
}
