// Filter: changes the colour of light that passes it.
#include "elements/solids/Element_FILT.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "particles/ParticleRecord.h"

#include <algorithm>
#include <bit>

Element_FILT::Element_FILT()
{
    UniqueName = "DEFAULT_PT_FILT";
    Name = "FILT";
    Colour = 0x000056;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Filter for photons, changes the color.";
    Properties = ElemSolid | ElemLifeDecay | ElemNoAmbientHeat;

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

    BehaviourFn = &Element_FILT::Behaviour;
    IdleAmongOwnKind = true;
    AppearanceFn = &Element_FILT::Appearance;
    // Appearance depends on ctype, temp and life of the particle alone.
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookPlain | LookBlend;
}

namespace {

// The low 30 bits, one per wavelength band; bits 30 and 31 of an int are not part of a set.
constexpr unsigned AllWavelengths = 0x3FFFFFFF;

// FilterWavelengths matches a filter's tmp against these numbers, so renumbering a mode changes
// what particles holding that tmp do.
enum FilterMode : int
{
    FilterSet = 0,
    FilterAnd = 1,
    FilterOr = 2,
    FilterAndNot = 3,
    FilterRedShift = 4,
    FilterBlueShift = 5,
    FilterNone = 6,
    FilterXor = 7,
    FilterNot = 8,
    FilterRandom = 9,
};

// One band higher for every 40 K above 273 K; it also sets how far the shift modes move the light.
int TemperatureBand(const ParticleRecord& filter)
{
    // At 353 K this is (353 - 273) * 0.025 = 2. Colder than 273 K it can go negative and there is
    // no upper bound, so callers must limit it before shifting by it.
    return SaturateToInt((filter.temp - 273.0f) * 0.025f);
}

// Nudges each colour byte of the set by -2 to +2.
int Scramble(int a)
{
    // Drawing in separate statements fixes the order of the random numbers; the operands of one
    // expression could be evaluated in any order.
    const int r1 = RandomInt();
    const int r2 = RandomInt();
    const int r3 = RandomInt();
    const unsigned low = static_cast<unsigned>((a & 0xFF) + r1 % 5 - 2);
    const unsigned top = static_cast<unsigned>(a) & 0xFF000000u;
    const unsigned middle = static_cast<unsigned>(((a >> 8) & 0xFF) + r2 % 5 - 2) << 8;
    const unsigned high = static_cast<unsigned>(((a >> 16) & 0xFF) + r3 % 5 - 2) << 16;
    return static_cast<int>(low | top | middle | high);
}

} // namespace

int Element_FILT::WavelengthsOf(const ParticleRecord& filter)
{
    // The mask makes a ctype with nothing but bits 30 or 31 set count as empty.
    if ((static_cast<unsigned>(filter.ctype) & AllWavelengths) != 0)
        return filter.ctype;
    // Band 2 gives 0x1F << 2 = 0x7C. The cap of 25 puts the five bits at 25 to 29, the top of the
    // set, and the floor of 0 rules out a negative shift.
    return 0x1F << std::clamp(TemperatureBand(filter), 0, 25);
}

int Element_FILT::FilterWavelengths(const ParticleRecord& filter, int wavelengths)
{
    const int own = WavelengthsOf(filter);
    const int band = TemperatureBand(filter);
    // A cold filter still shifts by one band. The remainder keeps the count below the width of an
    // int, past which a shift is undefined: band 0 gives 1, band 5 gives 5, band 33 gives 1.
    const int shift = (band >= 1 ? band : 1) % 32;
    const unsigned a = static_cast<unsigned>(wavelengths);
    switch (filter.tmp) {
    case FilterAnd:
        return wavelengths & own;
    case FilterOr:
        return wavelengths | own;
    case FilterAndNot:
        return wavelengths & ~own;
    case FilterRedShift:
        // Shifting as unsigned keeps overflow well defined, and the mask drops bands pushed past
        // the thirtieth instead of wrapping them round.
        return static_cast<int>((a << shift) & AllWavelengths);
    case FilterBlueShift:
        return static_cast<int>(static_cast<unsigned>(wavelengths >> shift) & AllWavelengths);
    case FilterNone:
        return wavelengths;
    case FilterXor:
        return wavelengths ^ own;
    case FilterNot:
        // Without the mask, bits 30 and 31 would be set as well; an empty set becomes all 30
        // bands.
        return static_cast<int>(~a & AllWavelengths);
    case FilterRandom:
        return Scramble(wavelengths);
    case FilterSet:
    // An unknown mode in tmp acts like the set mode and replaces the light with the filter's own
    // bands.
    default:
        return own;
    }
}

int Element_FILT::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(ElementId::ETRD, ElementId::HSWC);
}

int Element_FILT::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    // Windows of 12 bits starting at 0, 9 and 18 cover all 30 bands and overlap by three, so bits
    // 9 to 11 count for both blue and green, and bits 18 to 20 for both green and red.
    constexpr unsigned TwelveBands = 0xFFF;
    const unsigned own = static_cast<unsigned>(WavelengthsOf(particle));
    look.red = std::popcount((own >> 18) & TwelveBands);
    look.green = std::popcount((own >> 9) & TwelveBands);
    look.blue = std::popcount(own & TwelveBands);
    // A filter that light has just passed (life 1 to 4) shows brighter.
    look.alpha = particle.life >= 1 && particle.life <= 4 ? particle.life * 30 + 127 : 127;
    // Scaling evens out brightness between narrow and wide sets, and the 1 avoids dividing by zero
    // for an empty count. All 30 bands count 12 each: 624 / 37 = 16, so each channel is 192. The
    // set 0x1F counts 5 in blue alone: 624 / 6 = 104, so blue is 520, above the byte range.
    const int scale = 624 / (look.red + look.green + look.blue + 1);
    look.red *= scale;
    look.green *= scale;
    look.blue *= scale;
    // Clears the earlier pixel looks so that blending replaces them, while other flags stay.
    look.flags = (look.flags & ~PixelLooks) | LookBlend;
    return 0;
}
