// Fireworks: set off by fire, they shoot up and burst in colour.
#include "elements/explosives/Element_FIRW.h"

Element_FIRW::Element_FIRW()
{
    UniqueName = "DEFAULT_PT_FIRW";
    Name = "FIRW";
    Colour = 0xFFA040;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Fireworks! Colorful, set off by fire.";
    Properties = ElemGranular | ElemLifeDecay;

    Advection = 0.2f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 55;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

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
}
