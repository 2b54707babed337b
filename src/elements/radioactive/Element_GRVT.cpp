// Gravitons: particles that carry Newtonian gravity.
#include "elements/radioactive/Element_GRVT.h"

Element_GRVT::Element_GRVT()
{
    UniqueName = "DEFAULT_PT_GRVT";
    Name = "GRVT";
    Colour = 0x00EE76;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Gravitons. Create Newtonian Gravity.";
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
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 61;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
