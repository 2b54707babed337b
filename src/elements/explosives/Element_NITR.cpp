// Nitroglycerin: a liquid explosive that goes off under pressure.
#include "elements/explosives/Element_NITR.h"

Element_NITR::Element_NITR()
{
    UniqueName = "DEFAULT_PT_NITR";
    Name = "NITR";
    Colour = 0x20E010;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Nitroglycerin. Pressure sensitive explosive. Mix with CLST to make TNT.";
    Properties = ElemLiquid;

    Advection = 0.5f;
    AirDrag = 0.02f;
    AirLoss = 0.92f;
    Loss = 0.97f;
    Collision = 0.0f;
    Gravity = 0.2f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 23;

    // Certain to pass the lightning's ignition test at zero pressure; only negative pressure
    // lowers the odds, by 10 in 1000 for each unit.
    Flammable = 1000;
    // The lightning code only asks whether this is nonzero, so 2 acts there just like 1.
    Explosive = 2;
    Meltable = 0;
    Hardness = 3;

    Temperature = 295.15f;
    HeatConduct = 50;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    // Far below the starting 295.15, so it takes strong cooling to turn the liquid into NICE.
    LowTemperature = 50.0f;
    LowTemperatureTransition = ElementId::NICE;
    HighTemperature = 673.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
