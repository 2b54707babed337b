// Piston: sparked, it extends and pushes, or pulls back.
#include "elements/force/Element_PSTN.h"

#include "base/Numbers.h"
#include "elements/ParticleUpdate.h"

#include <algorithm>
#include <climits>
#include <cmath>

Element_PSTN::Element_PSTN()
{
    UniqueName = "DEFAULT_PT_PSTN";
    Name = "PSTN";
    Colour = 0xAA9999;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Piston, extends and pushes particles.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    // At this temperature each body pixel adds 1 to the length in WalkPiston, as (283.15 - 268.15)
    // * 0.1 is 1.5 and is rounded down.
    Temperature = 283.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PSTN::Behaviour;
    AppearanceFn = &Element_PSTN::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

using namespace ElementId;

constexpr int DefaultMaxCount = 31;
constexpr int DefaultArmLimit = 255;
// A frame block reaches this many columns to each side of the arm.
constexpr int FrameReach = 14;
constexpr int ArmDarkening = 60;

struct Direction
{
    int dx, dy;
};

// Saves can put anything in the counts; sums of them are taken wide and brought back into the int range.
int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Does no bounds check; the caller must have tested the coordinates with InsideField.
int TypeAt(const Simulation& sim, int x, int y)
{
    return EntryType(sim.particleMap[y][x]);
}

// Moves the particle of an entry to another pixel, map included.
void MoveTo(Simulation& sim, int index, int fromX, int fromY, int toX, int toY)
{
    ParticleRecord& p = sim.particles[index];
    // The target cell is overwritten without a look at what it holds, so callers must order their
    // moves such that it is already free.
    sim.particleMap[fromY][fromX] = 0;
    p.x = static_cast<float>(toX);
    p.y = static_cast<float>(toY);
    sim.particleMap[toY][toX] = MapEntry(index, p.type);
}

// The arm's last pixels, behind the cell the move starts from.
void RemoveArmEnd(Simulation& sim, int x, int y, int dx, int dy, int distance)
{
    // Starts at 1, so the cell at x, y itself stays. The type is not checked either: the caller
    // keeps distance within the arm's length, or other particles would be deleted.
    for (int j = 1; j <= distance; ++j) {
        const int ax = x - j * dx;
        const int ay = y - j * dy;
        if (!InsideField(ax, ay))
            break;
        const int entry = sim.particleMap[ay][ax];
        if (entry)
            sim.RemoveParticle(EntryIndex(entry));
    }
}

// The order decides which spark wins, since FindSpark keeps the last hit: with sparks at both (-2,
// 0) and (2, 0), the one at (2, 0) sets the direction of travel.
constexpr Direction SparkCells[8] = {{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 1}, {0, 2}, {1, 0}, {2, 0}};

bool IsDrivingSpark(const Neighbour& n)
{
    return n.type == SPRK && n.Particle().life == 3;
}

// The spark that drives the piston; a later one overrides an earlier.
bool FindSpark(const ParticleUpdate& self, bool& extend)
{
    bool hit = false;
    for (const Direction c : SparkCells) {
        const Neighbour n = self.At(c.dx, c.dy);
        if (IsDrivingSpark(n)) {
            // A spark on PSCN extends the piston; one on any other conductor pulls it back.
            extend = n.Particle().ctype == PSCN;
            hit = true;
        }
    }
    return hit;
}

// A body pixel next to the sparked end also sees the spark two pixels off, in line behind it: the semiconductor
// it sits on is never the cell an arm pushes, or the circuit would be broken.
bool FrontIsDrivingSpark(const ParticleUpdate& self, Direction dir, int frontX, int frontY)
{
    const int dx = frontX - self.x, dy = frontY - self.y;
    return dx == 2 * dir.dx && dy == 2 * dir.dy && IsDrivingSpark(self.At(dx, dy));
}

// What lies along the piston in one direction: the length its body asks for, its arm and the cell in front.
struct PistonReach
{
    int length = -1;
    int arm = 0;
    int frontX = 0, frontY = 0;
};

bool WalkPiston(const Simulation& sim, int x, int y, Direction dir, PistonReach& reach)
{
    // Starting at -1 makes the first body pixel at default temperature cancel out: three such
    // pixels give -1 + 3 = 2.
    long long length = -1;
    for (int cx = x, cy = y;; cx += dir.dx, cy += dir.dy) {
        // A piston that runs to the edge of the field has no front cell, so this direction is
        // given up.
        if (!InsideField(cx, cy))
            return false;
        const int entry = sim.particleMap[cy][cx];
        // For an empty cell this is some unrelated record; p is used only once the entry has
        // proved to be a piston.
        const ParticleRecord& p = sim.particles[EntryIndex(entry)];
        const bool piston = EntryType(entry) == PSTN;
        // Body pixels count only before the first arm pixel. One found behind the arm belongs to
        // something else in the way and becomes the front cell.
        if (piston && p.life == 0 && reach.arm == 0) {
            // Rounds down, also below zero: 303.15 gives 3.5 and adds 3, while 263.15 gives -0.5
            // and takes 1 away.
            length += SaturateToInt(std::floor((static_cast<double>(p.temp) - 268.15) * 0.1));
        } else if (piston && p.life != 0) {
            ++reach.arm;
        } else {
            reach.frontX = cx;
            reach.frontY = cy;
            reach.length = ClampToInt(length);
            return true;
        }
    }
}

void GrowArm(const ParticleUpdate& self, const PistonReach& reach, Direction dir, int count)
{
    const unsigned colour = self.Particle().dcolour;
    for (int j = 0; j < count; ++j) {
        // These are the cells PushLine has just emptied, so the push must come before this.
        const int n = self.Create(reach.frontX + j * dir.dx, reach.frontY + j * dir.dy, PSTN, -3);
        if (n < 0)
            continue;
        ParticleRecord& arm = self.sim.particles[n];
        // A life other than 0 marks the pixel as arm: Behaviour skips it, WalkPiston counts it as
        // arm and Appearance darkens it.
        arm.life = 1;
        if (colour) {
            // Darkens one colour byte and stops at 0, so no byte borrows from the next: 0xFF804020
            // becomes 0xFF440400.
            const auto darker = [&](int shift) {
                return static_cast<unsigned>(std::max(static_cast<int>((colour >> shift) & 0xFF) - ArmDarkening, 0))
                       << shift;
            };
            arm.dcolour = (colour & 0xFF000000) | darker(16) | darker(8) | darker(0);
        }
    }
}

// A block of frame in front of the arm moves as one piece: each column measures its room, the least room counts.
int ShiftFrameBlock(Simulation& sim, int x, int y, int dx, int dy, int maxCount, int distance, bool retract,
                    int stopType)
{
    // The unit step across the direction of travel: for a move along x the columns lie side by
    // side along y.
    const int sx = dy != 0, sy = dx != 0;
    const int scanX = retract ? -dx : dx;
    const int scanY = retract ? -dy : dy;
    const auto isFrame = [&](int offset) {
        const int fx = x + offset * sx, fy = y + offset * sy;
        return InsideField(fx, fy) && TypeAt(sim, fx, fy) == FRME;
    };
    int plus = 0, minus = 0;
    // On retraction the middle column is not measured: behind it lies the arm itself, which would
    // count as an obstacle and stop each move.
    for (int offset = retract ? 1 : 0; offset <= FrameReach && isFrame(offset); ++offset) {
        // MeasureRoom may return more than was asked for, because it counts cells walked; the
        // minimum keeps the distance from growing.
        distance = std::min(distance, Element_PSTN::MeasureRoom(sim, x + offset * sx, y + offset * sy, scanX, scanY,
                                                                maxCount, distance, retract, stopType));
        if (offset > 0)
            ++plus;
    }
    for (int offset = -1; offset >= -FrameReach && isFrame(offset); --offset) {
        distance = std::min(distance, Element_PSTN::MeasureRoom(sim, x + offset * sx, y + offset * sy, scanX, scanY,
                                                                maxCount, distance, retract, stopType));
        ++minus;
    }
    // Moves the side columns only; ShiftLine moves the middle one afterwards with the distance
    // returned here. Passing inFrame as true keeps a column from measuring the block again.
    const auto moveColumn = [&](int offset) {
        const int fx = x + offset * sx, fy = y + offset * sy;
        const bool columnSticky = sim.particles[EntryIndex(sim.particleMap[fy][fx])].tmp == 0;
        Element_PSTN::ShiftLine(sim, fx, fy, dx, dy, maxCount, distance, retract, stopType, columnSticky, true);
    };
    for (int offset = 1; offset <= plus; ++offset)
        moveColumn(offset);
    for (int offset = -1; offset >= -minus; --offset)
        moveColumn(offset);
    // The arm has to go before the middle column is pulled into its place.
    if (retract && distance > 0)
        RemoveArmEnd(sim, x, y, dx, dy, distance);
    return distance;
}

// Packs the particles in front forwards into the empty cells found, so the first cells become free.
int PushLine(Simulation& sim, int x, int y, int dx, int dy, int maxCount, int distance, int stopType)
{
    PistonCells cells;
    const int n = Element_PSTN::MeasureRoom(sim, x, y, dx, dy, maxCount, distance, false, stopType, &cells);
    if (n <= 0)
        return 0;
    int shift = 0;
    // Works from the far end so that each particle lands in a cell already vacated. With A, gap,
    // B, gap, B moves by 1 and A by 2, which leaves the first two cells free and returns 2.
    for (int j = n - 1; j >= 0; --j) {
        if (cells[j] < 0)
            ++shift;
        else if (shift > 0)
            MoveTo(sim, cells[j], x + j * dx, y + j * dy, x + (j + shift) * dx, y + (j + shift) * dy);
    }
    return shift;
}

// Pulls the run of particles touching the arm's end back with it; a non-sticky frame pulls only frame.
int PullLine(Simulation& sim, int x, int y, int dx, int dy, int maxCount, int distance, int stopType, bool sticky)
{
    if (maxCount <= 0 || !sim.particleMap[y][x])
        return 0;
    PistonCells run;
    int count = 0;
    const int limit = std::min(maxCount, PistonCellCapacity);
    for (int cx = x, cy = y; count < limit && InsideField(cx, cy); cx += dx, cy += dy) {
        const int entry = sim.particleMap[cy][cx];
        // The first gap ends the run, so particles beyond it stay where they are.
        if (!entry || (stopType && EntryType(entry) == stopType) || (!sticky && EntryType(entry) != FRME))
            break;
        run[count++] = EntryIndex(entry);
    }
    if (count == 0)
        return 0;
    // Works from the near end, the reverse of PushLine: with distance 2 the third particle lands
    // in the cell the first has just left.
    for (int j = 0; j < count; ++j)
        MoveTo(sim, run[j], x + j * dx, y + j * dy, x + (j - distance) * dx, y + (j - distance) * dy);
    return distance;
}

} // namespace

