// Coal: burns very slowly and glows red when hot.
#include "elements/solids/Element_COAL.h"

Element_COAL::Element_COAL()
{
    UniqueName = "DEFAULT_PT_COAL";
    Name = "COAL";
    Colour = 0x222222;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Coal, Burns very slowly. Gets red when hot.";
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
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 200;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
