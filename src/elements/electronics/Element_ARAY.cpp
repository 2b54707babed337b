// Ray emitter: sparked, it fires a ray that leaves points where it stops.
#include "elements/electronics/Element_ARAY.h"

Element_ARAY::Element_ARAY()
{
    UniqueName = "DEFAULT_PT_ARAY";
    Name = "ARAY";
    Colour = 0xFFBB00;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Ray Emitter. Rays create points when they collide.";
    Properties = ElemSolid | ElemLifeDecay;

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
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
