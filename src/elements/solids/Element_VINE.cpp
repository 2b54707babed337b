// Vine: grows along wood and leaves plant behind.
#include "elements/solids/Element_VINE.h"

Element_VINE::Element_VINE()
{
    UniqueName = "DEFAULT_PT_VINE";
    Name = "VINE";
    Colour = 0x079A00;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Vine, can grow along WOOD.";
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

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 10;

    Temperature = 295.15f;
    HeatConduct = 65;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 573.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
