// Neutrons: fast radiation that reacts with matter in odd ways.
#include "elements/radioactive/Element_NEUT.h"

Element_NEUT::Element_NEUT()
{
    UniqueName = "DEFAULT_PT_NEUT";
    Name = "NEUT";
    Colour = 0x20E0FF;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Neutrons. Interact with matter in odd ways.";
    Properties = ElemEnergy | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.01f;
    HotAir = 0.002f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 299.15f;
    HeatConduct = 60;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
