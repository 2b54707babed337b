// Tungsten: a brittle metal with a very high melting point.
#include "elements/electronics/Element_TUNG.h"

Element_TUNG::Element_TUNG()
{
    UniqueName = "DEFAULT_PT_TUNG";
    Name = "TUNG";
    Colour = 0x505050;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Tungsten. Brittle metal with a very high melting point.";
    Properties = ElemSolid | ElemConductor | ElemLifeDecay;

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
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 3695.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
