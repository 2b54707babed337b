// Gel: a liquid whose thickness and heat conduction change with the water it holds.
#include "elements/liquids/Element_GEL.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>

using namespace ElementId;

Element_GEL::Element_GEL()
{
    UniqueName = "DEFAULT_PT_GEL";
    Name = "GEL";
    Colour = 0xFF9900;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Gel. A liquid with variable viscosity and heat conductivity.";
    Properties = ElemLiquid | ElemNeutronPenetrable | ElemLifeDecay;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 35;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_GEL::Behaviour;
    AppearanceFn = &Element_GEL::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookBlur;
}

namespace {

constexpr int FullOfWater = 100;
// The pull reaches no pixel nearer than this squared distance (the four nearest lie at 1), and towards a liquid it
// is this much weaker.
constexpr float NearestPulledSquare = 1.5f;
constexpr float LiquidPullScale = 0.1f;

// Soaks up one unit from the neighbour when the draw allows it; the wetter the gel, the rarer that is.
template <typename Gel> bool Absorbs(const Gel& gel, int range, int odds)
{
    return gel.tmp <= FullOfWater - 1 && RandomBelow(range) <= odds;
}

// How strongly gel holding that much water pulls: full of water it no longer does.
float PullStrength(int water)
{
    // Clamped at the start of the behaviour, the water lies within its range nearly always.
    if (static_cast<unsigned>(water) <= static_cast<unsigned>(FullOfWater))
        return water == FullOfWater ? 0.0f : 5.0f;
    return static_cast<float>(5 - 5 * (water / FullOfWater));
}

// What the pull asks of the neighbour's element.
struct PulledKind
{
    int type;
    int falldown;
    int properties;

    static PulledKind Of(const Simulation& sim, int type)
    {
        const Element& e = sim.ElementOf(type);
        return {type, e.Falldown, e.Properties};
    }
};

// The fields of the gel particle that its trade and pull read and write: its record itself, or a copy of them
// (GelFields) kept in registers while the scan can write no other particle's field that the record shares.
struct GelFields
{
    float x, y;
    float vx, vy;
    int tmp;

    explicit GelFields(const ParticleRecord& gel) : x(gel.x), y(gel.y), vx(gel.vx), vy(gel.vy), tmp(gel.tmp) {}
    void StoreTo(ParticleRecord& gel) const
    {
        gel.vx = vx;
        gel.vy = vy;
        gel.tmp = tmp;
    }
};

// Four floats side by side, for the pull's shape worked out for four neighbours at once.
struct FourFloats
{
    __m128 v;

