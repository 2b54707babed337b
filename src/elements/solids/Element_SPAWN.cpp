// Spawn point of the first player's stick figure.
#include "elements/solids/Element_SPAWN.h"

// Only settings are filled in and no Behaviour is registered, so the spawn point does nothing by
// itself from frame to frame.
Element_SPAWN::Element_SPAWN()
{
    // The unique name spells SPAWN in full while the short name drops the A, so the two are not
    // interchangeable.
    UniqueName = "DEFAULT_PT_SPAWN";
    Name = "SPWN";
    Colour = 0xAAAAAA;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "STKM spawn point.";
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

    // All four limits lead to NoTransition, so neither pressure nor temperature turns the marker
    // into something else.
    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
