// Antimatter: annihilates most of what it touches.
#include "elements/radioactive/Element_AMTR.h"

Element_AMTR::Element_AMTR()
{
    UniqueName = "DEFAULT_PT_AMTR";
    Name = "AMTR";
    Colour = 0x808080;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Anti-Matter, destroys a majority of particles.";
    Properties = ElemGas;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 1.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
