// Glow: a liquid that lights up under pressure.
#include "elements/liquids/Element_GLOW.h"

#include "base/Assume.h"
#include "base/Maths.h"
#include "elements/ParticleUpdate.h"

#include <climits>
#include <cstdlib>
#include <emmintrin.h>

using namespace ElementId;

Element_GLOW::Element_GLOW()
{
    UniqueName = "DEFAULT_PT_GLOW";
    Name = "GLOW";
    Colour = 0x445464;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Glow, Glows under pressure.";
    Properties = ElemLiquid | ElemLifeDecay;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.98f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 40;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 315.15f;
    HeatConduct = 44;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_GLOW::Behaviour;
    AppearanceFn = &Element_GLOW::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFireAdd;
}

namespace {

// The elements glow reacts with when it touches them.
constexpr int ReactingElements[] = {EXOT, ANAR, WATR};

// Whether the 3 x 3 block around the particle holds an element glow reacts with. Nearly every glow particle touches
// none. Each row is read as four map entries (the fourth, at x + 2, lies inside the map for every behaviour), their
// types packed into the bytes of one vector and compared with the three elements at once; the fourth of each row is
// masked out. The particle's own pixel is read with the rest: it holds the glow itself, and were it to hold anything
// else the scan would only run for nothing.
bool TouchesReactingElement(const ParticleUpdate& self)
{
    static_assert(MapTypeBits == 8 && TableSize == 256);
    KELVANE_ASSUME(self.x + 2 < SimWidth);
    const int* row = &self.sim.particleMap[self.y - 1][self.x - 1];
    const __m128i typeBits = _mm_set1_epi32((1 << MapTypeBits) - 1);
    const auto typesOf = [&](int dy) {
        return _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + dy * SimWidth)), typeBits);
    };
    // Types below 256 pass both packs unchanged: bytes 0 to 3 the top row, 4 to 7 the middle and 8 to 11 the bottom.
    const __m128i types =
        _mm_packus_epi16(_mm_packs_epi32(typesOf(0), typesOf(1)), _mm_packs_epi32(typesOf(2), typesOf(2)));
    __m128i touches = _mm_setzero_si128();
    for (const int type : ReactingElements)
        touches = _mm_or_si128(touches, _mm_cmpeq_epi8(types, _mm_set1_epi8(static_cast<char>(type))));
    constexpr int BlockBytes = 0x777;
    return (_mm_movemask_epi8(touches) & BlockBytes) != 0;
}

} // namespace

// ctype reads the pressure and tmp the motion of air and particle, for the appearance.
int Element_GLOW::Behaviour(const ParticleUpdate& self)
{
    if (TouchesReactingElement(self)) {
        for (const Neighbour n : self.Neighbours()) {
            switch (n.type) {
            case EXOT:
                self.RecreateAs(BIZR);
                n.Remove();
                return 1;
            case ANAR:
                self.RecreateAs(GRAV);
                n.Remove();
                return 1;
            case WATR:
                if (OneIn(400)) {
                    self.Remove();
                    if (n.ConvertTo(DEUT))
                        n.Particle().life = 10;
                    return 1;
                }
                break;
            default:
                break;
            }
        }
    }

    // Behaviours run inside the field only, where no pixel is negative: the cell is found by unsigned division, once.
    KELVANE_ASSUME(self.x >= 0 && self.y >= 0);
    const unsigned column = static_cast<unsigned>(self.x) / CELL;
    const unsigned row = static_cast<unsigned>(self.y) / CELL;
    ParticleRecord& glow = self.Particle();
    glow.ctype = SaturateToInt(self.sim.pressure[row][column] * 16);
    const float air = (self.sim.velocityY[row][column] + self.sim.velocityX[row][column]) * 16;
    const float own = (glow.vy + glow.vx) * 64;
    // At most 2^32, which a double holds exactly: taking it through one would only saturate it.
    const long long motion = std::llabs(SaturateToInt(air)) + std::llabs(SaturateToInt(own));
    glow.tmp = motion < INT_MAX ? static_cast<int>(motion) : INT_MAX;
    return self.TryCombination(BIZRS, LOVE);
}

// Red with heat, green with pressure, blue with motion.
int Element_GLOW::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const float heat = particle.temp;
    const float pressure = static_cast<float>(particle.ctype);
    const float motion = static_cast<float>(particle.tmp);
    look.fireRed = SaturateToInt(LimitFloat(heat - 307.13f, 0, 128) * 0.02f);
    look.fireGreen = SaturateToInt(LimitFloat(pressure, 0, 128) * 0.02f);
    look.fireBlue = SaturateToInt(LimitFloat(motion, 0, 128) * 0.02f);
    look.red = SaturateToInt(LimitFloat(heat - 243.13f, 0, 255));
    look.green = SaturateToInt(LimitFloat(pressure + 64, 0, 255));
    look.blue = SaturateToInt(LimitFloat(motion + 64, 0, 255));
    look.flags |= LookFireAdd;
    return 0;
}
