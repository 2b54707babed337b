// Fire: ignites what burns and heats the air.
#include "elements/explosives/Element_FIRE.h"

Element_FIRE::Element_FIRE()
{
    UniqueName = "DEFAULT_PT_FIRE";
    Name = "FIRE";
    Colour = 0xFF1000;
    MenuVisible = 1;
    MenuSection = 5;
    Available = 1;
    Description = "Ignites flammable materials. Heats air.";
    Properties = ElemGas | ElemLifeDecay | ElemLifeKill;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0.0f;
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.001f;
    Falldown = 1;
    Weight = 2;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 695.15f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 2773.0f;
    HighTemperatureTransition = ElementId::PLSM;
}
