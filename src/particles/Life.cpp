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

// A neighbour record: entry 0 counts the live cells around the pixel, the others tally them by type as
// (type + 1) << 4 | count.
constexpr int TallySlots = 8;
constexpr int TallyTypeShift = 4;
constexpr int TallyCountMask = 0xF;

constexpr int RuleBorn = 2;
constexpr int RuleBornAndSurvives = 3;
constexpr int RuleStates = LifeRuleColumns - 1;

inline bool TakesLife(int entry)
{
    return entry == 0 || EntryType(entry) == ElementId::LIFE;
}

// Tallies are taken in slot order and cleared all at once, so the used slots always form a prefix: the first
// empty slot means no later slot holds the type.
inline void Announce(unsigned short (&record)[9], int rulePart)
{
    record[0]++;
    for (int k = 1; k <= TallySlots; k++) {
        if (record[k] == 0) {
            record[k] = static_cast<unsigned short>((rulePart << TallyTypeShift) + 1);
            return;
        }
        if (record[k] >> TallyTypeShift == rulePart) {
            record[k]++;
            return;
        }
    }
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

} // namespace

void Simulation::StepLife()
{
    lifeStepCounter = 0;

    // Every live cell announces itself to its 3 x 3 block before anything is decided, so the step is synchronous.
    for (int y = LifeTop; y <= LifeBottom; y++) {
        for (int x = LifeLeft; x <= LifeRight; x++) {
            PrefetchCellAhead(*this, x, y);
            const int entry = particleMap[y][x];
            if (!entry) {
                lifeState[y][x] = 0;
                continue;
            }
            if (EntryType(entry) != ElementId::LIFE)
                continue;
            const int i = EntryIndex(entry);
            ParticleRecord& cell = particles[i];
            if (static_cast<unsigned>(cell.ctype) >= LifeTypeCount) {
                RemoveParticle(i);
                continue;
            }
            const int rulePart = cell.ctype + 1;
            lifeState[y][x] = static_cast<unsigned char>(rulePart);
            if (cell.tmp != lifeRules[rulePart][RuleStates] - 1) {
                cell.tmp--;
                continue;
            }
            for (int dy = -1; dy <= 1; dy++) {
                const int ny = WrapRow(y + dy);
                for (int dx = -1; dx <= 1; dx++) {
                    const int nx = WrapColumn(x + dx);
                    if (TakesLife(particleMap[ny][nx]))
                        Announce(lifeNeighbours[ny][nx], rulePart);
                }
            }
        }
    }

    for (int y = LifeTop; y <= LifeBottom; y++) {
        for (int x = LifeLeft; x <= LifeRight; x++) {
            PrefetchCellAhead(*this, x, y);
            const int entry = particleMap[y][x];
            if (!TakesLife(entry))
                continue;
            unsigned short(&record)[9] = lifeNeighbours[y][x];
            const int n = record[0];
            if (n > 0) {
                if (!entry) {
                    // Types compete for the pixel: the lowest type whose rule gives birth and that holds at least
                    // half of the live neighbours wins.
                    int winner = 0;
                    for (int k = 1; k <= TallySlots; k++) {
                        if (!record[k])
                            continue;
                        const int rulePart = record[k] >> TallyTypeShift;
                        const int count = record[k] & TallyCountMask;
                        const int rule = lifeRules[rulePart][n];
                        if ((rule == RuleBorn || rule == RuleBornAndSurvives) && count >= n / 2 + n % 2 &&
                            (winner == 0 || rulePart < winner))
                            winner = rulePart;
                    }
                    if (winner)
                        PlaceParticle(-1, x, y, ElementId::LIFE, winner - 1);
                } else {
                    ParticleRecord& cell = particles[EntryIndex(entry)];
                    const int rulePart = lifeState[y][x];
                    // n counts the cell itself.
                    const int rule = lifeRules[rulePart][n - 1];
                    const int states = lifeRules[rulePart][RuleStates];
                    if ((rule == 0 || rule == RuleBorn) && cell.tmp == states - 1)
                        cell.tmp = states - 2;
                }
                for (unsigned short& tally : record)
                    tally = 0;
            }
            const int now = particleMap[y][x];
            if (now && EntryType(now) == ElementId::LIFE && particles[EntryIndex(now)].tmp <= 0)
                RemoveParticle(EntryIndex(now));
        }
    }
}
