// Sponge: soaks up water and squeezes it out again.
#include "elements/solids/Element_SPNG.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>

using namespace ElementId;

Element_SPNG::Element_SPNG()
{
    UniqueName = "DEFAULT_PT_SPNG";
    Name = "SPNG";
    Colour = 0xFFBE30;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Sponge, absorbs water. Is not a moving solid.";
    // Life decay is left out on purpose of the rules below: life is the stored water, and a
    // countdown would drain it.
    Properties = ElemSolid | ElemNeutronPasses;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.0f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 2730.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_SPNG::Behaviour;
    AppearanceFn = &Element_SPNG::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

// Soaking stops here, but this is no hard cap: a larger life is accepted and simply makes the
// sponge drip.
constexpr int Full = 50;
// In kelvin. Dripping needs more than this, while steaming already starts at exactly this value.
constexpr float Boiling = 374.0f;

// Water runs out into the empty pixels around while there is any.
void Drip(const ParticleUpdate& self)
{
    ParticleRecord& sponge = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        // Checked before each pixel, so life 2 among eight empty pixels gives two drops and stops
        // at 0.
        if (sponge.life <= 0)
            break;
        // Water is paid for only when the drop was really created, so a failed Create loses none.
        if (n.IsEmpty() && self.Create(n.x, n.y, WATR) >= 0)
            --sponge.life;
    }
}

// The fuller the sponge, the less it takes up; salt water leaves its salt behind now and then.
void Soak(const ParticleUpdate& self)
{
    // The range is fixed before the scan: 500 when empty, 5500 at life 25. Plain water is thus
    // taken with odds of 500 in 500, then 1 in 11.
    ParticleRecord& sponge = self.Particle();
    // Worked out in double: no amount a file may hold overflows it or makes it 0.
    const int range = SaturateToInt(sponge.life * 10000.0 / Full) + 500;
    for (const Neighbour n : self.Neighbours()) {
        // Repeated for each neighbour, since one scan can take up several units and must not pass
        // the limit.
        if (sponge.life >= Full)
            break;
        switch (n.type) {
        case SLTW:
            if (Chance(50, range)) {
                ++sponge.life;
                if ((RandomInt() & 3) == 0)
                    n.ConvertTo(SALT);
                else
                    n.Remove();
            }
            break;
        case WATR:
        case DSTW:
        case FRZW:
            if (Chance(500, range)) {
                ++sponge.life;
                n.Remove();
            }
            break;
        case PSTE:
            if (Chance(20, range)) {
                ++sponge.life;
                n.RecreateAs(CLST);
            }
            break;
        case CBNW:
            if (Chance(100, range)) {
                ++sponge.life;
                n.ConvertTo(CO2);
            }
            break;
        default:
            break;
        }
    }
}

// Water passes to the first drier sponge that a probe finds.
void Share(const ParticleUpdate& self)
{
    ParticleRecord& sponge = self.Particle();
    // Eight random probes in the 5 x 5 square; one that hits the centre or something other than
    // sponge is simply used up.
    for (int probe = 0; probe < 8; ++probe) {
        const int rx = RandomBelow(5) - 2;
        const int ry = RandomBelow(5) - 2;
        if (rx == 0 && ry == 0)
            continue;
        const Neighbour n = self.At(rx, ry);
        if (n.type != SPNG)
            continue;
        ParticleRecord& other = n.Particle();
        if (other.life < sponge.life && sponge.life > 0) {
            // Two int amounts can differ by more than an int holds; half of that difference fits
            // again.
            const long long difference = static_cast<long long>(sponge.life) - other.life;
            // Half of 1 would round to 0, so a single unit moves whole. Lives 20 and 13 differ by
            // 7, so 3 move and leave 17 and 16.
            const int share = difference == 1 ? 1 : static_cast<int>(difference / 2);
            other.life += share;
            sponge.life -= share;
            return;
        }
    }
}

} // namespace

// life is the water held, 0 to 50.
int Element_SPNG::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& sponge = self.Particle();
    const float pressure = self.Pressure();
    // Squeezing, suction, heat or being full makes the sponge drip; otherwise it soaks, never both
    // in one frame. At a pressure of exactly 3 it still soaks.
    if (sponge.life >= Full || pressure > 3 || pressure < -3 || sponge.temp > Boiling)
        Drip(self);
    else
        Soak(self);

    Share(self);

    // A wet sponge damps the fires around it and loses water to them as steam.
    int fires = 0;
    if (sponge.life >= 1) {
        for (const Neighbour n : self.Neighbours()) {
            if (n.type != FIRE)
                continue;
            ParticleRecord& fire = n.Particle();
            // Fire at life 120 loses 2 and at 30 loses 1. Below 3 it is left alone, so damping
            // does not itself put the fire out.
            if (fire.life >= 61)
                fire.life -= fire.life / 60;
            else if (fire.life >= 3)
                --fire.life;
            ++fires;
        }
    }
    // Water still owed to the fires. Life 30 with four fires and one empty pixel: 10 go at once, 2
    // are owed, one becomes steam and the other is taken at the end, leaving 18.
    int steam = 0;
    if (fires > 0) {
        if (sponge.life > 3)
            sponge.life -= sponge.life / 3;
        // One fire would halve to 0, so it is charged a full unit.
        steam = fires == 1 ? 1 : fires / 2;
    }
    if (fires > 0 || sponge.temp >= Boiling) {
        // Every empty pixel may get steam while water lasts, even beyond what is owed; steam then
        // goes below 0 and nothing more is charged.
        for (const Neighbour n : self.Neighbours()) {
            if (sponge.life <= 0)
                break;
            if (!n.IsEmpty())
                continue;
            const int made = self.Create(n.x, n.y, WTRV);
            if (made < 0)
                continue;
            --steam;
            --sponge.life;
            // Set before the sponge cools, so from 380 the first puff gets 380 and the second 360.
            self.sim.particles[made].temp = sponge.temp;
            sponge.temp -= 20;
        }
        // With too few empty pixels the rest of the debt vanishes without steam, and life is held
        // at 0 or above.
        if (steam > 0)
            sponge.life = std::max(0, sponge.life - steam);
    }
    return self.TryCombination(ETRD, STOR);
}

// Darker the more water it holds.
int Element_SPNG::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    // Double keeps a huge life from overflowing. From the base colour 255, 190, 48, life 10 gives
    // 105, 50, 20; from life 14 on, all three channels sit at their floors.
    const double soaked = 15.0 * particle.life;
    look.red = std::max(50, SaturateToInt(look.red - soaked));
    look.green = std::max(50, SaturateToInt(look.green - soaked));
    look.blue = std::max(20, SaturateToInt(look.blue - soaked));
    return 0;
}
