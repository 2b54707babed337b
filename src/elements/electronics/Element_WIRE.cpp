// Cellular wire: carries electrons by simple neighbour rules.
#include "elements/electronics/Element_WIRE.h"

Element_WIRE::Element_WIRE()
{
    UniqueName = "DEFAULT_PT_WIRE";
    Name = "WWLD";
    Colour = 0xFFCC00;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.0f;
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
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 250;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
