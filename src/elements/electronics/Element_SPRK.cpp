// Electricity travelling through a conductor.
#include "elements/electronics/Element_SPRK.h"

Element_SPRK::Element_SPRK()
{
    UniqueName = "DEFAULT_PT_SPRK";
    Name = "SPRK";
    Colour = 0xFFFF80;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description =
        "Electricity. The basis of all electronics in KLV, travels along wires and other conductive elements.";
    Properties = ElemSolid | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.001f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
