// Bomb: explodes and destroys its surroundings when it touches something.
#include "elements/explosives/Element_BOMB.h"

Element_BOMB::Element_BOMB()
{
    UniqueName = "DEFAULT_PT_BOMB";
    Name = "BOMB";
    Colour = 0xFFF288;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Bomb. Explodes and destroys all surrounding particles when it touches something.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeDecayKill | ElemEmberPasses;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
