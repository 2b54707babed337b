// Steam: the gas that hot water boils into.
#include "elements/gases/Element_WTRV.h"

Element_WTRV::Element_WTRV()
{
    UniqueName = "DEFAULT_PT_WTRV";
    Name = "WTRV";
    Colour = 0xA0A0FF;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Steam. Produced from hot water.";
    Properties = ElemGas;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.0003f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 4;

    Temperature = 395.15f;
    HeatConduct = 48;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 371.0f;
    LowTemperatureTransition = ElementId::HandledInCode;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
