// Thermite: a powder that burns extremely hot.
#include "elements/explosives/Element_THRM.h"

Element_THRM::Element_THRM()
{
    UniqueName = "DEFAULT_PT_THRM";
    Name = "THRM";
    Colour = 0xA08090;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Thermite. Burns at extremely high temperature.";
    Properties = ElemGranular;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    // Zero keeps the lightning's ignition test from ever lighting it, whatever the pressure.
    Flammable = 0;
    Explosive = 0;
    Meltable = 2;
    Hardness = 2;

    Temperature = 295.15f;
    // Nonzero, so lightning still heats it: a bolt with a power of 650 adds about 500 degrees each
    // time it strikes.
    HeatConduct = 211;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    // Heat alone changes it into nothing, unlike the explosives that become FIRE at a set
    // temperature.
    HighTemperatureTransition = ElementId::NoTransition;
}
