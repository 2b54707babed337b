// Fighter: a computer stick figure that hunts the players.
#include "elements/special/Element_FIGH.h"

Element_FIGH::Element_FIGH()
{
    UniqueName = "DEFAULT_PT_FIGH";
    Name = "FIGH";
    Colour = 0xFFE0A0;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";
    Properties = ElemNotCarried;

    Advection = 0.5f;
    AirDrag = 0.0f;
    AirLoss = 0.2f;
    Loss = 1.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 50;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 309.75f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 620.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
