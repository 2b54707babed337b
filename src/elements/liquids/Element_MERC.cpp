// Mercury: a conductive liquid whose volume changes with temperature.
#include "elements/liquids/Element_MERC.h"

Element_MERC::Element_MERC()
{
    UniqueName = "DEFAULT_PT_MERC";
    Name = "MERC";
    Colour = 0x736B6D;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Mercury. Volume changes with temperature, Conductive.";
    Properties = ElemLiquid | ElemConductor | ElemNeutronAbsorber | ElemLifeDecay;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 91;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
