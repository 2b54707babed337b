#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/life/Element_LIFE.h"
#include "particles/AirField.h"
#include "particles/HeatStage.h"
#include "particles/LifeCellUpdate.h"
#include "particles/SimulationTables.h"

#include <algorithm>
#include <cmath>

namespace {

// The automaton runs on the inner area, which wraps round as a torus.
constexpr int LifeLeft = InnerMargin;
constexpr int LifeRight = SimWidth - 1 - InnerMargin;
constexpr int LifeTop = InnerMargin;
constexpr int LifeBottom = SimHeight - 1 - InnerMargin;

inline int WrapColumn(int x)
{
    return x < LifeLeft ? LifeRight : x > LifeRight ? LifeLeft : x;
}

inline int WrapRow(int y)
{
    return y < LifeTop ? LifeBottom : y > LifeBottom ? LifeTop : y;
}

constexpr int RuleBorn = 2;
constexpr int RuleBornAndSurvives = 3;
constexpr int RuleStates = LifeRuleColumns - 1;
constexpr int BlockSize = 9;

// Cells take whatever slots were free, so a row of the map reaches all over the particle array; asking early for
// the record of the cell this many pixels further along hides most of the wait for it.
constexpr int PrefetchDistance = 16;

inline void PrefetchCellAhead(const Simulation& sim, int x, int y)
{
    const int ahead = x + PrefetchDistance;
    if (ahead > LifeRight)
        return;
    const int entry = sim.particleMap[y][ahead];
    if (entry && EntryType(entry) == ElementId::LIFE)
        __builtin_prefetch(&sim.particles[EntryIndex(entry)]);
}

// For each tally, the rule rows that give birth at it, one bit per row (row 0, the empty rule, never does).
using BirthRows = unsigned[LifeRuleColumns];

void FindBirthRows(const int (&rules)[LifeTypeCount + 1][LifeRuleColumns], BirthRows& rows)
{
    for (int n = 0; n < LifeRuleColumns; n++) {
        rows[n] = 0;
        for (int r = 1; r <= LifeTypeCount; r++)
            if (rules[r][n] == RuleBorn || rules[r][n] == RuleBornAndSurvives)
                rows[n] |= 1u << r;
    }
}

// The types around an empty pixel compete for it: the lowest type whose rule gives birth at `n` live neighbours
// and that holds at least half of them wins. Returns the winner's rule row, or 0. Only the types present whose rule
// gives birth at n are counted, lowest first.
int BirthWinner(const BirthRows& birthRows, const unsigned char (&block)[BlockSize], int n)
{
    unsigned present = 0;
    for (const unsigned char rulePart : block)
        present |= 1u << rulePart;
    unsigned candidates = present & birthRows[n];
    const int half = n / 2 + n % 2;
    while (candidates) {
        const int row = __builtin_ctz(candidates);
        int count = 0;
        for (const unsigned char rulePart : block)
            count += rulePart == row;
        if (count >= half)
            return row;
        candidates &= candidates - 1;
    }
    return 0;
}

// Every live cell in its counting state is marked before anything is decided, so the step is synchronous.
void MarkCountingCells(Simulation& sim)
{
    for (int y = LifeTop; y <= LifeBottom; y++) {
        for (int x = LifeLeft; x <= LifeRight; x++) {
            PrefetchCellAhead(sim, x, y);
            sim.lifeAnnounced[y][x] = 0;
            const int entry = sim.particleMap[y][x];
            if (!entry) {
                sim.lifeState[y][x] = 0;
                continue;
            }
            if (EntryType(entry) != ElementId::LIFE)
                continue;
            const int i = EntryIndex(entry);
            ParticleRecord& cell = sim.particles[i];
            if (static_cast<unsigned>(cell.ctype) >= LifeTypeCount) {
                sim.RemoveParticle(i);
                continue;
            }
            const int rulePart = cell.ctype + 1;
            sim.lifeState[y][x] = static_cast<unsigned char>(rulePart);
            if (cell.tmp != sim.lifeRules[rulePart][RuleStates] - 1) {
                cell.tmp--;
                continue;
            }
            sim.lifeAnnounced[y][x] = static_cast<unsigned char>(rulePart);
        }
    }
}

// A birth as PlaceParticle makes it on an empty pixel, while LIFE's record lets it (available, neither energy
// nor granular): the discovery note, the pixel's wall, the free list's head, the record and the map entry.
bool BirthsTakeShortPlacement(const Simulation& sim)
{
    const Element& e = sim.elementTable[ElementId::LIFE];
    return e.Available && !(e.Properties & (ElemEnergy | ElemGranular));
}

void PlaceBirth(Simulation& sim, int x, int y, int variant)
{
    sim.NoteElementCreated(ElementId::LIFE);
    if (sim.wallMap[y / CELL][x / CELL] != WallId::Erase && sim.MoveOutcome(ElementId::LIFE, x, y, nullptr) == 0)
        return;
    const int slot = sim.freeListHead;
    if (slot < 0)
        return;
    ParticleRecord& p = sim.particles[slot];
    sim.freeListHead = p.life;
    // The next birth's record, which lies anywhere in the array.
    if (sim.freeListHead >= 0)
        __builtin_prefetch(&sim.particles[sim.freeListHead], 1);
    sim.lastParticleIndex = std::max(sim.lastParticleIndex, slot);
    p.type = ElementId::LIFE;
    p.life = 0;
    p.ctype = variant;
    p.x = static_cast<float>(x);
    p.y = static_cast<float>(y);
    p.vx = 0;
    p.vy = 0;
    p.temp = sim.elementTable[ElementId::LIFE].Temperature;
    p.pavg0 = 0;
    p.pavg1 = 0;
    p.flags = 0;
    p.tmp = sim.lifeRules[variant + 1][RuleStates] - 1;
    p.tmp2 = 0;
    p.dcolour = 0;
    sim.particleMap[y][x] = MapEntry(slot, ElementId::LIFE);
    ++sim.elementTally[ElementId::LIFE];
}

// Removes the cell whose entry the map holds at (x, y), as RemoveParticle does; a cell has no bookkeeping beyond
// its tally. One whose position does not round to that pixel (a state only a test can set up) goes the general way.
void RemoveCell(Simulation& sim, int i, int x, int y)
{
    ParticleRecord& p = sim.particles[i];
    if (PixelOf(p.x) != x || PixelOf(p.y) != y || p.type != ElementId::LIFE) {
        sim.RemoveParticle(i);
        return;
    }
    sim.particleMap[y][x] = 0;
    if (sim.elementTally[ElementId::LIFE] > 0)
        --sim.elementTally[ElementId::LIFE];
    p.type = 0;
    p.life = sim.freeListHead;
    sim.freeListHead = i;
}

struct TallyPass
{
    Simulation& sim;
    BirthRows birthRows;
    bool shortBirths;
    const unsigned char* above;
    const unsigned char* row;
    const unsigned char* below;
};

// An empty pixel with n marked cells around it may be born into.
void ApplyTallyToEmpty(TallyPass& pass, int x, int y, int n)
{
    const int left = WrapColumn(x - 1);
    const int right = WrapColumn(x + 1);
    const unsigned char block[BlockSize] = {pass.above[left], pass.above[x], pass.above[right],
                                            pass.row[left],   pass.row[x],   pass.row[right],
                                            pass.below[left], pass.below[x], pass.below[right]};
    const int winner = BirthWinner(pass.birthRows, block, n);
    if (!winner)
        return;
    if (pass.shortBirths)
        PlaceBirth(pass.sim, x, y, winner - 1);
    else
        pass.sim.PlaceParticle(-1, x, y, ElementId::LIFE, winner - 1);
}

// A cell that the rule does not keep at n marked cells (itself included) starts to die; one whose state is 0 or
// below is gone. A cell that counted in this step still has the state it had then, the living one, so its record
// is only needed when it dies.
void ApplyTallyToCell(TallyPass& pass, int x, int y, int entry, int n)
{
    Simulation& sim = pass.sim;
    const int i = EntryIndex(entry);
    const int rulePart = sim.lifeState[y][x];
    const int states = sim.lifeRules[rulePart][RuleStates];
    if (sim.lifeAnnounced[y][x]) {
        const int rule = sim.lifeRules[rulePart][n - 1];
        const bool dies = rule == 0 || rule == RuleBorn;
        if (dies)
            sim.particles[i].tmp = states - 2;
        if ((dies ? states - 2 : states - 1) <= 0)
            RemoveCell(sim, i, x, y);
        return;
    }
    ParticleRecord& cell = sim.particles[i];
    if (n > 0) {
        const int rule = sim.lifeRules[rulePart][n - 1];
        if ((rule == 0 || rule == RuleBorn) && cell.tmp == states - 1)
            cell.tmp = states - 2;
    }
    if (cell.tmp <= 0)
        RemoveCell(sim, i, x, y);
}

// Asks early for the record of the cell this many pixels further along when this pass will read it: a cell that
// did not count in this step, or one that dies.
inline void PrefetchChangingCellAhead(const Simulation& sim, const int* columnSums, int x, int y)
{
    const int ahead = x + PrefetchDistance;
    if (ahead > LifeRight)
        return;
    const int entry = sim.particleMap[y][ahead];
    if (!entry || EntryType(entry) != ElementId::LIFE)
        return;
    if (const int rulePart = sim.lifeAnnounced[y][ahead]) {
        const int n = columnSums[ahead - 1] + columnSums[ahead] + columnSums[ahead + 1];
        const int rule = sim.lifeRules[rulePart][n - 1];
        if (rule != 0 && rule != RuleBorn)
            return;
    }
    __builtin_prefetch(&sim.particles[EntryIndex(entry)]);
}

// A pixel's tally is the number of marked cells in its 3 x 3 block (itself included), read from per-column sums of
// three rows; the wrapped columns sit just outside the inner area.
void ApplyTallies(Simulation& sim)
{
    TallyPass pass{sim, {}, BirthsTakeShortPlacement(sim), nullptr, nullptr, nullptr};
    FindBirthRows(sim.lifeRules, pass.birthRows);
    int columnSums[SimWidth];
    for (int y = LifeTop; y <= LifeBottom; y++) {
        pass.above = sim.lifeAnnounced[WrapRow(y - 1)];
        pass.row = sim.lifeAnnounced[y];
        pass.below = sim.lifeAnnounced[WrapRow(y + 1)];
        for (int x = LifeLeft; x <= LifeRight; x++)
            columnSums[x] = (pass.above[x] != 0) + (pass.row[x] != 0) + (pass.below[x] != 0);
        columnSums[LifeLeft - 1] = columnSums[LifeRight];
        columnSums[LifeRight + 1] = columnSums[LifeLeft];

        for (int x = LifeLeft; x <= LifeRight; x++) {
            PrefetchChangingCellAhead(sim, columnSums, x, y);
            const int entry = sim.particleMap[y][x];
            const int n = columnSums[x - 1] + columnSums[x] + columnSums[x + 1];
            if (!entry) {
                if (n > 0)
                    ApplyTallyToEmpty(pass, x, y, n);
                // Only a rule of fewer than two states would give a cell born here a state of 0.
                const int born = sim.particleMap[y][x];
                if (born && EntryType(born) == ElementId::LIFE && sim.particles[EntryIndex(born)].tmp <= 0)
                    RemoveCell(sim, EntryIndex(born), x, y);
            } else if (EntryType(entry) == ElementId::LIFE) {
                ApplyTallyToCell(pass, x, y, entry, n);
            }
        }
    }
}

} // namespace

