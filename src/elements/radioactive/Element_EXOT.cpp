// Exotic matter: explodes after too many electrons and reacts oddly with much else.
#include "elements/radioactive/Element_EXOT.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

#include <cmath>
#include <cstddef>

using namespace ElementId;

Element_EXOT::Element_EXOT()
{
    UniqueName = "DEFAULT_PT_EXOT";
    Name = "EXOT";
    Colour = 0x247BFE;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";
    Properties = ElemLiquid | ElemNeutronPasses;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.0003f;
    Falldown = 2;
    Weight = 46;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 293.15f;
    HeatConduct = 250;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_EXOT::Behaviour;
    AppearanceFn = &Element_EXOT::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFlare | LookFireAdd | LookBlur;
    AppearanceDrawsFn = &Element_EXOT::AppearanceDraws;
}

namespace {

// tmp counts down from this and wraps back to it.
constexpr int CounterTop = 250;
// Life of exotic matter that neutrons have struck; above Mimicry it takes on its neighbours' elements.
constexpr int Exposed = 1500;
constexpr int Mimicry = 1337;
constexpr int Unexposed = 1000;
constexpr int Overload = 6000;

bool NeverMimicked(int type)
{
    switch (type) {
    case CLNE:
    case VOID:
    case DMND:
    case PCLN:
    case WARP:
    case PRTI:
    case PRTO:
    case BREC:
    case EXOT:
    case NBHL:
        return true;
    default:
        return false;
    }
}

// What warp and molten matter do to exotic matter: 1 when the particle is gone. Kept out of line, since the scan
// calls it from every one of its pixels.
[[gnu::noinline]] int MeetWarpOrLava(const ParticleUpdate& self, int type, ParticleRecord& q)
{
    ParticleRecord& p = self.Particle();
    if (type == WARP) {
        if (q.tmp2 > 2000 && OneIn(100))
            p.tmp2 += 100;
    } else if (type == LAVA) {
        if ((q.ctype == GOLD || q.ctype == TTAN) && OneIn(10)) {
            q.ctype = VIBR;
            self.Remove();
            return 1;
        }
        if (q.ctype == VIBR && OneIn(1000)) {
            self.Remove();
            return 1;
        }
    }
    return 0;
}

// What neighbours of exotic matter pass on: their protons, and now and then the mark of the neutrons that struck
// them, each struck neighbour at 1 in 1000. `p` is the particle's record, or a copy of the two fields
// (ExposureFields) kept in registers; `protons` tells whether any of the neighbours carries them.
template <typename Exot> [[gnu::always_inline]] inline void MeetExot(Exot& p, bool protons, int struck)
{
    if (protons)
        p.ctype = PROT;
    for (int k = 0; k < struck; ++k)
        if (OneIn(1000))
            p.life = Exposed;
}

struct ExposureFields
{
    int life;
    int ctype;
};

// Among exotic matter alone: of each neighbour's record the life and the ctype side by side, compared with the
// mark of neutrons and with protons, both at once. Counted per lane pair: lanes 0 and 2 the struck neighbours,
// 1 and 3 those that carry protons. The square is read by its map rows (EntriesWithinTwo): of each row the
// columns -2 to 1 from its first run and column 2 from its second, the particle's own pixel left out.
void MeetOwnKind(const ParticleUpdate& self, ExposureFields& fields)
{
    static_assert(offsetof(ParticleRecord, ctype) == offsetof(ParticleRecord, life) + sizeof(int));
    const EntriesWithinTwo square(self);
    // The records' places from the map entries in eight-byte units: the slot times 7, since a record is 56 bytes.
    static_assert(sizeof(ParticleRecord) == 7 * 8);
    alignas(16) unsigned at[5][8];
#pragma GCC unroll 5
    for (int row = 0; row < 5; ++row)
#pragma GCC unroll 2
        for (int run = 0; run < 2; ++run) {
            const __m128i slots = _mm_srli_epi32(square.Run(row - 2, run - 2), MapTypeBits);
            _mm_store_si128(reinterpret_cast<__m128i*>(&at[row][4 * run]),
                            _mm_sub_epi32(_mm_slli_epi32(slots, 3), slots));
        }
    constexpr int Lanes[24][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 7}, {1, 0}, {1, 1}, {1, 2},
                                  {1, 3}, {1, 7}, {2, 0}, {2, 1}, {2, 3}, {2, 7}, {3, 0}, {3, 1},
                                  {3, 2}, {3, 3}, {3, 7}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 7}};
    const int* const lives = &self.sim.particles[0].life;
    const auto lifeAndCtype = [&](int k) {
        const std::size_t place = at[Lanes[k][0]][Lanes[k][1]];
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lives + 2 * place));
    };
    const __m128i wanted = _mm_setr_epi32(Exposed, PROT, Exposed, PROT);
    __m128i counts = _mm_setzero_si128();
    __m128i any = _mm_setzero_si128();
