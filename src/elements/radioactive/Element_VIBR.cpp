// Vibranium: soaks up energy and releases it in violent explosions.
#include "elements/radioactive/Element_VIBR.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

using namespace ElementId;

namespace {

// Temperatures a quiet particle pulls itself into, 3 K a frame, storing each step as energy.
constexpr float RestingTemperature = 273.15f;
constexpr float WarmAbove = 274.65f;
constexpr float CoolBelow = 271.65f;
constexpr float AbsorbedHeat = 3;
constexpr float AbsorbedPressure = 2.5f;
// Stored energy past this starts the countdown.
constexpr int ChargedAbove = 1000;
constexpr int Countdown = 750;
// Late in the countdown the particle heats what lies near it, and later still sparks conductors beside it.
constexpr int HeatsBelow = 500;
constexpr int SparksBelow = 300;
// A defused particle spreads its calm to charged neighbours only this early in the countdown.
constexpr int DefusesAbove = 75;
constexpr int ChargeGiven = 45;
constexpr int SharingSamples = 9;

constexpr float ExplosionDebrisHeat = 7000;
constexpr float ExplosionHeat = 9000;
constexpr float ExplosionPressure = 50;

bool IsVibranium(int type)
{
    return type == VIBR || type == BVBR;
}

// Heat and pressure around a quiet particle become stored energy.
void Absorb(const ParticleUpdate& self, ParticleRecord& vibr)
{
    if (vibr.temp > WarmAbove) {
        vibr.tmp++;
        vibr.temp -= AbsorbedHeat;
    } else if (vibr.temp < CoolBelow) {
        vibr.tmp--;
        vibr.temp += AbsorbedHeat;
    }
    float& pressure = self.Pressure();
    if (pressure > AbsorbedPressure) {
        vibr.tmp += 7;
        pressure -= 1;
    } else if (pressure < -AbsorbedPressure) {
        vibr.tmp -= 2;
        pressure += 1;
    }
    if (vibr.tmp > ChargedAbove)
        vibr.life = Countdown;
}

void SparkConductor(const ParticleUpdate& self, int r)
{
    const Neighbour n = self.At(r % 3 - 1, (r >> 2) % 3 - 1);
    if (n.IsEmpty() || n.type == BREC || !n.Has(ElemConductor))
        return;
    if (n.Particle().life == 0)
        n.Spark();
}

// All the stored energy goes into one heat-conducting particle in the block below and right of this one. The
// block reaches past the field near its right and bottom edges; what lies out there counts as empty.
void HeatSurroundings(const ParticleUpdate& self, ParticleRecord& vibr, int r)
{
    const int hx = self.x - 1 + r % 7;
    const int hy = self.y - 1 + (r >> 3) % 7;
    if (!InsideField(hx, hy))
        return;
    const Neighbour n = self.At(hx - self.x, hy - self.y);
    if (n.IsEmpty() || IsVibranium(n.type) || self.sim.elementTable[n.type].HeatConduct == 0)
        return;
    ParticleRecord& target = n.Particle();
    if (n.type == HSWC && target.life != 10)
        return;
    target.temp += static_cast<float>(3LL * vibr.tmp);
    vibr.tmp = 0;
}

void DebrisAt(const ParticleUpdate& self, int x, int y, int type, int index)
{
    const int debris = self.Create(x, y, type, index);
    if (debris >= 0)
        self.sim.particles[debris].temp = ExplosionDebrisHeat;
}

void Explode(const ParticleUpdate& self)
{
    const int x = self.x;
    const int y = self.y;
    const int r2 = RandomInt();
    DebrisAt(self, x - 1 + (r2 >> 4 & 3), y - 1 + (r2 >> 6 & 3), ELEC, -3);
    DebrisAt(self, x - 1 + (r2 >> 8 & 3), y - 1 + (r2 >> 10 & 3), PHOT, -3);
    const int r3 = RandomInt();
    DebrisAt(self, x - 2 + (r2 >> 12 & 3), y - 1 + r3 % 3, BREC, -1);
    self.RecreateAs(EXOT);
    ParticleRecord& exot = self.Particle();
    exot.temp = ExplosionHeat;
    exot.tmp2 = (r3 >> 2) % 1000;
    self.Pressure() += ExplosionPressure;
}

// The countdown: heating, sparking and at its end the explosion, or for a defused particle (tmp2 set) calm.
// True when the particle exploded.
bool CountDown(const ParticleUpdate& self, ParticleRecord& vibr)
{
    int r = RandomInt();
    if (vibr.life < SparksBelow) {
        SparkConductor(self, r);
        r >>= 4;
    }
    if (vibr.life >= HeatsBelow)
        return false;
    HeatSurroundings(self, vibr, r);
    if (vibr.life != 1)
        return false;
    if (vibr.tmp2 == 0) {
        Explode(self);
        return true;
    }
    vibr.tmp2 = 0;
    vibr.temp = RestingTemperature;
    vibr.tmp = 0;
    return false;
}

// Quiet, it reacts only to exotic matter and anti-air. Where none of its neighbours was empty or of another element
// than its own when they were counted (its own then, since lava may have set into vibranium after), all eight hold
// one element, the first one's, and nothing since has changed them; unless that is one of the two, there is nothing
// to touch.
bool NothingToTouchWhileQuiet(const ParticleUpdate& self)
{
    if (self.otherNeighbours != 0)
        return false;
    const int* const centre = &self.sim.particleMap[self.y][self.x];
    const int type = EntryType(centre[-SimWidth - 1]);
#if KELVANE_CHECK_ASSUMPTIONS
    for (const Neighbour n : self.Neighbours())
        KELVANE_ASSUME(n.type == type);
#endif
    return type != EXOT && type != ANAR;
}

// Touching exotic matter, other vibranium, cold flame and anti-air. True when the particle became EXOT (or is
// gone). Nothing in the scan changes the particle's life, so it is quiet or counting down throughout.
bool TouchNeighbours(const ParticleUpdate& self, ParticleRecord& vibr)
{
    const bool quiet = vibr.life == 0;
    if (quiet && NothingToTouchWhileQuiet(self))
        return false;
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty())
            continue;
        if (quiet) {
            if (n.type == EXOT && OneIn(25)) {
                self.ConvertTo(EXOT);
                return true;
            }
        } else if (IsVibranium(n.type)) {
            ParticleRecord& other = n.Particle();
            if (other.life == 0) {
                other.tmp += ChargeGiven;
            } else if (vibr.tmp2 != 0 && vibr.life > DefusesAbove && RandomInt() % 2 == 1) {
                vibr.tmp = 0;
                other.tmp2 = 1;
            }
        } else if (n.type == HFLM) {
            vibr.tmp2 = 1;
            vibr.tmp = 0;
        }
        if (n.type == ANAR && vibr.type != BVBR) {
            if (!self.ConvertTo(BVBR))
                return true;
            self.Pressure() -= 1;
        }
    }
    return false;
}

