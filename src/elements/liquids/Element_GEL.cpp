// Gel: a liquid whose thickness and heat conduction change with the water it holds.
#include "elements/liquids/Element_GEL.h"

Element_GEL::Element_GEL()
{
    UniqueName = "DEFAULT_PT_GEL";
    Name = "GEL";
    Colour = 0xFF9900;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Gel. A liquid with variable viscosity and heat conductivity.";
    Properties = ElemLiquid | ElemNeutronPenetrable | ElemLifeDecay;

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
