// Plasma: extremely hot gas that burns like fire.
#include "elements/gases/Element_PLSM.h"

#include "elements/explosives/Element_FIRE.h"
#include "particles/ParticleRecord.h"

#include <algorithm>

// Fills in a very hot gas that borrows its behaviour from Element_FIRE and adds only its own
// drawing. Appearance turns the life a particle has left into an entry of the plasma gradient, and
// uses that one colour for both the pixel and its fire glow.
Element_PLSM::Element_PLSM()
{
    UniqueName = "DEFAULT_PT_PLSM";
    Name = "PLSM";
    Colour = 0xBB99FF;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Plasma, extremely hot.";
    Properties = ElemGas | ElemLifeDecay | ElemLifeKill;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Collision = 0.0f;
    Gravity = -0.1f;
    Diffusion = 0.3f;
    HotAir = 0.001f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    // Above HighTemperature from the start, which changes nothing because that transition is
    // NoTransition.
    Temperature = 10273.15f;
    HeatConduct = 5;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_FIRE::Behaviour;
    AppearanceFn = &Element_PLSM::Appearance;
    // Of the particle, Appearance reads nothing but life; check this setting before making it read
    // another field.
    AppearanceFromCopiedFields = true;
    // Names the flags Appearance sets, and LookPlain, which its assignment leaves out; keep the
    // two in step.
    AppearanceFlagsChanged = LookPlain | LookGlow | LookAdd | LookFireAdd;
}

// Coloured by the life it has left: dim when it is nearly spent, the brightest from 199 frames up.
int Element_PLSM::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                             ParticleLook& look)
{
    // Keeps the index within 0 to 199: a life of 250 reads entry 199, and a negative one entry 0.
    const int entry = std::clamp(particle.life, 0, 199);
    const auto& colour = context.plasmaGradient[entry];
    look.red = look.fireRed = colour[0];
    look.green = look.fireGreen = colour[1];
    look.blue = look.fireBlue = colour[2];
    look.fireAlpha = 255;
    look.flags = LookGlow | LookAdd | LookFireAdd;
    return 0;
}
