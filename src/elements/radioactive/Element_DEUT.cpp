// Heavy water: its volume changes with temperature and it reacts with neutrons.
#include "elements/radioactive/Element_DEUT.h"

Element_DEUT::Element_DEUT()
{
    UniqueName = "DEFAULT_PT_DEUT";
    Name = "DEUT";
    Colour = 0x00153F;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
    Properties = ElemLiquid | ElemNeutronPasses;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 31;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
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
