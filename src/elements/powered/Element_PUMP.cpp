// Pressure pump: drives the air pressure towards its temperature while switched on.
#include "elements/powered/Element_PUMP.h"

Element_PUMP::Element_PUMP()
{
    UniqueName = "DEFAULT_PT_PUMP";
    Name = "PUMP";
    Colour = 0x0A0A3B;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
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
    Hardness = 10;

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
