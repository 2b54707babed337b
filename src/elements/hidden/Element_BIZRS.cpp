// Bizarre solid: the solid form of bizarre.
#include "elements/hidden/Element_BIZRS.h"

#include "elements/liquids/Element_BIZR.h"

// Fills in the solid of the bizarre family, which does not move but runs the same behaviour and
// appearance functions as Element_BIZR, so a change there reaches this element too. Cooling, not
// heating, turns it into BIZR.
Element_BIZRS::Element_BIZRS()
{
    UniqueName = "DEFAULT_PT_BIZRS";
    Name = "BIZS";
    Colour = 0x00E455;
    MenuVisible = 0;
    MenuSection = 17;
    Available = 1;
    Description = "Bizarre solid.";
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
    Hardness = 1;

    Temperature = 595.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    // The solid starts at 595.15 and becomes BIZR only after losing about 195 degrees; heating has
    // no such effect, its transition being off.
    LowTemperature = 400.0f;
    LowTemperatureTransition = ElementId::BIZR;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_BIZR::Behaviour;
    AppearanceFn = &Element_BIZR::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFireAdd | LookBlur;
}
