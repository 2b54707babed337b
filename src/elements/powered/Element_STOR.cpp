// Storage: captures one particle and lets it out when charged.
#include "elements/powered/Element_STOR.h"

Element_STOR::Element_STOR()
{
    UniqueName = "DEFAULT_PT_STOR";
    Name = "STOR";
    Colour = 0x50DFDF;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description =
        "Storage. Captures and stores a single particle. Releases when charged with PSCN, also passes to PIPE.";
    Properties = ElemSolid | ElemNotCarried;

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
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
