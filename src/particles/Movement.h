#pragma once

// The moves of the particle update, written to inline into the update loop: the move outcome, the single move
// with its swaps and absorptions, and the movement stage that picks the destinations. The Simulation members of
// the same names call these, so element code and tests see one behaviour. The rare branches (energy reactions,
// stick figures, the spreading of liquids across gravity) stay out of line.

#include "base/Assume.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/Element.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "particles/WalkScan.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

// The directions k of the eight-neighbourhood (east, then turning towards +y) whose offset has a non-negative dot
// product with (a, b).
inline unsigned char DirectionMask(float a, float b)
{
    unsigned char mask = 0;
    if (a >= 0)
        mask |= 0x01;
    if (a + b >= 0)
        mask |= 0x02;
    if (b >= 0)
        mask |= 0x04;
    if (b - a >= 0)
        mask |= 0x08;
    if (a <= 0)
        mask |= 0x10;
    if (a + b <= 0)
        mask |= 0x20;
    if (b <= 0)
        mask |= 0x40;
    if (b - a <= 0)
        mask |= 0x80;
    return mask;
}

namespace ParticleMotion {

// Loop mode keeps positions within [3.5, 3.5 + span): 604 across, 376 down.
constexpr float LoopSpanX = 604.0f;
constexpr float LoopSpanY = 376.0f;

// A path is traced at most this fast; a faster particle is slowed to it first.
constexpr float MaxTracedSpeed = 10000.0f;

// Photons carry thirty wavelength bands in the low bits of ctype.
constexpr int AllWavelengths = 0x3FFFFFFF;

// Compared as unsigned numbers, a coordinate below the margin becomes a large one: one test per axis.
inline bool InsideInner(int x, int y)
{
    return static_cast<unsigned>(x - InnerMargin) < static_cast<unsigned>(SimWidth - 2 * InnerMargin) &&
           static_cast<unsigned>(y - InnerMargin) < static_cast<unsigned>(SimHeight - 2 * InnerMargin);
}

// PixelOf, for every value: the processor's truncating conversion agrees with the saturating one wherever it does
// not answer its out-of-range mark, INT_MIN; only then (NaN, infinities, huge or exactly -2^31 values) is the
// saturating helper asked. The movement step rounds several positions of every moving particle.
inline int FastPixelOf(float position)
{
    const int truncated = _mm_cvttss_si32(_mm_set_ss(position + 0.5f));
    return truncated != INT_MIN ? truncated : PixelOf(position);
}

inline bool InnerColumn(int x)
{
    return x >= InnerMargin && x < SimWidth - InnerMargin;
}

inline bool InnerRow(int y)
{
    return y >= InnerMargin && y < SimHeight - InnerMargin;
}

inline float WrapCoordinate(float value, float span)
{
    double remainder = std::fmod(static_cast<double>(value) - 3.5, static_cast<double>(span));
    if (remainder < 0)
        remainder += span;
    float wrapped = static_cast<float>(remainder + 3.5);
    // Rounding can land on the far end of the range, which belongs to its start.
    if (wrapped >= 3.5f + span)
        wrapped -= span;
    return wrapped;
}

inline int PropertiesOf(const Simulation& sim, int type)
{
    return static_cast<unsigned>(type) < static_cast<unsigned>(ElementId::TableSize) ? sim.elementTable[type].Properties
                                                                                     : 0;
}

inline bool UnpoweredEHole(const Simulation& sim, int x, int y)
{
    return InsideField(x, y) && sim.wallMap[y / CELL][x / CELL] == WallId::EHole &&
           sim.powerMap[y / CELL][x / CELL] == 0;
}

inline bool WallBlocks(const Simulation& sim, int x, int y, int type)
{
    const int cellX = x / CELL;
    const int cellY = y / CELL;
    switch (sim.wallMap[cellY][cellX]) {
    case WallId::Conductive:
    case WallId::Wall:
    case WallId::AirOnly:
        return true;
    case WallId::EWall:
        return sim.powerMap[cellY][cellX] == 0;
    case WallId::Liquid:
        return !(PropertiesOf(sim, type) & ElemLiquid);
    case WallId::Powder:
        return !(PropertiesOf(sim, type) & ElemGranular);
    case WallId::Gas:
        return !(PropertiesOf(sim, type) & ElemGas);
    case WallId::Energy:
        return !(PropertiesOf(sim, type) & ElemEnergy);
    default:
        return false;
    }
}

// The entries of moveRules that depend on the occupant's state (MoveRules.cpp).
int SpecialOutcome(Simulation& sim, int type, int x, int y, int entry);

inline int Outcome(Simulation& sim, int type, int x, int y, unsigned* occupant)
{
    int entry = sim.particleMap[y][x];
    // The map's type byte can lag behind a conversion; the particle's own type counts.
    if (entry)
        entry = (entry & ~MapTypeMask) | (sim.particles[EntryIndex(entry)].type & MapTypeMask);
    if (occupant)
        *occupant = static_cast<unsigned>(entry);
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(ElementId::TableSize))
        return Simulation::MoveBlocked;
    const int occupantType = EntryType(entry);
    int result = sim.moveRules[type][occupantType];
    if (result == Simulation::MoveSpecial) {
        if (type == ElementId::TRON && occupantType == ElementId::SWCH)
            return sim.particles[EntryIndex(entry)].life > 9 ? Simulation::MoveOver : Simulation::MoveBlocked;
        result = SpecialOutcome(sim, type, x, y, entry);
    }
    const int cellX = x / CELL;
    const int cellY = y / CELL;
    const int wall = sim.wallMap[cellY][cellX];
    if (wall == WallId::Erase)
        return result;
    if (WallBlocks(sim, x, y, type))
        return Simulation::MoveBlocked;
    // An unpowered electric hole holds whatever is not solid.
    if (wall == WallId::EHole && sim.powerMap[cellY][cellX] == 0 && !(PropertiesOf(sim, type) & ElemSolid) &&
        !(PropertiesOf(sim, occupantType) & ElemSolid))
        return Simulation::MoveOver;
    return result;
}

// The rarer outcomes of a move (Moves.cpp). BlockedEnergyMove answers MoveOver when a photon crosses into or out
// of BMTL, else MoveBlocked; EnergyReaction applies what an energy mover does to what it passes over; Absorbed
// answers true when the occupant took the mover; NeutronExchange trades places through penetrable matter.
int BlockedEnergyMove(Simulation& sim, int i, int x, int y, int nx, int ny, unsigned entry);
void EnergyReaction(Simulation& sim, int i, int x, int y, int nx, int ny, unsigned entry);
bool Absorbed(Simulation& sim, int i, unsigned entry);
int NeutronExchange(Simulation& sim, int x, int y, int nx, int ny, unsigned entry);

