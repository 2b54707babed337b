// Solid virus: turns everything it touches into virus.
#include "elements/solids/Element_VRSS.h"

#include "elements/liquids/Element_VIRS.h"

using namespace ElementId;

Element_VRSS::Element_VRSS()
{
    UniqueName = "DEFAULT_PT_VRSS";
    Name = "VRSS";
    Colour = 0xD408CD;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Solid Virus. Turns everything it touches into virus.";
    Properties = ElemSolid | ElemHurtsFigures;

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

    Temperature = 295.15f;
    HeatConduct = 251;

    // Both pressure limits and the low temperature lead to NoTransition, so heat is the one
    // condition in this table that changes the element.
    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Only 9.85 K above the starting 295.15 K, so slight warming is enough to turn the solid into
    // VIRS.
    HighTemperature = 305.0f;
    HighTemperatureTransition = ElementId::VIRS;

    // The update is shared with the liquid form, so a change to that function alters both viruses.
    BehaviourFn = &Element_VIRS::Behaviour;
    AppearanceFn = &Element_VRSS::Appearance;
}

// Decoration is never drawn on viruses.
int Element_VRSS::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    // Added with OR, so flags already set in the look are kept.
    look.flags |= LookNoDeco;
    return 1;
}
