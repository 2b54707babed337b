// Powered breakable clone: duplicates while switched on and breaks under pressure.
#include "elements/powered/Element_PBCN.h"

Element_PBCN::Element_PBCN()
{
    UniqueName = "DEFAULT_PT_PBCN";
    Name = "PBCN";
    Colour = 0x3B1D0A;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Powered breakable clone.";
    Properties = ElemSolid | ElemNotCarried;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 12;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
