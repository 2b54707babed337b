// Ceramic: grows stronger under pressure.
#include "elements/solids/Element_CRMC.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_CRMC::Element_CRMC()
{
    UniqueName = "DEFAULT_PT_CRMC";
    Name = "CRMC";
    Colour = 0xD6D1D4;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Ceramic. Gets stronger under pressure.";
    Properties = ElemSolid | ElemNeutronPasses;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.0f;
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
    Hardness = 5;

    Temperature = 295.15f;
    HeatConduct = 35;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    // Passing this temperature has no fixed result element, unlike the plain transitions of other
    // elements, and Behaviour does not deal with it either.
    HighTemperature = 2887.15f;
    HighTemperatureTransition = ElementId::HandledInCode;

    BehaviourFn = &Element_CRMC::Behaviour;
    AppearanceFn = &Element_CRMC::Appearance;
    // Appearance reads nothing of the particle but tmp2.
    AppearanceFromCopiedFields = true;
}

// Ceramic pulled apart by a strong vacuum falls back to clay dust.
int Element_CRMC::Behaviour(const ParticleUpdate& self)
{
    // The limit is strict: a pressure of exactly -30 leaves the ceramic whole.
    if (self.Pressure() < -30)
        self.RecreateAs(CLST);
    return 0;
}

// Five shades, one per value of tmp2.
int Element_CRMC::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    // A tmp2 of 2 is the neutral shade: 0 gives -16, 2 gives 0 and 4 gives +16, so red 214 runs
    // from 198 to 230. The product is formed in double because tmp2 is not range-checked here, and
    // a large value times 8 could overflow an int; SaturateToInt then brings the sum back to int.
    const double shade = static_cast<double>(particle.tmp2) * 8 - 16;
    look.red = SaturateToInt(look.red + shade);
    look.green = SaturateToInt(look.green + shade);
    look.blue = SaturateToInt(look.blue + shade);
    return 0;
}
