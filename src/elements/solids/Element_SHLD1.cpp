// Shield: grows when sparked.
#include "elements/solids/Element_SHLD1.h"

#include "elements/ParticleUpdate.h"

Element_SHLD1::Element_SHLD1()
{
    UniqueName = "DEFAULT_PT_SHLD1";
    Name = "SHLD";
    Colour = 0xAAAAAA;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Shield, spark it to grow.";
    // Behaviour waits for life 0 but does not count it down, so the rest after a level change
    // depends on the life decay flag.
    Properties = ElemSolid | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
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
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    // Pressure above 7 removes the shield, as its transition leads to NONE.
    HighPressure = 7.0f;
    HighPressureTransition = ElementId::NONE;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_SHLD1::Behaviour;
    IdleAmongOwnKind = true;
}

// The square is centred on the spark, not on the shield: with the shield at x 10 and the spark at
// x 11, growth covers x 10 to 12.
void Element_SHLD1::GrowAroundSpark(const ParticleUpdate& self, const Neighbour& spark, int life)
{
    for (int rx = -1; rx <= 1; ++rx) {
        for (int ry = -1; ry <= 1; ++ry) {
            const int sx = spark.x + rx;
            const int sy = spark.y + ry;
            if (self.sim.particleMap[sy][sx])
                continue;
            const int grown = self.Create(sx, sy, ElementId::SHLD1);
            // Create gives a negative index on failure, which must not reach the particle array.
            if (grown >= 0)
                self.sim.particles[grown].life = life;
        }
    }
}

// The rest is written after the conversion, so it stands whatever the conversion does to life.
void Element_SHLD1::ChangeLevel(const Neighbour& shield, int level)
{
    shield.ConvertTo(level);
    shield.Particle().life = RestFrames;
}

// The new pixel comes first: if it cannot be created, the budding shield keeps its level.
void Element_SHLD1::Bud(const ParticleUpdate& self, const Neighbour& empty)
{
    const int bud = self.Create(empty.x, empty.y, ElementId::SHLD1);
    if (bud < 0)
        return;
    self.sim.particles[bud].life = RestFrames;
    self.ConvertTo(ElementId::SHLD2);
}

int Element_SHLD1::Behaviour(const ParticleUpdate& self)
{
    using namespace ElementId;
    ParticleRecord& shield = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        // Life is read afresh for each neighbour, so a shield that moved up at one spark ignores
        // further sparks in the same scan. The spark that raised it still makes it grow.
        if (n.type == SPRK && shield.life == 0) {
            if (Chance(11, 40)) {
                self.ConvertTo(SHLD2);
                shield.life = RestFrames;
            }
            // Growth does not depend on the 11 in 40 draw above. Life 0 lets the new shield react
            // to sparks without resting.
            GrowAroundSpark(self, n, 0);
        } else if (n.type == SHLD3 && Chance(2, 5)) {
            // A third-level neighbour can raise this pixel even while it rests, and the rest then
            // starts over.
            self.ConvertTo(SHLD2);
            shield.life = RestFrames;
        }
    }
    return 0;
}