inline bool ReactsPassingOver(int type)
{
    switch (type) {
    case ElementId::PHOT:
    case ElementId::NEUT:
    case ElementId::ELEC:
    case ElementId::PROT:
    case ElementId::BIZR:
    case ElementId::BIZRG:
        return true;
    default:
        return false;
    }
}

inline bool MayAbsorb(int occupantType)
{
    switch (occupantType) {
    case ElementId::VOID:
    case ElementId::PVOD:
    case ElementId::BHOL:
    case ElementId::NBHL:
    case ElementId::WHOL:
    case ElementId::NWHL:
    case ElementId::DEUT:
    case ElementId::VIBR:
    case ElementId::BVBR:
        return true;
    default:
        return false;
    }
}

// A neutron meeting matter that absorbs neutrons is lost there.
inline bool AbsorbsNeutron(const Simulation& sim, int type, int occupantType)
{
    return type == ElementId::NEUT && (PropertiesOf(sim, occupantType) & ElemNeutronAbsorber);
}

// The mover's own rules that keep it where it is although the move rule would let it take the pixel: concrete
// standing on concrete does not sink into what lies below, a bomb whose fuse burns does not move, and what an
// unpowered electric hole holds leaves it only into another one.
inline bool HeldBackFrom(const Simulation& sim, const ParticleRecord& mover, int type, int x, int y, int nx, int ny)
{
    if (type == ElementId::CNCT && ny > y && EntryType(EntryAt(sim, x, y + 1)) == ElementId::CNCT)
        return true;
    if (type == ElementId::GBMB && mover.life > 0)
        return true;
    return UnpoweredEHole(sim, x, y) && !UnpoweredEHole(sim, nx, ny);
}

inline int TryMove(Simulation& sim, int i, int x, int y, int nx, int ny)
{
    if (nx == x && ny == y)
        return 1;
    // Leaving the field: the move itself removes the particle at the kill border.
    if (!InsideField(nx, ny))
        return 1;
    ParticleRecord& mover = sim.particles[i];
    const int type = mover.type;
    unsigned entry;
    int result = Outcome(sim, type, nx, ny, &entry);
    if (result == Simulation::MoveBlocked) {
        if (!(PropertiesOf(sim, type) & ElemEnergy))
            return 0;
        if (BlockedEnergyMove(sim, i, x, y, nx, ny, entry) != Simulation::MoveOver)
            return 0;
        result = Simulation::MoveOver;
    }
    if (result == Simulation::MoveOver) {
        if (ReactsPassingOver(type))
            EnergyReaction(sim, i, x, y, nx, ny, entry);
        return 1;
    }

    const int occupantType = EntryType(static_cast<int>(entry));
    if (MayAbsorb(occupantType) && Absorbed(sim, i, entry))
        return 0;
    if (AbsorbsNeutron(sim, type, occupantType)) {
        sim.RemoveParticle(i);
        return 0;
    }
    if (HeldBackFrom(sim, mover, type, x, y, nx, ny))
        return 0;
    if (entry == 0)
        return 1;
    if (type == ElementId::NEUT)
        return NeutronExchange(sim, x, y, nx, ny, entry);

    // The occupant makes room by taking the mover's place, keeping its fraction of a pixel.
    const int occupantIndex = EntryIndex(static_cast<int>(entry));
    ParticleRecord& occupant = sim.particles[occupantIndex];
    int& target = sim.particleMap[ny][nx];
    if (target != 0 && EntryIndex(target) == occupantIndex)
        target = 0;
    occupant.x += static_cast<float>(x - nx);
    occupant.y += static_cast<float>(y - ny);
    const int ox = PixelOf(occupant.x);
    const int oy = PixelOf(occupant.y);
    if (InsideField(ox, oy))
        sim.particleMap[oy][ox] = MapEntry(occupantIndex, occupant.type);
    return 1;
}

// Clears a map entry at (x, y) that holds particle i: the particle map's, else the photon map's.
inline void ClearOwnEntry(Simulation& sim, int i, int x, int y)
{
    if (!InsideField(x, y))
        return;
    int& particleEntry = sim.particleMap[y][x];
    if (particleEntry != 0 && EntryIndex(particleEntry) == i) {
        particleEntry = 0;
        return;
    }
    int& photonEntry = sim.photonMap[y][x];
    if (photonEntry != 0 && EntryIndex(photonEntry) == i)
        photonEntry = 0;
}

// A particle that has moved to another pixel inside the inner area enters it: the photon map for energy, else the
// particle map. The entry at its old pixel is cleared first.
inline void EnterPixel(Simulation& sim, int i, int type, int x, int y, int nx, int ny)
{
    ClearOwnEntry(sim, i, x, y);
    if (PropertiesOf(sim, type) & ElemEnergy)
        sim.photonMap[ny][nx] = MapEntry(i, type);
    else if (type != 0)
        sim.particleMap[ny][nx] = MapEntry(i, type);
}

// Whether the move rule `rule` for the occupant `entry` (0 for an empty pixel) lets the mover in with nothing
// changed but its position and the map entries: passing over the occupant, or taking an empty pixel where none of
// the rules that hold a mover back applies.
inline bool LetsInPlainly(const Simulation& sim, const ParticleRecord& mover, int type, int rule, int entry, int x,
                          int y, int nx, int ny)
{
    if (rule == Simulation::MoveOver)
        return true;
    return rule == Simulation::MoveSwap && entry == 0 && !AbsorbsNeutron(sim, type, 0) &&
           !HeldBackFrom(sim, mover, type, x, y, nx, ny);
}

// Most tries of an energy particle land on an empty pixel, where TryMove lets it in with nothing else changed:
// inside the inner area, off its own pixel, in a cell without a wall, with a move rule for the empty pixel that lets
// it pass over (a reaction over nothing does nothing) or take the pixel, and then none of the rules that hold a mover
// back. Answers true only in that case, as TryMove would decide it.
inline bool EntersEmptyPixelFreely(const Simulation& sim, const ParticleRecord& mover, int type, int x, int y, int nx,
                                   int ny)
{
    if (!InsideInner(nx, ny) || sim.particleMap[ny][nx] != 0 || (nx == x && ny == y) ||
        sim.wallMap[static_cast<unsigned>(ny) / CELL][static_cast<unsigned>(nx) / CELL] != WallId::Erase)
        return false;
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(ElementId::TableSize))
        return false;
    return LetsInPlainly(sim, mover, type, sim.moveRules[type][0], 0, x, y, nx, ny);
}

