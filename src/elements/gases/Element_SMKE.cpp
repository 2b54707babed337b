// Smoke: the gas that fire leaves behind.
#include "elements/gases/Element_SMKE.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Fills in a short-lived gas that turns to dust when it cools and to fire when it is heated.
// Behaviour leaves its whole answer to TryCombination, and Appearance paints every particle the
// same grey, reading neither the context nor the particle.
Element_SMKE::Element_SMKE()
{
    UniqueName = "DEFAULT_PT_SMKE";
    Name = "SMKE";
    Colour = 0x222222;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Smoke, created by fire.";
    Properties = ElemGas | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0.0f;
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.001f;
    Falldown = 1;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 615.15f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 283.15f;
    LowTemperatureTransition = ElementId::DUST;
    // Smoke starts at 615.15, so less than ten degrees of heating is enough to set it alight.
    HighTemperature = 625.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_SMKE::Behaviour;
    IdleAmongOwnKind = true;
    AppearanceFn = &Element_SMKE::Appearance;
}

// Does no scan of its own: the result of TryCombination for BIZRS and MORT is returned unchanged.
int Element_SMKE::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(BIZRS, MORT);
}

// Smoke is only a soft grey haze.
int Element_SMKE::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    constexpr int Grey = 55;
    look.red = look.green = look.blue = Grey;
    look.fireAlpha = 75;
    look.fireRed = look.fireGreen = look.fireBlue = Grey;
    // Assigned outright, so flags set earlier are dropped and only the fire blend remains.
    look.flags = LookFireBlend;
    return 1;
}
