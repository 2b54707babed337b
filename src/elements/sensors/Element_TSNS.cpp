// Temperature sensor: sparks when something hotter is near.
#include "elements/sensors/Element_TSNS.h"

Element_TSNS::Element_TSNS()
{
    UniqueName = "DEFAULT_PT_TSNS";
    Name = "TSNS";
    Colour = 0xFD00D5;
    MenuVisible = 0;
    MenuSection = 3;
    Available = 1;
    Description = "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.96f;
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
