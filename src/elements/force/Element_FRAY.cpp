// Force emitter: sparked, it pushes or pulls by its temperature.
#include "elements/force/Element_FRAY.h"

Element_FRAY::Element_FRAY()
{
    UniqueName = "DEFAULT_PT_FRAY";
    Name = "FRAY";
    Colour = 0x00BBFF;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";
    Properties = ElemSolid | ElemLifeDecay;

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

    Temperature = 293.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}
