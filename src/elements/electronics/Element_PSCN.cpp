// P-type silicon: passes current to any conductor and switches powered materials on.
#include "elements/electronics/Element_PSCN.h"

// Sets up the semiconductor whose sparks also enter NSCN, INWR and INST, and enter NTCT only above
// 373 and PTCT only below it. It takes no spark from NSCN or from a switch.
Element_PSCN::Element_PSCN()
{
    UniqueName = "DEFAULT_PT_PSCN";
    Name = "PSCN";
    Colour = 0x805050;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "P-Type Silicon, Will transfer current to any conductor.";
    // ElemConductor gets it past the target check in the spark's general rules, which still wait
    // until the rest life of 4 is back at 0.
    Properties = ElemSolid | ElemConductor | ElemLifeDecay;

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
    Meltable = 1;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
