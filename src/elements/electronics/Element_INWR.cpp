// Insulated wire: does not pass current to metals or semiconductors.
#include "elements/electronics/Element_INWR.h"

// Sets up a wire that takes sparks from and gives them to its own kind, PSCN and NSCN alone;
// sparks of other conductors are refused.
Element_INWR::Element_INWR()
{
    UniqueName = "DEFAULT_PT_INWR";
    Name = "INWR";
    Colour = 0x544141;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Insulated Wire. Doesn't conduct to metal or semiconductors.";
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
    // A METL spark in reach heats the wire to 473 without sparking it, far below this limit; when
    // the wire's own spark expires, the temperature goes back to 295.15.
    HighTemperature = 1687.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
