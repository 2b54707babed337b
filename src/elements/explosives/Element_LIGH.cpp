// Lightning: a bolt whose size follows the brush.
#include "elements/explosives/Element_LIGH.h"

Element_LIGH::Element_LIGH()
{
    UniqueName = "DEFAULT_PT_LIGH";
    Name = "LIGH";
    Colour = 0xFFFFC0;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Lightning. Change the brush size to set the size of the lightning.";
    Properties = ElemSolid;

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
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
