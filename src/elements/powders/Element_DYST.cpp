// Dead yeast: a flammable powder.
#include "elements/powders/Element_DYST.h"

// Describes dead yeast purely as data, with no behaviour function: Flammable is 20, twice that of
// GRAV, while most powders here have 0.
Element_DYST::Element_DYST()
{
    UniqueName = "DEFAULT_PT_DYST";
    Name = "DYST";
    Colour = 0xBBB0A0;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Dead Yeast.";
    Properties = ElemGranular;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 80;

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Heat turns the yeast into DUST instead of melting it; from its starting 295.15 K it must
    // warm by 177.85 K.
    HighTemperature = 473.0f;
    HighTemperatureTransition = ElementId::DUST;
}
