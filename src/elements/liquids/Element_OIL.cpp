// A flammable liquid that turns into gas at low pressure or when hot.
#include "elements/liquids/Element_OIL.h"

// No behaviour function is set here: heat acts through the transition fields, while the mixing of
// oil with soap, and the wax they form when cold, is worked out on the soap's side.
Element_OIL::Element_OIL()
{
    UniqueName = "DEFAULT_PT_OIL";
    Name = "OIL";
    Colour = 0x404010;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Flammable, turns into GAS at low pressure or high temperature. Can be formed with NEUT and NITR.";
    Properties = ElemLiquid | ElemNeutronPasses;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 20;

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 5;

    Temperature = 295.15f;
    HeatConduct = 42;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    // Temperatures are in kelvin, so -1 lies below absolute zero and goes with NoTransition: cold
    // alone does not change oil.
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // 333 K is 59.85 degrees Celsius; new oil at 295.15 K turns to GAS after warming by about 38
    // degrees.
    HighTemperature = 333.0f;
    HighTemperatureTransition = ElementId::GAS;
}
