// Carbon dioxide: a heavy gas that fizzes water and freezes into dry ice.
#include "elements/gases/Element_CO2.h"

Element_CO2::Element_CO2()
{
    UniqueName = "DEFAULT_PT_CO2";
    Name = "CO2";
    Colour = 0x666666;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";
    Properties = ElemGas;

    Advection = 2.0f;
    AirDrag = 0.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 1.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 194.65f;
    LowTemperatureTransition = ElementId::DRIC;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
