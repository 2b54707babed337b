// Paste: a colloid that hardens under pressure.
#include "elements/liquids/Element_PSTE.h"

// Paste has two separate ways to harden, both given as plain thresholds: pressure makes PSTS and
// heat makes BRCK. No behaviour function is set.
Element_PSTE::Element_PSTE()
{
    UniqueName = "DEFAULT_PT_PSTE";
    Name = "PSTE";
    Colour = 0xAA99AA;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Colloid, Hardens under pressure.";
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
    Weight = 31;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    // A slight pressure is enough: the limit is 0.5, where elements without a pressure change use
    // 257.
    HighPressure = 0.5f;
    HighPressureTransition = ElementId::PSTS;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // 747 K is 473.85 degrees Celsius, far above the starting 20 degrees, so paste must be heated
    // strongly to become BRCK.
    HighTemperature = 747.0f;
    HighTemperatureTransition = ElementId::BRCK;
}