// Removal at the kill border: the entry at the particle's pixel, if it holds the particle, and the slot.
inline void RemoveAtBorder(Simulation& sim, int i, int x, int y)
{
    ClearOwnEntry(sim, i, x, y);
    if (sim.particles[i].type != 0)
        sim.ReleaseParticle(i);
}

// The move rule for a try of particle i onto pixel (nx, ny) of the point tried, when the try lands well inside the
// field, off its own pixel, in a cell without a wall, and the mover is no energy: true then, with the mover's
// element, the map entry there and the rule. A position that is not a number or lies outside the field never lands
// well inside. `known` is an element within the table that is not energy, or -1: a mover of that element needs no
// look at its record.
struct PlainTry
{
    int type, entry, rule;
};

// The move rule of a mover of element `type` (within the table) onto the occupant of the map entry `entry` (0 for
// an empty pixel). The map's type byte can lag behind a conversion; the occupant's own record counts.
inline int PlainRuleOnto(const Simulation& sim, int type, int entry)
{
    const int occupantType = entry ? sim.particles[EntryIndex(entry)].type & MapTypeMask : 0;
    return sim.moveRules[type][occupantType];
}

inline bool IsPlainTry(const Simulation& sim, int i, int x, int y, int nx, int ny, int known, PlainTry& plain)
{
    if (!InsideInner(nx, ny) || (nx == x && ny == y) ||
        sim.wallMap[static_cast<unsigned>(ny) / CELL][static_cast<unsigned>(nx) / CELL] != WallId::Erase)
        return false;
    const int type = sim.particles[i].type;
    if (type != known && (static_cast<unsigned>(type) >= static_cast<unsigned>(ElementId::TableSize) ||
                          (sim.elementTable[type].Properties & ElemEnergy)))
        return false;
    const int entry = sim.particleMap[ny][nx];
    plain = {type, entry, PlainRuleOnto(sim, type, entry)};
    return true;
}

// Most tries of a flowing particle land on a pixel whose occupant it may not displace: the move is then refused with
// nothing changed. Answers true only in that case, as the full move would decide it.
inline bool PlainlyRefusedAt(const Simulation& sim, int i, int x, int y, int nx, int ny, int known = -1)
{
    PlainTry plain;
    return IsPlainTry(sim, i, x, y, nx, ny, known, plain) && plain.rule == Simulation::MoveBlocked;
}

// Many tries of a moving particle land on an empty pixel, and those of an element that passes over its own kind on
// one of them: the full move then changes only the position and the particle map's entries (the occupant passed
// over stays where it is). Answers true only in that case, for the plain try `plain` (IsPlainTry) of particle i
// from (x, y) onto (nx, ny): into an empty pixel where none of the rules that hold a mover back applies, over an
// occupant where the rule says so, and never for the movers that react to what they pass over. Only while the
// simulation derives its short forms.
inline bool EntersPlainly(const Simulation& sim, int i, int x, int y, int nx, int ny, const PlainTry& plain)
{
    return sim.deriveShortForms && !ReactsPassingOver(plain.type) &&
           LetsInPlainly(sim, sim.particles[i], plain.type, plain.rule, plain.entry, x, y, nx, ny);
}

// The move that EntersPlainly allows: particle i of element `type` to (fx, fy), whose pixel is (nx, ny). A plain
// try's mover is no energy, and one of element 0 is refused by every pixel, so its entry goes to the particle map.
inline void EnterPlainly(Simulation& sim, int i, int type, int x, int y, float fx, float fy, int nx, int ny)
{
    ParticleRecord& particle = sim.particles[i];
    KELVANE_ASSUME(FastPixelOf(fx) == nx && FastPixelOf(fy) == ny);
    KELVANE_ASSUME(particle.type == type && type != 0 && !(PropertiesOf(sim, type) & ElemEnergy) &&
                   TryMove(sim, i, x, y, nx, ny) == 1);
    ++sim.shortForms.plainEntries[type];
    particle.x = fx;
    particle.y = fy;
    ClearOwnEntry(sim, i, x, y);
    sim.particleMap[ny][nx] = MapEntry(i, type);
}

// The move with all its outcomes (Moves.cpp).
int MoveParticleFully(Simulation& sim, int i, int x, int y, float fx, float fy);

// The move of a try that is not plainly refused (Moves.cpp): the plain entry, else the full move. Out of line, so
// that the refused tries, which most flowing particles make, stay as short as they are.
int MoveParticleUnrefused(Simulation& sim, int i, int x, int y, float fx, float fy, int nx, int ny);

// MoveParticle to (fx, fy), whose pixel (nx, ny) the caller has rounded already. A point within the particle's own
// pixel well inside the field moves it there whatever its element (no wrap, no border, no occupant), so that case
// and the plainly refused one are answered here. `known` as for IsPlainTry.
inline int MoveParticleToPixel(Simulation& sim, int i, int x, int y, float fx, float fy, int nx, int ny, int known = -1)
{
    if (nx == x && ny == y && InsideInner(x, y)) {
        ParticleRecord& particle = sim.particles[i];
        if (particle.type == 0)
            return 0;
        particle.x = fx;
        particle.y = fy;
        return 1;
    }
    if (PlainlyRefusedAt(sim, i, x, y, nx, ny, known))
        return 0;
    return MoveParticleUnrefused(sim, i, x, y, fx, fy, nx, ny);
}

inline int MoveParticle(Simulation& sim, int i, int x, int y, float fx, float fy, int known = -1)
{
    return MoveParticleToPixel(sim, i, x, y, fx, fy, FastPixelOf(fx), FastPixelOf(fy), known);
}

// Where a particle's velocity takes it this frame: the target (fx, fy) with its pixel (tx, ty), and the last point
// of the path known to be enterable (cxf, cyf) with its pixel (qx, qy).
struct MovePath
{
    float fx, fy;
    int tx, ty;
    float cxf, cyf;
    int qx, qy;
};

// The path of a particle slower than two pixels a frame: one step from where it is.
inline MovePath OneStepPath(const ParticleRecord& particle, int px, int py)
{
    MovePath path;
    path.fx = particle.x + particle.vx;
    path.fy = particle.y + particle.vy;
    path.tx = FastPixelOf(path.fx);
    path.ty = FastPixelOf(path.fy);
    path.cxf = particle.x;
    path.cyf = particle.y;
    path.qx = px;
    path.qy = py;
    return path;
}

