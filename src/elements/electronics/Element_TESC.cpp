// Tesla coil: throws lightning when sparked.
#include "elements/electronics/Element_TESC.h"

#include "elements/ParticleUpdate.h"

// Sets up a solid, spark-conducting element whose own update does no more than try a combination.
// The constructor fills in the settings and registers Behaviour; no Appearance function is set
// here.
Element_TESC::Element_TESC()
{
    UniqueName = "DEFAULT_PT_TESC";
    Name = "TESC";
    Colour = 0x707040;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Tesla coil! Creates lightning when sparked.";
    Properties = ElemSolid | ElemConductor | ElemHotGlow | ElemLifeDecay;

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

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_TESC::Behaviour;
    IdleAmongOwnKind = true;
}

// Its lightning comes from the sparks that run through it.
int Element_TESC::Behaviour(const ParticleUpdate& self)
{
    // The result goes straight back to the caller, since nothing here touches the particle after
    // the attempt. Any step added later has to come before this one or check the result first, as
    // the bomb's Behaviour does.
    return self.TryCombination(ElementId::SWCH, ElementId::EMP);
}
