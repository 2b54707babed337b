// Exotic matter: explodes after too many electrons and reacts oddly with much else.
#include "elements/radioactive/Element_EXOT.h"

Element_EXOT::Element_EXOT()
{
    UniqueName = "DEFAULT_PT_EXOT";
    Name = "EXOT";
    Colour = 0x247BFE;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";
    Properties = ElemLiquid | ElemNeutronPasses;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.0003f;
    Falldown = 2;
    Weight = 46;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 293.15f;
    HeatConduct = 250;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
