// Powdered quartz: the broken form of quartz.
#include "elements/powders/Element_PQRT.h"

#include "elements/solids/Element_QRTZ.h"

// Describes powdered quartz as data and borrows its update and its colouring from solid quartz, so
// a change to either Element_QRTZ function must suit a falling powder as well. HeatConduct is 3,
// the lowest of the powders here.
Element_PQRT::Element_PQRT()
{
    UniqueName = "DEFAULT_PT_PQRT";
    Name = "PQRT";
    Colour = 0x88BBBB;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Powdered quartz, broken form of QRTZ.";
    Properties = ElemGranular | ElemHotGlow;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.27f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 90;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 3;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Equals 2300 °C, 600.15 K above the limit of sand, so quartz powder outlasts sand in the same
    // heat.
    HighTemperature = 2573.15f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_QRTZ::Behaviour;
    AppearanceFn = &Element_QRTZ::Appearance;
    AppearanceFromCopiedFields = true;
}
