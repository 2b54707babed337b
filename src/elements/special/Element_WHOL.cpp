// Air vent: blows out pressure and pushes particles away.
#include "elements/special/Element_WHOL.h"

#include "elements/ParticleUpdate.h"

Element_WHOL::Element_WHOL()
{
    UniqueName = "DEFAULT_PT_WHOL";
    Name = "VENT";
    Colour = 0xEFEFEF;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Air vent, creates pressure and pushes other particles away.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.01f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 279.15f;
    HeatConduct = 255;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_WHOL::Behaviour;
    IdleAmongOwnKind = true;
}

// The vent's pressure comes from its record's hot air; its own rule is only the recipe.
int Element_WHOL::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(ElementId::ETRD, ElementId::PUMP);
}
