// Nitrogen ice: melts into liquid nitrogen when warmed only slightly.
#include "elements/solids/Element_NICE.h"

// No Behaviour is registered here, so the change to liquid comes from the transition settings
// alone.
Element_NICE::Element_NICE()
{
    UniqueName = "DEFAULT_PT_NICE";
    Name = "NICE";
    Colour = 0xC0E0FF;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Nitrogen Ice. Very cold, will melt into LN2 when heated only slightly.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = -0.0005f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    // New nitrogen ice starts 28.1 degrees below its melting limit of 63.1, so a small gain in
    // heat is enough.
    Temperature = 35.0f;
    HeatConduct = 46;

    // Pressure and cold lead to NoTransition; heat is the single way out of this state.
    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 63.1f;
    HighTemperatureTransition = ElementId::LNTG;
}
