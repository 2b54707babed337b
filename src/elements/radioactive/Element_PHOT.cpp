// Light: photons that refract in glass, scatter in quartz and ignite what burns.
#include "elements/radioactive/Element_PHOT.h"

Element_PHOT::Element_PHOT()
{
    UniqueName = "DEFAULT_PT_PHOT";
    Name = "PHOT";
    Colour = 0xFFFFFF;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by different elements. "
                  "Ignites flammable materials.";
    Properties = ElemEnergy | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 1195.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
