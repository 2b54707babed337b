// Quartz: a conductive crystal that grows from salt water and turns brittle when cold.
#include "elements/solids/Element_QRTZ.h"

Element_QRTZ::Element_QRTZ()
{
    UniqueName = "DEFAULT_PT_QRTZ";
    Name = "QRTZ";
    Colour = 0xAADDDD;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
    Properties = ElemSolid | ElemHotGlow | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 3;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 2573.15f;
    HighTemperatureTransition = ElementId::LAVA;
}
