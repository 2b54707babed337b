// Freeze water: the liquid that melted freeze powder becomes.
#include "elements/hidden/Element_FRZW.h"

Element_FRZW::Element_FRZW()
{
    UniqueName = "DEFAULT_PT_FRZW";
    Name = "FRZW";
    Colour = 0x1020C0;
    MenuVisible = 0;
    MenuSection = 17;
    Available = 1;
    Description = "Freeze water. Hybrid liquid formed when Freeze powder melts.";
    Properties = ElemLiquid | ElemLifeDecay;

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

    Temperature = 120.0f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 53.0f;
    LowTemperatureTransition = ElementId::ICEI;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
