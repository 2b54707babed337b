// A bomb that throws out a blast that breaks what it hits.
#include "elements/force/Element_DMG.h"

Element_DMG::Element_DMG()
{
    UniqueName = "DEFAULT_PT_DMG";
    Name = "DMG";
    Colour = 0x88FF88;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Generates damaging pressure and breaks any elements it hits.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeDecayKill | ElemEmberPasses;

    Advection = 0.0f;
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
