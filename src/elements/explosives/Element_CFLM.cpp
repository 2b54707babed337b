// Cold flame: a sub-zero fire that freezes what it touches.
#include "elements/explosives/Element_CFLM.h"

// Describes cold flame purely through settings: a light gas that starts at 0 K, with no update or
// appearance function registered here.
Element_CFLM::Element_CFLM()
{
    UniqueName = "DEFAULT_PT_HFLM";
    Name = "CFLM";
    Colour = 0x8080FF;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Sub-zero flame.";
    // Life matters to these flags, so whoever creates the flame should set it; C5 gives it 50 to
    // 199.
    Properties = ElemGas | ElemLifeDecay | ElemLifeKill;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0.0f;
    // Opposite in sign to the bomb's 0.1, so the flame rises where a bomb falls.
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0005f;
    Falldown = 0;
    Weight = 2;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 0.0f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
