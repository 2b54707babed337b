// Freeze water: the liquid that melted freeze powder becomes.
#include "elements/hidden/Element_FRZW.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"

#include <emmintrin.h>

using namespace ElementId;

namespace {

// The odds of freezing are counted out of this many.
constexpr int FreezeOutOf = 50000;
constexpr int FreezeChances = 100;
constexpr float FreezeChill = 200;

// Fresh freeze water (life 100) hardly freezes; as its life runs down the odds grow, and once it is spent it also
// freezes at 1 in 192.
bool Freezes(int life)
{
    if (life == 0)
        return OneIn(192) || Chance(FreezeChances, FreezeOutOf);
    return RandomBelow(FreezeOutOf) < static_cast<long long>(FreezeChances) - life;
}

// Whether one of the eight pixels around holds water. Nearly every freeze water particle touches none, and the three
// rows of the block answer that at once: each read as four entries from the column left of the particle (the fourth
// lies inside the field, since behaviours run at least four pixels from its edge), of which those
// IsNeighbourInBlock names count.
bool TouchesWater(const ParticleUpdate& self)
{
    const __m128i water = _mm_set1_epi32(WATR);
    const __m128i typeMask = _mm_set1_epi32(MapTypeMask);
    const auto waterIn = [&](int row) {
        const __m128i entries =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(&self.sim.particleMap[self.y - 1 + row][self.x - 1]));
        const __m128i counted = _mm_setr_epi32(-IsNeighbourInBlock(row, 0), -IsNeighbourInBlock(row, 1),
                                               -IsNeighbourInBlock(row, 2), -IsNeighbourInBlock(row, 3));
        return _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(entries, typeMask), water), counted);
    };
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(waterIn(0), waterIn(1)), waterIn(2))) != 0;
}

// Kept out of line: most calls find no water, and need none of the registers the walk saves.
[[gnu::noinline]] void SpreadThroughWater(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours())
        if (n.type == WATR && OneIn(14))
            n.ConvertTo(FRZW);
}

[[maybe_unused]] bool WalkMeetsWater(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours())
        if (n.type == WATR)
            return true;
    return false;
}

} // namespace

Element_FRZW::Element_FRZW()
{
    UniqueName = "DEFAULT_PT_FRZW";
    Name = "FRZW";
    Colour = 0x1020C0;
    MenuVisible = 0;
    MenuSection = 17;
    Available = 1;
    Description = "Freeze water. Hybrid liquid formed when Freeze powder melts.";
    Properties = ElemLiquid | ElemLifeDecay;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 120.0f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 53.0f;
    LowTemperatureTransition = ElementId::ICEI;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_FRZW::Behaviour;
}

// Freeze water spreads through the water it touches before it freezes into ice that keeps cooling.
int Element_FRZW::Behaviour(const ParticleUpdate& self)
{
    // The walk draws only at water and turns water into nothing but freeze water, so without water around it has
    // nothing to do.
    if (TouchesWater(self)) {
        SpreadThroughWater(self);
    } else {
        KELVANE_ASSUME(!WalkMeetsWater(self));
    }

    ParticleRecord& water = self.Particle();
    if (!Freezes(water.life))
        return 0;
    if (!self.ConvertTo(ICEI))
        return 1;
    water.ctype = FRZW;
    water.temp = LimitTemperature(water.temp - FreezeChill);
    return 0;
}
