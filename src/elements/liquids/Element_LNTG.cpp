// Liquid nitrogen: very cold, boils away on anything warmer.
#include "elements/liquids/Element_LNTG.h"

Element_LNTG::Element_LNTG()
{
    UniqueName = "DEFAULT_PT_LNTG";
    Name = "LN2";
    Colour = 0x80A0DF;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Liquid Nitrogen. Very cold, disappears whenever it touches anything warmer.";
    Properties = ElemLiquid;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    // New particles start between the two temperature limits below, 7.15 above the lower and 6.85
    // under the upper, so neither transition is due at creation. Keep this value inside that band
    // when changing any of the three.
    Temperature = 70.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 63.0f;
    LowTemperatureTransition = ElementId::NICE;
    // The target is NONE rather than a gas element, so boiling leaves no product.
    HighTemperature = 77.0f;
    HighTemperatureTransition = ElementId::NONE;
}
