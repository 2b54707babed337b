// Virus: a liquid that turns everything it touches into virus.
#include "elements/liquids/Element_VIRS.h"

Element_VIRS::Element_VIRS()
{
    UniqueName = "DEFAULT_PT_VIRS";
    Name = "VIRS";
    Colour = 0xFE11F6;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Virus. Turns everything it touches into virus.";
    Properties = ElemLiquid | ElemHurtsFigures;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 31;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 345.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 305.0f;
    LowTemperatureTransition = ElementId::VRSS;
    HighTemperature = 673.0f;
    HighTemperatureTransition = ElementId::VRSG;
}
