// Invisible wall: lets particles through while under pressure.
#include "elements/sensors/Element_INVIS.h"

Element_INVIS::Element_INVIS()
{
    UniqueName = "DEFAULT_PT_INVIS";
    Name = "INVS";
    Colour = 0x00CCCC;
    MenuVisible = 0;
    MenuSection = 3;
    Available = 1;
    Description = "Invisible to particles while under pressure.";
    Properties = ElemSolid | ElemNeutronPasses;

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
    Hardness = 15;

    Temperature = 295.15f;
    HeatConduct = 164;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
