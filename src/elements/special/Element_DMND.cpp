// Diamond: indestructible.
#include "elements/special/Element_DMND.h"

// With no behaviour function set and NoTransition at all four limits, nothing in this table
// changes the element. Exceptions made for it are in the code that acts on others: the converter,
// for example, skips DMND by name.
Element_DMND::Element_DMND()
{
    UniqueName = "DEFAULT_PT_DMND";
    Name = "DMND";
    Colour = 0xCCFFFF;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Diamond. Indestructible.";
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
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 186;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Reaching this limit has no effect, because the transition paired with it is NoTransition.
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
