// Electromagnetic pulse: breaks active electronics when sparked.
#include "elements/electronics/Element_EMP.h"

#include "base/Maths.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/Probability.h"
#include "particles/Simulation.h"

#include <algorithm>

Element_EMP::Element_EMP()
{
    UniqueName = "DEFAULT_PT_EMP";
    Name = "EMP";
    Colour = 0x66AAFF;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Electromagnetic pulse. Breaks activated electronics.";
    Properties = ElemSolid | ElemLifeDecay;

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
    Hardness = 3;

    Temperature = 295.15f;
    HeatConduct = 121;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    AppearanceFn = &Element_EMP::Appearance;
    // Appearance depends on the particle's life alone.
    AppearanceFromCopiedFields = true;
}

namespace {

using namespace ElementId;

float LimitTemperature(float temperature)
{
    // Heat added by HeatDraw, Break and Shatter goes through this clamp, so repeated hits cannot
    // push a particle past the temperature range.
    return LimitFloat(temperature, MinTemperature, MaxTemperature);
}

// A chance test: one fresh fraction for every test.
bool Passes(float chance)
{
    return RandomFraction() < chance;
}

// The heat of however many of the pulses hit one particle, each adding the same amount.
struct HeatDraw
{
    // Each hit adds this much, so 3000 with two hits drawn raises the particle by 6000 before the
    // clamp.
    float kelvinPerHit;
    BinomialSampler hits;

    // The pulse count is cast to unsigned, so it must not be negative.
    HeatDraw(float kelvinPerHit, int pulses, float chancePerPulse, int maxHits)
        : kelvinPerHit(kelvinPerHit), hits(static_cast<unsigned>(pulses), chancePerPulse, maxHits)
    {}

    void Apply(ParticleRecord& particle) const
    {
        // One random fraction picks the number of hits for all pulses together, so the work per
        // particle does not grow with the pulse count.
        particle.temp =
            LimitTemperature(particle.temp + kelvinPerHit * static_cast<float>(hits.Pick(RandomFraction())));
    }
};

// The odds of one step's pulses, worked out once for the whole sweep.
struct PulseOdds
{
    // Each chance folds n independent pulses into one test: with n = 10 and 1/48 per pulse, 1 -
    // (47/48)^10 is about 0.19.
    float triggerBreaks;
    HeatDraw triggerHeat;
    float metalToBentMetal;
    float bentMetalToBroken;
    HeatDraw metalHeat;
    // Tested only on metal that was bent in the same strike, and with half the pulses. The
    // division is whole, so a single pulse leaves none for this second stage.
    float metalOnToBroken;
    float wirelessScrambled;
    float wirelessBreaks;
    float switchBreaks;
    HeatDraw switchHeat;
    float rayBreaks;
    float delayScrambled;

