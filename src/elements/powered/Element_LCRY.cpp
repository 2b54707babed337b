// Liquid crystal: changes colour when charged.
#include "elements/powered/Element_LCRY.h"

Element_LCRY::Element_LCRY()
{
    UniqueName = "DEFAULT_PT_LCRY";
    Name = "LCRY";
    Colour = 0x505050;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";
    Properties = ElemSolid;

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
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = ElementId::BGLA;
}
