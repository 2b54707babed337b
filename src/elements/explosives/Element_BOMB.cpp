// Bomb: explodes and destroys its surroundings when it touches something.
#include "elements/explosives/Element_BOMB.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

// Sets off a blast as soon as a bomb has a neighbour it may not rest on. Behaviour tries a
// combination first, then scans the neighbours, and the first one that is not harmless decides
// between turning into DEST and exploding. Explode works on the particle map in two passes, a
// flash that clears a disc and then embers in the cells left empty, and removes the bomb itself
// last.
Element_BOMB::Element_BOMB()
{
    UniqueName = "DEFAULT_PT_BOMB";
    Name = "BOMB";
    Colour = 0xFFF288;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Bomb. Explodes and destroys all surrounding particles when it touches something.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeDecayKill | ElemEmberPasses;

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

    BehaviourFn = &Element_BOMB::Behaviour;
    IdleAmongOwnKind = true;
    AppearanceFn = &Element_BOMB::Appearance;
}

namespace {

// What a bomb may rest on without going off.
bool Harmless(int type)
{
    switch (type) {
    case CLNE:
    case DMND:
    case PCLN:
    case BCLN:
    case BOMB:
    case EMBR:
    case VIBR:
        return true;
    default:
        return false;
    }
}

// What the blast cannot destroy.
bool Blastproof(int type)
{
    // The harmless list without BOMB and EMBR: a bomb can rest on another bomb, yet its blast
    // destroys it.
    return type == CLNE || type == DMND || type == PCLN || type == BCLN || type == VIBR;
}

constexpr int FlashRadius = 8;
constexpr int RingRadius = 9;

int Explode(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    // With its own entry cleared, the sweep finds an empty cell at dx = dy = 0, and the bomb,
    // still needed for its position, goes only at the end.
    sim.particleMap[self.y][self.x] = 0;

    // A flash that wipes out all but the hardest matter.
    for (int dy = -FlashRadius; dy <= FlashRadius; ++dy) {
        for (int dx = -FlashRadius; dx <= FlashRadius; ++dx) {
            const int px = self.x + dx;
            const int py = self.y + dy;
            // The bounds test has to come before the map lookup, which would otherwise index
            // outside the field near an edge.
            if (dx * dx + dy * dy > FlashRadius * FlashRadius || !InsideField(px, py) ||
                Blastproof(EntryType(sim.particleMap[py][px])))
                continue;
            sim.RemoveParticleAt(px, py);
            sim.PressureAt(px, py) += 0.1f;
            // A negative index means that nothing was placed, so it must not be used on the
            // particle array.
            const int flash = sim.PlaceParticle(-3, px, py, EMBR, -1);
            if (flash >= 0) {
                ParticleRecord& q = sim.particles[flash];
                q.tmp = 2;
                q.life = 2;
                q.temp = MaxTemperature;
            }
        }
    }

    // A ring of embers thrown outwards.
    for (int dy = -RingRadius; dy <= RingRadius; ++dy) {
        for (int dx = -RingRadius; dx <= RingRadius; ++dx) {
            const int px = self.x + dx;
            const int py = self.y + dy;
            // The limit is strict here: offset (8, 4) gives 80 and is in, (9, 0) gives 81 and is
            // out. Occupied cells are skipped, so blastproof matter stays.
            if (dx * dx + dy * dy >= RingRadius * RingRadius || !InsideField(px, py) || sim.particleMap[py][px])
                continue;
            const int ember = sim.PlaceParticle(-3, px, py, EMBR, -1);
            if (ember >= 0) {
                ParticleRecord& q = sim.particles[ember];
                q.tmp = 0;
                q.life = 50;
                q.temp = MaxTemperature;
                // Each component is drawn from -20 to 19 whatever the ember's place in the ring.
                q.vx = RandomBelow(40) - 20;
                q.vy = RandomBelow(40) - 20;
            }
        }
    }

    self.Remove();
    return 1;
}

} // namespace

int Element_BOMB::Behaviour(const ParticleUpdate& self)
{
    // A bomb that has combined must not go on to explode in the same call.
    if (self.TryCombination(GPMP, GBMB))
        return 1;
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty() || Harmless(n.type))
            continue;
        if (n.type == NITR) {
            self.RecreateAs(DEST);
            n.Remove();
            return 1;
        }
        return Explode(self);
    }
    return 0;
}

int Element_BOMB::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.flags |= LookFlare;
    return 1;
}
