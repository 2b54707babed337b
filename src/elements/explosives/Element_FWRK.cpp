// Old-style fireworks, set off by heat or neutrons.
#include "elements/explosives/Element_FWRK.h"

Element_FWRK::Element_FWRK()
{
    UniqueName = "DEFAULT_PT_FWRK";
    Name = "FWRK";
    Colour = 0x666666;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Original version of fireworks, activated by heat/neutrons.";
    Properties = ElemGranular | ElemLifeDecay;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.4f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 97;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 100;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