// Traces the path of a particle faster than two pixels a frame (Movement.cpp). True when the path ended at a pixel
// inside the field whose move outcome refuses the mover.
bool TracePath(Simulation& sim, int i, int type, int px, int py, float mv, MovePath& path);
// The stage for stick figures, and the spreading of liquids across gravity (Movement.cpp).
void StepFigure(Simulation& sim, int i, int type, int px, int py);
// 1 moved, -1 removed at the kill border, 0 no place found.
int SpreadAcrossGravity(Simulation& sim, int i, int type, int px, int py, const MovePath& path, int side, int reach,
                        float gx, float gy);

// IsStickFigure for a type within the element table, as one bit of a set.
inline bool IsFigureInTable(int type)
{
    constexpr auto wordOf = [](int word) {
        std::uint64_t bits = 0;
        for (int b = 0; b < 64; b++)
            if (ElementId::IsStickFigure(64 * word + b))
                bits |= std::uint64_t{1} << b;
        return bits;
    };
    static constexpr std::uint64_t Figures[ElementId::TableSize / 64] = {wordOf(0), wordOf(1), wordOf(2), wordOf(3)};
    static_assert(ElementId::TableSize == 256);
    return (Figures[static_cast<unsigned>(type) / 64] >> (static_cast<unsigned>(type) % 64)) & 1;
}

// Whether particles of the element (within the table) fall, slide and spread as a powder or a liquid: it falls, and
// it is neither energy nor a stick figure, which move by rules of their own.
inline bool FlowsAsPowderOrLiquid(const Element& element, int type)
{
    return element.Falldown != 0 && !(element.Properties & ElemEnergy) && !IsFigureInTable(type);
}

// Whether particles of the element (within the table) move rigidly: to their target, else bouncing off an axis.
// They do not fall, and they are neither energy nor stick figures, which move by rules of their own.
inline bool MovesRigidly(const Element& element, int type)
{
    return element.Falldown == 0 && !(element.Properties & ElemEnergy) && !IsFigureInTable(type);
}

inline void ScaleVelocity(ParticleRecord& particle, float factor)
{
    particle.vx *= factor;
    particle.vy *= factor;
}

// The sideways walk from pixel j on, where it has something to do, and the settling after a sideways move
// (Movement.cpp). 1 moved, -1 removed at the kill border, 0 no place found.
int WalkSideways(Simulation& sim, int i, int type, int px, int py, const MovePath& path, int side, int reach, int j);

// A liquid falling straight down onto its own kind spreads sideways along the row, then settles back along its
// fall. 1 moved, -1 removed at the kill border, 0 no place found. In a body of liquid the walk nearly always finds
// nothing to do within its reach; that answer comes without a call. A walk of a reach up to the short one (gel's
// by its water) visits only pixels that the walk of the short reach visits, so it too finds nothing where that does.
[[gnu::always_inline]] inline int SpreadSideways(Simulation& sim, int i, int type, int px, int py, const MovePath& path,
                                                 int side, int reach)
{
    if (reach <= ShortReach && ShortWalkFindsNothing(sim, type, path.qx, path.qy, path.ty, side))
        return 0;
    const int low = path.qx - reach;
    const int high = path.qx + reach;
    int j = path.qx + side;
    // The pixels where the walk does nothing are passed over at once, while the walk is sure to go on.
    if (InsideFieldUnsigned(j, path.ty) && static_cast<unsigned>(path.qy) < static_cast<unsigned>(SimHeight) &&
        j >= low && j < high) {
        j = FirstPixelToTry(sim, type, path.ty, path.qy, j,
                            side > 0 ? std::min(SimWidth - 1, high - 1) : std::max(0, low), side);
        if (!(static_cast<unsigned>(j) < static_cast<unsigned>(SimWidth) && j >= low && j < high))
            return 0;
    }
    return WalkSideways(sim, i, type, px, py, path, side, reach, j);
}

// Where the particle heads this frame; the path is traced only when it spans more than a pixel or two.
inline MovePath PlanPath(Simulation& sim, int i, int type, int px, int py)
{
    const ParticleRecord& particle = sim.particles[i];
    const float mv = std::max(std::fabs(particle.vx), std::fabs(particle.vy));
    MovePath path;
    if (mv < 2)
        path = OneStepPath(particle, px, py);
    else
        TracePath(sim, i, type, px, py, mv, path);
    return path;
}

// The bounce points of a rigid mover lie a quarter of a pixel past the corner of a pixel: (k + 0.25, ...).
inline float QuarterPast(int k)
{
    return static_cast<float>(k) + 0.25f;
}

// The pixel of QuarterPast(k): k itself from 0 up to 2^22, where the float is exact and rounding goes down; other
// numbers are rounded.
inline int PixelOfQuarterPast(int k)
{
    return static_cast<unsigned>(k) < (1u << 22) ? k : FastPixelOf(QuarterPast(k));
}

// MoveParticle to (QuarterPast(x), QuarterPast(y)), `known` as for IsPlainTry.
inline int MoveToQuarterPast(Simulation& sim, int i, int px, int py, int x, int y, int known)
{
    return MoveParticleToPixel(sim, i, px, py, QuarterPast(x), QuarterPast(y), PixelOfQuarterPast(x),
                               PixelOfQuarterPast(y), known);
}

// A try of particle i at the pixel of (fx, fy) that is known to refuse it, `t` being the particle's element, which
// moves rigidly or flows: 0 without a look at the pixel. A try of a mover that is not energy refused at a pixel well
// inside the field (where no wrap moves it elsewhere) changed nothing, or removed the mover, whose tries all fail then:
// so the pixel refuses it again.
inline int RepeatedRefusal(Simulation& sim, int i, int t, int px, int py, float fx, float fy)
{
    KELVANE_ASSUME(MoveParticle(sim, i, px, py, fx, fy, t) == 0);
    ++sim.shortForms.repeatedRefusals[t];
    return 0;
}

