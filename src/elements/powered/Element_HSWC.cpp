// Heat switch: conducts heat only while switched on.
#include "elements/powered/Element_HSWC.h"

#include "elements/powered/PowerSteps.h"

#include <algorithm>

Element_HSWC::Element_HSWC()
{
    UniqueName = "DEFAULT_PT_HSWC";
    Name = "HSWC";
    Colour = 0x3B0A0A;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Heat switch. Conducts heat only when activated.";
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

    Temperature = 295.15f;
    // This rate stays the same whether the switch is on or off; the heat rules do the gating, so
    // changing it here alters only how well an active switch conducts.
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_HSWC::Behaviour;
    AppearanceFn = &Element_HSWC::Appearance;
    // Appearance reads only life from the record and ignores context and position. Check this flag
    // again if it comes to depend on anything else.
    AppearanceFromCopiedFields = true;
}

// The heat rules let it conduct only while it is on.
int Element_HSWC::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // Only the exact value PoweredOn counts as on, and this branch does not lower it, so a switch
    // stays on until something else changes its life. Any other value goes to the countdown.
    if (p.life == PoweredOn)
        SpreadPower(self);
    else
        CountDownPower(p);
    return 0;
}

// Redder the more it is powered.
int Element_HSWC::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    // The cap keeps a life above PoweredOn from adding extra red; each step below it is worth 19.
    look.red += std::min(particle.life, PoweredOn) * 19;
    return 0;
}
