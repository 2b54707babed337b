// A cell of the cellular automata that live and die by their neighbours.
#include "elements/life/Element_LIFE.h"

Element_LIFE::Element_LIFE()
{
    UniqueName = "DEFAULT_PT_LIFE";
    Name = "LIFE";
    Colour = 0x0CAC00;
    MenuVisible = 0;
    MenuSection = 12;
    Available = 1;
    Description = "Game Of Life! B3/S23";
    Properties = ElemSolid | 0x1000;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 9000.0f;
    HeatConduct = 40;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
