// Gel: a liquid whose thickness and heat conduction change with the water it holds.
#include "elements/liquids/Element_GEL.h"

#include "base/Assume.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

#include <cstdlib>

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

// Soaks up one unit from the neighbour when the draw allows it; the wetter the gel, the rarer that is.
template <typename Gel> bool Absorbs(const Gel& gel, int range, int odds)
{
    return gel.tmp <= FullOfWater - 1 && RandomBelow(range) <= odds;
}

// How strongly gel holding that much water pulls: full of water it no longer does.
float PullStrength(int water)
{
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

// Gel draws itself together: it pulls towards what lies around it, more weakly towards liquids, and tugs loose
// grains along. `strength` is the PullStrength of the water the gel now holds.
template <typename Gel>
[[gnu::always_inline]] inline void Pull(Gel& gel, const Neighbour& n, const PulledKind& kind, float strength)
{
    ParticleRecord& other = n.Particle();
    const float dx = gel.x - other.x;
    const float dy = gel.y - other.y;
    const float d2 = dx * dx + dy * dy;
    if (!(d2 > 1.5f && (kind.type == GEL || kind.falldown == 0 || (std::abs(n.rx) < 2 && std::abs(n.ry) < 2))))
        return;
    float per = ((d2 - 0.5f) / (2 * d2 - 0.5f) - 0.5f) * strength;
    if (kind.properties & ElemLiquid)
        per *= 0.1f;
    gel.vx += dx * per;
    gel.vy += dy * per;
    if ((kind.properties & ElemGranular) || kind.type == GOO) {
        other.vx -= dx * per;
        other.vy -= dy * per;
    }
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

// The trade and the pull of every particle within two, each pixel read when the scan reaches it. Among gel alone
// every neighbour's element is known before it is read, and the trade and the pull write only the neighbours' water
// and velocity: the gel's own fields then stay in registers (GelFields) from the first pixel to the last.
template <bool AmongGel, typename Gel> void TradeAndPull(const ParticleUpdate& self, Gel& gel, int range)
{
    Simulation& sim = self.sim;
    float strength = PullStrength(gel.tmp);
    const PulledKind gels = PulledKind::Of(sim, GEL);
    ScanEntriesWithinTwo(
        self, [&](int rx, int ry, int entry) __attribute__((always_inline)) {
            const Neighbour n{sim, self.x + rx, self.y + ry, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
            if (AmongGel)
                KELVANE_ASSUME(n.type == GEL && n.index != self.i);
            else if (n.IsEmpty())
                return false;
            const PulledKind kind = AmongGel ? gels : PulledKind::Of(sim, n.type);
            if (TradeWater(gel, n, kind.type, range))
                strength = PullStrength(gel.tmp);
            Pull(gel, n, kind, strength);
            return false;
        });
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
    if (self.sim.deriveShortForms && TypesWithinTwo(self).AllOf(GEL)) {
        ++self.sim.shortForms.ownKindScans[GEL];
        GelFields gel(self.Particle());
        TradeAndPull<true>(self, gel, range);
        gel.StoreTo(self.Particle());
    } else {
        TradeAndPull<false>(self, self.Particle(), range);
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
