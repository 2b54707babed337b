// Titanium: a metal with a high melting point that blocks all air pressure.
#include "elements/solids/Element_TTAN.h"

Element_TTAN::Element_TTAN()
{
    UniqueName = "DEFAULT_PT_TTAN";
    Name = "TTAN";
    Colour = 0x909090;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
    Properties = ElemSolid | ElemConductor | ElemHotGlow | ElemLifeDecay;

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
    Meltable = 1;
    Hardness = 50;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1941.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
