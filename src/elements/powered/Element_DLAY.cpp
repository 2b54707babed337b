// Delay: passes electricity on after a wait set by its temperature.
#include "elements/powered/Element_DLAY.h"

#include "base/Assume.h"
#include "elements/Surroundings.h"
#include "elements/powered/PowerSteps.h"

#include <algorithm>

using namespace ElementId;

Element_DLAY::Element_DLAY()
{
    UniqueName = "DEFAULT_PT_DLAY";
    Name = "DLAY";
    Colour = 0x753590;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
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
    Hardness = 1;

    Temperature = 277.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_DLAY::Behaviour;
    AppearanceFn = &Element_DLAY::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

// The delay is about one frame per kelvin above this; the line is never colder.
constexpr float ColdestKelvin = 274.15f;

} // namespace

// A PSCN signal starts a countdown of about temp - 273 frames that spreads through the touching block; when it
// runs out, the NSCN touching the block is sparked. An insulator midway shields a neighbour; it is looked for only
// when the neighbour would change something, since nearly every neighbour of a block is at rest.
int Element_DLAY::Behaviour(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& p = self.Particle();
    const int before = p.life;
    if (p.life > 0)
        --p.life;
    if (p.temp <= ColdestKelvin)
        p.temp = ColdestKelvin;
    // The line's own life, kept here while the scan changes it. The map holds the particle at its own pixel only,
    // which the scan leaves out, so a neighbour's record is never this one.
    int life = p.life;
    const auto shielded = [&](int j) { return sim.TypeBetween(j, self.i, INSL) == INSL; };
    ScanEntriesWithinTwo(self, [&](int rx, int ry, int entry) {
        const int type = EntryType(entry);
        if (type == DLAY) {
            // A neighbour with a greater index is updated later in this frame and counts down once more.
            const int j = EntryIndex(entry);
            KELVANE_ASSUME(j != self.i);
            ParticleRecord& q = sim.particles[j];
            if ((life == 0) == (q.life == 0)) [[likely]]
                return false;
            if (shielded(j))
                return false;
            if (life == 0)
                p.life = life = j > self.i ? q.life - 1 : q.life;
            else
                q.life = j > self.i ? life + 1 : life;
        } else if (type == SPRK) {
            // Taken in double: in single precision a temperature ending in .65 K would give one frame more.
            if (life == 0 && IsFreshSparkFrom(self.At(rx, ry), PSCN) && !shielded(EntryIndex(entry)))
                p.life = life = SaturateToInt(static_cast<double>(p.temp) - 272.65);
        } else if (type == NSCN && before == 1 && !shielded(EntryIndex(entry))) {
            sim.PlaceParticle(-1, self.x + rx, self.y + ry, SPRK, -1);
            life = p.life;
        }
        return false;
    });
    return 0;
}

// Brighter the more of its delay is left.
int Element_DLAY::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const double span = std::max(static_cast<double>(particle.temp), 274.15) - 273.15;
    const int s = SaturateToInt(particle.life / span * 100.0);
    look.red += s;
    look.green += s;
    look.blue += s;
    return 0;
}
