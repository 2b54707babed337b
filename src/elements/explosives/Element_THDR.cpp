// Thunder: a very hot bolt that damages most materials and sparks metals.
#include "elements/explosives/Element_THDR.h"

Element_THDR::Element_THDR()
{
    UniqueName = "DEFAULT_PT_THDR";
    Name = "THDR";
    Colour = 0xFFFFA0;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Lightning! Very hot, inflicts damage upon most materials, and transfers current to metals.";
    Properties = ElemGranular;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 0.3f;
    Collision = -0.99f;
    Gravity = 0.6f;
    Diffusion = 0.62f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 9273.15f;
    HeatConduct = 1;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
