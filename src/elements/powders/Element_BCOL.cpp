// Broken coal: a heavy powder that burns slowly.
#include "elements/powders/Element_BCOL.h"

#include "elements/solids/Element_COAL.h"

// Describes broken coal as data and borrows its update and its colouring from solid coal, so a
// change to either Element_COAL function changes this powder too. Heat alone never transforms it
// through the table, as both temperature transitions are off.
Element_BCOL::Element_BCOL()
{
    UniqueName = "DEFAULT_PT_BCOL";
    Name = "BCOL";
    Colour = 0x333333;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Broken Coal. Heavy particles, burns slowly.";
    Properties = ElemGranular;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 295.15f;
    HeatConduct = 150;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    // The one active transition: pressure beyond 100 makes diamond, where most powders here leave
    // this pair unused.
    HighPressure = 100.0f;
    HighPressureTransition = ElementId::DMND;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_COAL::Behaviour;
    AppearanceFn = &Element_COAL::Appearance;
    AppearanceFromCopiedFields = true;
}
