// Fuse powder: burns slowly like a fuse.
#include "elements/explosives/Element_FSEP.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

#include <emmintrin.h>

using namespace ElementId;

Element_FSEP::Element_FSEP()
{
    UniqueName = "DEFAULT_PT_FSEP";
    Name = "FSEP";
    Colour = 0x63AD5F;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Fuse Powder. Burns slowly like FUSE.";
    Properties = ElemGranular;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 70;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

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

    BehaviourFn = &Element_FSEP::Behaviour;
}

namespace {

// Above this life the powder is unlit; below it, it burns down.
constexpr int Unlit = 40;
constexpr float IgnitionTemperature = 673.15f;
constexpr int PlasmaLife = 50;

// The pixels within two of the particle that could light it: any particle once it is hot enough, a spark otherwise.
// Each row of the square is read as the four entries from two columns left of the particle and the last of the
// four from one column left; the particle's own pixel is left out. A lit lane is all ones, so taking it away counts
// it.
int Igniters(const ParticleUpdate& self, bool hot)
{
    const EntriesWithinTwo square(self);
    const __m128i typeMask = _mm_set1_epi32(MapTypeMask);
    const __m128i spark = _mm_set1_epi32(SPRK);
    const __m128i empty = _mm_setzero_si128();
    const __m128i all = _mm_set1_epi32(-1);
    const auto lights = [&](__m128i entries) {
        return hot ? _mm_xor_si128(_mm_cmpeq_epi32(entries, empty), all)
                   : _mm_cmpeq_epi32(_mm_and_si128(entries, typeMask), spark);
    };
    const __m128i lastLane = _mm_setr_epi32(0, 0, 0, -1);
    const __m128i besideOwn = _mm_setr_epi32(-1, -1, 0, -1);
    __m128i count = _mm_setzero_si128();
    for (int row = -2; row <= 2; row++) {
        const __m128i left = lights(square.Run(row, -2));
        count = _mm_sub_epi32(count, row == 0 ? _mm_and_si128(left, besideOwn) : left);
        count = _mm_sub_epi32(count, _mm_and_si128(lights(square.Run(row, -1)), lastLane));
    }
    count = _mm_add_epi32(count, _mm_shuffle_epi32(count, _MM_SHUFFLE(1, 0, 3, 2)));
    count = _mm_add_epi32(count, _mm_shuffle_epi32(count, _MM_SHUFFLE(2, 3, 0, 1)));
    const int counted = _mm_cvtsi128_si32(count);
#if KELVANE_CHECK_ASSUMPTIONS
    int plain = 0;
    for (const Neighbour n : self.Around(2))
        plain += hot ? !n.IsEmpty() : n.type == SPRK;
    KELVANE_ASSUME(counted == plain);
#endif
    return counted;
}

} // namespace

int Element_FSEP::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.life < 1) {
        if (self.RecreateAs(PLSM) >= 0)
            p.life = PlasmaLife;
        return 1;
    }
    if (p.life > Unlit - 1) {
        // Each neighbour that could light the powder gets a chance until one does; at life Unlit it waits for
        // nothing. Only their number matters, since the scan changes no particle but this one.
        if (p.life > Unlit) {
            for (int chances = Igniters(self, p.temp >= IgnitionTemperature); chances > 0; chances--) {
                if (OneIn(15)) {
                    p.life = Unlit - 1;
                    break;
                }
            }
        }
        return 0;
    }
    p.life--;
    if (OneIn(10)) {
        const int dy = RandomInt() % 3 - 1;
        const int j = self.Create(self.x - 1 + RandomBelow(3), self.y + dy, PLSM);
        if (j >= 0)
            self.sim.particles[j].life = PlasmaLife;
    }
    return 0;
}
