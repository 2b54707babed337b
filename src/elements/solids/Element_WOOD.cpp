// Wood: a flammable solid.
#include "elements/solids/Element_WOOD.h"

Element_WOOD::Element_WOOD()
{
    UniqueName = "DEFAULT_PT_WOOD";
    Name = "WOOD";
    Colour = 0xC0A040;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Wood, flammable.";
    Properties = ElemSolid | ElemNeutronPenetrable;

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

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 15;

    Temperature = 295.15f;
    HeatConduct = 164;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 873.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
