// Warp: an invisible gas that displaces other elements.
#include "elements/radioactive/Element_WARP.h"

Element_WARP::Element_WARP()
{
    UniqueName = "DEFAULT_PT_WARP";
    Name = "WARP";
    Colour = 0x101010;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Displaces other elements.";
    Properties = ElemGas | ElemLifeDecay | ElemLifeKill;

    Advection = 0.8f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 3.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

    Temperature = 295.15f;
    HeatConduct = 100;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
