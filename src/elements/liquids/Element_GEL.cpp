// Gel: a liquid whose thickness and heat conduction change with the water it holds.
#include "elements/liquids/Element_GEL.h"

#include "elements/ParticleUpdate.h"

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
}

namespace {

constexpr int FullOfWater = 100;

// Soaks up one unit from the neighbour when the draw allows it; the wetter the gel, the rarer that is.
bool Absorbs(const ParticleRecord& gel, int range, int odds)
{
    return gel.tmp <= FullOfWater - 1 && RandomBelow(range) <= odds;
}

// Gel draws itself together: it pulls towards what lies around it, more weakly towards liquids, and tugs loose
// grains along. Full of water it no longer pulls.
void Pull(const ParticleUpdate& self, const Neighbour& n)
{
    ParticleRecord& gel = self.Particle();
    ParticleRecord& other = n.Particle();
    const float dx = gel.x - other.x;
    const float dy = gel.y - other.y;
    const float d2 = dx * dx + dy * dy;
    const int falldown = self.sim.ElementOf(n.type).Falldown;
    if (!(d2 > 1.5f && (n.type == GEL || falldown == 0 || (std::abs(n.rx) < 2 && std::abs(n.ry) < 2))))
        return;
    float per = ((d2 - 0.5f) / (2 * d2 - 0.5f) - 0.5f) * static_cast<float>(5 - 5 * (gel.tmp / FullOfWater));
    if (n.Has(ElemLiquid))
        per *= 0.1f;
    gel.vx += dx * per;
    gel.vy += dy * per;
    if (n.Has(ElemGranular) || n.type == GOO) {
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
// other gel.
void TradeWater(const ParticleUpdate& self, const Neighbour& n, int range)
{
    ParticleRecord& gel = self.Particle();
    ParticleRecord& other = n.Particle();
    switch (n.type) {
    case WATR:
    case DSTW:
    case FRZW:
        if (Absorbs(gel, range, 499)) {
            ++gel.tmp;
            n.Remove();
        }
        break;
    case SLTW:
        if (Absorbs(gel, range, 49)) {
            ++gel.tmp;
            if ((RandomInt() & 3) != 0)
                n.Remove();
            else
                n.ConvertTo(SALT);
        }
        break;
    case CBNW:
        if (Absorbs(gel, range, 99)) {
            ++gel.tmp;
            n.ConvertTo(CO2);
        }
        break;
    case SPNG:
        // Gel and sponge even out their water.
        if (gel.tmp <= FullOfWater - 1 && gel.tmp <= other.life) {
            --other.life;
            ++gel.tmp;
        } else if (gel.tmp > other.life + 1LL) {
            ++other.life;
            --gel.tmp;
        }
        break;
    case PSTE:
        if (Absorbs(gel, range, 19)) {
            ++gel.tmp;
            n.RecreateAs(CLST);
        }
        break;
    case GEL:
        if (other.tmp + 1LL < gel.tmp) {
            ++other.tmp;
            --gel.tmp;
        }
        break;
    default:
        break;
    }
}

} // namespace

// tmp is the water held, 0 to 100.
int Element_GEL::Behaviour(const ParticleUpdate& self)
{
    const int range = AbsorptionRange(self.Particle());
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        TradeWater(self, n, range);
        Pull(self, n);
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
