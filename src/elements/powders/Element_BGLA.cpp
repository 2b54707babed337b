// Broken glass: the heavy shards of shattered glass; melts when hot.
#include "elements/powders/Element_BGLA.h"

// Describes broken glass purely as data: no behaviour or appearance function is set, so its one
// change of element is the transition to LAVA past 1973 K. That is the same limit as for SAND. It
// starts at 295.15 K, so a fresh shard must warm by 1677.85 K first.
Element_BGLA::Element_BGLA()
{
    UniqueName = "DEFAULT_PT_BGLA";
    Name = "BGLA";
    Colour = 0x606060;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Broken Glass, heavy particles formed when glass breaks under pressure. Meltable. Bagels.";
    Properties = ElemGranular | ElemHotGlow;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 5;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 150;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1973.0f;
    HighTemperatureTransition = ElementId::LAVA;
}
