#include "particles/Simulation.h"

#include "base/Assume.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/life/Element_LIFE.h"
#include "particles/AirField.h"
#include "particles/HeatStage.h"
#include "particles/LifeCellUpdate.h"
#include "particles/LoopStages.h"
#include "particles/SimulationTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The automaton runs on the inner area, which wraps round as a torus.
constexpr int LifeLeft = InnerMargin;
constexpr int LifeRight = SimWidth - 1 - InnerMargin;
constexpr int LifeTop = InnerMargin;
constexpr int LifeBottom = SimHeight - 1 - InnerMargin;

constexpr int RuleBorn = 2;
constexpr int RuleBornAndSurvives = 3;
constexpr int RuleStates = LifeRuleColumns - 1;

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

// The width of the automaton's area, and of a row of marks with the wrapped column on either side.
constexpr int LifeWidth = LifeRight - LifeLeft + 1;
constexpr int MarkRowLength = LifeWidth + 2;

// The LIFE cell that the map holds at pixel x of row y: one of an unknown type is removed; any other is marked when
// it is in its counting state, and a fading one fades by one. Returns false when the cell was removed.
inline bool MarkCell(Simulation& sim, int x, int y, int entry)
{
    const int i = EntryIndex(entry);
    ParticleRecord& cell = sim.particles[i];
    if (static_cast<unsigned>(cell.ctype) >= LifeTypeCount) {
        sim.RemoveParticle(i);
        return false;
    }
    const int rulePart = cell.ctype + 1;
    sim.lifeState[y][x] = static_cast<unsigned char>(rulePart);
    if (cell.tmp != sim.lifeRules[rulePart][RuleStates] - 1) {
        cell.tmp--;
        return true;
    }
    sim.lifeAnnounced[y][x] = static_cast<unsigned char>(rulePart);
    return true;
}

// The pixels of a row from `from` on, one by one, reading each entry as it stands then.
void MarkRowFrom(Simulation& sim, int y, int from)
{
    for (int x = from; x <= LifeRight; x++) {
        const int entry = sim.particleMap[y][x];
        if (!entry)
            sim.lifeState[y][x] = 0;
        else if (EntryType(entry) == ElementId::LIFE)
            MarkCell(sim, x, y, entry);
    }
}

