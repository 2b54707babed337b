// A gas whose pressure rises as it heats.
#include "elements/gases/Element_BOYL.h"

Element_BOYL::Element_BOYL()
{
    UniqueName = "DEFAULT_PT_BOYL";
    Name = "BOYL";
    Colour = 0x0A3200;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Boyle, variable pressure gas. Expands when heated.";
    Properties = ElemGas;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.18f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 297.15f;
    HeatConduct = 42;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
