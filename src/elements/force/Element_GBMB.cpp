// Gravity bomb: sticks to what it hits and then pushes everything away.
#include "elements/force/Element_GBMB.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_GBMB::Element_GBMB()
{
    UniqueName = "DEFAULT_PT_GBMB";
    Name = "GBMB";
    Colour = 0x1144BB;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 30;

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

    BehaviourFn = &Element_GBMB::Behaviour;
    AppearanceFn = &Element_GBMB::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookSparkle | LookFlare;
}

namespace {

// Armed, the bomb counts its life down from here; the frame preparation removes it at 0.
constexpr int ArmedLife = 60;
// While life is above this the bomb attracts; for its last frames it repels.
constexpr int AttractsAbove = 20;
constexpr float AttractingMass = 20.0f;
constexpr float RepellingMass = -80.0f;

bool ArmsOnTouching(int type)
{
    return type != CLNE && type != DMND && type != PCLN && type != BOMB && type != GBMB;
}

} // namespace

int Element_GBMB::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // Other bombs never arm it, so among bombs alone, as nearly every bomb in a heap is, the eight pixels need no
    // look one by one.
    if (p.life < 1 && !SurroundedBy(self, GBMB)) {
        for (const Neighbour n : self.Neighbours())
            if (!n.IsEmpty() && ArmsOnTouching(n.type)) {
                p.life = ArmedLife;
                break;
            }
    }
    float& mass = self.sim.massMap[self.y / CELL][self.x / CELL];
    if (p.life > AttractsAbove)
        mass = AttractingMass;
    else if (p.life > 0)
        mass = RepellingMass;
    return 0;
}

int Element_GBMB::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    look.flags |= particle.life > 0 ? LookSparkle : LookFlare;
    return 0;
}
