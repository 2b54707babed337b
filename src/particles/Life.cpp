#include "particles/Simulation.h"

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
