// Liquid oxygen: very cold and reacts with fire.
#include "elements/liquids/Element_LO2.h"

Element_LO2::Element_LO2()
{
    UniqueName = "DEFAULT_PT_LO2";
    Name = "LOXY";
    Colour = 0x80A0EF;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Liquid Oxygen. Very cold. Reacts with fire.";
    Properties = ElemLiquid;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 30;

    Flammable = 5000;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    // This lies 10.1 below the boiling limit of 90.1, so a new particle starts as a liquid; a
    // start above that limit would already be in the range of the O2 transition.
    Temperature = 80.0f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    // Cooling has no product here, unlike liquid nitrogen, which turns to NICE at its lower limit.
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 90.1f;
    HighTemperatureTransition = ElementId::O2;
}
