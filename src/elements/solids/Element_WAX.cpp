// Wax: a solid that melts at moderate heat.
#include "elements/solids/Element_WAX.h"

// Sets neither a behaviour nor an appearance function, so the values here are all that this class
// adds to its base.
Element_WAX::Element_WAX()
{
    UniqueName = "DEFAULT_PT_WAX";
    Name = "WAX";
    Colour = 0xF0F0BB;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Wax. Melts at moderately high temperatures.";
    Properties = ElemSolid;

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

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 10;

    Temperature = 295.15f;
    HeatConduct = 44;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Wax starts at 295.15 K and so needs 23.85 K of warming to become MWAX. It is the only limit
    // here with a real transition; the other three do nothing.
    HighTemperature = 319.0f;
    HighTemperatureTransition = ElementId::MWAX;
}
