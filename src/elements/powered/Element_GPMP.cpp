// Gravity pump: bends gravity by its temperature while switched on.
#include "elements/powered/Element_GPMP.h"

Element_GPMP::Element_GPMP()
{
    UniqueName = "DEFAULT_PT_GPMP";
    Name = "GPMP";
    Colour = 0x0A3B3B;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";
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

    Temperature = 273.15f;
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
