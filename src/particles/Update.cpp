// The per-particle half of a frame: walls, air, gravity, neighbours, heat, the element's behaviour, legacy rules
// and movement, in that order, for every live particle in slot order.
#include "particles/Simulation.h"

#include "base/Assume.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "particles/HeatStage.h"
#include "particles/LifeCellUpdate.h"
#include "particles/Movement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <emmintrin.h>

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
        if (e.Falldown != 0 && !e.Has(ElemEnergy) && !IsStickFigure(t))
            kind |= KindFlows;
        kinds.of[t] = kind;
    }
}

// A coordinate plus one half, the value whose truncation is the pixel, lies in [low, high). For a finite value in
// the int range truncation keeps v >= 4 at 4 or more and v < 608 at 607 or less, and NaN, infinities and values
// beyond the int range (whose saturated pixels lie outside the inner area) fail the comparisons: so this is exactly
// the test of the saturated pixel against the inner area, and it also answers whether the position is finite.
inline bool RoundsInside(float v, int low, int high)
{
    return v >= static_cast<float>(low) && v < static_cast<float>(high);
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
    const ParticleRecord& p = sim.particles[i];
    const float rx = p.x + 0.5f;
    const float ry = p.y + 0.5f;
    if (!RoundsInside(rx, InnerMargin, SimWidth - InnerMargin) ||
        !RoundsInside(ry, InnerMargin, SimHeight - InnerMargin) || !std::isfinite(p.vx) || !std::isfinite(p.vy)) {
        sim.RemoveParticle(i);
        return true;
    }
    step.i = i;
    step.t = p.type;
    step.px = static_cast<int>(rx);
    step.py = static_cast<int>(ry);
    // The pixel is at least 4, so its cell is a shift.
    step.cx = static_cast<int>(static_cast<unsigned>(step.px) / CELL);
    step.cy = static_cast<int>(static_cast<unsigned>(step.py) / CELL);
    step.gx = 0;
    step.gy = 0;
    step.changed = false;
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

// The particle's momentum passes to the air of its cell; the cell's new velocity is returned for the acceleration.
inline void ExchangeWithAir(Simulation& sim, const ParticleStep& step, unsigned char kind, float& airX, float& airY)
{
    const ParticleRecord& p = sim.particles[step.i];
    const Element& e = sim.elementTable[step.t];
    float& velocityX = sim.velocityX[step.cy][step.cx];
    float& velocityY = sim.velocityY[step.cy][step.cx];
    airX = velocityX * e.AirLoss + e.AirDrag * p.vx;
    airY = velocityY * e.AirLoss + e.AirDrag * p.vy;
    velocityX = airX;
    velocityY = airY;
    if (!(kind & KindHeatsAir))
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
inline void FindGravity(const Simulation& sim, ParticleStep& step, unsigned char kind, int gravityMode)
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

// (airX, airY) is the velocity of the particle's cell after the exchange, which nothing has changed since.
inline void Accelerate(Simulation& sim, const ParticleStep& step, unsigned char kind, float airX, float airY)
{
    ParticleRecord& p = sim.particles[step.i];
    const Element& e = sim.elementTable[step.t];
    float vx = p.vx;
    float vy = p.vy;
    if (step.t != SPNG || !(p.flags & FlagPhotonDeco)) {
        vx *= e.Loss;
        vy *= e.Loss;
    }
    vx += e.Advection * airX + step.gx;
    vy += e.Advection * airY + step.gy;
    if (kind & KindDiffuses) {
        vx += e.Diffusion * (RandomInt() * RandomUnit - 1.0f);
        vy += e.Diffusion * (RandomInt() * RandomUnit - 1.0f);
    }
    p.vx = vx;
    p.vy = vy;
}

// Four map entries side by side, so that the counts over the 3 x 3 block are taken a row at a time.
using EntryLanes = int __attribute__((vector_size(16)));

inline EntryLanes LoadLanes(const int* from)
{
    EntryLanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

// The neighbours in column order: columns left to right, each top to bottom. For the counts each of the three rows
// is read as four entries from the column left of the particle (the fourth lies inside the field, since the particle
// is at least four pixels from its edge), of which the first three above and below and the outer two of its own row
// are the neighbours; the rows are kept for the heat stage. An empty entry's type part is 0, which no live particle
// has, so "empty or of another element" is just "of another type part".
inline void CountNeighbours(const Simulation& sim, ParticleStep& step)
{
    const EntryLanes a = LoadLanes(&sim.particleMap[step.py - 1][step.px - 1]);
    const EntryLanes r = LoadLanes(&sim.particleMap[step.py][step.px - 1]);
    const EntryLanes b = LoadLanes(&sim.particleMap[step.py + 1][step.px - 1]);
    std::memcpy(step.rows[0], &a, sizeof a);
    std::memcpy(step.rows[1], &r, sizeof r);
    std::memcpy(step.rows[2], &b, sizeof b);

    // A counted lane is -1; the empty ones count in the low four bits of the total, the others above them.
    constexpr EntryLanes OuterRow = {-1, -1, -1, 0};
    constexpr EntryLanes OwnRow = {-1, 0, -1, 0};
    constexpr EntryLanes OuterRowOther = {-16, -16, -16, 0};
    constexpr EntryLanes OwnRowOther = {-16, 0, -16, 0};
    const int t = step.t;
    const EntryLanes counts = ((a == 0) & OuterRow) + ((r == 0) & OwnRow) + ((b == 0) & OuterRow) +
                              (((a & MapTypeMask) != t) & OuterRowOther) + (((r & MapTypeMask) != t) & OwnRowOther) +
                              (((b & MapTypeMask) != t) & OuterRowOther);
    __m128i sum = reinterpret_cast<__m128i>(counts);
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    const int total = -_mm_cvtsi128_si32(sum);
    step.emptyNeighbours = total & 15;
    step.otherNeighbours = total >> 4;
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
    const RandomDetail::Generator& generator = RandomDetail::threadGenerator;
    const int32_t* const drawPosition = generator.data.fptr;
    char table[sizeof generator.table];
    std::memcpy(table, generator.table, sizeof table);

    const ParticleUpdate self{sim, step.i, step.px, step.py, step.emptyNeighbours, step.otherNeighbours};
    const int answer = sim.elementTable[step.t].BehaviourFn(self);
    take(after);
    KELVANE_ASSUME(answer == 0);
    KELVANE_ASSUME(std::memcmp(&own, &sim.particles[step.i], sizeof own) == 0);
    KELVANE_ASSUME(std::memcmp(&before, &after, sizeof before) == 0);
    KELVANE_ASSUME(generator.data.fptr == drawPosition && std::memcmp(table, generator.table, sizeof table) == 0);
}
#endif

// True when the behaviour removed or replaced the particle. `countedType` is the element the neighbours were counted
// against; the heat stage before the behaviour changes no neighbour's map entry, only the particle's own.
inline bool RunBehaviour(Simulation& sim, ParticleStep& step, const LoopRuleKinds& kinds, int countedType,
                         long long& skipped)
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
    long long skipped = 0;
    for (int i = std::max(start, 0); i <= last && i <= lastParticleIndex; ++i) {
        const int type = particles[i].type;
        if (!IsStepped(type))
            continue;

        if (type == LIFE && lifeCellsShort) {
            ParticleStep cell;
            const LifeCellUpdate outcome = UpdateLifeCell(*this, i, cell);
            if (outcome == LifeCellUpdate::Moves)
                StepMovement(i, cell.t, cell.px, cell.py, cell.emptyNeighbours, cell.otherNeighbours, cell.gx, cell.gy);
            if (outcome != LifeCellUpdate::General)
                continue;
        }
        ParticleStep step;
        if (RemovedByBorderOrWall(*this, i, step))
            continue;
        const unsigned char kind = loopKinds.of[step.t];
        float airX, airY;
        ExchangeWithAir(*this, step, kind, airX, airY);
        FindGravity(*this, step, kind, gravity);
        Accelerate(*this, step, kind, airX, airY);
        CountNeighbours(*this, step);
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
        if (loopKinds.of[step.t] & KindFlows)
            ParticleMotion::StepFlowingElement(*this, i, step.t, step.px, step.py, step.emptyNeighbours,
                                               step.otherNeighbours, step.gx, step.gy, spreadAlongRows);
        else
            StepMovement(i, step.t, step.px, step.py, step.emptyNeighbours, step.otherNeighbours, step.gx, step.gy);
    }
    idleBehavioursSkipped += skipped;
    if (framesToStep > 0)
        --framesToStep;
}
