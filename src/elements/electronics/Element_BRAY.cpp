// Ray point: the short-lived trace of a ray.
#include "elements/electronics/Element_BRAY.h"

#include "elements/electronics/Element_CRAY.h"
#include "particles/ParticleRecord.h"

#include <algorithm>

Element_BRAY::Element_BRAY()
{
    UniqueName = "DEFAULT_PT_BRAY";
    Name = "BRAY";
    Colour = 0xFFFFFF;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Ray Point. Rays create points when they collide.";
    Properties = ElemSolid | ElemLifeDecay | ElemLifeKill;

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

    AppearanceFn = &Element_BRAY::Appearance;
    // Appearance reads tmp, life and ctype from the particle and ignores the context and the
    // coordinates.
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookPlain | LookBlend | LookGlow;
}

namespace {

// The kinds of ray point, in tmp.
constexpr int Ordinary = 0;
// Full opacity takes a life of 1020 here, against 37 for an ordinary point.
constexpr int Lasting = 1;
constexpr int Erasing = 2;

// Thirty bits, exactly those covered by the three overlapping bands that CountWavelengths counts.
constexpr unsigned AllWavelengths = 0x3FFFFFFF;

} // namespace

// Points fade with their life; a coloured ray shows the colour of its wavelengths, brighter the narrower the set.
int Element_BRAY::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    switch (particle.tmp) {
    case Ordinary:
        // Widened before multiplying so that a huge life cannot overflow; life 30 gives 210.
        look.alpha = static_cast<int>(std::min(7LL * particle.life, 255LL));
        break;
    case Lasting:
        look.alpha = std::min(particle.life / 4, 255);
        break;
    // An erasing point has its own orange and ignores ctype. Life 1 gives alpha 100, life 2 gives
    // 200 and anything from 3 up is opaque.
    case Erasing:
        look.red = 255;
        look.green = 150;
        look.blue = 50;
        look.alpha = static_cast<int>(std::min(100LL * particle.life, 255LL));
        break;
    // Any other tmp is drawn opaque and skips the wavelength colouring below.
    default:
        look.alpha = 255;
        break;
    }
    // Without the mask test an empty set would count 0 in each band and turn the point black; now
    // it keeps the colour set so far.
    if ((particle.tmp == Ordinary || particle.tmp == Lasting) && (particle.ctype & AllWavelengths) != 0) {
        const Element_CRAY::WavelengthCounts counts = Element_CRAY::CountWavelengths(particle.ctype);
        // With all thirty bits set each band counts 12, so m is 624 / 37 = 16 and each channel
        // becomes 192.
        const int m = 624 / (counts.red + counts.green + counts.blue + 1);
        look.red = counts.red * m;
        look.green = counts.green * m;
        look.blue = counts.blue * m;
    }
    // Flags outside PixelLooks are kept.
    look.flags = (look.flags & ~PixelLooks) | LookBlend | LookGlow;
    return 0;
}
