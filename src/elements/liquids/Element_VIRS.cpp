// Virus: a liquid that turns everything it touches into virus.
#include "elements/liquids/Element_VIRS.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

using namespace ElementId;

Element_VIRS::Element_VIRS()
{
    UniqueName = "DEFAULT_PT_VIRS";
    Name = "VIRS";
    Colour = 0xFE11F6;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Virus. Turns everything it touches into virus.";
    Properties = ElemLiquid | ElemHurtsFigures;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 31;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 345.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 305.0f;
    LowTemperatureTransition = ElementId::VRSS;
    HighTemperature = 673.0f;
    HighTemperatureTransition = ElementId::VRSG;

    BehaviourFn = &Element_VIRS::Behaviour;
    AppearanceFn = &Element_VIRS::Appearance;
}

namespace {

bool IsVirus(int type)
{
    return type == VIRS || type == VRSS || type == VRSG;
}

// The virus a victim becomes, by the victim's own temperature.
int VirusFor(float kelvin)
{
    if (kelvin < 305)
        return VRSS;
    if (kelvin > 673)
        return VRSG;
    return VIRS;
}

// The bits of the cure's countdown, pavg0.
std::uint32_t CureBits(const ParticleRecord& p)
{
    std::uint32_t bits;
    std::memcpy(&bits, &p.pavg0, sizeof bits);
    return bits;
}

// pavg0 != 0, asked of its bits (or those of several countdowns, or-ed together): only the two zeros have none but the
// sign, and a NaN counts as not 0 either way.
bool CureUnderWay(std::uint32_t bits)
{
    return (bits << 1) != 0;
}

bool BeingCured(const ParticleRecord& p)
{
    return CureUnderWay(CureBits(p));
}

// One random draw serves several decisions: its low bits are spent three at a time.
struct RandomBits
{
    int bits;

    RandomBits() : bits(RandomInt()) {}

