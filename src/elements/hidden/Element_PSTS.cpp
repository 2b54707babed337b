// Hardened paste: softens back into paste at low pressure.
#include "elements/hidden/Element_PSTS.h"

// Fills in a motionless solid whose one change is a pressure transition: it needs no behaviour
// function to turn back into PSTE.
Element_PSTS::Element_PSTS()
{
    UniqueName = "DEFAULT_PT_PSTS";
    Name = "PSTS";
    Colour = 0x776677;
    MenuVisible = 0;
    MenuSection = 16;
    Available = 1;
    Description = "Solid form of PSTE.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.0f;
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
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 29;

    // The limit lies above zero, so the solid needs pressure to last: at 0.6 it holds, at 0.4 or 0
    // it becomes PSTE.
    LowPressure = 0.5f;
    LowPressureTransition = ElementId::PSTE;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
