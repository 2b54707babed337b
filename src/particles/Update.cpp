// The per-particle half of a frame: walls, air, gravity, neighbours, heat, the element's behaviour, legacy rules
// and movement, in that order, for every live particle in slot order.
#include "particles/Simulation.h"

#include "base/Assume.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "particles/HeatStage.h"
#include "particles/LifeCellUpdate.h"
#include "particles/LoopStages.h"
#include "particles/Movement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace ElementId;

namespace {

// A detector wall stays powered while its counter is above this; a particle inside powers it again.
constexpr unsigned char DetectorRepowerAt = 7;

// Which of the loop's stages have work for an element, gathered once per particle step from the element table.
enum LoopRuleKind : unsigned char
{
    KindHeatsAir = 0x1,    // HotAir is not zero
    KindDiffuses = 0x2,    // Diffusion is not zero
    KindWeightless = 0x4,  // a solid without weight feels no gravity at all
    KindNoNewtonian = 0x8, // a solid or a stick figure, which the Newtonian field does not pull
    KindBehaves = 0x10,    // has a behaviour function
    // The element declares that its behaviour answers 0 and changes nothing when all eight neighbours hold its own
    // element, which the neighbour count has already said.
    KindIdleAmongOwnKind = 0x20,
    KindFlows = 0x40, // a powder or a liquid: falls, is neither energy nor a stick figure
    // Does not fall, is neither energy nor a stick figure: particles with a finite velocity go straight from the
    // loop to their path and the rigid tries. Set only while the simulation derives short forms.
    KindMovesRigidly = 0x80,
};

struct LoopRuleKinds
{
    unsigned char of[TableSize];
};

void GatherLoopRuleKinds(const Simulation& sim, LoopRuleKinds& kinds)
{
    for (int t = 0; t < TableSize; t++) {
        const Element& e = sim.elementTable[t];
        unsigned char kind = 0;
        if (e.HotAir != 0)
            kind |= KindHeatsAir;
        if (e.Diffusion != 0)
            kind |= KindDiffuses;
        if (e.Gravity == 0 && e.Has(ElemSolid))
            kind |= KindWeightless;
        if (IsStickFigure(t) || e.Has(ElemSolid))
            kind |= KindNoNewtonian;
        if (e.BehaviourFn)
            kind |= KindBehaves;
        if (e.BehaviourFn && e.IdleAmongOwnKind)
            kind |= KindIdleAmongOwnKind;
        if (ParticleMotion::FlowsAsPowderOrLiquid(e, t))
            kind |= KindFlows;
        if (sim.deriveShortForms && ParticleMotion::MovesRigidly(e, t))
            kind |= KindMovesRigidly;
        kinds.of[t] = kind;
    }
}

// A free slot, or a type beyond the table, which the next frame's rebuild removes.
inline bool IsStepped(int type)
{
    return static_cast<unsigned>(type - 1) < static_cast<unsigned>(TableSize - 1);
}

inline bool WallRemoves(const Simulation& sim, int wall, int power, int t)
{
    switch (wall) {
    case WallId::Conductive:
    case WallId::Absorb:
    case WallId::Wall:
    case WallId::AirOnly:
        return true;
    case WallId::EWall:
        return power == 0;
    case WallId::Liquid:
        return !sim.HasProperty(t, ElemLiquid);
    case WallId::Powder:
        return !sim.HasProperty(t, ElemGranular);
    case WallId::Gas:
        return !sim.HasProperty(t, ElemGas);
    case WallId::Energy:
        return !sim.HasProperty(t, ElemEnergy);
    case WallId::Detector:
        return t == METL || t == SPRK;
    default:
        return false;
    }
}

// The outer four pixels of every side are a kill border; a particle whose motion is no longer a number, or lies
// beyond any pixel, goes the same way. Walls then keep out what they do not let through. Otherwise the step starts
// with the particle's pixel and cell.
inline bool RemovedByBorderOrWall(Simulation& sim, int i, ParticleStep& step)
{
    if (!LoopStages::BeginStep(sim, i, step)) {
        sim.RemoveParticle(i);
        return true;
    }
    // Most cells have no wall.
    const int wall = sim.wallMap[step.cy][step.cx];
    if (!wall)
        return false;
    const int power = sim.powerMap[step.cy][step.cx];
    if (!IsStickFigure(step.t) && WallRemoves(sim, wall, power, step.t)) {
        sim.RemoveParticle(i);
        return true;
    }
    if (wall == WallId::Detector && power <= DetectorRepowerAt)
        sim.PowerConductiveWalls(step.cx, step.cy);
    return false;
}

// The gravity of the field's mode, then the Newtonian field of the cell; solids without weight feel neither.
// `pulls`: some cell of the Newtonian grids holds other than +0 (HeatRuleKinds::pullSomewhere).
inline void FindGravity(const Simulation& sim, ParticleStep& step, unsigned char kind, int gravityMode, bool pulls)
{
    if (kind & KindWeightless)
        return;
    const Element& e = sim.elementTable[step.t];
    switch (gravityMode) {
    case GravityDown:
        step.gy = e.Gravity;
        break;
    case GravityRadial: {
        const float dx = static_cast<float>(step.px - SimWidth / 2);
        const float dy = static_cast<float>(step.py - SimHeight / 2);
        const float r = std::hypot(dx, dy);
        step.gx = e.Gravity * dx / (0.01f - r);
        step.gy = e.Gravity * dy / (0.01f - r);
        break;
    }
    default:
        break;
    }
    if (kind & KindNoNewtonian)
        return;
    // The +0 of a field without pull is still added, for it turns a -0 into +0.
    const float newtonX = pulls ? sim.gravityX[step.cy][step.cx] : 0.0f;
    const float newtonY = pulls ? sim.gravityY[step.cy][step.cx] : 0.0f;
    KELVANE_ASSUME(pulls || (std::memcmp(&newtonX, &sim.gravityX[step.cy][step.cx], sizeof newtonX) == 0 &&
                             std::memcmp(&newtonY, &sim.gravityY[step.cy][step.cx], sizeof newtonY) == 0));
    if (step.t == ANAR) {
        step.gx -= newtonX;
        step.gy -= newtonY;
    } else {
        step.gx += newtonX;
        step.gy += newtonY;
    }
}

#if KELVANE_CHECK_ASSUMPTIONS
// The behaviour the loop skips, called all the same: it must answer 0 and leave the particle, its neighbours, the
// map around it, the air of its cell and the random sequence as they were, as its element declared.
inline void CheckIdleAmongOwnKind(Simulation& sim, const ParticleStep& step)
{
    struct Around
    {
        int map[3][3];
        ParticleRecord particles[3][3];
        float air[5];
    };
    const auto take = [&](Around& around) {
        for (int dy = 0; dy < 3; dy++)
            for (int dx = 0; dx < 3; dx++) {
                const int entry = sim.particleMap[step.py - 1 + dy][step.px - 1 + dx];
                around.map[dy][dx] = entry;
                around.particles[dy][dx] = entry ? sim.particles[EntryIndex(entry)] : ParticleRecord{};
            }
        const float air[] = {sim.pressure[step.cy][step.cx], sim.velocityX[step.cy][step.cx],
                             sim.velocityY[step.cy][step.cx], sim.ambientHeat[step.cy][step.cx],
                             sim.massMap[step.cy][step.cx]};
        std::memcpy(around.air, air, sizeof air);
    };
    Around before, after;
    std::memset(&before, 0, sizeof before);
    std::memset(&after, 0, sizeof after);
    take(before);
    const ParticleRecord own = sim.particles[step.i];
    const long long drawsBefore = RandomDrawsMade();

    const ParticleUpdate self{sim, step.i, step.px, step.py, step.emptyNeighbours, step.otherNeighbours};
    const int answer = sim.elementTable[step.t].BehaviourFn(self);
    take(after);
    KELVANE_ASSUME(answer == 0);
    KELVANE_ASSUME(std::memcmp(&own, &sim.particles[step.i], sizeof own) == 0);
    KELVANE_ASSUME(std::memcmp(&before, &after, sizeof before) == 0);
    KELVANE_ASSUME(RandomDrawsMade() == drawsBefore);
}
#endif

// True when the behaviour removed or replaced the particle. `countedType` is the element the neighbours were counted
// against; the heat stage before the behaviour changes no neighbour's map entry, only the particle's own.
inline bool RunBehaviour(Simulation& sim, ParticleStep& step, const LoopRuleKinds& kinds, int countedType,
                         long& skipped)
{
    const unsigned char kind = kinds.of[step.t];
    if (!(kind & KindBehaves))
        return false;
    if ((kind & KindIdleAmongOwnKind) && step.otherNeighbours == 0 && step.t == countedType) {
#if KELVANE_CHECK_ASSUMPTIONS
        CheckIdleAmongOwnKind(sim, step);
#endif
        ++skipped;
        return false;
    }
    const BehaviourFunction behaviour = sim.elementTable[step.t].BehaviourFn;
    const ParticleUpdate self{sim, step.i, step.px, step.py, step.emptyNeighbours, step.otherNeighbours};
    if (behaviour(self))
        return true;
    // A warp particle has jumped during its behaviour; it moves on from where it landed.
    if (step.t == WARP) {
        step.px = PixelOf(sim.particles[step.i].x);
        step.py = PixelOf(sim.particles[step.i].y);
    }
    return false;
}

inline void RunLegacyRules(Simulation& sim, const ParticleStep& step)
{
    const ParticleUpdate self{sim, step.i, step.px, step.py, step.emptyNeighbours, step.otherNeighbours};
    Element::LegacyBehaviour(self);
}

// Both coordinates of the velocity are zero, of either sign; NaN is not at rest.
inline bool AtRest(const ParticleRecord& p)
{
    unsigned vx, vy;
    std::memcpy(&vx, &p.vx, sizeof vx);
    std::memcpy(&vy, &p.vy, sizeof vy);
    return ((vx | vy) << 1) == 0;
}

} // namespace

