// Plant: drinks water and grows.
#include "elements/solids/Element_PLNT.h"

Element_PLNT::Element_PLNT()
{
    UniqueName = "DEFAULT_PT_PLNT";
    Name = "PLNT";
    Colour = 0x0CAC00;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Plant, drinks water and grows.";
    Properties = ElemSolid | ElemNeutronPenetrable | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 10;

    Temperature = 295.15f;
    HeatConduct = 65;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 573.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
