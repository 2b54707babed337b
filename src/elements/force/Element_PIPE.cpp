// Pipe: carries particles along itself from its intake to its exit.
#include "elements/force/Element_PIPE.h"

Element_PIPE::Element_PIPE()
{
    UniqueName = "DEFAULT_PT_PIPE";
    Name = "PIPE";
    Colour = 0x444444;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the PIPE "
                  "generates and is usable.";
    Properties = ElemSolid | ElemLifeDecay;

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

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 273.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 10.0f;
    HighPressureTransition = ElementId::BRMT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
