// A semiconductor that conducts only when cold.
#include "elements/electronics/Element_PTCT.h"

#include "elements/ParticleUpdate.h"

// Sets up a semiconductor whose temperature gate sits in the spark code: PSCN sparks enter it only
// below 373, NSCN sparks at any temperature.
Element_PTCT::Element_PTCT()
{
    UniqueName = "DEFAULT_PT_PTCT";
    Name = "PTCT";
    Colour = 0x405050;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Semi-conductor. Only conducts electricity when cold. (Less than 100C)";
    Properties = ElemSolid | ElemConductor | ElemLifeDecay;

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
    Meltable = 1;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_PTCT::Behaviour;
}

// Runs while PTCT is unsparked; a sparked one has type SPRK and gets Element_NTCT::Behaviour
// instead, so a change here does not reach it.
int Element_PTCT::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& semiconductor = self.Particle();
    // At 296 one step gives 293.5 and cooling stops; from a METL spark's 473 this alone takes 41
    // steps to get below 373.
    if (semiconductor.temp > 295.0f)
        semiconductor.temp -= 2.5f;
    return self.TryCombination(ElementId::ETRD, ElementId::PSNS);
}
