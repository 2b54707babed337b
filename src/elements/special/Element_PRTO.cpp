// Portal out: particles from the portal in of its channel come out here.
#include "elements/special/Element_PRTO.h"

Element_PRTO::Element_PRTO()
{
    UniqueName = "DEFAULT_PT_PRTO";
    Name = "PRTO";
    Colour = 0x0020EB;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.005f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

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
