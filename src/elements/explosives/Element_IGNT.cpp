// Ignition cord: burns slowly with fire and sparks.
#include "elements/explosives/Element_IGNT.h"

Element_IGNT::Element_IGNT()
{
    UniqueName = "DEFAULT_PT_IGNT";
    Name = "IGNC";
    Colour = 0xC0B050;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Ignition cord. Burns slowly with fire and sparks.";
    Properties = ElemSolid | ElemNeutronPenetrable | ElemLifeKill | ElemEmberPasses;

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
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 673.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