// A sample's column is the remainder by seven of a draw's bits, its row that of the bits shifted by three. Both
// depend on the bits modulo 56 alone, a multiple of 7 and of 8, so that one remainder finds both: for r = bits % 56,
// (bits >> 3) % 7 is r >> 3. By that remainder, the map offset from the particle's entry and the lower of the two
// vibranium ids, which are neighbours; at the particle's own pixel, which never shares, an id that no entry holds.
struct Sample
{
    int offset;
    int vibranium;
};
static_assert(BVBR == VIBR + 1);

constexpr std::array<Sample, 56> Samples = [] {
    std::array<Sample, 56> samples{};
    for (int r = 0; r < 56; r++) {
        const int offset = ((r >> 3) - 3) * SimWidth + r % 7 - 3;
        samples[r] = {offset, offset == 0 ? MapTypeMask + 2 : VIBR};
    }
    return samples;
}();

// The remainders by 56 of the 31 bits of a draw and of those bits shifted by six, whose quotients are
// (bits >> 3) / 7 and (bits >> 9) / 7 = ((bits >> 3) / 7) >> 6. Below 2^31, 0x92492493 / 2^34 is near enough to
// 1/7 that the product's quotient is exact, which spares the general remainder's correction steps.
struct SampleRemainders
{
    unsigned first, second;
};

SampleRemainders RemaindersByFiftySix(unsigned bits)
{
    KELVANE_ASSUME(bits < 0x80000000u);
    const auto quotient = static_cast<unsigned>((uint64_t{bits >> 3} * 0x92492493u) >> 34);
    const SampleRemainders remainders{bits - quotient * 56, (bits >> 6) - (quotient >> 6) * 56};
    KELVANE_ASSUME(remainders.first == bits % 56 && remainders.second == (bits >> 6) % 56);
    return remainders;
}

