// Battery: a never-ending source of electricity.
#include "elements/electronics/Element_BTRY.h"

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
    HighTemperatureTransition = ElementId::PLSM;
}