void Simulation::StepLife()
{
    lifeStepCounter = 0;
    MarkCountingCells(*this);
    ApplyTallies(*this);
}

namespace {

using ElementId::LIFE;

// The heat stage's figures, as it uses them for a LIFE cell.
using HeatStage::AmbientExchange;
using HeatStage::ClampTemperature;
using HeatStage::ConductionRoll;
using HeatStage::HeatSwitchOn;
using HeatStage::LifeCoolingPerFrame;

// The neighbours in column order, as the update loop reads them.
inline void ReadNeighbours(const Simulation& sim, int px, int py, int (&entries)[8])
{
    const int* above = &sim.particleMap[py - 1][px];
    const int* row = &sim.particleMap[py][px];
    const int* below = &sim.particleMap[py + 1][px];
    const int read[8] = {above[-1], row[-1], below[-1], above[0], below[0], above[1], row[1], below[1]};
    std::copy(std::begin(read), std::end(read), std::begin(entries));
}

inline void CountNeighbours(const Simulation& sim, ParticleStep& step)
{
    int entries[8];
    ReadNeighbours(sim, step.px, step.py, entries);
    step.emptyNeighbours = 0;
    step.otherNeighbours = 0;
    for (const int entry : entries) {
        step.emptyNeighbours += entry == 0;
        step.otherNeighbours += EntryType(entry) != LIFE;
    }
}

inline void ExchangeWithAmbientHeat(Simulation& sim, ParticleRecord& p, int cx, int cy)
{
    if (!sim.aheat_enable || sim.HasProperty(LIFE, ElemNoAmbientHeat))
        return;
    float& ambient = sim.ambientHeat[cy][cx];
    const double d = std::clamp((static_cast<double>(ambient) - p.temp) * AmbientExchange, -9999.0, 9999.0);
    p.temp = static_cast<float>(p.temp + d);
    ambient = static_cast<float>(ambient - d);
}

// The heat stage's mean with the neighbours for a particle of LIFE: of the pairs it keeps apart none has LIFE on
// one side, so a neighbour shares when its element conducts and it is not a heat switch that is off.
inline void AverageWithNeighbours(Simulation& sim, ParticleRecord& p, int px, int py)
{
    int entries[8];
    ReadNeighbours(sim, px, py, entries);
    HeatStage::AverageWithSharing(sim, p, entries, [&sim](int type, const ParticleRecord& neighbour) {
        return type == LIFE ||
               (sim.elementTable[type].HeatConduct != 0 && (type != ElementId::HSWC || neighbour.life == HeatSwitchOn));
    });
}

// The exchange with the ambient heat and the neighbours, for the one cell in six or so that conducts in a frame.
[[gnu::noinline]] void ShareHeat(Simulation& sim, ParticleRecord& p, int px, int py, int cx, int cy)
{
    ExchangeWithAmbientHeat(sim, p, cx, cy);
    AverageWithNeighbours(sim, p, px, py);
}

// The heat stage for a LIFE cell, which has no transitions, conducts no electricity and does not burn: the
// conduction roll, and then the exchange with the ambient heat and the neighbours or the count of the cell's
// unconducted particles; then the cooling of every LIFE particle.
inline void ConductHeat(Simulation& sim, ParticleRecord& p, int px, int py, int cx, int cy)
{
    const float conductivity = sim.elementTable[LIFE].HeatConduct;
    if (conductivity > static_cast<float>(RandomBelow(ConductionRoll))) {
        ShareHeat(sim, p, px, py, cx, cy);
    } else {
        unsigned char& block = sim.airField->heatBlock[cy][cx];
        if (!(block & AirField::HeatBlocked))
            ++block;
    }
    p.temp = ClampTemperature(p.temp);
    p.temp = ClampTemperature(p.temp - LifeCoolingPerFrame);
}

// The recipe, when the cell has an electrode up and to the left, where the recipe's scan begins; then whether the
// cell moves, which only a velocity that is not a number or an air flow beyond any number can make it do.
[[gnu::noinline]] LifeCellUpdate FinishWithElectrode(Simulation& sim, ParticleStep& step)
{
    CountNeighbours(sim, step);
    const ParticleUpdate self{sim, step.i, step.px, step.py, step.emptyNeighbours, step.otherNeighbours};
    if (Element_LIFE::Behaviour(self))
        return LifeCellUpdate::Done;
    const ParticleRecord& p = sim.particles[step.i];
    return p.vx != 0 || p.vy != 0 ? LifeCellUpdate::Moves : LifeCellUpdate::Done;
}

[[gnu::noinline]] LifeCellUpdate FinishMoving(Simulation& sim, ParticleStep& step)
{
    CountNeighbours(sim, step);
    return LifeCellUpdate::Moves;
}

} // namespace

