// Gunpowder: a light powder that explodes on fire or sparks.
#include "elements/explosives/Element_GUNP.h"

Element_GUNP::Element_GUNP()
{
    UniqueName = "DEFAULT_PT_GUNP";
    Name = "GUN";
    Colour = 0xC0C0D0;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Gunpowder. Light dust, explodes on contact with fire or spark.";
    Properties = ElemGranular;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.94f;
    Loss = 0.8f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 85;

    // Read by the lightning's ignition test: at zero pressure 600 of 1000 draws set the powder
    // alight, and higher pressure raises that number.
    Flammable = 600;
    // Nonzero, so lightning can light it even with no empty cell around the bolt, and adds 0.25
    // pressure when it does.
    Explosive = 1;
    Meltable = 0;
    Hardness = 10;

    Temperature = 295.15f;
    HeatConduct = 97;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Heat alone is enough: past 673 the powder becomes FIRE without any flame touching it.
    HighTemperature = 673.0f;
    HighTemperatureTransition = ElementId::FIRE;
}