    FourFloats(__m128 v) : v(v) {}
    FourFloats(float f) : v(_mm_set1_ps(f)) {}
    friend FourFloats operator-(FourFloats a, FourFloats b) { return _mm_sub_ps(a.v, b.v); }
    friend FourFloats operator*(FourFloats a, FourFloats b) { return _mm_mul_ps(a.v, b.v); }
    friend FourFloats operator/(FourFloats a, FourFloats b) { return _mm_div_ps(a.v, b.v); }
};

// How the pull grows with the square of the distance, `d2`, for each unit of its strength: for one neighbour, or
// for four at once (FourFloats), each lane as one alone.
template <typename F> F PullShape(F d2)
{
    return (d2 - F(0.5f)) / (F(2.0f) * d2 - F(0.5f)) - F(0.5f);
}

// The pull between the gel and a neighbour `other` at (dx, dy) from it, `per` for each unit of distance: more
// weakly towards liquids, and loose grains are tugged along.
template <typename Gel>
[[gnu::always_inline]] inline void ApplyPull(Gel& gel, ParticleRecord& other, const PulledKind& kind, float dx,
                                             float dy, float per)
{
    if (kind.properties & ElemLiquid)
        per *= LiquidPullScale;
    gel.vx += dx * per;
    gel.vy += dy * per;
    if ((kind.properties & ElemGranular) || kind.type == GOO) {
        other.vx -= dx * per;
        other.vy -= dy * per;
    }
}

// Gel draws itself together: it pulls towards what lies around it, though not at the distance of the four nearest
// pixels, and towards what falls, gel aside, only within the eight. `strength` is the PullStrength of the water the
// gel now holds.
template <typename Gel>
[[gnu::always_inline]] inline void Pull(Gel& gel, const Neighbour& n, const PulledKind& kind, float strength)
{
    ParticleRecord& other = n.Particle();
    const float dx = gel.x - other.x;
    const float dy = gel.y - other.y;
    const float d2 = dx * dx + dy * dy;
    if (!(d2 > NearestPulledSquare &&
          (kind.type == GEL || kind.falldown == 0 || (std::abs(n.rx) < 2 && std::abs(n.ry) < 2))))
        return;
    ApplyPull(gel, other, kind, dx, dy, PullShape(d2) * strength);
}

// Clamps the water held to its range and answers the range of the absorption draw: the wetter the gel, the wider.
int AbsorptionRange(ParticleRecord& gel)
{
    if (gel.tmp > FullOfWater) {
        gel.tmp = FullOfWater;
        return 1500;
    }
    if (gel.tmp < 0) {
        gel.tmp = 0;
        return 500;
    }
    return gel.tmp * 10 + 500;
}

// Gel soaks water out of wet neighbours, leaving what the water carried, and evens out its water with sponge and
// other gel. `type` is the neighbour's element. True when the gel's water changed.
template <typename Gel> [[gnu::always_inline]] inline bool TradeWater(Gel& gel, const Neighbour& n, int type, int range)
{
    ParticleRecord& other = n.Particle();
    switch (type) {
    case WATR:
    case DSTW:
    case FRZW:
        if (Absorbs(gel, range, 499)) {
            ++gel.tmp;
            n.Remove();
            return true;
        }
        return false;
    case SLTW:
        if (Absorbs(gel, range, 49)) {
            ++gel.tmp;
            if ((RandomInt() & 3) != 0)
                n.Remove();
            else
                n.ConvertTo(SALT);
            return true;
        }
        return false;
    case CBNW:
        if (Absorbs(gel, range, 99)) {
            ++gel.tmp;
            n.ConvertTo(CO2);
            return true;
        }
        return false;
    case SPNG:
        // Gel and sponge even out their water.
        if (gel.tmp <= FullOfWater - 1 && gel.tmp <= other.life) {
            --other.life;
            ++gel.tmp;
            return true;
        }
        if (gel.tmp > other.life + 1LL) {
            ++other.life;
            --gel.tmp;
            return true;
        }
        return false;
    case PSTE:
        if (Absorbs(gel, range, 19)) {
            ++gel.tmp;
            n.RecreateAs(CLST);
            return true;
        }
        return false;
    case GEL:
        // The water lies within 0 to 100 after AbsorptionRange, give or take one per neighbour, so one less than it
        // is exact.
        if (other.tmp < gel.tmp - 1) {
            ++other.tmp;
            --gel.tmp;
            return true;
        }
        return false;
    default:
        return false;
    }
}

// The trade and the pull of every particle within two, each pixel read when the scan reaches it.
template <typename Gel> void TradeAndPull(const ParticleUpdate& self, Gel& gel, int range)
{
    Simulation& sim = self.sim;
    float strength = PullStrength(gel.tmp);
    ScanEntriesWithinTwo(
        self, [&](int rx, int ry, int entry) __attribute__((always_inline)) {
            const Neighbour n{sim, self.x + rx, self.y + ry, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
            if (n.IsEmpty())
                return false;
            const PulledKind kind = PulledKind::Of(sim, n.type);
            if (TradeWater(gel, n, kind.type, range))
                strength = PullStrength(gel.tmp);
            Pull(gel, n, kind, strength);
            return false;
        });
}

// The square of radius two in a square scan's order (columns left to right, each from the top), its own pixel
// left out.
struct Offset
{
    int rx, ry;
};
constexpr int AroundWithinTwo = 24;
constexpr std::array<Offset, AroundWithinTwo> ScanOrder = [] {
    std::array<Offset, AroundWithinTwo> order{};
    int k = 0;
    for (int rx = -2; rx <= 2; ++rx)
        for (int ry = -2; ry <= 2; ++ry)
            if (rx != 0 || ry != 0)
                order[k++] = {rx, ry};
    return order;
}();

// The same among gel alone: every neighbour's element is known, and the trade and the pull write only the
// neighbours' water and velocity. So the gel's own fields stay in registers (GelFields) from the first pixel to the
// last, and since no record's position changes, each neighbour's distance and the shape of its pull are worked out
// before the scan, four neighbours at a time; the scan then trades and pulls in its order. `gels` is what the pull
// asks of gel.
[[gnu::always_inline]] inline void TradeAndPullAmongGel(const ParticleUpdate& self, GelFields& gel, int range,
                                                        const PulledKind& gels)
{
    Simulation& sim = self.sim;
    const int* const centre = &sim.particleMap[self.y][self.x];
    const auto entryOf = [&](int k) { return centre[ScanOrder[k].ry * SimWidth + ScanOrder[k].rx]; };
    alignas(16) float distance[AroundWithinTwo][2]; // dx and dy, from the neighbour to the gel
    alignas(16) float shape[AroundWithinTwo];
    int pulls = 0; // bit k: neighbour k lies far enough to pull
    const __m128 own = _mm_setr_ps(gel.x, gel.y, gel.x, gel.y);
    // The map entries as the scan meets them: nothing in it changes the map.
    int entries[AroundWithinTwo];
    for (int k = 0; k < AroundWithinTwo; ++k)
        entries[k] = entryOf(k);
    const auto positionOf = [&](int k) {
        const ParticleRecord& other = sim.particles[EntryIndex(entries[k])];
        return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&other.x)));
    };
    static_assert(offsetof(ParticleRecord, y) == offsetof(ParticleRecord, x) + sizeof(float));
