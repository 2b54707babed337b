// Vacuum: sucks in particles and heats up.
#include "elements/special/Element_BHOL.h"

#include "elements/ParticleUpdate.h"

Element_BHOL::Element_BHOL()
{
    UniqueName = "DEFAULT_PT_BHOL";
    Name = "VACU";
    Colour = 0x303030;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Vacuum, sucks in other particles and heats up.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = -0.01f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 365.15f;
    HeatConduct = 255;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_BHOL::Behaviour;
    IdleAmongOwnKind = true;
}

// What moves into it is swallowed by the movement rules; its own rules are only the recipe.
int Element_BHOL::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(ElementId::ETRD, ElementId::DCEL);
}