// An element that does not fall goes to its target, else bounces off one axis, else off the other, losing the
// speed across the axis it bounced off. `t` is the particle's element, which moves rigidly (MovesRigidly): it is
// within the table and no energy, so the refused tries are answered without a look at its record. `targetRefused`:
// the tracing of the path has just found the target pixel, which is not (px, py), refusing the particle. While the
// simulation derives its short forms, a bounce onto a target pixel that refused the particle is refused again.
[[gnu::always_inline]] inline void StepRigid(Simulation& sim, int i, int t, int px, int py, const MovePath& path,
                                             const Element& element, bool targetRefused = false)
{
    ParticleRecord& particle = sim.particles[i];
    if (targetRefused)
        RepeatedRefusal(sim, i, t, px, py, path.fx, path.fy);
    else if (MoveParticleToPixel(sim, i, px, py, path.fx, path.fy, path.tx, path.ty, t))
        return;
    const bool refusedInside = sim.deriveShortForms && InsideInner(path.tx, path.ty);
    const int bx = std::min(std::max(path.tx, px - 2), px + 2);
    const int by = std::min(std::max(path.ty, py - 2), py + 2);
    const int ax = 2 * px - bx;
    const int ay = by;
    int moved = refusedInside && ax == path.tx && ay == path.ty
                    ? RepeatedRefusal(sim, i, t, px, py, QuarterPast(ax), QuarterPast(ay))
                    : MoveToQuarterPast(sim, i, px, py, ax, ay, t);
    if (moved < 0)
        return;
    if (moved) {
        particle.vx *= element.Collision;
        return;
    }
    const int cx = bx;
    const int cy = 2 * py - by;
    moved = refusedInside && cx == path.tx && cy == path.ty
                ? RepeatedRefusal(sim, i, t, px, py, QuarterPast(cx), QuarterPast(cy))
                : MoveToQuarterPast(sim, i, px, py, cx, cy, t);
    if (moved < 0)
        return;
    if (moved)
        particle.vy *= element.Collision;
    else
        ScaleVelocity(particle, element.Collision);
}

// The target refused a falling particle: it slides along one axis, then the other. A pixel that has just refused
// a particle that is not energy refuses it again, so the slides skip the target pixel itself. True when the
// particle moved or left the field.
[[gnu::always_inline]] inline bool SlideAlongAxes(Simulation& sim, int i, int px, int py, const MovePath& path,
                                                  const Element& element)
{
    ParticleRecord& particle = sim.particles[i];
    const bool targetInside = InsideInner(path.tx, path.ty);
    if (path.tx != px && !(targetInside && FastPixelOf(path.cyf) == path.ty)) {
        const int moved = MoveParticle(sim, i, px, py, path.fx, path.cyf);
        if (moved) {
            if (moved > 0)
                ScaleVelocity(particle, element.Collision);
            return true;
        }
    }
    if (path.ty != py && !(targetInside && FastPixelOf(path.cxf) == path.tx)) {
        const int moved = MoveParticle(sim, i, px, py, path.cxf, path.fy);
        if (moved) {
            if (moved > 0)
                ScaleVelocity(particle, element.Collision);
            return true;
        }
    }
    return false;
}

inline bool StillMoving(const ParticleRecord& particle)
{
    return std::fabs(particle.vx) > 0.01f || std::fabs(particle.vy) > 0.01f;
}

// Turns the velocity forty-five degrees towards `side` and tries a step that way from the last clear point, then
// a step at right angles to it. True when the particle moved or left the field.
inline bool Deflect(Simulation& sim, int i, int px, int py, const MovePath& path, int side, const Element& element)
{
    ParticleRecord& particle = sim.particles[i];
    float ex = particle.vx - particle.vy * static_cast<float>(side);
    float ey = particle.vy + particle.vx * static_cast<float>(side);
    const float longest = std::fmax(std::fabs(ex), std::fabs(ey));
    ex /= longest;
    ey /= longest;
    int moved = MoveParticle(sim, i, px, py, path.cxf + ex, path.cyf + ey);
    if (!moved)
        moved = MoveParticle(sim, i, px, py, path.cxf + static_cast<float>(side) * ey,
                             path.cyf - static_cast<float>(side) * ex);
    if (!moved)
        return false;
    if (moved > 0)
        ScaleVelocity(particle, element.Collision);
    return true;
}

// Whether liquids falling straight down spread along the rows: the field's mode pulls straight down (modes other
// than none and radial do) and the Newtonian field's worker is not running. Nothing in a step changes either.
inline bool SpreadsAlongRows(const Simulation& sim)
{
    const bool workerRunning = sim.newtonianGravity && sim.newtonianGravity->gravityEnable;
    return !workerRunning && sim.gravityMode != GravityNone && sim.gravityMode != GravityRadial;
}

// Liquids and gases spread across the pull: along the row when they fall straight down under plain gravity
// (`alongRows`, from SpreadsAlongRows), else at right angles to the local pull. 1 moved, -1 removed at the kill
// border, 0 no place found.
[[gnu::always_inline]] inline int Spread(Simulation& sim, int i, int type, int px, int py, const MovePath& path,
                                         int side, bool wasStuck, int otherNeighbours, float gx, float gy,
                                         bool alongRows)
{
    const ParticleRecord& particle = sim.particles[i];
    int reach = otherNeighbours == 0 && wasStuck ? ShortReach : LongReach;
    if (alongRows && particle.vy > std::fabs(particle.vx)) {
        if (type == ElementId::GEL)
            reach = SaturateToInt(particle.tmp * 0.2 + 5);
        return SpreadSideways(sim, i, type, px, py, path, side, reach);
    }
    return SpreadAcrossGravity(sim, i, type, px, py, path, side, reach, gx, gy);
}

// No place found: the particle goes back to the last clear point of its path if that is not where it stands, else
// it is stuck; either way it loses speed, unless it left the field.
inline void Settle(Simulation& sim, int i, int px, int py, const MovePath& path, bool clearPointAway,
                   const Element& element)
{
    ParticleRecord& particle = sim.particles[i];
    if (clearPointAway) {
        const int moved = MoveParticle(sim, i, px, py, path.cxf, path.cyf);
        if (moved < 0)
            return;
        if (!moved)
            particle.flags |= FlagStuck;
    } else {
        particle.flags |= FlagStuck;
    }
    ScaleVelocity(particle, element.Collision);
}

