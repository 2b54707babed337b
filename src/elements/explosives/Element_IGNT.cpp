// Ignition cord: burns slowly with fire and sparks.
#include "elements/explosives/Element_IGNT.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_IGNT::Element_IGNT()
{
    UniqueName = "DEFAULT_PT_IGNT";
    Name = "IGNC";
    Colour = 0xC0B050;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Ignition cord. Burns slowly with fire and sparks.";
    Properties = ElemSolid | ElemNeutronPenetrable | ElemLifeKill | ElemEmberPasses;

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

    Temperature = 295.15f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 673.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_IGNT::Behaviour;
}

namespace {

// Tells whether a neighbour sets an unlit cord alight. Flames, sparks, plasma and lightning do so
// at once, while a cord passes the fire on only at the end of its own burn, which makes a line
// burn piece by piece.
bool Lights(const Neighbour& n)
{
    switch (n.type) {
    case FIRE:
    case SPRK:
    case PLSM:
    case LIGH:
        return true;
    case IGNT:
        return n.Particle().life == 1; // a cord in its last burning frame
    default:
        return false;
    }
}

} // namespace

// A lit cord burns for the rest of its life, throwing a flame or an ember each frame.
int Element_IGNT::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // A tmp of 0 means unlit and 1 means lit. Nothing here resets it, and because of the else the
    // flames start one run after the lighting.
    if (p.tmp == 0) {
        for (const Neighbour n : self.Neighbours())
            if (!n.IsEmpty() && Lights(n))
                p.tmp = 1;
    } else if (p.life > 0) {
        const int type = OneIn(3) ? FIRE : EMBR;
        // Two separate statements fix the order of the draws; as arguments of one call their order
        // would be unspecified.
        const int a = RandomInt();
        const int b = RandomInt();
        const int j = self.Create(self.x - 1 + b % 3, self.y - 1 + a % 3, type);
        // Create gives a negative index when nothing was placed, so the index is tested before it
        // is used.
        if (j >= 0 && type == EMBR) {
            ParticleRecord& ember = self.sim.particles[j];
            ember.tmp = 0;
            ember.life = 30;
            // Each axis gets a whole speed from -10 to 9.
            ember.vx = RandomBelow(20) - 10;
            ember.vy = RandomBelow(20) - 10;
            ember.temp = LimitTemperature(p.temp + 126.85f);
        }
        // Counts down even when nothing was placed, so a crowded cord burns no longer than a free
        // one.
        p.life--;
    }
    return 0;
}
