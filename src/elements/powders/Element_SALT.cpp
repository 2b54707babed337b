// Salt: a powder that dissolves in water.
#include "elements/powders/Element_SALT.h"

// Describes salt purely as data; the dissolving is done by its neighbours' updates. Water beside
// salt becomes SLTW one time in 50 and takes the grain along one time in 3 of those, so about 1 in
// 150 per touch. Snow converts both at 1 in 333.
Element_SALT::Element_SALT()
{
    UniqueName = "DEFAULT_PT_SALT";
    Name = "SALT";
    Colour = 0xFFFFFF;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Salt, dissolves in water.";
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
    Weight = 75;

    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 110;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1173.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
