// A flammable gas that spreads quickly and liquefies into oil under pressure.
#include "elements/gases/Element_GAS.h"

// No behaviour function is set here: what sets this gas apart lies in its property values and its
// two transitions, to oil and to fire.
Element_GAS::Element_GAS()
{
    UniqueName = "DEFAULT_PT_GAS";
    Name = "GAS";
    Colour = 0xE0FF20;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Diffuses quickly and is flammable. Liquefies into OIL under pressure.";
    Properties = ElemGas | ElemNeutronPasses;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.75f;
    HotAir = 0.001f;
    Falldown = 0;
    Weight = 1;

    Flammable = 600;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 297.15f;
    HeatConduct = 42;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    // Of the two pressure limits only this one leads to another element; the low one has no
    // transition.
    HighPressure = 6.0f;
    HighPressureTransition = ElementId::OIL;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // In kelvin, so about 300 C: 573 - 273.15 = 299.85.
    HighTemperature = 573.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