// The sparked body pixel drives the whole piston. It walks to the front cell in each direction
// that continues as piston, works out the distance, lets ShiftLine move what is there and, when
// extending, fills the freed cells with arm.
int Element_PSTN::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& piston = self.Particle();
    if (piston.life != 0)
        return 0;
    // Zero in tmp or tmp2 means unset and selects the default.
    const int maxCount = piston.tmp ? piston.tmp : DefaultMaxCount;
    const int armLimit = piston.tmp2 ? piston.tmp2 : DefaultArmLimit;
    bool extend = false;
    if (!FindSpark(self, extend))
        return 0;

    const Direction directions[4] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const Direction dir : directions) {
        if (self.At(dir.dx, dir.dy).type != PSTN)
            continue;
        PistonReach reach;
        if (!WalkPiston(self.sim, self.x, self.y, dir, reach))
            continue;
        if (extend) {
            if (FrontIsDrivingSpark(self, dir, reach.frontX, reach.frontY))
                continue;
            const long long total = static_cast<long long>(reach.length) + reach.arm;
            // Cuts the stroke to what the limit leaves: length 10 with 250 arm pixels and a limit
            // of 255 gives 5.
            const int distance =
                total <= armLimit ? reach.length : ClampToInt(static_cast<long long>(armLimit) - reach.arm);
            if (distance <= 0)
                continue;
            const int moved = ShiftLine(self.sim, reach.frontX, reach.frontY, dir.dx, dir.dy, maxCount, distance, false,
                                        piston.ctype, true, false);
            // If nothing could be pushed, the next direction gets its turn; a retraction ends the
            // search whether or not anything was pulled.
            if (moved > 0) {
                GrowArm(self, reach, dir, moved);
                return 0;
            }
        } else {
            // The piston cannot pull back more arm than it has out, which also keeps RemoveArmEnd
            // off the body.
            const int distance = std::min(reach.length, reach.arm);
            if (distance <= 0)
                continue;
            ShiftLine(self.sim, reach.frontX, reach.frontY, dir.dx, dir.dy, maxCount, distance, true, piston.ctype,
                      true, false);
            return 0;
        }
    }
    return 0;
}

