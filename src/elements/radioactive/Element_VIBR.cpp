// Vibranium: soaks up energy and releases it in violent explosions.
#include "elements/radioactive/Element_VIBR.h"

Element_VIBR::Element_VIBR()
{
    UniqueName = "DEFAULT_PT_VIBR";
    Name = "VIBR";
    Colour = 0x005000;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Vibranium. Stores energy and releases it in violent explosions.";
    Properties = ElemSolid | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.85f;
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

    Temperature = 273.15f;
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
