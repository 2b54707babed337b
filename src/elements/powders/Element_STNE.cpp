// Stone: a heavy powder that melts into lava.
#include "elements/powders/Element_STNE.h"

Element_STNE::Element_STNE()
{
    UniqueName = "DEFAULT_PT_STNE";
    Name = "STNE";
    Colour = 0xA0A0A0;
    MenuVisible = 1;
    MenuSection = 8;
    Available = 1;
    Description = "Heavy particles. Meltable.";
    Properties = ElemGranular;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 150;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 983.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
