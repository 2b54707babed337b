// Fireworks: set off by fire, they shoot up and burst in colour.
#include "elements/explosives/Element_FIRW.h"

#include "elements/FireworkColourTable.h"
#include "elements/ParticleUpdate.h"

#include <cmath>

using namespace ElementId;

// Carries a firework from waiting through flight to its burst, with the state kept in tmp. At 0 or
// below it waits for a flame beside it, Launch sets it to Flying, and when its life has run out it
// goes to 2, which makes the next update call Burst. Burst replaces the firework with EMBR sparks
// that carry their colour in ctype. It works from any particle's position and speed, and FWRK uses
// it too.
Element_FIRW::Element_FIRW()
{
    UniqueName = "DEFAULT_PT_FIRW";
    Name = "FIRW";
    Colour = 0xFFA040;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Fireworks! Colorful, set off by fire.";
    // Behaviour never lowers life itself; the flight time relies on ElemLifeDecay. There is no
    // kill flag, because the firework has to outlive life 0 to burst.
    Properties = ElemGranular | ElemLifeDecay;

    Advection = 0.2f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 55;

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

    BehaviourFn = &Element_FIRW::Behaviour;
    AppearanceFn = &Element_FIRW::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookGlow;
}

namespace {

// The states of a firework, in tmp.
constexpr int Flying = 1;

constexpr int Sparks = 40;
// A spark in EMBR's tmp.
constexpr int FireworkSpark = 1;

bool LightsFirework(int type)
{
    return type == FIRE || type == THDR || type == PLSM;
}

int Launch(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    const float gravity = self.sim.ElementOf(FIRW).Gravity;
    float gx, gy;
    self.sim.GravityAt(self.x, self.y, gravity, 1.0f, &gx, &gy);
    // Without gravity to fly against it picks a direction of its own.
    if (gx * gx + gy * gy < 0.001f) {
        // The angle covers a full turn in steps of 0.001. The added pull has length 0.05, more
        // than the 0.032 or so that can be left of gx and gy, so the square root below is never 0.
        const float angle = RandomBelow(6284) * 0.001f;
        gx += std::sin(angle) * gravity * 0.5f;
        gy += std::cos(angle) * gravity * 0.5f;
    }
    p.tmp = Flying;
    const int flight = RandomBelow(10);
    p.life = flight + 20;
    // Dividing by the length of the pull makes the gain in speed independent of gravity's
    // strength: from 40 * 0.2 = 8 up to 49 * 0.2 = 9.8, directed against the pull.
    const float speed = (flight + 40) * 0.2f / std::sqrt(gx * gx + gy * gy);
    p.vx -= speed * gx;
    p.vy -= speed * gy;
    return 0;
}

} // namespace

int Element_FIRW::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.tmp <= 0) {
        // Returning at the first flame matters: a second Launch in the same update would add the
        // speed twice.
        for (const Neighbour n : self.Neighbours())
            if (!n.IsEmpty() && LightsFirework(n.type))
                return Launch(self);
        return 0;
    }
    if (p.tmp == Flying) {
        if (p.life >= 1)
            p.flags &= ~FlagStuck; // keeps it flying when a move was blocked
        else
            p.tmp = 2;
        return 0;
    }
    Burst(self, static_cast<int>(FireworkColourTable[RandomBelow(FireworkColourCount)]));
    return 1;
}

void Element_FIRW::Burst(const ParticleUpdate& self, int colour)
{
    const ParticleRecord& p = self.Particle();
    for (int k = 0; k < Sparks; ++k) {
        const int j = self.Create(self.x, self.y, EMBR, -3);
        // A spark that can't be created is skipped, so a crowded simulation gives fewer than
        // forty.
        if (j < 0)
            continue;
        ParticleRecord& spark = self.sim.particles[j];
        const float speed = (RandomBelow(60) + 40) * 0.05f;
        const float angle = RandomBelow(6284) * 0.001f;
        // Each spark flies off at 2 to 4.95 in its own direction and inherits half the firework's
        // velocity, so the whole burst drifts along its path.
        spark.vx = speed * std::cos(angle) + p.vx * 0.5f;
        spark.vy = p.vy * 0.5f + speed * std::sin(angle);
        spark.ctype = colour;
        spark.tmp = FireworkSpark;
        spark.life = RandomBelow(40) + 70;
        spark.dcolour = p.dcolour;
        spark.temp = RandomBelow(500) + 5750;
    }
    self.Pressure() += 8;
    // Removal comes last because the loop still reads velocity and decoration from the firework's
    // own record.
    self.Remove();
}

int Element_FIRW::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.tmp > 0)
        look.flags |= LookGlow;
    return 0;
}