bool LifeCellsTakeShortUpdate(const Simulation& sim, const HeatRuleKinds& kinds)
{
    const Element& e = sim.elementTable[LIFE];
    return !sim.legacyEnable && e.Gravity == 0 && e.Has(ElemSolid) && e.HotAir == 0 && e.Diffusion == 0 &&
           kinds.of[LIFE] == 0 && e.BehaviourFn == &Element_LIFE::Behaviour;
}

LifeCellUpdate UpdateLifeCell(Simulation& sim, int i, ParticleStep& step)
{
    ParticleRecord& p = sim.particles[i];
    // The pixel is the position rounded as (int)(v + 0.5). A position that is not a number, or whose pixel lies
    // outside the inner area, fails the comparisons, and such a cell is left to the general stages, which remove it;
    // so is one whose velocity is not finite or whose cell has a wall.
    const float rx = p.x + 0.5f;
    const float ry = p.y + 0.5f;
    constexpr float Left = InnerMargin;
    constexpr float Right = SimWidth - InnerMargin;
    constexpr float Top = InnerMargin;
    constexpr float Bottom = SimHeight - InnerMargin;
    if (!(rx >= Left && rx < Right && ry >= Top && ry < Bottom) || !std::isfinite(p.vx) || !std::isfinite(p.vy))
        return LifeCellUpdate::General;
    const int px = static_cast<int>(rx);
    const int py = static_cast<int>(ry);
    const int cx = px / CELL;
    const int cy = py / CELL;
    if (sim.wallMap[cy][cx])
        return LifeCellUpdate::General;

    // The air and the acceleration: a solid without weight feels no gravity, and LIFE does not diffuse.
    const Element& e = sim.elementTable[LIFE];
    float& velocityX = sim.velocityX[cy][cx];
    float& velocityY = sim.velocityY[cy][cx];
    velocityX = velocityX * e.AirLoss + e.AirDrag * p.vx;
    velocityY = velocityY * e.AirLoss + e.AirDrag * p.vy;
    const float gx = 0;
    const float gy = 0;
    p.vx *= e.Loss;
    p.vy *= e.Loss;
    p.vx += e.Advection * velocityX + gx;
    p.vy += e.Advection * velocityY + gy;

    ConductHeat(sim, p, px, py, cx, cy);

    const int upLeft = sim.particleMap[py - 1][px - 1];
    const bool electrode = upLeft && EntryType(upLeft) == ElementId::ETRD;
    if (!electrode && p.vx == 0 && p.vy == 0)
        return LifeCellUpdate::Done;
    step.i = i;
    step.t = LIFE;
    step.px = px;
    step.py = py;
    step.cx = cx;
    step.cy = cy;
    step.gx = gx;
    step.gy = gy;
    step.changed = false;
    return electrode ? FinishWithElectrode(sim, step) : FinishMoving(sim, step);
}
