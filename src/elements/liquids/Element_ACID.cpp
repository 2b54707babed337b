// Acid: dissolves almost everything it touches.
#include "elements/liquids/Element_ACID.h"

Element_ACID::Element_ACID()
{
    UniqueName = "DEFAULT_PT_ACID";
    Name = "ACID";
    Colour = 0xED55FF;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Dissolves almost everything.";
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
    Weight = 10;

    Flammable = 40;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 34;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
