// Sponge: soaks up water and squeezes it out again.
#include "elements/solids/Element_SPNG.h"

Element_SPNG::Element_SPNG()
{
    UniqueName = "DEFAULT_PT_SPNG";
    Name = "SPNG";
    Colour = 0xFFBE30;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Sponge, absorbs water. Is not a moving solid.";
    Properties = ElemSolid | ElemNeutronPasses;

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

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 2730.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