#pragma GCC unroll 12
    for (int k = 0; k < 24; k += 2) {
        const __m128i met = _mm_cmpeq_epi32(_mm_unpacklo_epi64(lifeAndCtype(k), lifeAndCtype(k + 1)), wanted);
        counts = _mm_sub_epi32(counts, met);
        any = _mm_or_si128(any, met);
    }
    // Mostly no neighbour carries either, and nothing is drawn.
    if (_mm_movemask_epi8(any) == 0)
        return;
    alignas(16) int count[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(count), counts);
    MeetExot(fields, count[1] + count[3] != 0, count[0] + count[2]);
}

// What the scan of the square left: the particle is gone or has become another element, or it stays, having found
// the square all of its own kind or not.
enum class Reaction
{
    Ended,
    AmongOwnKind,
    Stays,
};

// Most of the square of radius 2 is exotic matter, met on its map entry and record alone.
Reaction React(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    ParticleRecord* const particles = self.sim.particles;
    // Among exotic matter alone there is nothing to mimic, warp or molten matter to meet, and no map entry changes:
    // only the particle's life and ctype, which no neighbour's record shares, and nothing between the neighbours reads
    // them, so their protons and marks may be gathered first and the draws made after, in the same number. Only while
    // the simulation takes its short forms; counted for the tests.
    if (self.sim.deriveShortForms && AllWithinTwoOf(self, EXOT)) {
        ++self.sim.shortForms.ownKindScans[EXOT];
#if KELVANE_CHECK_ASSUMPTIONS
        for (const Neighbour n : self.Around(2))
            KELVANE_ASSUME(n.type == EXOT && n.index != self.i);
#endif
        ExposureFields fields{p.life, p.ctype};
        MeetOwnKind(self, fields);
        p.life = fields.life;
        p.ctype = fields.ctype;
        return Reaction::AmongOwnKind;
    }
    // Nothing here changes the particle's tmp.
    const bool mayMimic = p.tmp > 245;
    const bool ended = ScanEntriesWithinTwo(
        self, [&](int, int, int entry) __attribute__((always_inline)) {
            if (entry == 0)
                return false;
            const int type = EntryType(entry);
            ParticleRecord& q = particles[EntryIndex(entry)];
            if (type == EXOT)
                MeetExot(p, q.ctype == PROT, q.life == Exposed);
            else if ((type == WARP || type == LAVA) && MeetWarpOrLava(self, type, q))
                return true;
            if (mayMimic && p.life > Mimicry && !NeverMimicked(type)) {
                self.RecreateAs(type);
                return true;
            }
            return false;
        });
    return ended ? Reaction::Ended : Reaction::Stays;
}

// Shares charge with a random neighbouring particle of exotic matter that holds less.
void ShareCharge(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    for (int attempt = 0; attempt < 9; ++attempt) {
        const int dx = RandomBelow(5) - 2;
        const int dy = RandomBelow(5) - 2;
        if (dx == 0 && dy == 0)
            continue;
        const Neighbour n = self.At(dx, dy);
        if (n.type != EXOT)
            continue;
        ParticleRecord& q = n.Particle();
        if (q.tmp2 >= 0 && q.tmp2 < p.tmp2) {
            const int difference = p.tmp2 - q.tmp2;
            const int share = difference == 1 ? 1 : difference / 2;
            p.tmp2 -= share;
            q.tmp2 += share;
            return;
        }
    }
}

// Unexposed exotic matter may flash, which its look draws a random number for.
bool MayFlash(const ParticleRecord& particle)
{
    return particle.life <= Unexposed;
}

