// Fuse: burns slowly once lit by heat or electricity.
#include "elements/explosives/Element_FUSE.h"

Element_FUSE::Element_FUSE()
{
    UniqueName = "DEFAULT_PT_FUSE";
    Name = "FUSE";
    Colour = 0x0A5706;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Burns slowly. Ignites at somewhat high temperatures or with electricity.";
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
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 200;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
