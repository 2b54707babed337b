// Oxygen: a gas that makes fire burn fiercely.
#include "elements/gases/Element_O2.h"

Element_O2::Element_O2()
{
    UniqueName = "DEFAULT_PT_O2";
    Name = "OXYG";
    Colour = 0x80A0FF;
    MenuVisible = 1;
    MenuSection = 6;
    Available = 1;
    Description = "Oxygen gas. Ignites easily.";
    Properties = ElemGas;

    Advection = 2.0f;
    AirDrag = 0.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 3.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 90.0f;
    LowTemperatureTransition = ElementId::LO2;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
