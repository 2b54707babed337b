// TNT: explodes all at once.
#include "elements/explosives/Element_BANG.h"

Element_BANG::Element_BANG()
{
    UniqueName = "DEFAULT_PT_BANG";
    Name = "TNT";
    Colour = 0xC05050;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "TNT, explodes all at once.";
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
}
