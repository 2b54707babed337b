// A hidden particle that drifts along puffing smoke, like a little steam train.
#include "elements/hidden/Element_MORT.h"

#include "elements/ParticleUpdate.h"

Element_MORT::Element_MORT()
{
    UniqueName = "DEFAULT_PT_MORT";
    Name = "MORT";
    Colour = 0xE0E0E0;
    MenuVisible = 0;
    MenuSection = 17;
    Available = 1;
    Description = "Steam Train.";
    Properties = ElemGas;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.01f;
    HotAir = 0.002f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 299.15f;
    HeatConduct = 60;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_MORT::Behaviour;
}

// The steam train puffs smoke into the pixel above it.
int Element_MORT::Behaviour(const ParticleUpdate& self)
{
    self.Create(self.x, self.y - 1, ElementId::SMKE);
    return 0;
}
