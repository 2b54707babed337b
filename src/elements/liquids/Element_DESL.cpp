// Diesel: a liquid that explodes under heat and pressure.
#include "elements/liquids/Element_DESL.h"

// Sets no BehaviourFn, so diesel's reaction to heat and pressure rests on the transition fields
// below.
Element_DESL::Element_DESL()
{
    UniqueName = "DEFAULT_PT_DESL";
    Name = "DESL";
    Colour = 0x440000;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Liquid diesel. Explodes under high pressure and temperatures.";
    Properties = ElemLiquid;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 15;

    Flammable = 2;
    Explosive = 0;
    Meltable = 0;
    Hardness = 5;

    Temperature = 295.15f;
    HeatConduct = 42;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    // Pressure and heat have separate limits, each with fire as its own target.
    HighPressure = 5.0f;
    HighPressureTransition = ElementId::FIRE;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Diesel is created at 295.15, so about 40 degrees of warming bring it to this limit.
    HighTemperature = 335.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
