// Powered pipe: a pipe that sparks switch on, off and reverse.
#include "elements/powered/Element_PPIP.h"

Element_PPIP::Element_PPIP()
{
    UniqueName = "DEFAULT_PT_PPIP";
    Name = "PPIP";
    Colour = 0x444466;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";
    Properties = ElemSolid | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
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
