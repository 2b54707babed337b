// Salt water: conducts electricity and is hard to freeze.
#include "elements/liquids/Element_SLTW.h"

Element_SLTW::Element_SLTW()
{
    UniqueName = "DEFAULT_PT_SLTW";
    Name = "SLTW";
    Colour = 0x4050F0;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Saltwater, conducts electricity, difficult to freeze.";
    Properties = ElemLiquid | ElemConductor | ElemNeutronPenetrable | ElemLifeDecay;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 35;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 75;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 252.05f;
    LowTemperatureTransition = ElementId::ICEI;
    HighTemperature = 383.0f;
    HighTemperatureTransition = ElementId::HandledInCode;
}
