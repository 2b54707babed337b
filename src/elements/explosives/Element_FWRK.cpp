// Old-style fireworks, set off by heat or neutrons.
#include "elements/explosives/Element_FWRK.h"

#include "elements/ParticleUpdate.h"
#include "elements/explosives/Element_FIRW.h"

#include <algorithm>
#include <cmath>

using namespace ElementId;

// Launches a firework by heat or after a neutron hit and bursts it in a random colour, with life
// as the flight clock. Life 0 means grounded, where ReadyToLaunch decides and Launch tries the
// way; a successful Launch sets life, and at 2 or 1 Behaviour hands over to Element_FIRW::Burst.
// Contact with GRAV comes before all this and turns the particle into a FIRW.
Element_FWRK::Element_FWRK()
{
    UniqueName = "DEFAULT_PT_FWRK";
    Name = "FWRK";
    Colour = 0x666666;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Original version of fireworks, activated by heat/neutrons.";
    Properties = ElemGranular | ElemLifeDecay;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.4f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 97;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 100;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_FWRK::Behaviour;
}

namespace {

constexpr int Primed = 1; // ctype of a firework a neutron has struck
constexpr float WarmEnough = 400;

bool ReadyToLaunch(const ParticleUpdate& self)
{
    const ParticleRecord& p = self.Particle();
    // The hotter it is, the likelier it goes off, when it has room beside it.
    if (self.emptyNeighbours != 0 && p.temp > WarmEnough &&
        static_cast<float>(RandomBelow(100000)) < p.temp * 0.025f + 9)
        return true;
    // A primed firework needs neither heat nor room beside it. Launch clears ctype only on
    // success, so a blocked one stays primed and tries again.
    return p.ctype == Primed;
}

// 1 when it took off; it stays where it is when the way against gravity is blocked.
bool Launch(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    const float gravity = self.sim.ElementOf(FWRK).Gravity;
    float gx, gy;
    self.sim.GravityAt(self.x, self.y, gravity, 1.0f, &gx, &gy);
    if (gx * gx + gy * gy < 0.001f) {
        const float angle = 0.001f * RandomBelow(6284);
        gx += gravity * 0.5f * std::sin(angle);
        gy += gravity * 0.5f * std::cos(angle);
    }
    const float m = std::max(std::fabs(gx), std::fabs(gy));
    // Dividing by the larger component makes a step of one pixel along the main axis. At (100,
    // 100) with a pull of (0, 0.4) this gives 100.5 and 99.5, so the pixel checked is (100, 99).
    const int aheadX = SaturateToInt(self.x + 0.5 - gx / m);
    const int aheadY = SaturateToInt(self.y + 0.5 - gy / m);
    if (self.sim.MoveOutcomeInBounds(FWRK, aheadX, aheadY, nullptr) == Simulation::MoveBlocked)
        return false;

    // Measured before the stretch, which therefore survives the division by g below: factors of
    // 0.8 to 1.198 give a speed of 12 to about 18 before the turn.
    const float g = std::sqrt(gx * gx + gy * gy);
    const int stretch = RandomBelow(200) - 100;
    gx *= 1 + 0.002f * stretch;
    gy *= 1 + 0.002f * stretch;
    // A small random turn.
    const int turn = RandomBelow(200) - 100;
    gx += -gy * 0.005f * turn;
    gy += gx * turn * 0.005f;
    p.ctype = 0;
    p.life = RandomBelow(10) + 18;
    p.vx -= gx * (15 / g);
    p.vy -= gy * (15 / g);
    return true;
}

int RandomChannel()
{
    // Gives 11 to 255. As no channel is 0, the packed colour is never 0, which an ember would read
    // as having no colour.
    return RandomBelow(245) + 11;
}

} // namespace

int Element_FWRK::Behaviour(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours()) {
        if (!n.IsEmpty() && n.type == GRAV) {
            self.RecreateAs(FIRW);
            n.Remove();
            return 1;
        }
    }

    ParticleRecord& p = self.Particle();
    if (p.life == 0 && ReadyToLaunch(self) && Launch(self))
        return 0;
    // The burst has to come before life reaches 0, where the firework would count as grounded and
    // could launch again.
    if (p.life == 1 || p.life == 2) {
        // Separate statements fix the order of the three draws; within one | expression C++ leaves
        // it open.
        const int red = RandomChannel();
        const int green = RandomChannel();
        const int blue = RandomChannel();
        Element_FIRW::Burst(self, red << 16 | green << 8 | blue);
        return 1;
    }
    // Launch gives a life of 18 to 27, so 45 or more is no flight and is put back to grounded.
    if (p.life >= 45)
        p.life = 0;
    return 0;
}
