// A cellular automaton left out of this build.
#include "elements/life/Element_146.h"

Element_146::Element_146()
{
    UniqueName = "DEFAULT_PT_146";
    Name = "BRAN";
    Colour = 0xCCCC00;
    MenuVisible = 0;
    MenuSection = 12;
    // LIFE, which has the same menu section and physical values, sets this to 1.
    Available = 0;
    Description = "Brian 6 S6/B246/3";
    Properties = ElemSolid | 0x1000;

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

    Temperature = 9000.0f;
    HeatConduct = 40;

    // The four limits from here on have NoTransition as their target, so neither pressure nor
    // temperature turns the cell into something else.
    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    // BehaviourFn and AppearanceFn are not assigned in this constructor, so they keep what Element
    // gave them.
    HighTemperatureTransition = ElementId::NoTransition;
}
