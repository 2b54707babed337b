// Embers: the sparks thrown out by explosions.
#include "elements/explosives/Element_EMBR.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>

using namespace ElementId;

// Short-lived sparks that vanish on touching ordinary matter and are drawn in one of three styles.
// The code that creates an ember picks its look through the particle's fields: ctype holds a
// colour, tmp the style, and life sets how strongly it shows. Behaviour reads only the neighbours,
// while Appearance reads only the particle and the context, so the two share no state.
Element_EMBR::Element_EMBR()
{
    UniqueName = "DEFAULT_PT_EMBR";
    Name = "EMBR";
    Colour = 0xFFF288;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Sparks. Formed by explosions.";
    // Embers are granular themselves, so without ElemEmberPasses two of them side by side would
    // remove each other in Behaviour.
    Properties = ElemGranular | ElemLifeDecay | ElemLifeKill | ElemEmberPasses;

    Advection = 0.4f;
    AirDrag = 0.001f;
    AirLoss = 0.99f;
    Loss = 0.9f;
    Collision = 0.0f;
    Gravity = 0.07f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 773.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_EMBR::Behaviour;
    // This holds because Behaviour, with nothing but embers around, changes nothing and draws no
    // random number.
    IdleAmongOwnKind = true;
    AppearanceFn = &Element_EMBR::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookPlain | LookAdd | LookBlend | LookGlow | LookSparkle | LookFireAdd;
}

// Embers die on ordinary matter and pass over glass, bombs, cords, other embers and blasts, and through gases.
int Element_EMBR::Behaviour(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty())
            continue;
        if (n.Has(ElemGranular | ElemLiquid | ElemSolid) && !n.Has(ElemEmberPasses)) {
            self.Remove();
            return 1;
        }
    }
    return 0;
}

int Element_EMBR::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                             ParticleLook& look)
{
    const int colour = particle.ctype & 0xFFFFFF;
    // A ctype of 0 means no colour was given; such an ember turns white if tmp is set and
    // otherwise keeps the colour already in look.
    if (colour != 0) {
        look.red = (colour >> 16) & 0xFF;
        look.green = (colour >> 8) & 0xFF;
        look.blue = colour & 0xFF;
        const int brightest = std::max({look.red, look.green, look.blue});
        // A dim firework colour is raised so that its brightest channel reaches 60.
        if (brightest < 60) {
            // The colour is not 0 here, so brightest is at least 1 and the division is sound. For
            // 0x1E0F00 the gain is 60 / 30 = 2, which gives 60, 30, 0 and keeps the hue.
            const float gain = 60.0f / brightest;
            look.red = static_cast<int>(look.red * gain);
            look.green = static_cast<int>(look.green * gain);
            look.blue = static_cast<int>(look.blue * gain);
        }
    } else if (particle.tmp != 0) {
        look.red = look.green = look.blue = 255;
    }

    if (context.decorationsEnabled && particle.dcolour != 0) {
        const int a = particle.dcolour >> 24;
        const int decoRed = (particle.dcolour >> 16) & 0xFF;
        const int decoGreen = (particle.dcolour >> 8) & 0xFF;
        const int decoBlue = particle.dcolour & 0xFF;
        // The weights add up to 255 but the shift divides by 256, so full alpha turns a decoration
        // value of 200 into 199.
        look.red = (decoRed * a + look.red * (255 - a)) >> 8;
        look.green = (decoGreen * a + look.green * (255 - a)) >> 8;
        look.blue = (decoBlue * a + look.blue * (255 - a)) >> 8;
    }

    // Copied after the decoration is mixed in, so that the fire glow takes the decorated colour as
    // well.
    look.fireRed = look.red;
    look.fireGreen = look.green;
    look.fireBlue = look.blue;

    switch (particle.tmp) {
    case 1: // a firework spark
        look.flags = LookFireAdd | LookBlend | LookGlow;
        // A spark from Element_FIRW::Burst starts with life 70 to 109, so this starts at 220 to
        // 376. It reaches 0 at life 15, when alpha is still 120: the glow fades out before the
        // spark.
        look.fireAlpha = particle.life * 4 - 60;
        look.alpha = particle.life * 4 + 60;
        break;
    case 2: // an explosion flash
        look.flags = LookFireAdd | LookPlain;
        look.fireAlpha = 255;
        break;
    default:
        look.flags = LookAdd | LookSparkle;
        if (particle.life < 64)
            look.alpha = particle.life * 4;
        break;
    }
    return 0;
}
