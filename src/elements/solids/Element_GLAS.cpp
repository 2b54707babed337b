// Glass: shatters under pressure and bends light.
#include "elements/solids/Element_GLAS.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_GLAS::Element_GLAS()
{
    UniqueName = "DEFAULT_PT_GLAS";
    Name = "GLAS";
    Colour = 0x404040;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Glass. Meltable. Shatters under pressure, and refracts photons.";
    Properties = ElemSolid | ElemNeutronPasses | ElemHotGlow | ElemEmberPasses;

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
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 150;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1973.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_GLAS::Behaviour;
}

// Glass keeps the pressure of its last two frames and shatters when it jumps by more than a quarter between them;
// a slow rise never breaks it.
int Element_GLAS::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& glass = self.Particle();
    glass.pavg0 = glass.pavg1;
    glass.pavg1 = self.Pressure();
    const float step = glass.pavg1 - glass.pavg0;
    if (step > 0.25f || step < -0.25f)
        self.ConvertTo(BGLA);
    return self.TryCombination(ETRD, LCRY);
}
