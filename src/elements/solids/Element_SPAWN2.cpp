// Spawn point of the second player's stick figure.
#include "elements/solids/Element_SPAWN2.h"

// As with the first player's marker, there are only settings here and no Behaviour; the names and
// the description are what set the two apart.
Element_SPAWN2::Element_SPAWN2()
{
    UniqueName = "DEFAULT_PT_SPAWN2";
    Name = "SPWN2";
    Colour = 0xAAAAAA;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    // The text says STK2, while the element constant for that figure, as plant uses it, is STKM2.
    Description = "STK2 spawn point.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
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
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 0;

    // With NoTransition on every limit, pressure and temperature leave the marker as it is.
    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