// What a powder or a liquid does once its path is known: the equalisation jump, the target, the slides, the
// dodges, the spreading, and else it settles. `clearPointAway`: the path's clear pixel is not (px, py);
// `alongRows` as SpreadsAlongRows answers; `targetRefused`: the tracing of the path has just found the target pixel,
// which is not (px, py), refusing the particle, still of element `t` (the equalisation jump moves nothing else).
[[gnu::always_inline]] inline void StepFlowing(Simulation& sim, int i, int t, int px, int py, const MovePath& path,
                                               bool wasStuck, bool clearPointAway, const Element& element,
                                               int emptyNeighbours, int otherNeighbours, float gx, float gy,
                                               bool alongRows, bool targetRefused = false)
{
    ParticleRecord& particle = sim.particles[i];
    if (sim.waterEEnabled && element.Falldown == 2 && RandomInt() % 400 <= 1 &&
        sim.EqualiseLiquid(px, py, i, py, static_cast<int>(particle.flags & FlagVisited)) == 0)
        return;
    // A flowing element is within the table and no energy.
    if (targetRefused)
        RepeatedRefusal(sim, i, t, px, py, path.fx, path.fy);
    else if (MoveParticleToPixel(sim, i, px, py, path.fx, path.fy, path.tx, path.ty, t))
        return;
    if (SlideAlongAxes(sim, i, px, py, path, element))
        return;
    const int side = 2 * (RandomInt() % 2) - 1;
    if ((clearPointAway || otherNeighbours != 0 || emptyNeighbours != 0) && StillMoving(particle) &&
        Deflect(sim, i, px, py, path, side, element))
        return;
    if (element.Falldown != 1 && Spread(sim, i, t, px, py, path, side, wasStuck, otherNeighbours, gx, gy, alongRows))
        return;
    Settle(sim, i, px, py, path, clearPointAway, element);
}

// The movement stage for every particle and speed (Movement.cpp).
void StepMovementInFull(Simulation& sim, int i, int t, int px, int py, int emptyNeighbours, int otherNeighbours,
                        float gx, float gy);

// A particle of an element that flows, at least two pixels a frame fast on an axis: its path is traced, then it takes
// the flowing tries; a velocity that is no number takes the whole stage (Movement.cpp). Only while the simulation
// derives its short forms.
void StepTracedFlowing(Simulation& sim, int i, int t, int px, int py, int emptyNeighbours, int otherNeighbours,
                       float gx, float gy, bool alongRows);

// The magnitudes of the velocity's two coordinates as one bit pattern: below that of 2 when both are (NaN lies
// above infinity), zero when both are zero (-0 too).
constexpr std::uint32_t BitsOfTwo = 0x40000000; // a power of two: both are below it when their union is

inline std::uint32_t SpeedBits(const ParticleRecord& particle)
{
    std::uint32_t bitsX, bitsY;
    std::memcpy(&bitsX, &particle.vx, sizeof bitsX);
    std::memcpy(&bitsY, &particle.vy, sizeof bitsY);
    constexpr std::uint32_t MagnitudeBits = 0x7FFFFFFF;
    return (bitsX & MagnitudeBits) | (bitsY & MagnitudeBits);
}

// A particle slower than two pixels a frame on both axes, of an element that flows: its path is one step.
[[gnu::always_inline]] inline void StepSlowFlowing(Simulation& sim, int i, int t, int px, int py, int emptyNeighbours,
                                                   int otherNeighbours, float gx, float gy, bool alongRows)
{
    ParticleRecord& particle = sim.particles[i];
    const MovePath path = OneStepPath(particle, px, py);
    const bool wasStuck = (particle.flags & FlagStuck) != 0;
    particle.flags &= ~FlagStuck;
    StepFlowing(sim, i, t, px, py, path, wasStuck, false, sim.elementTable[t], emptyNeighbours, otherNeighbours, gx, gy,
                alongRows);
}

// A fast powder among its own kind that every pixel it tries refuses (defined below).
[[gnu::always_inline]] inline bool FlowingRefusedAllRound(Simulation& sim, int i, int t, int px, int py,
                                                          int emptyNeighbours, int otherNeighbours);

// StepMovement for an element that the caller knows to flow (FlowsAsPowderOrLiquid), so that the element's record is
// not looked at for that; `alongRows` as SpreadsAlongRows answers.
[[gnu::always_inline]] inline void StepFlowingElement(Simulation& sim, int i, int t, int px, int py,
                                                      int emptyNeighbours, int otherNeighbours, float gx, float gy,
                                                      bool alongRows)
{
    const std::uint32_t speed = SpeedBits(sim.particles[i]);
    if (speed >= BitsOfTwo) {
        if (FlowingRefusedAllRound(sim, i, t, px, py, emptyNeighbours, otherNeighbours))
            return;
        if (sim.deriveShortForms)
            StepTracedFlowing(sim, i, t, px, py, emptyNeighbours, otherNeighbours, gx, gy, alongRows);
        else
            StepMovementInFull(sim, i, t, px, py, emptyNeighbours, otherNeighbours, gx, gy);
        return;
    }
    if (speed != 0)
        StepSlowFlowing(sim, i, t, px, py, emptyNeighbours, otherNeighbours, gx, gy, alongRows);
}

// The larger of the magnitudes of the velocity's two coordinates as a bit pattern, which orders as the magnitudes
// do: below that of infinity when both are finite. (SpeedBits, their union, is not: 2.5 and 1.5 reach infinity's.)
inline std::uint32_t LargerSpeedBits(const ParticleRecord& particle)
{
    std::uint32_t bitsX, bitsY;
    std::memcpy(&bitsX, &particle.vx, sizeof bitsX);
    std::memcpy(&bitsY, &particle.vy, sizeof bitsY);
    constexpr std::uint32_t MagnitudeBits = 0x7FFFFFFF;
    return std::max(bitsX & MagnitudeBits, bitsY & MagnitudeBits);
}

constexpr std::uint32_t BitsOfInfinity = 0x7F800000;

// A particle of an element that moves rigidly, at least two pixels a frame fast on an axis and finite: its path is
// traced, then it takes the rigid tries (Movement.cpp).
void StepTracedRigid(Simulation& sim, int i, int t, int px, int py);

// Whether the pixels within two of (px, py) on both axes lie inside the inner area, in cells without a wall. The
// block spans four pixels each way, so it meets exactly two columns and two rows of cells.
inline bool OpenBlockAround(const Simulation& sim, int px, int py)
{
    constexpr int Reach = 2;
    if (static_cast<unsigned>(px - InnerMargin - Reach) >=
            static_cast<unsigned>(SimWidth - 2 * (InnerMargin + Reach)) ||
        static_cast<unsigned>(py - InnerMargin - Reach) >= static_cast<unsigned>(SimHeight - 2 * (InnerMargin + Reach)))
        return false;
    const unsigned cx = static_cast<unsigned>(px - Reach) / CELL;
    const unsigned cy = static_cast<unsigned>(py - Reach) / CELL;
    std::uint16_t upper, lower;
    std::memcpy(&upper, &sim.wallMap[cy][cx], sizeof upper);
    std::memcpy(&lower, &sim.wallMap[cy + 1][cx], sizeof lower);
    static_assert(WallId::Erase == 0);
    return (upper | lower) == 0;
}

