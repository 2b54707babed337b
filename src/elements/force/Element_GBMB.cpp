// Gravity bomb: sticks to what it hits and then pushes everything away.
#include "elements/force/Element_GBMB.h"

Element_GBMB::Element_GBMB()
{
    UniqueName = "DEFAULT_PT_GBMB";
    Name = "GBMB";
    Colour = 0x1144BB;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
