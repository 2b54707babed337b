// Embers: the sparks thrown out by explosions.
#include "elements/explosives/Element_EMBR.h"

Element_EMBR::Element_EMBR()
{
    UniqueName = "DEFAULT_PT_EMBR";
    Name = "EMBR";
    Colour = 0xFFF288;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Sparks. Formed by explosions.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeKill | ElemEmberPasses;

    Advection = 0.4f;
    AirDrag = 0.001f;
    AirLoss = 0.99f;
    Loss = 0.9f;
    Collision = 0.0f;
    Gravity = 0.07f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 773.15f;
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
