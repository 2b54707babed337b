// Fuse powder: burns slowly like a fuse.
#include "elements/explosives/Element_FSEP.h"

Element_FSEP::Element_FSEP()
{
    UniqueName = "DEFAULT_PT_FSEP";
    Name = "FSEP";
    Colour = 0x63AD5F;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Fuse Powder. Burns slowly like FUSE.";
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
    Weight = 70;

    Flammable = 0;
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
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
