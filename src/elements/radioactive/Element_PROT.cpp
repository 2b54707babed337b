// Protons: carry heat into materials and undo sparks.
#include "elements/radioactive/Element_PROT.h"

Element_PROT::Element_PROT()
{
    UniqueName = "DEFAULT_PT_PROT";
    Name = "PROT";
    Colour = 0x990000;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Protons. Transfer heat to materials, and removes sparks.";
    Properties = ElemEnergy;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 61;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
