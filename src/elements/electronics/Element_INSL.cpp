// Insulator: blocks electricity and heat.
#include "elements/electronics/Element_INSL.h"

// Sets up a solid whose hold on current lies in other code: sparks and electrode arcs ask whether
// INSL stands midway to their target and leave that target alone if it does.
Element_INSL::Element_INSL()
{
    UniqueName = "DEFAULT_PT_INSL";
    Name = "INSL";
    Colour = 0x9EA3B6;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Insulator, does not conduct heat and blocks electricity.";
    // Without ElemConductor the spark's general rules pass INSL over as a target, so no
    // neighbouring spark turns it into SPRK.
    Properties = ElemSolid;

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

    Flammable = 7;
    Explosive = 0;
    Meltable = 0;
    Hardness = 10;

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