    bool NoneOfLow(int mask) const { return (bits & mask) == 0; }
    // Whether the next three bits are all 0.
    bool TakeThree()
    {
        const bool none = (bits & 7) == 0;
        bits >>= 3;
        return none;
    }
};

// What one neighbour does to the virus, or the virus to it; true when the behaviour ends there with the result.
// `virus` is the scanning particle's record, `photons` its pixel's entry in the photon map.
bool Meet(const ParticleUpdate& self, ParticleRecord& virus, const int* photons, const Neighbour& n, RandomBits& r,
          int& result)
{
    ParticleRecord& other = n.Particle();
    // A cure spreads to the viruses touching one being cured.
    if (IsVirus(n.type) && BeingCured(other)) {
        virus.pavg0 = other.pavg0 + (r.NoneOfLow(3) ? 1 : 2);
        result = 0;
        return true;
    }
    if (n.type == DMND || IsVirus(n.type)) {
        // A proton on diamond or virus makes the virus immortal.
        if (EntryType(photons[n.ry * SimWidth + n.rx]) == PROT)
            virus.pavg1 = 0;
        return false;
    }
    if (n.type == PLSM) {
        if (self.emptyNeighbours != 0 && SaturateToInt(n.Pressure()) + 9 >= RandomBelow(100)) {
            self.RecreateAs(PLSM);
            result = 1;
            return true;
        }
        return false;
    }
    if (n.type == SOAP) {
        virus.pavg0 += 10;
        if (r.NoneOfLow(3))
            n.Remove();
        result = 0;
        return true;
    }
    if (r.TakeThree()) {
        other.tmp2 = n.type;
        other.pavg0 = 0;
        other.pavg1 = virus.pavg1 != 0 ? virus.pavg1 + 1 : 0;
        n.ConvertTo(VirusFor(other.temp));
    }
    return false;
}

// Whether all eight pixels around hold a virus of any state, none of them being cured. The neighbour count has said
// whether all eight hold the element the particle was counted as, and the heat stage since changed no neighbour's
// map entry, so the first of them (`first`, its element) tells which element that is. `centre` is the particle's own
// map entry.
bool AmongHealthyViruses(const ParticleUpdate& self, const int* centre, int first)
{
    if (self.otherNeighbours != 0 || !IsVirus(first))
        return false;
    // The cure's countdown of each, asked of its bits as BeingCured asks it.
    std::uint32_t cure = 0;
#pragma GCC unroll 8
    for (int k = 0; k < 8; k++) {
        const unsigned entry = static_cast<unsigned>(centre[NeighbourDy[k] * SimWidth + NeighbourDx[k]]);
        cure |= CureBits(self.sim.particles[entry >> MapTypeBits]);
    }
    return !CureUnderWay(cure);
}

// Whether a proton lies on any of the eight pixels around, `photons` being the particle's own photon-map entry. The
// photon map's three rows are read as four entries each from the column left of the particle (the fourth lies inside
// the field, since behaviours run at least four pixels from its edge): the first three of the rows above and below
// count, the outer two of the particle's own.
bool ProtonAround(const int* photons)
{
    const auto protonLanes = [&](int dy) {
        const __m128i entries = _mm_loadu_si128(reinterpret_cast<const __m128i*>(photons + dy * SimWidth - 1));
        return _mm_movemask_epi8(
            _mm_cmpeq_epi32(_mm_and_si128(entries, _mm_set1_epi32(MapTypeMask)), _mm_set1_epi32(PROT)));
    };
    return (((protonLanes(-1) | protonLanes(1)) & 0x0FFF) | (protonLanes(0) & 0x0F0F)) != 0;
}

// Every other frame or so the cure advances; when it is done the particle is what it was before. Out of line, as
// the scan below, so that the common path keeps few registers.
[[gnu::noinline]] void AdvanceCure(const ParticleUpdate& self, ParticleRecord& virus, const RandomBits& r)
{
    if (!r.NoneOfLow(1))
        return;
    virus.pavg0 -= 1;
    if (virus.pavg0 != 0)
        return;
    // A virus that was never anything else is gone; its slot then links the free list.
    self.ConvertTo(virus.tmp2);
    if (virus.type != NONE) {
        virus.tmp2 = 0;
        virus.pavg0 = 0;
        virus.pavg1 = 0;
    }
}

// The scan of the eight neighbours, each met in turn.
[[gnu::noinline]] int Scan(const ParticleUpdate& self, ParticleRecord& virus, RandomBits r)
{
    // A copy of the update, which no store to a particle can reach, keeps the pixel in registers through the scan.
    const ParticleUpdate scan = self;
    const int* const photons = &scan.sim.photonMap[scan.y][scan.x];
    // Each entry is read from the particle's own, at a constant step from it, when the scan reaches it.
    const int* const entries = &scan.sim.particleMap[scan.y][scan.x];
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
    for (int k = 0; k < 8; k++) {
        const int rx = NeighbourDx[k];
        const int ry = NeighbourDy[k];
        // The particle's own pixel, which comes just before the one below it, draws a fresh set of bits.
        if (rx == 0 && ry == 1)
            r = RandomBits();
        const int entry = entries[ry * SimWidth + rx];
        if (entry == 0)
            continue;
        const Neighbour n{scan.sim, scan.x + rx, scan.y + ry, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
        int result = 0;
        if (Meet(scan, virus, photons, n, r, result))
            return result;
    }
    return 0;
}

} // namespace

// tmp2 is what the particle was before the infection, pavg0 the cure countdown (0: not being cured) and pavg1 the
// lifetime left (0: unlimited), which the virus passes on one larger with each infection.
int Element_VIRS::Behaviour(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    // The particle's own map entry, from which its neighbours are read; the first of them tells whether the recipe's
    // catalyst may be all round, and later whether viruses may be.
    const int* const centre = &sim.particleMap[self.y][self.x];
    const int first = EntryType(centre[-SimWidth - 1]);
    if (first == ETRD && self.TryCombination(ETRD, self.Type() == VRSS ? CLNE : BCLN))
        return 1;

    ParticleRecord& virus = self.Particle();
    RandomBits r;
    if (virus.pavg0 != 0) {
        AdvanceCure(self, virus, r);
        return 0;
    }
    if (virus.pavg1 != 0) {
        if (r.NoneOfLow(7)) {
            virus.pavg1 -= 1;
            if (virus.pavg1 <= 0) {
                self.Remove();
                return 1;
            }
        }
        r.bits >>= 3;
    }

    // Among healthy viruses alone the scan meets no cure, passes over every neighbour but for a proton on it, and
    // draws its fresh bits at the particle's own pixel without spending them. Only while the simulation takes its
    // short forms; counted for the tests.
    if (sim.deriveShortForms && AmongHealthyViruses(self, centre, first)) {
        ++sim.shortForms.ownKindScans[virus.type];
#if KELVANE_CHECK_ASSUMPTIONS
        for (const Neighbour n : self.Neighbours())
            KELVANE_ASSUME(IsVirus(n.type) && !BeingCured(n.Particle()));
#endif
        if (ProtonAround(&sim.photonMap[self.y][self.x]))
            virus.pavg1 = 0;
        RandomInt();
        return 0;
    }

    return Scan(self, virus, r);
}

// Decoration is never drawn on viruses.
int Element_VIRS::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.flags |= LookBlur | LookNoDeco;
    return 1;
}
