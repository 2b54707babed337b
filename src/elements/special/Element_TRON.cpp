// Light cycles: heads that race in straight lines, dodge obstacles and grow over time.
#include "elements/special/Element_TRON.h"

Element_TRON::Element_TRON()
{
    UniqueName = "DEFAULT_PT_TRON";
    Name = "TRON";
    Colour = 0xA9FF00;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
    Properties = ElemSolid | ElemLifeDecay | ElemLifeKill;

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
    Hardness = 0;

    Temperature = 0.0f;
    HeatConduct = 40;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