    explicit PulseOdds(int n)
        : triggerBreaks(ChanceOfAtLeastOne(n, 1.0f / 48)), triggerHeat(3000, n, 0.01f, 4),
          metalToBentMetal(ChanceOfAtLeastOne(n, 1.0f / 300)), bentMetalToBroken(ChanceOfAtLeastOne(n, 0.00625f)),
          metalHeat(3000, n, 1.0f / 280, 4), metalOnToBroken(ChanceOfAtLeastOne(n / 2, 0.00625f)),
          wirelessScrambled(ChanceOfAtLeastOne(n, 0.125f)), wirelessBreaks(ChanceOfAtLeastOne(n, 0.0625f)),
          switchBreaks(ChanceOfAtLeastOne(n, 0.01f)), switchHeat(2000, n, 0.01f, 5),
          rayBreaks(ChanceOfAtLeastOne(n, 1.0f / 60)), delayScrambled(ChanceOfAtLeastOne(n, 1.0f / 70))
    {}
};

// Powered electronics that carry the pulse: sparks, switches turning off and live wire.
bool IsTrigger(const ParticleRecord& particle)
{
    switch (particle.type) {
    case SPRK:
        return true;
    case SWCH:
        // Life 0 and life 10 are both excluded, so a switch that is steadily off or on carries
        // nothing.
        return particle.life != 0 && particle.life != 10;
    case WIRE:
        return particle.ctype > 0;
    default:
        return false;
    }
}

// Semiconductors, instant conductor and switches take the full pulse themselves and pass it to metal and wifi.
bool IsStrongTrigger(const ParticleRecord& trigger)
{
    // For a spark, ctype is the conductor it runs in, so a spark in METL is weak. Switches and
    // wires are strong whatever their ctype, through the default case.
    switch (trigger.ctype) {
    case PSCN:
    case NSCN:
    case PTCT:
    case NTCT:
    case INST:
    case SWCH:
        return true;
    default:
        return trigger.type == SWCH || trigger.type == WIRE;
    }
}

void Break(Simulation& sim, int k, int x, int y, int into)
{
    // The heat is added after the conversion, to the same slot k.
    sim.ConvertParticle(k, x, y, into);
    sim.particles[k].temp = LimitTemperature(sim.particles[k].temp + 1000);
}

void Shatter(Simulation& sim, int k, int x, int y)
{
    // Passing k instead of -1 rebuilds the particle in its own slot rather than asking for a new
    // one.
    sim.PlaceParticle(k, x, y, BREC, -1);
    sim.particles[k].temp = LimitTemperature(sim.particles[k].temp + 1000);
}

// The type is read once from the map entry, so a particle converted here is not struck again under
// its new type in the same call. BMTL, WIFI and METL react to strong triggers only; the cases in
// the switch react to weak ones too.
void StrikeNeighbour(Simulation& sim, const PulseOdds& odds, bool strong, int entry, int x, int y)
{
    const int k = EntryIndex(entry);
    const int type = EntryType(entry);
    ParticleRecord& particle = sim.particles[k];
    if (strong && type == BMTL) {
        // Heat comes before the break test, so a particle that does not break is still warmed.
        odds.metalHeat.Apply(particle);
        if (Passes(odds.bentMetalToBroken))
            Break(sim, k, x, y, BRMT);
        return;
    }
    if (strong && type == WIFI) {
        // The two tests are independent: a particle may get a random temperature and then shatter
        // as well.
        if (Passes(odds.wirelessScrambled))
            particle.temp = static_cast<float>(RandomBelow(9999));
        if (Passes(odds.wirelessBreaks))
            Shatter(sim, k, x, y);
        return;
    }
    if (strong && type == METL) {
        odds.metalHeat.Apply(particle);
        // Metal can pass through both stages in one strike, first to BMTL and then to BRMT.
        if (Passes(odds.metalToBentMetal)) {
            sim.ConvertParticle(k, x, y, BMTL);
            if (Passes(odds.metalOnToBroken))
                Break(sim, k, x, y, BRMT);
        }
        return;
    }
    switch (type) {
    case DLAY:
        // The new temperature is a whole number of degrees Celsius from 0 to 255, stored in
        // kelvin.
        if (Passes(odds.delayScrambled))
            particle.temp = static_cast<float>(RandomBelow(256) + 273.15);
        break;
    case ARAY:
        if (Passes(odds.rayBreaks))
            Shatter(sim, k, x, y);
        break;
    case SWCH:
        if (Passes(odds.switchBreaks))
            sim.ConvertParticle(k, x, y, BREC);
        // Applied whether or not the switch has just been converted, since the reference still
        // names slot k.
        odds.switchHeat.Apply(particle);
        break;
    default:
        break;
    }
}

} // namespace

// Applies n pulses in a single sweep over the particles, with the repetition carried by the odds.
// A particle near several triggers is struck once for each of them.
int Element_EMP::Discharge(Simulation& sim, int n)
{
    const PulseOdds odds(n);
    // Strikes may create and remove particles, so the bound is read again for every slot.
    for (int j = 0; j <= sim.lastParticleIndex; ++j) {
        ParticleRecord& trigger = sim.particles[j];
        if (!IsTrigger(trigger))
            continue;
        const int tx = SaturateToInt(trigger.x);
        const int ty = SaturateToInt(trigger.y);
        // Settled before the trigger can be converted below, so a trigger that breaks still
        // strikes its surroundings at full strength.
        const bool strong = IsStrongTrigger(trigger);
        if (strong) {
            odds.triggerHeat.Apply(trigger);
            // When a trigger breaks, two outcomes in five give BREC and three give NTCT.
            if (Passes(odds.triggerBreaks))
                sim.ConvertParticle(j, tx, ty, RandomBelow(5) < 2 ? BREC : NTCT);
        }

        // Six columns, two to the left of the trigger and three to its right, by five rows.
        const int left = static_cast<int>(std::max(static_cast<long long>(tx) - 2, 0LL));
        // Wide arithmetic keeps a saturated coordinate from overflowing when the offset is added.
        // At tx = 1 the columns run from 0 to 4; a trigger far outside the field gets an empty
        // range.
        const int right = static_cast<int>(std::min(static_cast<long long>(tx) + 3, SimWidth - 1LL));
        const int top = static_cast<int>(std::max(static_cast<long long>(ty) - 2, 0LL));
        const int bottom = static_cast<int>(std::min(static_cast<long long>(ty) + 2, SimHeight - 1LL));
        for (int cx = left; cx <= right; ++cx) {
            for (int cy = top; cy <= bottom; ++cy) {
                // The map is read anew for each pixel, so changes made by earlier strikes are
                // seen. The trigger's own pixel lies within the range too.
                const int entry = sim.particleMap[cy][cx];
                if (entry != 0)
                    StrikeNeighbour(sim, odds, strong, entry, cx, cy);
            }
        }
    }
    return 0;
}

// Spent, it glows in a colour that fades back as it recovers.
int Element_EMP::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    // At life 100 the colour is 150, 150, 100; as life falls, red and green drop while blue climbs
    // towards 200. At life 0 the look is left as it came.
    if (particle.life != 0) {
        look.red = SaturateToInt(particle.life * 1.5);
        look.green = SaturateToInt(particle.life * 1.5);
        look.blue = 200 - particle.life;
    }
    return 0;
}
