// Mercury: a conductive liquid whose volume changes with temperature.
#include "elements/liquids/Element_MERC.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"

#include <bit>
#include <cstdint>

using namespace ElementId;

Element_MERC::Element_MERC()
{
    UniqueName = "DEFAULT_PT_MERC";
    Name = "MERC";
    Colour = 0x736B6D;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Mercury. Volume changes with temperature, Conductive.";
    Properties = ElemLiquid | ElemConductor | ElemNeutronAbsorber | ElemLifeDecay;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.3f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 91;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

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

    BehaviourFn = &Element_MERC::Behaviour;
}

namespace {

// What the volume limit takes from a temperature: the limit itself, and the odds of one more, `chances` out of
// `outOf`, with the remainder by `outOf` as one multiply (`reciprocal` is 2^64 / outOf rounded up, which gives the
// exact remainder of every 32-bit draw).
struct VolumeScale
{
    uint32_t temperatureBits;
    int limit;
    int chances;
    uint32_t outOf;
    uint64_t reciprocal;
};

constexpr VolumeScale ScaleAt(float temp)
{
    const float kelvin = temp >= MinTemperature ? (temp <= MaxTemperature ? temp : MaxTemperature) : MinTemperature;
    // Within the scale the temperature and the quotient, 0 to 9999, convert as they are.
    const int limit = static_cast<int>(static_cast<float>(10000.0 / (kelvin + 1.0) - 1.0));
    const int whole = static_cast<int>(kelvin);
    const auto outOf = static_cast<uint32_t>(whole + 1);
    return {std::bit_cast<uint32_t>(temp), limit, 10000 % (whole + 1), outOf, UINT64_MAX / outOf + 1};
}

// How many further particles one may stand for at its temperature: many when cold, none at the hottest. The odd
// extra one makes the average come out right at whole temperatures. Mercury beside mercury mostly shares its
// temperature, so the scale of the last one is kept, one for each thread that steps a simulation.
int VolumeLimit(float temp)
{
    thread_local constinit VolumeScale last = ScaleAt(MinTemperature);
    if (std::bit_cast<uint32_t>(temp) != last.temperatureBits) [[unlikely]]
        last = ScaleAt(temp);
    const auto draw = static_cast<uint32_t>(RandomInt());
    const auto remainder =
        static_cast<int>((static_cast<unsigned __int128>(last.reciprocal * draw) * last.outOf) >> 64);
    KELVANE_ASSUME(remainder == static_cast<int>(draw % last.outOf));
    return remainder < last.chances ? last.limit + 1 : last.limit;
}

} // namespace

// tmp is the volume: the number of further mercury particles this one stands for. Cooling mercury swallows its
// neighbours, heated mercury spills new ones, and neighbours even out their volume.
int Element_MERC::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& mercury = self.Particle();
    const int limit = VolumeLimit(mercury.temp);

    // The pixels of its scans lie around its own, each found from its own pixel's map entry by a stride.
    const int* const centre = &self.sim.particleMap[self.y][self.x];

    // Only swallowing a neighbour fills the room there is, so the room is looked at again only after it.
    if (mercury.tmp < limit) {
        // Whether a neighbour is mercury is a coin toss in a field full of holes, and its draw another: both are
        // settled without a branch, and the neighbour's volume read whatever it holds (an empty pixel's entry names
        // slot 0), so that the scan branches only where it swallows, which is rare.
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
        for (int k = 0; k < 8; ++k) {
            const int entry = centre[NeighbourDy[k] * SimWidth + NeighbourDx[k]];
            const bool isMercury = EntryType(entry) == MERC;
            // A neighbour of another element draws nothing. Held in a register, the draw's answer is not made a
            // branch of its own.
            unsigned drawn = RandomIntIf(isMercury) % 3 == 0;
            asm("" : "+r"(drawn));
            const long long volume = static_cast<long long>(mercury.tmp) + self.sim.particles[EntryIndex(entry)].tmp;
            if (isMercury & drawn & (volume < limit)) {
                mercury.tmp = static_cast<int>(volume) + 1;
                self.sim.RemoveParticle(EntryIndex(entry));
                if (mercury.tmp >= limit)
                    break;
            }
        }
    }

    if (mercury.tmp > limit) {
        for (const Neighbour n : self.Neighbours()) {
            if (mercury.tmp <= limit)
                break;
            if (!n.IsEmpty() || mercury.tmp <= 0)
                continue;
            const int spilled = self.Create(n.x, n.y, MERC);
            if (spilled < 0)
                continue;
            --mercury.tmp;
            ParticleRecord& drop = self.sim.particles[spilled];
            drop.temp = mercury.temp;
            drop.tmp = 0;
            drop.dcolour = mercury.dcolour;
        }
    }

    // The four tries land on random pixels, about half of them holding mercury: each reads the volume of the pixel's
    // particle (slot 0 for an empty one, the mercury itself at its own pixel) whatever it holds, and branches once,
    // on whether the mercury evens out with it.
#pragma GCC unroll 4 // unrolled, the four tries spend nothing on counting them
    for (int probe = 0; probe < 4; ++probe) {
        const int rx = RandomBelow(5) - 2;
        const int ry = RandomBelow(5) - 2;
        const int entry = centre[ry * SimWidth + rx];
        ParticleRecord& other = self.sim.particles[EntryIndex(entry)];
        const int own = mercury.tmp;
        const int theirs = other.tmp;
        unsigned evensOut = (rx != 0 || ry != 0) & (EntryType(entry) == MERC) & (own > theirs) & (own > 0);
        asm("" : "+r"(evensOut));
        if (evensOut) {
            const long long difference = static_cast<long long>(own) - theirs;
            const int share = difference == 1 ? 1 : static_cast<int>(difference / 2);
            other.tmp = theirs + share;
            mercury.tmp = own - share;
        }
    }
    return self.TryCombination(ETRD, PSTN);
}
