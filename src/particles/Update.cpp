// The per-particle half of a frame: walls, air, gravity, neighbours, heat, the element's behaviour, legacy rules
// and movement, in that order, for every live particle in slot order.
#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "particles/LifeCellUpdate.h"
#include "particles/Movement.h"
#include "particles/ParticleStep.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace ElementId;

namespace {

// A detector wall stays powered while its counter is above this; a particle inside powers it again.
constexpr unsigned char DetectorRepowerAt = 7;

// Noble gases heat the air towards this pressure instead of raising it without end.
constexpr float NobleHotAirLimit = 3.5f;

constexpr float RandomUnit = 1.0f / 1073741824.0f; // 2^-30

inline bool IsStickFigure(int type)
{
    return type == STKM || type == STKM2 || type == FIGH;
}

inline bool InsideInnerArea(int px, int py)
{
    return px >= InnerMargin && px < SimWidth - InnerMargin && py >= InnerMargin && py < SimHeight - InnerMargin;
}

inline bool HasFiniteMotion(const ParticleRecord& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.vx) && std::isfinite(p.vy);
}

inline ParticleStep BeginStep(const Simulation& sim, int i)
{
    const ParticleRecord& p = sim.particles[i];
    ParticleStep step;
    step.i = i;
    step.t = p.type;
    step.px = PixelOf(p.x);
    step.py = PixelOf(p.y);
    step.cx = step.px / CELL;
    step.cy = step.py / CELL;
    step.gx = 0;
    step.gy = 0;
    step.emptyNeighbours = 0;
    step.otherNeighbours = 0;
    step.changed = false;
    return step;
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
// beyond any pixel, goes the same way. Walls then keep out what they do not let through.
inline bool RemovedByBorderOrWall(Simulation& sim, const ParticleStep& step)
{
    const ParticleRecord& p = sim.particles[step.i];
    if (!HasFiniteMotion(p) || !InsideInnerArea(step.px, step.py)) {
        sim.RemoveParticle(step.i);
        return true;
    }
    // Most cells have no wall.
    const int wall = sim.wallMap[step.cy][step.cx];
    if (!wall)
        return false;
    const int power = sim.powerMap[step.cy][step.cx];
    if (!IsStickFigure(step.t) && WallRemoves(sim, wall, power, step.t)) {
        sim.RemoveParticle(step.i);
        return true;
    }
    if (wall == WallId::Detector && power <= DetectorRepowerAt)
        sim.PowerConductiveWalls(step.cx, step.cy);
    return false;
}

inline void ExchangeWithAir(Simulation& sim, const ParticleStep& step)
{
    const ParticleRecord& p = sim.particles[step.i];
    const Element& e = sim.elementTable[step.t];
    float& velocityX = sim.velocityX[step.cy][step.cx];
    float& velocityY = sim.velocityY[step.cy][step.cx];
    velocityX = velocityX * e.AirLoss + e.AirDrag * p.vx;
    velocityY = velocityY * e.AirLoss + e.AirDrag * p.vy;
    if (e.HotAir == 0)
        return;
    const bool noble = step.t == NBLE || step.t == GAS;
    const int cells[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& cell : cells) {
        float& pressure = sim.pressure[step.cy + cell[1]][step.cx + cell[0]];
        if (!noble)
            pressure += e.HotAir;
        else if (pressure < NobleHotAirLimit)
            pressure += (NobleHotAirLimit - pressure) * e.HotAir;
    }
}

// The gravity of the field's mode, then the Newtonian field of the cell; solids without weight feel neither.
inline void FindGravity(const Simulation& sim, ParticleStep& step)
{
    const Element& e = sim.elementTable[step.t];
    if (e.Gravity == 0 && e.Has(ElemSolid))
        return;
    switch (sim.EffectiveGravityMode()) {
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
    if (IsStickFigure(step.t) || e.Has(ElemSolid))
        return;
    const float newtonX = sim.gravityX[step.cy][step.cx];
    const float newtonY = sim.gravityY[step.cy][step.cx];
    if (step.t == ANAR) {
        step.gx -= newtonX;
        step.gy -= newtonY;
    } else {
        step.gx += newtonX;
        step.gy += newtonY;
    }
}

inline void Accelerate(Simulation& sim, const ParticleStep& step)
{
    ParticleRecord& p = sim.particles[step.i];
    const Element& e = sim.elementTable[step.t];
    if (step.t != SPNG || !(p.flags & FlagPhotonDeco)) {
        p.vx *= e.Loss;
        p.vy *= e.Loss;
    }
    p.vx += e.Advection * sim.velocityX[step.cy][step.cx] + step.gx;
    p.vy += e.Advection * sim.velocityY[step.cy][step.cx] + step.gy;
    if (e.Diffusion != 0) {
        p.vx += e.Diffusion * (RandomInt() * RandomUnit - 1.0f);
        p.vy += e.Diffusion * (RandomInt() * RandomUnit - 1.0f);
    }
}

// Four map entries side by side, so that the counts over the 3 x 3 block are taken a row at a time.
using EntryLanes = int __attribute__((vector_size(16)));

inline EntryLanes LoadLanes(const int* from)
{
    EntryLanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

inline int SumLanes(EntryLanes lanes)
{
    return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}

// The neighbours in column order: columns left to right, each top to bottom. For the counts each of the three rows
// is read as four entries from the column left of the particle (the fourth lies inside the field, since the particle
// is at least four pixels from its edge), of which the first three above and below and the outer two of its own row
// are the neighbours. An empty entry's type part is 0, which no live particle has, so "empty or of another element"
// is just "of another type part".
inline void CountNeighbours(const Simulation& sim, ParticleStep& step)
{
    const int* above = &sim.particleMap[step.py - 1][step.px];
    const int* row = &sim.particleMap[step.py][step.px];
    const int* below = &sim.particleMap[step.py + 1][step.px];
    const int entries[8] = {above[-1], row[-1], below[-1], above[0], below[0], above[1], row[1], below[1]};
    std::memcpy(step.neighbours, entries, sizeof entries);

    constexpr EntryLanes OuterRow = {-1, -1, -1, 0};
    constexpr EntryLanes OwnRow = {-1, 0, -1, 0};
    const EntryLanes a = LoadLanes(above - 1);
    const EntryLanes r = LoadLanes(row - 1);
    const EntryLanes b = LoadLanes(below - 1);
    const EntryLanes empty = ((a == 0) & OuterRow) + ((r == 0) & OwnRow) + ((b == 0) & OuterRow);
    const int t = step.t;
    const EntryLanes other = (((a & MapTypeMask) != t) & OuterRow) + (((r & MapTypeMask) != t) & OwnRow) +
                             (((b & MapTypeMask) != t) & OuterRow);
    // Each counted lane is -1.
    step.emptyNeighbours = -SumLanes(empty);
    step.otherNeighbours = -SumLanes(other);
}

// True when the behaviour removed or replaced the particle.
inline bool RunBehaviour(Simulation& sim, ParticleStep& step)
{
    const BehaviourFunction behaviour = sim.elementTable[step.t].BehaviourFn;
    if (!behaviour)
        return false;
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

} // namespace

void Simulation::StepParticles(int start, int end)
{
    HeatRuleKinds heatKinds;
    GatherHeatRuleKinds(*this, heatKinds);
    const bool lifeCellsShort = LifeCellsTakeShortUpdate(*this, heatKinds);
    for (int i = std::max(start, 0); i <= end && i <= lastParticleIndex && i < MaxParticles; ++i) {
        const int type = particles[i].type;
        // Types beyond the table are left for the next frame's rebuild, which removes them.
        if (type <= 0 || type >= TableSize)
            continue;

        if (type == LIFE && lifeCellsShort) {
            ParticleStep cell;
            const LifeCellUpdate outcome = UpdateLifeCell(*this, i, cell);
            if (outcome == LifeCellUpdate::Moves)
                StepMovement(i, cell.t, cell.px, cell.py, cell.emptyNeighbours, cell.otherNeighbours, cell.gx, cell.gy);
            if (outcome != LifeCellUpdate::General)
                continue;
        }
        ParticleStep step = BeginStep(*this, i);
        if (RemovedByBorderOrWall(*this, step))
            continue;
        ExchangeWithAir(*this, step);
        FindGravity(*this, step);
        Accelerate(*this, step);
        CountNeighbours(*this, step);
        if (!ConductHeatAndChangeState(*this, step, heatKinds))
            continue;
        if (RunBehaviour(*this, step))
            continue;
        if (legacyEnable)
            RunLegacyRules(*this, step);
        // A particle at rest has nothing to move; most of a settled field is, so the stage is not even entered.
        const ParticleRecord& p = particles[i];
        if (p.type && !step.changed && (p.vx != 0 || p.vy != 0))
            StepMovement(i, step.t, step.px, step.py, step.emptyNeighbours, step.otherNeighbours, step.gx, step.gy);
    }
    if (framesToStep > 0)
        --framesToStep;
}
