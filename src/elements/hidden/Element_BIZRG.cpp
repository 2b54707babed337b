// Bizarre gas: the gaseous form of bizarre.
#include "elements/hidden/Element_BIZRG.h"

#include "elements/liquids/Element_BIZR.h"

// Fills in the gas of the bizarre family, which takes both its behaviour and its appearance from
// Element_BIZR, so a change there reaches this element too. What sets it apart is its values,
// above all its high diffusion and its turning into BIZR when warmed.
Element_BIZRG::Element_BIZRG()
{
    UniqueName = "DEFAULT_PT_BIZRG";
    Name = "BIZG";
    Colour = 0x00FFBB;
    MenuVisible = 0;
    MenuSection = 17;
    Available = 1;
    Description = "Bizarre gas.";
    Properties = ElemGas;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 2.75f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 95.15f;
    HeatConduct = 42;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // The gas starts at 95.15, so less than five degrees of warming turns it into BIZR.
    HighTemperature = 100.0f;
    HighTemperatureTransition = ElementId::BIZR;

    BehaviourFn = &Element_BIZR::Behaviour;
    AppearanceFn = &Element_BIZR::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFireAdd | LookBlur;
}