#pragma GCC unroll 6
    for (int k = 0; k < AroundWithinTwo; k += 4) {
        const __m128 first = _mm_sub_ps(own, _mm_movelh_ps(positionOf(k), positionOf(k + 1)));
        const __m128 second = _mm_sub_ps(own, _mm_movelh_ps(positionOf(k + 2), positionOf(k + 3)));
        _mm_store_ps(distance[k], first);
        _mm_store_ps(distance[k + 2], second);
        const __m128 dx = _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 dy = _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        // As Pull asks of gel, whatever its Falldown.
        pulls |= _mm_movemask_ps(_mm_cmpgt_ps(d2, _mm_set1_ps(NearestPulledSquare))) << k;
        _mm_store_ps(&shape[k], PullShape(FourFloats(d2)).v);
    }
    float strength = PullStrength(gel.tmp);
#pragma GCC unroll 24
    for (int k = 0; k < AroundWithinTwo; ++k) {
        const int rx = ScanOrder[k].rx;
        const int ry = ScanOrder[k].ry;
        const int entry = entries[k];
        const Neighbour n{sim, self.x + rx, self.y + ry, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
        KELVANE_ASSUME(n.type == GEL && n.index != self.i);
        if (TradeWater(gel, n, GEL, range))
            strength = PullStrength(gel.tmp);
        if (pulls & (1 << k))
            ApplyPull(gel, n.Particle(), gels, distance[k][0], distance[k][1], shape[k] * strength);
    }
}

// Among gel alone the gel gives a unit of water to a neighbour holding two or more below its own, and its water
// changes no other way; so when no neighbour holds that little at the start, none does throughout and the scan
// trades nothing. All that is left then is the pull, whose strength stays as it began: worked out four neighbours
// at a time, each neighbour's share added to vx and vy side by side in the scan's order (a neighbour too near to
// pull adds -0, which leaves every sum as it is). False, with the gel left as it was, when the scan would trade.
// `Liquid`: gel's record makes it liquid; it must not make it granular, whose pull would tug the neighbours along.
template <bool Liquid>
[[gnu::always_inline]] inline bool PullAmongGelTradingNoWater(const ParticleUpdate& self, GelFields& gel)
{
    const int* const centre = &self.sim.particleMap[self.y][self.x];
    const char* const records = reinterpret_cast<const char*>(self.sim.particles);
    // Where each neighbour's record lies in the particle array, in bytes. An entry is not negative, so its index
    // is a plain shift.
    unsigned offsets[AroundWithinTwo];
    const auto recordAt = [&](unsigned offset) -> const ParticleRecord& {
        return *reinterpret_cast<const ParticleRecord*>(records + offset);
    };
    const int takesWater = gel.tmp - 1; // a neighbour holding less is given some
    // Tested neighbour by neighbour, which keeps each record's address in use where it is worked out.
#pragma GCC unroll 24
    for (int k = 0; k < AroundWithinTwo; ++k) {
        const unsigned entry = centre[ScanOrder[k].ry * SimWidth + ScanOrder[k].rx];
        offsets[k] = (entry >> MapTypeBits) * static_cast<unsigned>(sizeof(ParticleRecord));
        if (recordAt(offsets[k]).tmp < takesWater)
            return false;
    }
    const __m128 own = _mm_setr_ps(gel.x, gel.y, gel.x, gel.y);
    const __m128 strength = _mm_set1_ps(PullStrength(gel.tmp));
    const __m128 none = _mm_set1_ps(-0.0f);
    __m128 velocity = _mm_setr_ps(gel.vx, gel.vy, 0.0f, 0.0f);
    const auto positionOf = [&](int k) {
        static_assert(offsetof(ParticleRecord, y) == offsetof(ParticleRecord, x) + sizeof(float));
        return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&recordAt(offsets[k]).x)));
    };
