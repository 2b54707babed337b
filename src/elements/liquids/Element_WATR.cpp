// Water: flows, conducts electricity, freezes into ice, boils into steam and puts out fires.
#include "elements/liquids/Element_WATR.h"

Element_WATR::Element_WATR()
{
    UniqueName = "DEFAULT_PT_WATR";
    Name = "WATR";
    Colour = 0x2030D0;
    MenuVisible = 1;
    MenuSection = 7;
    Available = 1;
    Description = "Water. Conducts electricity, freezes, and extinguishes fires.";
    Properties = ElemLiquid | ElemConductor | ElemNeutronPasses | ElemLifeDecay;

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
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 273.15f;
    LowTemperatureTransition = ElementId::ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = ElementId::WTRV;
}