// The poorer vibranium at the map entry takes half the difference from the particle's energy `mine`.
void GiveEnergy(Simulation& sim, int entry, ParticleRecord& vibr, int mine)
{
    int& theirs = sim.particles[EntryIndex(entry)].tmp;
    const int half = static_cast<int>((static_cast<long long>(mine) - theirs) / 2);
    theirs += half;
    vibr.tmp -= half;
}

// Energy flows from this particle to the first poorer vibranium among a few random samples of the 7 x 7 square,
// half the difference at a time. Each draw gives two samples; the draws are never negative.
void ShareEnergy(const ParticleUpdate& self, ParticleRecord& vibr)
{
    // The particle's energy holds until it shares; a sample that finds the particle's own slot sees no difference.
    const int mine = vibr.tmp;
    const int* const centre = &self.sim.particleMap[self.y][self.x];
    const ParticleRecord* const particles = self.sim.particles;
    // Whether the sample at the offset finds poorer vibranium. Nothing changes before the first that does, so the
    // two samples of a draw are both asked at once, without branches: whatever the entry holds, its index is a
    // slot (an empty entry's is 0), whose energy may be read.
    const auto poorer = [&](const Sample& sample) {
        const unsigned entry = centre[sample.offset];
        const bool vibranium = static_cast<unsigned>(EntryType(entry) - sample.vibranium) <= 1;
        return vibranium & (particles[entry >> MapTypeBits].tmp < mine);
    };
#pragma GCC unroll 5
    for (int sample = 0; sample < SharingSamples; sample += 2) {
        const SampleRemainders remainders = RemaindersByFiftySix(RandomInt());
        const Sample& first = Samples[remainders.first];
        const bool firstTakes = poorer(first);
        if (sample + 1 == SharingSamples) {
            if (firstTakes)
                GiveEnergy(self.sim, centre[first.offset], vibr, mine);
            return;
        }
        const Sample& second = Samples[remainders.second];
        const bool secondTakes = poorer(second);
        if (firstTakes | secondTakes) [[unlikely]] {
            GiveEnergy(self.sim, centre[(firstTakes ? first : second).offset], vibr, mine);
            return;
        }
    }
}

} // namespace

Element_VIBR::Element_VIBR()
{
    UniqueName = "DEFAULT_PT_VIBR";
    Name = "VIBR";
    Colour = 0x005000;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Vibranium. Stores energy and releases it in violent explosions.";
    Properties = ElemSolid | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.85f;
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
    Hardness = 0;

    Temperature = 273.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_VIBR::Behaviour;
    AppearanceFn = &Element_VIBR::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookPlain | LookFireBlend;
}

// Vibranium stores the heat and pressure around it as energy (tmp). Past a thousand it counts down 750 frames
// (life), heating and sparking what lies near, and explodes into exotic matter; cold flame defuses it, anti-air
// breaks it, and energy flows between neighbouring pieces from the richer to the poorer.
int Element_VIBR::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& vibr = self.Particle();
    if (vibr.life == 0)
        Absorb(self, vibr);
    else if (CountDown(self, vibr))
        return 1;
    if (TouchNeighbours(self, vibr))
        return 1;
    ShareEnergy(self, vibr);
    if (vibr.tmp < 0)
        vibr.tmp = 0;
    return 0;
}

// Brighter and glowing with its stored energy; during the countdown it flashes, green while armed, blue once
// defused.
int Element_VIBR::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const int q = particle.tmp / 10;
    if (particle.life != 0 || q > 99) {
        const double flash = std::fabs(std::sin(std::exp((750.0 - particle.life) / 170.0))) * 200;
        const int g = SaturateToInt(flash);
        if (particle.tmp2 == 0) {
            look.red = g;
            look.green = 255;
            look.blue = g;
        } else {
            look.red = g;
            look.green = g;
            look.blue = 255;
        }
        look.fireRed = look.red;
        look.fireGreen = look.green;
        look.fireBlue = look.blue;
        look.fireAlpha = 90;
        look.flags = LookFireBlend;
        return 0;
    }
    look.red += std::clamp(2 * q, 0, 255);
    look.green += std::clamp(2 * q, 0, 175);
    look.blue += std::clamp(2 * q, 0, 255);
    look.fireAlpha = std::clamp(SaturateToInt(0.6 * q), 0, 60);
    look.fireRed = look.red / 2;
    look.fireGreen = look.green / 2;
    look.fireBlue = look.blue / 2;
    look.flags |= LookFireBlend;
    return 0;
}
