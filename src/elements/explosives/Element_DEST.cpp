// A destructive bomb that breaks through almost anything.
#include "elements/explosives/Element_DEST.h"

Element_DEST::Element_DEST()
{
    UniqueName = "DEFAULT_PT_DEST";
    Name = "DEST";
    Colour = 0xFF3311;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "More destructive Bomb, can break through virtually anything.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeDecayKill;

    Advection = -0.05f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.4f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 101;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 150;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