// The bits of the fastest speed a path is traced at unscaled (MaxTracedSpeed).
constexpr std::uint32_t BitsOfMaxTracedSpeed = std::bit_cast<std::uint32_t>(MaxTracedSpeed);

// The first try of a rigid mover: its target below two pixels a frame, else (`traced`) the first step of its path,
// two pixels along the faster axis, where the tracing stops at a refusal. For a speed that needs no scaling
// (MaxTracedSpeed) and is not zero.
struct FirstTry
{
    float fx, fy;
    int tx, ty;
};

inline FirstTry FirstTryOf(const ParticleRecord& particle, bool traced)
{
    // The larger magnitude, as the tracing takes it; both steps are worked out, so that the choice is a select.
    const float mv = std::max(std::fabs(particle.vx), std::fabs(particle.vy));
    const float alongX = 2 * particle.vx / mv;
    const float alongY = 2 * particle.vy / mv;
    FirstTry first;
    first.fx = particle.x + (traced ? alongX : particle.vx);
    first.fy = particle.y + (traced ? alongY : particle.vy);
    first.tx = FastPixelOf(first.fx);
    first.ty = FastPixelOf(first.fy);
    return first;
}

// Whether the first try of a rigid mover at (px, py) lies off its own pixel and within two of it, in an open block
// (OpenBlockAround): then it and the two bounces off it are plain tries (IsPlainTry) of a mover of the element.
inline bool FirstTryInOpenBlock(const Simulation& sim, int px, int py, const FirstTry& first)
{
    constexpr unsigned BlockSpan = 4;
    return static_cast<unsigned>(first.tx - px + 2) <= BlockSpan &&
           static_cast<unsigned>(first.ty - py + 2) <= BlockSpan && (first.tx != px || first.ty != py) &&
           OpenBlockAround(sim, px, py);
}

// Deep in a body of its own kind, all three pixels a rigid mover tries refuse it: its first try and the two bounces
// off it, which lie within two pixels of its own. True when that is so, for a mover of element `t` whose first try
// lies in an open block (FirstTryInOpenBlock), each pixel asked for its plain rule alone: then nothing has moved,
// and the particle, unstuck, loses speed by its element's Collision, as the rigid step would leave it. False, with
// nothing changed, where any of them might let it in.
[[gnu::always_inline]] inline bool RefusedAllRound(Simulation& sim, int i, int t, int px, int py, const FirstTry& first,
                                                   bool traced)
{
    const int tx = first.tx;
    const int ty = first.ty;
    if (!FirstTryInOpenBlock(sim, px, py, first) ||
        PlainRuleOnto(sim, t, sim.particleMap[ty][tx]) != Simulation::MoveBlocked)
        return false;
    // The bounces: mirrored across the particle's column, then across its row.
    const int ax = 2 * px - tx;
    const int cy = 2 * py - ty;
    if ((PlainRuleOnto(sim, t, sim.particleMap[ty][ax]) != Simulation::MoveBlocked) |
        (PlainRuleOnto(sim, t, sim.particleMap[cy][tx]) != Simulation::MoveBlocked))
        return false;
    ParticleRecord& particle = sim.particles[i];
#if KELVANE_CHECK_ASSUMPTIONS
    // The general stage's path ends there, and each of its tries is refused, changing nothing.
    KELVANE_ASSUME(particle.type == t);
    if (traced) {
        MovePath path;
        TracePath(sim, i, t, px, py, std::max(std::fabs(particle.vx), std::fabs(particle.vy)), path);
        KELVANE_ASSUME(path.fx == first.fx && path.fy == first.fy && path.tx == tx && path.ty == ty);
    }
    KELVANE_ASSUME(MoveParticleToPixel(sim, i, px, py, first.fx, first.fy, tx, ty, t) == 0);
    KELVANE_ASSUME(MoveToQuarterPast(sim, i, px, py, ax, ty, t) == 0);
    KELVANE_ASSUME(MoveToQuarterPast(sim, i, px, py, tx, cy, t) == 0);
#else
    static_cast<void>(traced);
#endif
    particle.flags &= ~FlagStuck;
    ScaleVelocity(particle, sim.elementTable[t].Collision);
    ++sim.shortForms.refusedAllRound[t];
    return true;
}

