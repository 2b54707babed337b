// Rubidium: an explosive metal that reacts violently with water and melts easily.
#include "elements/explosives/Element_RBDM.h"

Element_RBDM::Element_RBDM()
{
    UniqueName = "DEFAULT_PT_RBDM";
    Name = "RBDM";
    Colour = 0xCCCCCC;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Rubidium. Explosive, especially on contact with water. Low melting point.";
    // As a conductor it takes a spark from lightning or thunder only while its life is 0.
    Properties = ElemSolid | ElemConductor | ElemLifeDecay;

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

    // Lightning tries to ignite it before it tries to spark it, and at zero pressure or above the
    // ignition test passes.
    Flammable = 1000;
    Explosive = 1;
    Meltable = 50;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 240;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Only about 17 degrees above the starting temperature, so slight warming melts it. LRBD
    // freezes at 311, a degree lower, so the two do not alternate at one temperature.
    HighTemperature = 312.0f;
    HighTemperatureTransition = ElementId::LRBD;
}