// The part of the calm look that the temperature alone sets. Particles drawn one after another mostly share their
// temperature, so the last one's are kept, one set for each drawing thread: they follow from the temperature alone,
// so the look is the same whichever thread made the one before.
struct TemperatureShades
{
    bool known = false;
    int temp = 0;
    double red = 0, green = 0, blue = 0;
};

const TemperatureShades& ShadesAt(int temp)
{
    thread_local TemperatureShades last;
    if (!last.known || last.temp != temp) {
        const double a = temp * 0.00045;
        last.known = true;
        last.temp = temp;
        last.red = std::sin(a + 4) * 127;
        last.green = std::sin(a + 6) * 127;
        last.blue = std::sin(a + 8) * 127;
    }
    return last;
}

} // namespace

int Element_EXOT::Behaviour(const ParticleUpdate& self)
{
    const Reaction reaction = React(self);
    if (reaction == Reaction::Ended)
        return 1;

    ParticleRecord& p = self.Particle();
    const int counter = p.tmp--;
    p.tmp2--;
    if (counter < 2 || counter > 251)
        p.tmp = CounterTop;

    int charge = p.tmp2;
    float pressure;
    if (charge <= 0) {
        p.tmp2 = charge = 1;
        pressure = self.Pressure();
    } else if (charge > Overload) {
        p.tmp2 = charge = 10000;
        if (p.life <= Unexposed) {
            self.ConvertTo(WARP);
            return 1;
        }
        pressure = self.Pressure();
    } else if (p.life <= Unexposed) {
        pressure = self.Pressure() += charge * 6.25e-6f;
    } else {
        pressure = self.Pressure();
    }

    if (pressure > 200 && p.temp > 9000 && charge > 200) {
        p.tmp2 = Overload;
        self.ConvertTo(WARP);
        return 1;
    }

    if (charge > 100)
        ShareCharge(self);

    if (p.ctype == PROT) {
        if (p.temp < 50) {
            self.RecreateAs(HFLM);
            return 1;
        }
        p.temp -= 1;
    } else if (p.temp < 273.15f) {
        p.vx = 0;
        p.vy = 0;
        self.Pressure() -= 0.01f;
        p.tmp--;
    }

    // Nothing since the scan has changed a map entry: a square all of exotic matter holds neither catalyst.
    if (reaction == Reaction::AmongOwnKind) {
        KELVANE_ASSUME(self.TryCombination(LIFE, TRON) == 0 && self.TryCombination(ETRD, CONV) == 0);
        return 0;
    }
    if (self.TryCombination(LIFE, TRON))
        return 1;
    return self.TryCombination(ETRD, CONV);
}

int Element_EXOT::AppearanceDraws(const ParticleRecord& particle)
{
    return MayFlash(particle) ? 1 : 0;
}

int Element_EXOT::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                             ParticleLook& look)
{
    const int counter = particle.tmp;
    const int charge = particle.tmp2;
    const int temp = SaturateToInt(particle.temp);
    if (MayFlash(particle)) {
        // A flash, likelier the higher the charge.
        if (context.LookDraw(0) % 1000 < charge - 1) {
            const double a = charge * 0.04045;
            look.red = SaturateToInt(std::sin(a + 4) * 127 + 150);
            look.green = SaturateToInt(std::sin(a + 6) * 127 + 150);
            look.blue = SaturateToInt(std::sin(a + 8) * 127 + 150);
            look.fireAlpha = 100;
            look.fireRed = 0;
            look.fireGreen = 0;
            look.fireBlue = 0;
            look.flags |= LookPlain | LookFlare;
            return 0;
        }
        const TemperatureShades& shades = ShadesAt(temp);
        const double b = counter * 0.5882352941176471;
        look.red = SaturateToInt(b + shades.red);
        look.green = SaturateToInt(b + shades.green);
        look.blue = SaturateToInt(b + shades.blue);
    } else {
        const int v = SaturateToInt(std::sin(temp * 0.013 + 6) * 127 + counter * 0.3448275862068966 + 80);
        look.red = look.green = look.blue = v;
    }
    look.alpha = counter / 6;
    look.fireAlpha = counter / 6;
    look.fireRed = look.red;
    look.fireGreen = look.green;
    look.fireBlue = look.blue;
    look.flags |= LookFireAdd | LookBlur;
    return 0;
}
