// Caustic gas: a gas that dissolves things like acid.
#include "elements/gases/Element_CAUS.h"

Element_CAUS::Element_CAUS()
{
    UniqueName = "DEFAULT_PT_CAUS";
    Name = "CAUS";
    Colour = 0x80FFA0;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Caustic Gas, acts like ACID.";
    Properties = ElemGas | ElemHurtsFigures;

    Advection = 2.0f;
    AirDrag = 0.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 1.5f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
