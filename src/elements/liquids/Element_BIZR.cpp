// Bizarre: a liquid with backwards state changes that paints its colour on others.
#include "elements/liquids/Element_BIZR.h"

Element_BIZR::Element_BIZR()
{
    UniqueName = "DEFAULT_PT_BIZR";
    Name = "BIZR";
    Colour = 0x00FF77;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.";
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
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 100.0f;
    LowTemperatureTransition = ElementId::BIZRG;
    HighTemperature = 400.0f;
    HighTemperatureTransition = ElementId::BIZRS;
}
