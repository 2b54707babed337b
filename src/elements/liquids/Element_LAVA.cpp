// Molten material: ignites what burns and solidifies into what it melted from when it cools.
#include "elements/liquids/Element_LAVA.h"

Element_LAVA::Element_LAVA()
{
    UniqueName = "DEFAULT_PT_LAVA";
    Name = "LAVA";
    Colour = 0xE05010;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Molten lava. Ignites flammable materials. Generated when metals and other materials melt, "
                  "solidifies when cold.";
    Properties = ElemLiquid | ElemLifeDecay;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.0003f;
    Falldown = 2;
    Weight = 45;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 1795.15f;
    HeatConduct = 60;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 9999.0f;
    LowTemperatureTransition = ElementId::HandledInCode;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