#pragma GCC unroll 6
    for (int k = 0; k < AroundWithinTwo; k += 4) {
        const __m128 first = _mm_sub_ps(own, _mm_movelh_ps(positionOf(k), positionOf(k + 1)));
        const __m128 second = _mm_sub_ps(own, _mm_movelh_ps(positionOf(k + 2), positionOf(k + 3)));
        const __m128 dx = _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 dy = _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        const __m128 pulls = _mm_cmpgt_ps(d2, _mm_set1_ps(NearestPulledSquare));
        __m128 per = _mm_mul_ps(PullShape(FourFloats(d2)).v, strength);
        if (Liquid)
            per = _mm_mul_ps(per, _mm_set1_ps(LiquidPullScale));
        const __m128 skipped = _mm_andnot_ps(pulls, none);
        const auto share = [&](__m128 d) { return _mm_or_ps(_mm_and_ps(pulls, _mm_mul_ps(d, per)), skipped); };
        const __m128 x = share(dx);
        const __m128 y = share(dy);
        const __m128 nearer = _mm_unpacklo_ps(x, y); // neighbours k and k + 1
        const __m128 further = _mm_unpackhi_ps(x, y);
        velocity = _mm_add_ps(velocity, nearer);
        velocity = _mm_add_ps(velocity, _mm_movehl_ps(nearer, nearer));
        velocity = _mm_add_ps(velocity, further);
        velocity = _mm_add_ps(velocity, _mm_movehl_ps(further, further));
        // Held in a register here, so that each four neighbours' shares are added as they are worked out rather
        // than all of them kept aside for one sum at the end.
        asm("" : "+x"(velocity));
    }
    alignas(16) float result[4];
    _mm_store_ps(result, velocity);
    gel.vx = result[0];
    gel.vy = result[1];
    return true;
}

// The scan among gel alone, by the shortest way that gives its result.
[[gnu::always_inline]] inline void ScanAmongGel(const ParticleUpdate& self, GelFields& gel, int range)
{
    // The pull asks only whether gel is liquid and whether it is granular: as its record has it, liquid and not
    // granular, the answers are constants in the scan.
    const PulledKind gels = PulledKind::Of(self.sim, GEL);
    const bool liquid = gels.properties & ElemLiquid;
    if (!(gels.properties & ElemGranular)) {
#if KELVANE_CHECK_ASSUMPTIONS
        GelFields plain = gel;
#endif
        if (liquid ? PullAmongGelTradingNoWater<true>(self, gel) : PullAmongGelTradingNoWater<false>(self, gel)) {
            ++self.sim.shortForms.gelPullsAtOnce;
#if KELVANE_CHECK_ASSUMPTIONS
            TradeAndPullAmongGel(self, plain, range, gels);
            KELVANE_ASSUME(plain.tmp == gel.tmp && std::memcmp(&plain.vx, &gel.vx, sizeof gel.vx) == 0 &&
                           std::memcmp(&plain.vy, &gel.vy, sizeof gel.vy) == 0);
#endif
            return;
        }
    }
    if ((gels.properties & (ElemLiquid | ElemGranular)) == ElemLiquid)
        TradeAndPullAmongGel(self, gel, range, PulledKind{GEL, gels.falldown, ElemLiquid});
    else
        TradeAndPullAmongGel(self, gel, range, gels);
}

} // namespace

// tmp is the water held, 0 to 100.
int Element_GEL::Behaviour(const ParticleUpdate& update)
{
    // A copy of the update's record, which the particle fields written in the scan cannot alias: its slot, pixel
    // and simulation stay in registers.
    const ParticleUpdate self = update;
    const int range = AbsorptionRange(self.Particle());
    // The trade and the pull change no map entry among gel alone, so the square still holds only gel throughout.
    // Only while the simulation takes its short forms; counted for the tests.
    if (self.sim.deriveShortForms && AllWithinTwoOf(self, GEL)) {
        ++self.sim.shortForms.ownKindScans[GEL];
        GelFields gel(self.Particle());
        ScanAmongGel(self, gel, range);
        gel.StoreTo(self.Particle());
    } else {
        TradeAndPull(self, self.Particle(), range);
    }
    return 0;
}

// Orange when dry, turning blue as it fills.
int Element_GEL::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const long long water = particle.tmp;
    look.red = SaturateToInt(255.0 + (-223 * water) / 120);
    look.green = SaturateToInt(186.0 + (-138 * water) / 120);
    look.blue = SaturateToInt(static_cast<double>((208 * water) / 120));
    look.flags |= LookBlur;
    return 0;
}
