// The out-of-line stages of particle movement: path tracing of fast particles, stick figures, energy particles
// with their refraction, reflection and capture by pipes, and liquids spreading across a non-vertical gravity.
#include "particles/Movement.h"

#include "base/Assume.h"

#include <cmath>
#include <cstdint>

namespace ParticleMotion {

namespace {

// Passed as the medium type, a negative number makes the optics look for glass.
constexpr int GlassMedium = static_cast<int>(0x80000000u | static_cast<unsigned>(ElementId::PHOT));

// The wavelength bands that survive an energy particle's bounce off an element.
int ReflectedWavelengths(int occupantType)
{
    switch (occupantType) {
    case ElementId::DUST:
        return 0x3FFFFFC0;
    case ElementId::LAVA:
        return 0x3FF00000;
    case ElementId::NITR:
    case ElementId::PLNT:
        return 0x7C000;
    case ElementId::PLEX:
        return 0x1F00003E;
    case ElementId::GOO:
        return 0x3FFAAA00;
    case ElementId::SPRK:
    case ElementId::PSCN:
    case ElementId::NSCN:
    case ElementId::COAL:
    case ElementId::BCOL:
        return 0;
    case ElementId::SNOW:
        return 0x3FFFFFF;
    case ElementId::PLUT:
        return 0x1FCE00;
    case ElementId::ACID:
        return 0x1FE001FE;
    case ElementId::URAN:
        return 0x3FC000;
    case ElementId::NBLE:
        return 0x3FFF8000;
    case ElementId::GOLD:
        return 0x3C038100;
    default:
        return -1;
    }
}

// Bends a photon crossing a glass boundary; total internal reflection keeps it where it is this frame.
// False when the photon was removed.
bool Refract(Simulation& sim, int i, int px, int py, bool entering, MovePath& path)
{
    ParticleRecord& photon = sim.particles[i];
    float nx, ny;
    if (!sim.FindSurfaceNormal(GlassMedium, photon.x, photon.y, photon.vx, photon.vy, &nx, &ny)) {
        sim.RemoveParticle(i);
        return false;
    }
    unsigned wavelengths = static_cast<unsigned>(photon.ctype);
    const int band = sim.PickWavelengthBand(&wavelengths);
    photon.ctype = static_cast<int>(wavelengths);
    if (band < 0 || (photon.ctype & AllWavelengths) == 0) {
        sim.RemoveParticle(i);
        return false;
    }
    // The refractive index of glass falls with the wavelength band.
    const double index = 1.9 - (band - 15) * 0.004666666666666667;
    const float eta = static_cast<float>(index * index);
    const float ratio = entering ? 1.0f / eta : eta;
    const float normalX = -nx;
    const float normalY = -ny;
    const float along = photon.vx * normalX + photon.vy * normalY;
    const float k = 1.0f + ratio * ratio * (along * along - 1.0f);
    if (k < 0) {
        photon.vx -= 2.0f * along * normalX;
        photon.vy -= 2.0f * along * normalY;
        path.fx = photon.x;
        path.fy = photon.y;
        path.tx = px;
        path.ty = py;
    } else {
        const float bend = std::sqrt(k) - ratio * along;
        photon.vx = ratio * photon.vx + bend * normalX;
        photon.vy = ratio * photon.vy + bend * normalY;
    }
    return true;
}

// An energy particle bounces off what stopped it, or is lost when no surface can be made out (neutrons then fly
// on unchanged).
void Reflect(Simulation& sim, int i, int type)
{
    ParticleRecord& particle = sim.particles[i];
    float nx, ny;
    if (sim.FindSurfaceNormal(type, particle.x, particle.y, particle.vx, particle.vy, &nx, &ny)) {
        const float along = particle.vx * nx + particle.vy * ny;
        particle.vx -= 2.0f * along * nx;
        particle.vy -= 2.0f * along * ny;
        if (type == ElementId::PHOT && (particle.ctype & AllWavelengths) == 0)
            sim.RemoveParticle(i);
    } else if (type != ElementId::NEUT) {
        sim.RemoveParticle(i);
    }
}

// The gravity that pulls a liquid at a pixel: the mode's pull and the Newtonian field of the cell.
void LocalGravity(const Simulation& sim, float strength, int x, int y, float& gx, float& gy)
{
    gx = 0;
    gy = 0;
    switch (sim.gravityMode) {
    case GravityNone:
        break;
    case GravityRadial: {
        const float dx = static_cast<float>(x - 306);
        const float dy = static_cast<float>(y - 192);
        const float distance = std::hypot(dx, dy);
        gx = strength * dx / (0.01f - distance);
        gy = strength * dy / (0.01f - distance);
        break;
    }
    default:
        gy = strength;
        break;
    }
    if (InsideField(x, y)) {
        gx += sim.gravityX[y / CELL][x / CELL];
        gy += sim.gravityY[y / CELL][x / CELL];
    }
}

bool UnitGravity(const Simulation& sim, float strength, int x, int y, float& ux, float& uy)
{
    float gx, gy;
    LocalGravity(sim, strength, x, y, gx, gy);
    const float largest = std::fmax(std::fabs(gx), std::fabs(gy));
    if (largest < 0.0001f)
        return false;
    ux = gx / largest;
    uy = gy / largest;
    return true;
}

bool OwnKindInStreamline(const Simulation& sim, int type, int x, int y)
{
    return EntryType(EntryAt(sim, x, y)) == type && WallOfPixel(sim, x, y) == WallId::Streamline;
}

// TracePath, inlined into the steps of rigid and flowing movers, which trace the path of every fast particle of a gas
// or a powder. `knownMover`: the caller knows `type` to move rigidly (MovesRigidly) or to flow
// (FlowsAsPowderOrLiquid), so it is within the table and no photon.
[[gnu::always_inline]] inline bool TracePathInline(Simulation& sim, int i, int type, int px, int py, float mv,
                                                   MovePath& path, bool knownMover)
{
    KELVANE_ASSUME(!knownMover || (static_cast<unsigned>(type) < static_cast<unsigned>(ElementId::TableSize) &&
                                   (MovesRigidly(sim.elementTable[type], type) ||
                                    FlowsAsPowderOrLiquid(sim.elementTable[type], type))));
    const bool photon = !knownMover && type == ElementId::PHOT;
    ParticleRecord& particle = sim.particles[i];
    if (mv > MaxTracedSpeed) {
        const float scale = MaxTracedSpeed / mv;
        particle.vx *= scale;
        particle.vy *= scale;
        mv = MaxTracedSpeed;
    }
    const float dx = 2 * particle.vx / mv;
    const float dy = 2 * particle.vy / mv;
    const bool startsInHole = UnpoweredEHole(sim, px, py);
    float fx = particle.x;
    float fy = particle.y;
    bool refused = false;
    for (;;) {
        mv -= 2;
        fx += dx;
        fy += dy;
        int tx = FastPixelOf(fx);
        int ty = FastPixelOf(fy);
        if (sim.edgeMode == EdgeLoop) {
            if (!InnerColumn(tx)) {
                fx = WrapCoordinate(fx, LoopSpanX);
                tx = FastPixelOf(fx);
            }
            if (!InnerRow(ty)) {
                fy = WrapCoordinate(fy, LoopSpanY);
                ty = FastPixelOf(fy);
            }
        }
        if (mv <= 0) {
            path.fx = particle.x + particle.vx;
            path.fy = particle.y + particle.vy;
            break;
        }
        bool blocked = !InsideField(tx, ty);
        if (!blocked) {
            const int outcome = Outcome(sim, type, tx, ty, nullptr);
            const int wall = sim.wallMap[ty / CELL][tx / CELL];
            refused = outcome == Simulation::MoveBlocked;
            blocked = refused ||
                      (outcome == Simulation::MoveSwap &&
                       sim.moveRules[type][EntryType(sim.particleMap[ty][tx])] == Simulation::MoveSpecial) ||
                      (photon && sim.particleMap[ty][tx] != 0) || wall == WallId::Absorb ||
                      UnpoweredEHole(sim, tx, ty) != startsInHole;
            if (!blocked && wall == WallId::Detector && sim.powerMap[ty / CELL][tx / CELL] <= 7)
                sim.PowerConductiveWalls(tx / CELL, ty / CELL);
        }
        if (blocked) {
            path.fx = fx;
            path.fy = fy;
            break;
        }
    }
    path.tx = FastPixelOf(path.fx);
    path.ty = FastPixelOf(path.fy);
    path.cxf = path.fx - dx;
    path.cyf = path.fy - dy;
    path.qx = FastPixelOf(path.cxf);
    path.qy = FastPixelOf(path.cyf);
    return refused;
}

} // namespace

bool TracePath(Simulation& sim, int i, int type, int px, int py, float mv, MovePath& path)
{
    return TracePathInline(sim, i, type, px, py, mv, path, false);
}

void StepFigure(Simulation& sim, int i, int type, int px, int py)
{
    ParticleRecord& figure = sim.particles[i];
    figure.x += figure.vx;
    figure.y += figure.vy;
    if (sim.edgeMode == EdgeLoop) {
        const int unwrappedX = PixelOf(figure.x);
        const int unwrappedY = PixelOf(figure.y);
        const bool wrapX = !InnerColumn(unwrappedX);
        const bool wrapY = !InnerRow(unwrappedY);
        if (wrapX)
            figure.x = WrapCoordinate(figure.x, LoopSpanX);
        if (wrapY)
            figure.y = WrapCoordinate(figure.y, LoopSpanY);
        if (wrapX || wrapY) {
            const float shiftX =
                wrapX ? static_cast<float>(static_cast<std::int64_t>(PixelOf(figure.x)) - unwrappedX) : 0.0f;
            const float shiftY =
                wrapY ? static_cast<float>(static_cast<std::int64_t>(PixelOf(figure.y)) - unwrappedY) : 0.0f;
            StickmanState* state = nullptr;
            if (type == ElementId::STKM)
                state = &sim.stickman1;
            else if (type == ElementId::STKM2)
                state = &sim.stickman2;
            else if (figure.tmp >= 0 && figure.tmp < Simulation::FighterSlots)
                state = &sim.fighterStates[figure.tmp];
            if (state) {
                for (int k = 0; k < 16; k += 2) {
                    state->legs[k] += shiftX + 0.5f;
                    state->legs[k + 1] += shiftY + 0.5f;
                }
                for (float& acceleration : state->accelerations)
                    acceleration *= 0.95f;
            }
            ScaleVelocity(figure, 0.95f);
        }
    }
    const int nx = PixelOf(figure.x);
    const int ny = PixelOf(figure.y);
    if (nx == px && ny == py)
        return;
    ClearOwnEntry(sim, i, px, py);
    if (!InsideInner(nx, ny)) {
        sim.RemoveParticle(i);
        return;
    }
    if (PropertiesOf(sim, type) & ElemEnergy)
        sim.photonMap[ny][nx] = MapEntry(i, type);
    else
        sim.particleMap[ny][nx] = MapEntry(i, type);
}

namespace {

// MoveParticle to the target of an energy particle's path. Into an empty pixel that lets it in freely, the move
// is only the new position and the photon map's entry. An energy particle is never plainly refused, so the rest
// goes to the full move at once.
[[gnu::always_inline]] inline int MoveEnergy(Simulation& sim, int i, int type, int px, int py, const MovePath& path)
{
    if (sim.deriveShortForms && EntersEmptyPixelFreely(sim, sim.particles[i], type, px, py, path.tx, path.ty)) {
        KELVANE_ASSUME(FastPixelOf(path.fx) == path.tx && FastPixelOf(path.fy) == path.ty);
        KELVANE_ASSUME(sim.particles[i].type == type && (PropertiesOf(sim, type) & ElemEnergy));
        KELVANE_ASSUME(TryMove(sim, i, px, py, path.tx, path.ty) == 1);
        ++sim.shortForms.energyMoves;
        ParticleRecord& particle = sim.particles[i];
        particle.x = path.fx;
        particle.y = path.fy;
        EnterPixel(sim, i, type, px, py, path.tx, path.ty);
        return 1;
    }
    return MoveParticleFully(sim, i, px, py, path.fx, path.fy);
}

// An energy particle its target refused: it is stuck, a neutron may be lost, an empty pipe takes it in, and
// otherwise it bounces off, losing the wavelengths that the occupant absorbs.
void RefusedEnergyParticle(Simulation& sim, int i, int type, const MovePath& path)
{
    ParticleRecord& particle = sim.particles[i];
    particle.flags |= FlagStuck;
    if (type == ElementId::NEUT && RandomInt() % 1000 <= 99) {
        sim.RemoveParticle(i);
        return;
    }

    const int entry = EntryAt(sim, path.tx, path.ty);
    const int occupantType = EntryType(entry);
    if (occupantType == ElementId::PIPE || occupantType == ElementId::PPIP) {
        ParticleRecord& pipe = sim.particles[EntryIndex(entry)];
        if ((pipe.tmp & 0xFF) == 0) {
            // An empty pipe takes the particle in, keeping what it needs to let it out again.
            pipe.tmp = (pipe.tmp & ~0xFF) | (type & 0xFF);
            pipe.temp = particle.temp;
            pipe.pavg0 = static_cast<float>(particle.tmp);
            pipe.pavg1 = static_cast<float>(particle.ctype);
            pipe.tmp2 = particle.life;
            sim.RemoveParticle(i);
            return;
        }
    }
    particle.ctype &= ReflectedWavelengths(occupantType);
    Reflect(sim, i, type);
}

// The movement stage of an energy particle: photons skip a move when told to and bend at glass; a particle
// refused twice running is lost.
[[gnu::always_inline]] inline void StepEnergy(Simulation& sim, int i, int type, int px, int py, MovePath& path,
                                              bool wasStuck)
{
    ParticleRecord& particle = sim.particles[i];
    if (type == ElementId::PHOT) {
        if (particle.flags & FlagSkipMove) {
            particle.flags &= ~(FlagSkipMove | FlagStuck);
            return;
        }
        // Light bends where it crosses into or out of glass; the map tells that before the move rule is asked.
        if (InsideField(path.tx, path.ty)) {
            const bool glassHere = EntryType(EntryAt(sim, px, py)) == ElementId::GLAS;
            const bool glassThere = EntryType(sim.particleMap[path.ty][path.tx]) == ElementId::GLAS;
            if (glassHere != glassThere &&
                Outcome(sim, ElementId::PHOT, path.tx, path.ty, nullptr) != Simulation::MoveBlocked &&
                !Refract(sim, i, px, py, glassThere, path))
                return;
        }
    }

    // Blocked in its last update too: one more try at the target pixel, else it is lost.
    if (wasStuck) {
        if (MoveParticle(sim, i, px, py, static_cast<float>(path.tx), static_cast<float>(path.ty)) == 0 &&
            particle.type != 0)
            sim.RemoveParticle(i);
        return;
    }
    if (MoveEnergy(sim, i, type, px, py, path) == 0 && particle.type != 0)
        RefusedEnergyParticle(sim, i, type, path);
}

// After its step across gravity, a spreading particle falls along gravity from where it landed, until it is
// refused or has gone `reach` steps. False when it left the field.
bool FallAlongGravity(Simulation& sim, int i, int type, float strength, int reach)
{
    const ParticleRecord& particle = sim.particles[i];
    float fallX = particle.x;
    float fallY = particle.y;
    for (int step = 0; step < reach; step++) {
        float fallUx, fallUy;
        if (!UnitGravity(sim, strength, PixelOf(fallX), PixelOf(fallY), fallUx, fallUy))
            break;
        fallX += fallUx;
        fallY += fallUy;
        const int jx = PixelOf(fallX);
        const int jy = PixelOf(fallY);
        if (!InsideField(jx, jy))
            break;
        if (!ForeignOrWalled(sim, type, jx, jy))
            continue;
        const int fell = MoveParticle(sim, i, PixelOf(particle.x), PixelOf(particle.y), fallX, fallY);
        if (fell < 0)
            return false;
        if (fell > 0 || !OwnKindInStreamline(sim, type, jx, jy))
            break;
    }
    return true;
}

} // namespace

int SpreadAcrossGravity(Simulation& sim, int i, int type, int px, int py, const MovePath& path, int side, int reach,
                        float gx, float gy)
{
    ParticleRecord& particle = sim.particles[i];
    // Only a particle moving more along gravity than across it spreads.
    if (!(std::fabs(particle.vx * gx + particle.vy * gy) > std::fabs(particle.vx * gy - particle.vy * gx)))
        return 0;
    const float strength = sim.elementTable[type].Gravity;
    const float turn = static_cast<float>(side);
    float fx = path.cxf;
    float fy = path.cyf;
    int ix = PixelOf(fx);
    int iy = PixelOf(fy);
    float previousX = 0, previousY = 0;
    for (int k = 0; k < reach; k++) {
        float ux, uy;
        if (!UnitGravity(sim, strength, ix, iy, ux, uy))
            return 0;
        if (k == 0) {
            fx += turn * uy;
            fy -= turn * ux;
        } else {
            fx += turn * (2 * uy - previousY);
            fy -= turn * (2 * ux - previousX);
        }
        previousX = ux;
        previousY = uy;
        ix = PixelOf(fx);
        iy = PixelOf(fy);
        if (!InsideField(ix, iy))
            return 0;
        if (!ForeignOrWalled(sim, type, ix, iy))
            continue;
        const int moved = MoveParticle(sim, i, px, py, fx, fy);
        if (moved < 0)
            return -1;
        if (moved == 0) {
            if (OwnKindInStreamline(sim, type, ix, iy))
                continue;
            return 0;
        }

        if (!FallAlongGravity(sim, i, type, strength, reach))
            return -1;
        ScaleVelocity(particle, sim.elementTable[type].Collision);
        return 1;
    }
    return 0;
}

int WalkSideways(Simulation& sim, int i, int type, int px, int py, const MovePath& path, int side, int reach, int j)
{
    const int low = path.qx - reach;
    const int high = path.qx + reach;
    int moved = 0;
    for (; j >= 0 && j < SimWidth && j >= low && j < high; j += side) {
        if (ForeignOrWalled(sim, type, j, path.ty)) {
            moved = MoveParticle(sim, i, px, py, static_cast<float>(j), path.fy);
            if (moved)
                break;
        }
        if (path.ty != path.qy && ForeignOrWalled(sim, type, j, path.qy)) {
            moved = MoveParticle(sim, i, px, py, static_cast<float>(j), path.cyf);
            if (moved)
                break;
        }
        const int wall = WallOfPixel(sim, j, path.qy);
        if (EntryType(EntryAt(sim, j, path.qy)) != type || (wall != WallId::Erase && wall != WallId::Streamline))
            break;
    }
    if (moved <= 0)
        return moved;

    ParticleRecord& particle = sim.particles[i];
    const int step = particle.vy > 0 ? 1 : -1;
    const int nx = FastPixelOf(particle.x);
    const int ny = FastPixelOf(particle.y);
    // The rows the settling may visit: 0 <= k < SimHeight and ny - reach <= k < ny + reach.
    const int first = std::max(0, ny - reach);
    const int end = std::min(SimHeight, ny + reach);
    int k = ny + step;
    // Down a column of its own kind without walls the settling does nothing; those pixels are passed over at once.
    // The particle has just moved inside the field, so its column lies inside.
    KELVANE_ASSUME(InsideField(nx, ny));
    const unsigned cellX = static_cast<unsigned>(nx) / CELL;
    while (k >= first && k < end && EntryType(sim.particleMap[k][nx]) == type &&
           sim.wallMap[static_cast<unsigned>(k) / CELL][cellX] == WallId::Erase) {
        KELVANE_ASSUME(!ForeignOrWalled(sim, type, nx, k));
        k += step;
    }
    for (; k >= first && k < end; k += step) {
        const int entryType = EntryType(EntryAt(sim, nx, k));
        const int wall = WallOfPixel(sim, nx, k);
        if (entryType != type || wall != WallId::Erase) {
            const int settled = MoveParticle(sim, i, nx, ny, static_cast<float>(nx), static_cast<float>(k));
            if (settled < 0)
                return -1;
            if (settled)
                break;
        }
        if (entryType != type || (wall != WallId::Erase && wall != WallId::Streamline))
            break;
    }
    ScaleVelocity(particle, sim.elementTable[type].Collision);
    return 1;
}

void StepMovementInFull(Simulation& sim, int i, int t, int px, int py, int emptyNeighbours, int otherNeighbours,
                        float gx, float gy)
{
    ParticleRecord& particle = sim.particles[i];
    if (!std::isfinite(particle.vx) || !std::isfinite(particle.vy)) {
        RemoveAtBorder(sim, i, px, py);
        return;
    }
    if (particle.vx == 0 && particle.vy == 0)
        return;
    if (static_cast<unsigned>(t) >= static_cast<unsigned>(ElementId::TableSize))
        return;

    MovePath path = PlanPath(sim, i, t, px, py);
    const bool wasStuck = (particle.flags & FlagStuck) != 0;
    particle.flags &= ~FlagStuck;

    if (ElementId::IsStickFigure(t)) {
        StepFigure(sim, i, t, px, py);
        return;
    }
    const Element& element = sim.elementTable[t];
    if (element.Properties & ElemEnergy) {
        StepEnergy(sim, i, t, px, py, path, wasStuck);
        return;
    }
    if (element.Falldown == 0) {
        KELVANE_ASSUME(MovesRigidly(element, t));
        StepRigid(sim, i, t, px, py, path, element);
        return;
    }
    KELVANE_ASSUME(FlowsAsPowderOrLiquid(element, t));
    StepFlowing(sim, i, t, px, py, path, wasStuck, path.qx != px || path.qy != py, element, emptyNeighbours,
                otherNeighbours, gx, gy, SpreadsAlongRows(sim));
}

void StepTracedFlowing(Simulation& sim, int i, int t, int px, int py, int emptyNeighbours, int otherNeighbours,
                       float gx, float gy, bool alongRows)
{
    ParticleRecord& particle = sim.particles[i];
    if (LargerSpeedBits(particle) >= BitsOfInfinity) {
        StepMovementInFull(sim, i, t, px, py, emptyNeighbours, otherNeighbours, gx, gy);
        return;
    }
    KELVANE_ASSUME(sim.deriveShortForms && std::max(std::fabs(particle.vx), std::fabs(particle.vy)) >= 2 &&
                   alongRows == SpreadsAlongRows(sim));
    MovePath path;
    // The target try looks at the path's last pixel again, as StepTracedRigid's does.
    const bool refused =
        TracePathInline(sim, i, t, px, py, std::max(std::fabs(particle.vx), std::fabs(particle.vy)), path, true) &&
        particle.type == t && (path.tx != px || path.ty != py);
    const bool wasStuck = (particle.flags & FlagStuck) != 0;
    particle.flags &= ~FlagStuck;
    StepFlowing(sim, i, t, px, py, path, wasStuck, path.qx != px || path.qy != py, sim.elementTable[t], emptyNeighbours,
                otherNeighbours, gx, gy, alongRows, refused);
}

void StepTracedRigid(Simulation& sim, int i, int t, int px, int py)
{
    ParticleRecord& particle = sim.particles[i];
    MovePath path;
    // The target try is the path's last look at its pixel again, when the particle is still of the element the path
    // was traced for (its behaviour may have changed it); a wrap in loop mode has already moved the pixel inside, so
    // the try does not move it elsewhere.
    const bool refused =
        TracePathInline(sim, i, t, px, py, std::max(std::fabs(particle.vx), std::fabs(particle.vy)), path, true) &&
        sim.deriveShortForms && particle.type == t && (path.tx != px || path.ty != py);
    particle.flags &= ~FlagStuck;
    StepRigid(sim, i, t, px, py, path, sim.elementTable[t], refused);
}

} // namespace ParticleMotion
