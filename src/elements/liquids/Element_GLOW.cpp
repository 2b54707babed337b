// Glow: a liquid that lights up under pressure.
#include "elements/liquids/Element_GLOW.h"

Element_GLOW::Element_GLOW()
{
    UniqueName = "DEFAULT_PT_GLOW";
    Name = "GLOW";
    Colour = 0x445464;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Glow, Glows under pressure.";
    Properties = ElemLiquid | ElemLifeDecay;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.98f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 40;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 315.15f;
    HeatConduct = 44;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
