// A very light dust whose colour follows its speed.
#include "elements/powders/Element_GRAV.h"

Element_GRAV::Element_GRAV()
{
    UniqueName = "DEFAULT_PT_GRAV";
    Name = "GRAV";
    Colour = 0x202020;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Very light dust. Changes colour based on velocity.";
    Properties = ElemGranular;

    Advection = 0.7f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 85;

    Flammable = 10;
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
