// Instant conductor: carries a spark through its whole body at once.
#include "elements/electronics/Element_INST.h"

// Sets up a conductor that the spark code handles by its id: a PSCN spark with life 3 or less sets
// off InstantConduct on it, and its own sparks enter no conductor but NSCN.
Element_INST::Element_INST()
{
    UniqueName = "DEFAULT_PT_INST";
    Name = "INST";
    Colour = 0x404039;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Instantly conducts, PSCN to charge, NSCN to take.";
    // ElemConductor is left out, so the spark's general rules let INST in by naming it beside
    // QRTZ.
    Properties = ElemSolid | ElemLifeDecay;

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
    HighTemperature = 5273.15f;
    HighTemperatureTransition = ElementId::LAVA;
}
