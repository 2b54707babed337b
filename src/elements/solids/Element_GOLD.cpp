// Gold: a metal that resists corrosion and undoes rust in iron.
#include "elements/solids/Element_GOLD.h"

Element_GOLD::Element_GOLD()
{
    UniqueName = "DEFAULT_PT_GOLD";
    Name = "GOLD";
    Colour = 0xDCAD2C;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Corrosion resistant metal, will reverse corrosion of iron.";
    Properties = ElemSolid | ElemConductor | ElemNeutronPasses | ElemHotGlow | ElemLifeDecay;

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
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1337.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
