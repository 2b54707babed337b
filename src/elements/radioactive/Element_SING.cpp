// Singularity: pulls in the air and destroys everything it touches.
#include "elements/radioactive/Element_SING.h"

Element_SING::Element_SING()
{
    UniqueName = "DEFAULT_PT_SING";
    Name = "SING";
    Colour = 0x242424;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
    Properties = ElemGranular | ElemLifeDecay;

    Advection = 0.7f;
    AirDrag = 0.36f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = 0.12f;
    Diffusion = 0.0f;
    HotAir = -0.001f;
    Falldown = 1;
    Weight = 86;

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