int Element_PSTN::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.life != 0) {
        look.red -= ArmDarkening;
        look.green -= ArmDarkening;
    }
    return 0;
}

// Walks from x, y until it has met enough gaps. The result is then the number of cells walked,
// particles included: particle, gap, gap with distance 2 gives 3. A wall, the stop element or a
// particle too many ends the walk with the gaps met so far. The result never exceeds the number of
// entries written to cells, so PushLine can read that many.
int Element_PSTN::MeasureRoom(Simulation& sim, int x, int y, int dx, int dy, int maxCount, int distance, bool retract,
                              int stopType, PistonCells* cells)
{
    // Summed in a wide type because maxCount comes from the particle's tmp and may be huge or
    // negative.
    const long long limit = static_cast<long long>(maxCount) + distance;
    if (distance <= 0 || limit <= 0 || !InsideField(x, y))
        return 0;
    int empties = 0;
    int k = 1;
    for (int cx = x, cy = y;; ++k) {
        if (sim.WallBlocks(cx, cy, 0))
            return empties;
        const int entry = sim.particleMap[cy][cx];
        if (stopType && entry && EntryType(entry) == stopType)
            return empties;
        if (!entry) {
            ++empties;
            if (cells)
                (*cells)[k - 1] = -1;
            if (empties >= distance)
                return k;
        } else {
            if (k - 1 >= maxCount || empties >= maxCount)
                return empties;
            // When pulling back, only the frame pixel the walk starts from may be in the way;
            // anything behind it blocks.
            if (retract && (EntryType(entry) != FRME || k != 1))
                return empties;
            if (cells)
                (*cells)[k - 1] = EntryIndex(entry);
        }
        cx += dx;
        cy += dy;
        // The first test keeps the next index inside the cell array.
        if (k > PistonCellCapacity - 1 || k >= limit || !InsideField(cx, cy))
            break;
    }
    // The walk ended at a limit or the edge of the field; without a single gap nothing can move.
    return empties > 0 ? k : 0;
}

int Element_PSTN::ShiftLine(Simulation& sim, int x, int y, int dx, int dy, int maxCount, int distance, bool retract,
                            int stopType, bool sticky, bool inFrame)
{
    // Only the outermost call gets here with inFrame false, so a frame block is measured once and
    // its columns then move as plain lines.
    if (!inFrame && InsideField(x, y) && TypeAt(sim, x, y) == FRME) {
        distance = ShiftFrameBlock(sim, x, y, dx, dy, maxCount, distance, retract, stopType);
        inFrame = true;
        sticky = sim.particles[EntryIndex(sim.particleMap[y][x])].tmp == 0;
    }
    if (!retract)
        return PushLine(sim, x, y, dx, dy, maxCount, distance, stopType);
    // For a frame, ShiftFrameBlock has already removed the arm's end, and its side columns have no
    // arm behind them.
    if (!inFrame && distance > 0)
        RemoveArmEnd(sim, x, y, dx, dy, distance);
    if (!InsideField(x, y))
        return 0;
    return PullLine(sim, x, y, dx, dy, maxCount, distance, stopType, sticky);
}
