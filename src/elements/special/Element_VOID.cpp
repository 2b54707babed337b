// A hole that swallows every particle that moves into it.
#include "elements/special/Element_VOID.h"

#include "elements/ParticleUpdate.h"

Element_VOID::Element_VOID()
{
    UniqueName = "DEFAULT_PT_VOID";
    Name = "VOID";
    Colour = 0x790B0B;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Hole, will drain away any particles.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = -0.0003f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_VOID::Behaviour;
    IdleAmongOwnKind = true;
}

// Draining particles is the movement's work; the void's own rule is only the recipe.
int Element_VOID::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(ElementId::ETRD, ElementId::PVOD);
}