void Simulation::StepParticles(int start, int end)
{
    HeatRuleKinds heatKinds;
    GatherHeatRuleKinds(*this, heatKinds);
    const bool lifeCellsShort = LifeCellsTakeShortUpdate(*this, heatKinds);
    LoopRuleKinds loopKinds;
    GatherLoopRuleKinds(*this, loopKinds);
    // Nothing in the step changes the settings.
    const bool legacy = legacyEnable != 0;
    const int gravity = EffectiveGravityMode();
    const bool spreadAlongRows = ParticleMotion::SpreadsAlongRows(*this);
    const int last = std::min(end, MaxParticles - 1);
    long shortLifeCells = 0;
    long skipped = 0;
    for (int i = std::max(start, 0); i <= last && i <= lastParticleIndex; ++i) {
        const int type = particles[i].type;
        if (!IsStepped(type))
            continue;

        if (type == LIFE && lifeCellsShort) {
            ParticleStep cell;
            const LifeCellUpdate outcome = UpdateLifeCell(*this, i, cell);
            if (outcome == LifeCellUpdate::Moves)
                StepMovement(i, cell.t, cell.px, cell.py, cell.emptyNeighbours, cell.otherNeighbours, cell.gx, cell.gy);
            if (outcome != LifeCellUpdate::General) {
                ++shortLifeCells;
                continue;
            }
        }
        ParticleStep step;
        if (RemovedByBorderOrWall(*this, i, step))
            continue;
        const unsigned char kind = loopKinds.of[step.t];
        float airX, airY;
        LoopStages::ExchangeWithAir(*this, step, kind & KindHeatsAir, airX, airY);
        FindGravity(*this, step, kind, gravity, heatKinds.pullSomewhere);
        LoopStages::Accelerate(*this, step, kind & KindDiffuses, airX, airY);
        LoopStages::CountNeighbours(*this, step);
        const int countedType = step.t;
        if (!ConductHeatAndChangeState(*this, step, heatKinds, legacy))
            continue;
        if (RunBehaviour(*this, step, loopKinds, countedType, skipped))
            continue;
        if (legacy)
            RunLegacyRules(*this, step);
        // A particle at rest has nothing to move; most of a settled field is, so the stage is not even entered.
        const ParticleRecord& p = particles[i];
        if (!p.type || step.changed || AtRest(p))
            continue;
        const unsigned char moveKind = loopKinds.of[step.t];
        if (moveKind & KindFlows)
            ParticleMotion::StepFlowingElement(*this, i, step.t, step.px, step.py, step.emptyNeighbours,
                                               step.otherNeighbours, step.gx, step.gy, spreadAlongRows);
        else if (moveKind & KindMovesRigidly)
            shortForms.rigidMoves[step.t] += ParticleMotion::StepRigidElement(
                *this, i, step.t, step.px, step.py, step.emptyNeighbours, step.otherNeighbours, step.gx, step.gy);
        else
            StepMovement(i, step.t, step.px, step.py, step.emptyNeighbours, step.otherNeighbours, step.gx, step.gy);
    }
    shortForms.lifeCells += shortLifeCells;
    shortForms.idleBehaviours += skipped;
    shortForms.pullFreeSteps += !heatKinds.pullSomewhere;
    if (framesToStep > 0)
        --framesToStep;
}