// Every live cell in its counting state is marked before anything is decided, so the step is synchronous. A row's
// empty pixels are settled and its cells listed in one sweep; the cells' records, which lie anywhere in the array,
// are then read in order with the record of the cell this many places further on asked for early. Only a removal
// can change the map, and only at the removed cell's pixel (or, were its position off its entry's pixel, anywhere),
// so after one the rest of the row is read afresh.
void MarkCountingCells(Simulation& sim)
{
    constexpr int CellsAhead = 8;
    int cells[LifeWidth];
    for (int y = LifeTop; y <= LifeBottom; y++) {
        std::memset(&sim.lifeAnnounced[y][LifeLeft], 0, LifeWidth);
        const int* entries = sim.particleMap[y];
        unsigned char* state = sim.lifeState[y];
        int count = 0;
        for (int x = LifeLeft; x <= LifeRight; x++) {
            const int entry = entries[x];
            state[x] = static_cast<unsigned char>(entry ? state[x] : 0);
            cells[count] = x;
            // An entry naming LIFE is not empty.
            count += EntryType(entry) == ElementId::LIFE;
        }
        for (int k = 0; k < count; k++) {
            if (k + CellsAhead < count)
                __builtin_prefetch(&sim.particles[EntryIndex(entries[cells[k + CellsAhead]])]);
            const int x = cells[k];
            if (!MarkCell(sim, x, y, entries[x])) {
                MarkRowFrom(sim, y, x + 1);
                break;
            }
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

// A row of marks with the wrapped columns beside it: index c holds column LifeLeft - 1 + c. The byte after them
// stays 0, so that the last column's block can be read four bytes at a time.
using MarkRow = unsigned char[MarkRowLength + 1];

// The eight marks round the middle of a block of three columns starting at c, a byte each (the middle row's two in
// the middle of the word).
inline uint64_t RingOfMarks(const unsigned char* above, const unsigned char* row, const unsigned char* below, int c)
{
    uint32_t top, bottom;
    std::memcpy(&top, above + c, sizeof top);
    std::memcpy(&bottom, below + c, sizeof bottom);
    const uint64_t sides = row[c] | static_cast<uint32_t>(row[c + 2]) << 8;
    return (top & 0xFFFFFFu) | sides << 24 | static_cast<uint64_t>(bottom & 0xFFFFFFu) << 40;
}

// How many of the eight bytes of the word equal `value`.
inline int CountBytes(uint64_t bytes, unsigned char value)
{
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t Low7 = 0x7F7F7F7F7F7F7F7Fu;
    const uint64_t x = bytes ^ (value * Ones);
    // The top bit of each byte of x that is 0, exactly (no carry crosses a byte).
    const uint64_t zeros = ~(((x & Low7) + Low7) | x) & ~Low7;
    return static_cast<int>(((zeros >> 7) * Ones) >> 56);
}

// The types around an empty pixel (at c in the rows of marks) compete for it: the lowest type whose rule gives
// birth at `n` live neighbours and that holds at least half of them wins. Returns the winner's rule row, or 0. Only
// the types present whose rule gives birth at n are counted, lowest first; with one or two neighbours the lowest
// present holds half already.
int BirthWinner(const BirthRows& birthRows, const unsigned char* above, const unsigned char* row,
                const unsigned char* below, int c, int n)
{
    unsigned present = 0;
    for (const unsigned char* marks : {above, row, below})
        present |= 1u << marks[c - 1] | 1u << marks[c] | 1u << marks[c + 1];
    unsigned candidates = present & birthRows[n];
    if (!candidates)
        return 0;
    const int half = n / 2 + n % 2;
    if (half <= 1)
        return __builtin_ctz(candidates);
    const uint64_t ring = RingOfMarks(above, row, below, c - 1);
    const unsigned char middle = row[c];
    do {
        const int rulePart = __builtin_ctz(candidates);
        const int count = CountBytes(ring, static_cast<unsigned char>(rulePart)) + (middle == rulePart);
        if (count >= half)
            return rulePart;
        candidates &= candidates - 1;
    } while (candidates);
    return 0;
}

void CopyMarks(const Simulation& sim, int y, MarkRow& row)
{
    const unsigned char* marks = sim.lifeAnnounced[y];
    row[0] = marks[LifeRight];
    std::memcpy(row + 1, marks + LifeLeft, LifeWidth);
    row[MarkRowLength - 1] = marks[LifeLeft];
}

// The number of marked cells in the 3 x 3 block round each pixel of the middle row (index as in MarkRow), from the
// sums of the block's columns.
void CountBlocks(const MarkRow& above, const MarkRow& row, const MarkRow& below, unsigned char (&counts)[MarkRowLength])
{
    unsigned char columns[MarkRowLength];
    for (int c = 0; c < MarkRowLength; c++)
        columns[c] = static_cast<unsigned char>((above[c] != 0) + (row[c] != 0) + (below[c] != 0));
    for (int c = 1; c < MarkRowLength - 1; c++)
        counts[c] = static_cast<unsigned char>(columns[c - 1] + columns[c] + columns[c + 1]);
}

struct TallyPass
{
    Simulation& sim;
    BirthRows birthRows;
    // For each rule row, bit n - 1 set when a marked cell with n marks in its block (itself included) stays as it
    // is: the rule keeps it and its living state is above 0.
    unsigned keeps[LifeTypeCount + 1];
    bool shortBirths;
    const unsigned char* above;
    const unsigned char* row;
    const unsigned char* below;
    const unsigned char* counts;
};

void FindKeeps(const Simulation& sim, unsigned (&keeps)[LifeTypeCount + 1])
{
    for (int r = 0; r <= LifeTypeCount; r++) {
        keeps[r] = 0;
        const int states = sim.lifeRules[r][RuleStates];
        for (int n = 1; n < LifeRuleColumns; n++) {
            const int rule = sim.lifeRules[r][n - 1];
            if (rule != 0 && rule != RuleBorn && states - 1 > 0)
                keeps[r] |= 1u << (n - 1);
        }
    }
}

// An empty pixel with n marked cells around it may be born into; c is its index in the rows of marks.
void ApplyTallyToEmpty(TallyPass& pass, int x, int y, int c, int n)
{
    const int winner = BirthWinner(pass.birthRows, pass.above, pass.row, pass.below, c, n);
    if (!winner)
        return;
    Simulation& sim = pass.sim;
    if (pass.shortBirths)
        PlaceBirth(sim, x, y, winner - 1);
    else
        sim.PlaceParticle(-1, x, y, ElementId::LIFE, winner - 1);
    // Only a rule of fewer than two states would give a cell born here a state of 0.
    const int born = sim.particleMap[y][x];
    if (born && EntryType(born) == ElementId::LIFE && sim.particles[EntryIndex(born)].tmp <= 0)
        RemoveCell(sim, EntryIndex(born), x, y);
}

// A cell that the rule does not keep at n marked cells (itself included) starts to die; one whose state is 0 or
// below is gone. A cell that counted in this step still has the state it had then, the living one, so its record
// is only needed when it dies.
void ApplyTallyToCell(TallyPass& pass, int x, int y, int c, int entry, int n)
{
    Simulation& sim = pass.sim;
    const int i = EntryIndex(entry);
    const int rulePart = sim.lifeState[y][x];
    const int states = sim.lifeRules[rulePart][RuleStates];
    if (pass.row[c]) {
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

// Whether a marked cell (mark r, n marks in its block) stays as it is.
inline bool Keeps(const TallyPass& pass, int r, int n)
{
    return (pass.keeps[r] >> (n - 1)) & 1;
}

// Each row is decided from the marks of three rows, copied with the wrapped columns beside them.
void ApplyTallies(Simulation& sim)
{
    TallyPass pass{sim, {}, {}, BirthsTakeShortPlacement(sim), nullptr, nullptr, nullptr, nullptr};
    FindBirthRows(sim.lifeRules, pass.birthRows);
    FindKeeps(sim, pass.keeps);
    MarkRow rows[3] = {};
    unsigned char counts[MarkRowLength];
    CopyMarks(sim, LifeBottom, rows[0]);
    CopyMarks(sim, LifeTop, rows[1]);
    for (int y = LifeTop; y <= LifeBottom; y++) {
        const int k = y - LifeTop;
        MarkRow& above = rows[k % 3];
        MarkRow& row = rows[(k + 1) % 3];
        MarkRow& below = rows[(k + 2) % 3];
        CopyMarks(sim, y < LifeBottom ? y + 1 : LifeTop, below);
        CountBlocks(above, row, below, counts);
        pass.above = above;
        pass.row = row;
        pass.below = below;
        pass.counts = counts;
        const int* entries = sim.particleMap[y];
        for (int x = LifeLeft; x <= LifeRight; x++) {
            const int c = x - LifeLeft + 1;
            const int entry = entries[x];
            const int n = counts[c];
            if (!entry) {
                if (n > 0)
                    ApplyTallyToEmpty(pass, x, y, c, n);
            } else if (EntryType(entry) == ElementId::LIFE) {
                const int r = row[c];
                if (!r || !Keeps(pass, r, n))
                    ApplyTallyToCell(pass, x, y, c, entry, n);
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

// The neighbours in column order, as the update loop reads them.
inline void ReadNeighbours(const Simulation& sim, int px, int py, int (&entries)[8])
{
    for (int k = 0; k < 8; k++)
        entries[k] = sim.particleMap[py + NeighbourDy[k]][px + NeighbourDx[k]];
}

// The heat stage's mean with the neighbours for a particle of LIFE: of the pairs it keeps apart none has LIFE on
// one side, so a neighbour shares when its element conducts and it is not a heat switch that is off.
inline void AverageWithNeighbours(Simulation& sim, const ParticleStep& step)
{
    int entries[8];
    ReadNeighbours(sim, step.px, step.py, entries);
    HeatStage::AverageWithSharing(
        sim, sim.particles[step.i], entries, [&sim](int type, const ParticleRecord& neighbour) {
            return type == LIFE || (sim.elementTable[type].HeatConduct != 0 &&
                                    (type != ElementId::HSWC || neighbour.life == HeatStage::HeatSwitchOn));
        });
}

// The exchange with the ambient heat and the neighbours, for the one cell in six or so that conducts in a frame.
[[gnu::noinline]] void ShareHeat(Simulation& sim, const ParticleStep& step)
{
    if (HeatStage::TakesAmbientHeat(sim, sim.elementTable[LIFE]))
        HeatStage::ExchangeWithAmbientHeat(sim, step);
    AverageWithNeighbours(sim, step);
}

// The heat stage for a LIFE cell, which has no transitions, conducts no electricity and does not burn: the
// conduction roll, and then the exchange with the ambient heat and the neighbours or the count of the cell's
// unconducted particles; then the cooling of every LIFE particle.
inline void ConductHeat(Simulation& sim, const ParticleStep& step)
{
    if (HeatStage::RollsToConduct(sim, step, 0))
        ShareHeat(sim, step);
    HeatStage::CoolLifeCell(sim.particles[step.i]);
}

// The rarer end of a cell's update: the neighbour counts, then the recipe beside an electrode, and whether the cell
// moves.
[[gnu::noinline]] LifeCellUpdate FinishWithNeighbours(Simulation& sim, ParticleStep& step, bool electrode,
                                                      ParticleStep& out)
{
    LoopStages::CountNeighbours(sim, step);
    if (electrode) {
        const ParticleUpdate self{sim, step.i, step.px, step.py, step.emptyNeighbours, step.otherNeighbours};
        if (Element_LIFE::Behaviour(self))
            return LifeCellUpdate::Done;
    }
    const ParticleRecord& p = sim.particles[step.i];
    if (p.vx == 0 && p.vy == 0)
        return LifeCellUpdate::Done;
    out = step;
    return LifeCellUpdate::Moves;
}

} // namespace

// The short form runs the general stages that LIFE's record leaves any work for: the air exchange without heating
// it, the acceleration without gravity or diffusion, the conduction roll, the exchange with the ambient heat (the
// one heat rule it runs beside conduction and cooling) and the neighbours, and the recipe.
bool LifeCellsTakeShortUpdate(const Simulation& sim, const HeatRuleKinds& kinds)
{
    const Element& e = sim.elementTable[LIFE];
    return !sim.legacyEnable && e.Gravity == 0 && e.Has(ElemSolid) && e.HotAir == 0 && e.Diffusion == 0 &&
           (kinds.of[LIFE] & ~KindTakesAmbientHeat) == 0 && e.BehaviourFn == &Element_LIFE::Behaviour;
}

LifeCellUpdate UpdateLifeCell(Simulation& sim, int i, ParticleStep& out)
{
    // The step is kept here, with its element known to be LIFE, until it is handed on: most cells need none of it.
    KELVANE_ASSUME(sim.particles[i].type == LIFE);
    ParticleStep step;
    // A cell in the kill border, with a motion that is not a number, or in a cell with a wall is left to the general
    // stages, which remove it or let the wall decide.
    if (!LoopStages::BeginStep(sim, i, step) || sim.wallMap[step.cy][step.cx])
        return LifeCellUpdate::General;
    step.t = LIFE;
    // A solid without weight feels no gravity, LIFE neither heats the air nor diffuses.
    float airX, airY;
    LoopStages::ExchangeWithAir(sim, step, false, airX, airY);
    LoopStages::Accelerate(sim, step, false, airX, airY);
    ConductHeat(sim, step);

    // The recipe needs an electrode up and to the left, where its scan begins; the cell moves only when a velocity
    // that is not a number or an air flow beyond any number has set it going. Either way the neighbour counts, which
    // the heat stage has not changed, are wanted.
    const int upLeft = sim.particleMap[step.py - 1][step.px - 1];
    const bool electrode = upLeft && EntryType(upLeft) == ElementId::ETRD;
    const ParticleRecord& p = sim.particles[i];
    if (!electrode && p.vx == 0 && p.vy == 0)
        return LifeCellUpdate::Done;
    return FinishWithNeighbours(sim, step, electrode, out);
}
