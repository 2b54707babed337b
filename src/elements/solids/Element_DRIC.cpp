// Dry ice: frozen carbon dioxide.
#include "elements/solids/Element_DRIC.h"

// Dry ice sets no BehaviourFn or AppearanceFn of its own here; its change to gas rests on the
// temperature transition below.
Element_DRIC::Element_DRIC()
{
    UniqueName = "DEFAULT_PT_DRIC";
    Name = "DRIC";
    Colour = 0xE0E0E0;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Dry Ice, formed when CO2 is cooled.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = -0.0005f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    // Fresh dry ice starts 23 K below the 195.65 K at which it turns to CO2, so it does not vanish
    // as soon as it is placed.
    Temperature = 172.65f;
    HeatConduct = 2;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 195.65f;
    HighTemperatureTransition = ElementId::CO2;
}
