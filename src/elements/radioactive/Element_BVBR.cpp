// Broken vibranium: a powder that still stores energy.
#include "elements/radioactive/Element_BVBR.h"

#include "elements/radioactive/Element_VIBR.h"

// Sets up the powder through inherited fields alone and defines no behaviour or look of its own:
// both callbacks point into Element_VIBR, so a change to either function there changes this
// element too.
Element_BVBR::Element_BVBR()
{
    UniqueName = "DEFAULT_PT_BVBR";
    Name = "BVBR";
    Colour = 0x005000;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Broken vibranium.";
    Properties = ElemGranular | ElemLifeDecay;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 67;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 273.15f;
    HeatConduct = 164;

    // Both pressure limits and both temperature limits name NoTransition, so crossing one turns
    // the powder into nothing else.
    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    // Broken vibranium still stores and releases energy as vibranium does.
    BehaviourFn = &Element_VIBR::Behaviour;
    AppearanceFn = &Element_VIBR::Appearance;
    AppearanceFromCopiedFields = true;
    // Listed by hand although the look is drawn by Element_VIBR::Appearance, so keep it in step
    // with the flags that function changes.
    AppearanceFlagsChanged = LookPlain | LookFireBlend;
}
