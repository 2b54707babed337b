// Caustic gas: a gas that dissolves things like acid.
#include "elements/gases/Element_CAUS.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/liquids/Element_ACID.h"

#include <emmintrin.h>

using namespace ElementId;

Element_CAUS::Element_CAUS()
{
    UniqueName = "DEFAULT_PT_CAUS";
    Name = "CAUS";
    Colour = 0x80FFA0;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Caustic Gas, acts like ACID.";
    Properties = ElemGas | ElemHurtsFigures;

    Advection = 2.0f;
    AirDrag = 0.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 1.5f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_CAUS::Behaviour;
}

namespace {

// Whether every pixel of the square of radius two around the particle, its own included, is empty, caustic gas or
// acid: those the scan passes by. Each row is read as the four entries from two columns left of the particle and the
// four from one column left, which overlap and lie inside the field (behaviours run at least four pixels from its
// edge); their type parts are packed into bytes and compared with the three.
bool OnlyPassedByWithinTwo(const ParticleUpdate& self)
{
    const int* centre = &self.sim.particleMap[self.y][self.x];
    const __m128i typeMask = _mm_set1_epi32(MapTypeMask);
    const auto typesOf = [&](int row, int column) {
        const int* from = centre + row * SimWidth + column;
        return _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), typeMask);
    };
    // The type parts lie in 0 ... 255, so neither packing saturates.
    const auto pairOf = [&](int row) { return _mm_packs_epi32(typesOf(row, -2), typesOf(row, -1)); };
    const __m128i rows01 = _mm_packus_epi16(pairOf(-2), pairOf(-1));
    const __m128i rows23 = _mm_packus_epi16(pairOf(0), pairOf(1));
    const __m128i row4 = pairOf(2);
    const __m128i rows4 = _mm_packus_epi16(row4, row4);
    const __m128i none = _mm_setzero_si128();
    const __m128i gas = _mm_set1_epi8(static_cast<char>(CAUS));
    const __m128i acid = _mm_set1_epi8(static_cast<char>(ACID));
    const auto passedBy = [&](__m128i types) {
        return _mm_or_si128(_mm_cmpeq_epi8(types, none),
                            _mm_or_si128(_mm_cmpeq_epi8(types, gas), _mm_cmpeq_epi8(types, acid)));
    };
    const __m128i all = _mm_and_si128(passedBy(rows01), _mm_and_si128(passedBy(rows23), passedBy(rows4)));
    return _mm_movemask_epi8(all) == 0xFFFF;
}

// The scan of the square around. Kept out of line: most calls pass it over, and need none of the registers it saves.
[[gnu::noinline]] int EatAround(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty() || n.type == CAUS || n.type == ACID)
            continue;
        if (n.type != CLNE && n.type != PCLN && Element_ACID::Dissolve(self, n))
            continue;

        if (n.type == CO2) {
            self.RecreateAs(BOYL);
            n.Remove();
            return 1;
        }
        if (self.Particle().life <= 50) {
            self.Remove();
            return 1;
        }
    }
    return 0;
}

} // namespace

// Caustic gas eats what it touches as acid does, and carbon dioxide turns it into Boyle gas.
int Element_CAUS::Behaviour(const ParticleUpdate& self)
{
    // Among caustic gas, acid and empty pixels the scan has nothing to act on: it would draw nothing and answer 0.
    // Only while the simulation takes its short forms, counted by element for the tests.
    if (self.sim.deriveShortForms && OnlyPassedByWithinTwo(self)) {
#if KELVANE_CHECK_ASSUMPTIONS
        for (const Neighbour n : self.Around(2))
            KELVANE_ASSUME(n.IsEmpty() || n.type == CAUS || n.type == ACID);
#endif
        ++self.sim.shortForms.quietScans[CAUS];
        return 0;
    }
    return EatAround(self);
}