// Deep in a body of its own kind, a powder faster than two pixels a frame is mostly refused by every pixel it tries:
// the first step of its path, where the path then ends, the target there, and the slides off it along each axis, all
// within two pixels of its own. With no neighbour but its own kind it does not dodge, and a powder does not spread,
// so it settles where it stands: stuck, slowed by its element's Collision, the side it would have dodged to drawn
// and not looked at. True when that is so, for a particle still of the flowing element `t` whose speed needs no
// scaling (MaxTracedSpeed) and reaches beyond the first step, in an open block (OpenBlockAround), each pixel asked
// for its plain rule alone. False, with nothing changed, where any of them might let it in.
[[gnu::always_inline]] inline bool FlowingRefusedAllRound(Simulation& sim, int i, int t, int px, int py,
                                                          int emptyNeighbours, int otherNeighbours)
{
    KELVANE_ASSUME(static_cast<unsigned>(t) < static_cast<unsigned>(ElementId::TableSize) &&
                   FlowsAsPowderOrLiquid(sim.elementTable[t], t));
    ParticleRecord& particle = sim.particles[i];
    const std::uint32_t larger = LargerSpeedBits(particle);
    if (!sim.deriveShortForms || (emptyNeighbours | otherNeighbours) != 0 || larger <= BitsOfTwo ||
        larger > BitsOfMaxTracedSpeed || particle.type != t)
        return false;
    const Element& element = sim.elementTable[t];
    if (element.Falldown != 1)
        return false;
    // The path's first step and the clear point one step back, as the tracing works them out.
    const float mv = std::max(std::fabs(particle.vx), std::fabs(particle.vy));
    const float dx = 2 * particle.vx / mv;
    const float dy = 2 * particle.vy / mv;
    const float fx = particle.x + dx;
    const float fy = particle.y + dy;
    const int tx = FastPixelOf(fx);
    const int ty = FastPixelOf(fy);
    constexpr unsigned BlockSpan = 4;
    if (static_cast<unsigned>(tx - px + 2) > BlockSpan || static_cast<unsigned>(ty - py + 2) > BlockSpan ||
        (tx == px && ty == py) || !OpenBlockAround(sim, px, py))
        return false;
    const float cxf = fx - dx;
    const float cyf = fy - dy;
    if (FastPixelOf(cxf) != px || FastPixelOf(cyf) != py)
        return false;
    // The slides, made only off both axes: at the target's column in the particle's row, and at the target's row in
    // its column. All three pixels lie in the block, so they are read whether or not the slides are made.
    const bool slides = tx != px && ty != py;
    const bool targetLetsIn = PlainRuleOnto(sim, t, sim.particleMap[ty][tx]) != Simulation::MoveBlocked;
    const bool slidesLetIn = (PlainRuleOnto(sim, t, sim.particleMap[py][tx]) != Simulation::MoveBlocked) |
                             (PlainRuleOnto(sim, t, sim.particleMap[ty][px]) != Simulation::MoveBlocked);
    if (targetLetsIn | (slides & slidesLetIn))
        return false;
#if KELVANE_CHECK_ASSUMPTIONS
    // The general stage's path ends at its first step, refused, and each of the tries after it is refused too,
    // changing nothing.
    MovePath path;
    KELVANE_ASSUME(TracePath(sim, i, t, px, py, mv, path));
    KELVANE_ASSUME(path.fx == fx && path.fy == fy && path.tx == tx && path.ty == ty && path.cxf == cxf &&
                   path.cyf == cyf && path.qx == px && path.qy == py);
    KELVANE_ASSUME(MoveParticleToPixel(sim, i, px, py, fx, fy, tx, ty, t) == 0);
    if (slides) {
        KELVANE_ASSUME(MoveParticle(sim, i, px, py, fx, cyf) == 0);
        KELVANE_ASSUME(MoveParticle(sim, i, px, py, cxf, fy) == 0);
    }
#endif
    particle.flags |= FlagStuck;
    ScaleVelocity(particle, element.Collision);
    SkipRandomDraws(1);
    ++sim.shortForms.flowingRefusedAllRound[t];
    return true;
}

// StepMovement for an element that the caller knows to move rigidly (MovesRigidly), so that the element's record is
// not looked at for that. True when the particle's velocity was finite and not zero, and it moved by the one-step
// path or its traced path straight to the rigid tries; anything else takes the whole stage. A mover still of its
// element, at a speed that needs no scaling, is first asked whether it is refused all round, from its first try,
// which its one-step path then takes as it is; a slow one whose first try lies in an open block, enterable plainly
// (EntersPlainly), enters it at once.
[[gnu::always_inline]] inline bool StepRigidElement(Simulation& sim, int i, int t, int px, int py, int emptyNeighbours,
                                                    int otherNeighbours, float gx, float gy)
{
    KELVANE_ASSUME(static_cast<unsigned>(t) < static_cast<unsigned>(ElementId::TableSize) &&
                   MovesRigidly(sim.elementTable[t], t));
    ParticleRecord& particle = sim.particles[i];
    const std::uint32_t larger = LargerSpeedBits(particle);
    if (larger - 1 < BitsOfMaxTracedSpeed && particle.type == t) {
        const bool traced = larger >= BitsOfTwo;
        const FirstTry first = FirstTryOf(particle, traced);
        if (RefusedAllRound(sim, i, t, px, py, first, traced))
            return true;
        if (traced) {
            StepTracedRigid(sim, i, t, px, py);
            return true;
        }
        // The first try is the one-step path's target, which StepRigid would try first.
        if (FirstTryInOpenBlock(sim, px, py, first)) {
            const int entry = sim.particleMap[first.ty][first.tx];
            const PlainTry plain{t, entry, PlainRuleOnto(sim, t, entry)};
#if KELVANE_CHECK_ASSUMPTIONS
            PlainTry asked;
            KELVANE_ASSUME(IsPlainTry(sim, i, px, py, first.tx, first.ty, -1, asked) &&
                           std::memcmp(&asked, &plain, sizeof plain) == 0);
#endif
            if (plain.rule != Simulation::MoveBlocked && EntersPlainly(sim, i, px, py, first.tx, first.ty, plain)) {
                particle.flags &= ~FlagStuck;
                EnterPlainly(sim, i, t, px, py, first.fx, first.fy, first.tx, first.ty);
                return true;
            }
        }
        // OneStepPath, whose target is the first try.
        const MovePath path{first.fx, first.fy, first.tx, first.ty, particle.x, particle.y, px, py};
#if KELVANE_CHECK_ASSUMPTIONS
        const MovePath oneStep = OneStepPath(particle, px, py);
        KELVANE_ASSUME(std::memcmp(&path, &oneStep, sizeof path) == 0);
#endif
        particle.flags &= ~FlagStuck;
        StepRigid(sim, i, t, px, py, path, sim.elementTable[t]);
        return true;
    }
    const std::uint32_t speed = SpeedBits(particle);
    if (speed >= BitsOfTwo) {
        if (larger < BitsOfInfinity) {
            StepTracedRigid(sim, i, t, px, py);
            return true;
        }
        StepMovementInFull(sim, i, t, px, py, emptyNeighbours, otherNeighbours, gx, gy);
        return false;
    }
    if (speed == 0)
        return false;
    const MovePath path = OneStepPath(particle, px, py);
    particle.flags &= ~FlagStuck;
    StepRigid(sim, i, t, px, py, path, sim.elementTable[t]);
    return true;
}

} // namespace ParticleMotion

// Nearly every particle of a field of powder or liquid moves less than two pixels a frame on each axis, which also
// says that its velocity is finite and that it has no path to trace: such a particle of a flowing element goes
// straight to the flowing stage. Everything else takes the whole stage.
inline void Simulation::StepMovement(int i, int t, int px, int py, int emptyNeighbours, int otherNeighbours, float gx,
                                     float gy)
{
    using namespace ParticleMotion;
    const std::uint32_t speed = SpeedBits(particles[i]);
    if (speed < BitsOfTwo && static_cast<unsigned>(t) < static_cast<unsigned>(ElementId::TableSize)) {
        if (speed == 0)
            return;
        const Element& element = elementTable[t];
        if (FlowsAsPowderOrLiquid(element, t)) {
            StepSlowFlowing(*this, i, t, px, py, emptyNeighbours, otherNeighbours, gx, gy, SpreadsAlongRows(*this));
            return;
        }
    }
    StepMovementInFull(*this, i, t, px, py, emptyNeighbours, otherNeighbours, gx, gy);
}
