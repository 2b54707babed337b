// Accelerator: speeds up what passes it.
#include "elements/force/Element_ACEL.h"

Element_ACEL::Element_ACEL()
{
    UniqueName = "DEFAULT_PT_ACEL";
    Name = "ACEL";
    Colour = 0x0099CC;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Accelerator, speeds up nearby elements.";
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
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
