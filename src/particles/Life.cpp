#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/life/Element_LIFE.h"
#include "particles/AirField.h"
#include "particles/LifeCellUpdate.h"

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

inline bool TakesLife(int entry)
{
    return entry == 0 || EntryType(entry) == ElementId::LIFE;
}

// Cells take whatever slots were free, so a row of the map reaches all over the particle array; asking early for
// the record of the cell this many pixels further along hides most of the wait for it.
constexpr int PrefetchDistance = 16;

inline void PrefetchCellAhead(const Simulation& sim, int x, int y)
{
    const int ahead = x + PrefetchDistance;
    if (ahead > LifeRight)
        return;
    const int entry = sim.particleMap[y][ahead];
    if (entry)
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

// A pixel with a tally of n marked cells around it (itself included): an empty one may be born into, a cell that
// the rule does not keep starts to die.
void ApplyTally(Simulation& sim, const BirthRows& birthRows, int x, int y, int entry, int n, const unsigned char* above,
                const unsigned char* row, const unsigned char* below)
{
    if (!entry) {
        const int left = WrapColumn(x - 1);
        const int right = WrapColumn(x + 1);
        const unsigned char block[BlockSize] = {above[left], above[x],    above[right], row[left],   row[x],
                                                row[right],  below[left], below[x],     below[right]};
        if (const int winner = BirthWinner(birthRows, block, n))
            sim.PlaceParticle(-1, x, y, ElementId::LIFE, winner - 1);
        return;
    }
    ParticleRecord& cell = sim.particles[EntryIndex(entry)];
    const int rulePart = sim.lifeState[y][x];
    // n counts the cell itself.
    const int rule = sim.lifeRules[rulePart][n - 1];
    const int states = sim.lifeRules[rulePart][RuleStates];
    if ((rule == 0 || rule == RuleBorn) && cell.tmp == states - 1)
        cell.tmp = states - 2;
}

// A pixel's tally is the number of marked cells in its 3 x 3 block (itself included), read from per-column sums of
// three rows; the wrapped columns sit just outside the inner area.
void ApplyTallies(Simulation& sim)
{
    BirthRows birthRows;
    FindBirthRows(sim.lifeRules, birthRows);
    int columnSums[SimWidth];
    for (int y = LifeTop; y <= LifeBottom; y++) {
        const unsigned char* above = sim.lifeAnnounced[WrapRow(y - 1)];
        const unsigned char* row = sim.lifeAnnounced[y];
        const unsigned char* below = sim.lifeAnnounced[WrapRow(y + 1)];
        for (int x = LifeLeft; x <= LifeRight; x++)
            columnSums[x] = (above[x] != 0) + (row[x] != 0) + (below[x] != 0);
        columnSums[LifeLeft - 1] = columnSums[LifeRight];
        columnSums[LifeRight + 1] = columnSums[LifeLeft];

        for (int x = LifeLeft; x <= LifeRight; x++) {
            PrefetchCellAhead(sim, x, y);
            const int entry = sim.particleMap[y][x];
            if (!TakesLife(entry))
                continue;
            const int n = columnSums[x - 1] + columnSums[x] + columnSums[x + 1];
            if (n > 0)
                ApplyTally(sim, birthRows, x, y, entry, n, above, row, below);
            const int now = sim.particleMap[y][x];
            if (now && EntryType(now) == ElementId::LIFE && sim.particles[EntryIndex(now)].tmp <= 0)
                sim.RemoveParticle(EntryIndex(now));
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
constexpr int ConductionRoll = 250;
constexpr double AmbientExchange = 0.04;
constexpr float CoolingPerFrame = 50.0f;
constexpr int HeatSwitchOn = 10;

inline float ClampTemperature(float kelvin)
{
    // NaN becomes the lower end, as in the heat stage.
    if (kelvin > MaxTemperature)
        return MaxTemperature;
    return kelvin >= MinTemperature ? kelvin : MinTemperature;
}

inline bool IsEmptyOrOf(int entry, int type)
{
    return entry == 0 || EntryType(entry) == type;
}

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
    ReadNeighbours(sim, step.px, step.py, step.neighbours);
    step.emptyNeighbours = 0;
    step.otherNeighbours = 0;
    for (const int entry : step.neighbours) {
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
    ParticleRecord* sharing[8];
    int count = 0;
    float sum = p.temp;
    for (const int entry : entries) {
        if (!entry)
            continue;
        ParticleRecord& neighbour = sim.particles[EntryIndex(entry)];
        const int type = EntryType(entry);
        const bool shares = type == LIFE || (sim.elementTable[type].HeatConduct != 0 &&
                                             (type != ElementId::HSWC || neighbour.life == HeatSwitchOn));
        if (shares) {
            sharing[count++] = &neighbour;
            sum += neighbour.temp;
        }
    }
    const float average = ClampTemperature(sum / (count + 1));
    p.temp = average;
    for (int k = 0; k < count; ++k)
        sharing[k]->temp = average;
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
    p.temp = ClampTemperature(p.temp - CoolingPerFrame);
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
