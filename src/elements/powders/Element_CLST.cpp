// Clay dust: makes paste with water.
#include "elements/powders/Element_CLST.h"

Element_CLST::Element_CLST()
{
    UniqueName = "DEFAULT_PT_CLST";
    Name = "CLST";
    Colour = 0xE4A4A4;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Clay dust. Produces paste when mixed with water.";
    Properties = ElemGranular;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.2f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 55;

    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Hardness = 2;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1256.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
