// Single moves of a particle: what happens to the mover and the occupant, and the water equalisation jump.
#include "particles/Movement.h"

#include "elements/solids/Element_FILT.h"

#include <algorithm>

namespace ParticleMotion {

namespace {

float ClampTemperature(float temp)
{
    return std::clamp(temp, MinTemperature, MaxTemperature);
}

// Yields -1, 0 or 1, so two offsets compare by direction alone, whatever their length.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

bool IsCloner(int type)
{
    return type == ElementId::PCLN || type == ElementId::CLNE || type == ElementId::BCLN || type == ElementId::PBCN;
}

// An energy particle running into an input portal travels on in the portal store: in the channel of the portal's
// temperature, under the direction that points back at where it came from.
void EnterPortal(Simulation& sim, int i, int x, int y, int nx, int ny, ParticleRecord& portal)
{
    // Direction 0 also stands when no offset matches. A mover at x 10 entering a portal at nx 11
    // gives Sign(-1), so it matches an offset with negative x.
    int direction = 0;
    for (int k = 0; k < Simulation::PortalDirections; k++) {
        if (Sign(x - nx) == Sign(sim.portalOffsetX[k]) && Sign(y - ny) == Sign(sim.portalOffsetY[k])) {
            direction = k;
            break;
        }
    }
    // Each channel spans 100 degrees: a portal at 295.15 gives 222 * 0.01 + 1 = 3.22, hence
    // channel 3. The clamp keeps very cold and very hot portals inside the store's bounds.
    const int channel = std::clamp(SaturateToInt((portal.temp - 73.15) * 0.01 + 1), 0, Simulation::PortalChannels - 1);
    portal.tmp = channel;
    // The first empty slot takes a copy of the particle. When every slot is taken, nothing is
    // copied and the particle keeps its type, so it simply stays blocked in front of the portal.
    for (ParticleRecord& stored : sim.portalStore[channel][direction]) {
        if (stored.type == 0) {
            stored = sim.particles[i];
            // The map entry and the free list wait for the next rebuild.
            sim.particles[i].type = 0;
            return;
        }
    }
}

} // namespace

// Settles what an energy particle does to an occupant it cannot enter. MoveOver is the answer only
// for photons going into or out of BMTL; every other path ends in MoveBlocked, after any side
// effects. The mover's type may be 0 afterwards, because a portal can have swallowed it.
int BlockedEnergyMove(Simulation& sim, int i, int x, int y, int nx, int ny, unsigned entry)
{
    ParticleRecord& mover = sim.particles[i];
    const int type = mover.type;
    const int occupantType = EntryType(static_cast<int>(entry));
    ParticleRecord& occupant = sim.particles[EntryIndex(static_cast<int>(entry))];

    // Photons cross into BMTL at even odds per attempt and leave it freely.
    if (type == ElementId::PHOT && ((occupantType == ElementId::BMTL && RandomInt() <= 1073741822) ||
                                    EntryType(EntryAt(sim, x, y)) == ElementId::BMTL))
        return Simulation::MoveOver;

    if (!sim.legacyEnable && type == ElementId::PHOT && entry != 0) {
        // These two take the photon's temperature before the averaging below, so the average
        // changes nothing more: a photon at 400 meeting coal at 300 leaves both at 400 if coal
        // conducts heat.
        if (occupantType == ElementId::BCOL || occupantType == ElementId::COAL)
            occupant.temp = mover.temp;
        if (sim.elementTable[occupantType].HeatConduct != 0) {
            if ((occupantType == ElementId::HSWC && occupant.life != 10) || occupantType == ElementId::FILT)
                return Simulation::MoveBlocked;
            const float shared = ClampTemperature((mover.temp + occupant.temp) * 0.5f);
            mover.temp = shared;
            occupant.temp = shared;
        }
    } else if ((type == ElementId::ELEC || type == ElementId::NEUT) && IsCloner(occupantType) && occupant.ctype == 0) {
        // Only a cloner with no ctype yet learns one here; a cloner that is already set keeps what
        // it has.
        occupant.ctype = type;
    }

    // This runs after the heat sharing, so for a photon and a portal element that conducts heat,
    // the channel follows from the temperature already averaged.
    if (occupantType == ElementId::PRTI)
        EnterPortal(sim, i, x, y, nx, ny, occupant);
    return Simulation::MoveBlocked;
}

namespace {

// What a photon does to, and takes from, what it passes over.
void PhotonPassesOver(Simulation& sim, int i, int x, int y, int nx, int ny, int occupantIndex, int occupantType)
{
    ParticleRecord& mover = sim.particles[i];
    ParticleRecord& occupant = sim.particles[occupantIndex];
    switch (occupantType) {
    case ElementId::GLOW:
        // By the scale of the even odds used for BMTL, this limit is about one chance in 30. The
        // life of 120 then bars another emission until life is back at 0.
        if (occupant.life == 0 && RandomInt() <= 71582787) {
            occupant.life = 120;
            sim.EmitGlowPhoton(i);
        }
        break;
    case ElementId::FILT:
        mover.ctype = Element_FILT::FilterWavelengths(occupant, mover.ctype);
        break;
    case ElementId::INVIS: {
        // Pressures from -4 to 4, both ends included, turn the photon into a neutron; beyond them
        // it passes unchanged.
        const float pressure = sim.PressureAt(nx, ny);
        if (!(pressure > 4.0f || pressure < -4.0f)) {
            sim.ConvertParticle(i, x, y, ElementId::NEUT);
            mover.ctype = 0;
        }
        break;
    }
    case ElementId::BIZR:
    case ElementId::BIZRG:
    case ElementId::BIZRS:
        sim.ConvertParticle(i, x, y, ElementId::ELEC);
        mover.ctype = 0;
        break;
    case ElementId::H2:
        // Light splits hydrogen into a proton, which flies on, and an electron left behind.
        if (!(mover.tmp & 1)) {
            // Bit 0 of tmp exempts a photon from splitting, so it passes through hydrogen
            // unchanged.
            sim.ConvertParticle(i, x, y, ElementId::PROT);
            mover.ctype = 0;
            mover.tmp2 = 1;
            // The electron is placed under the hydrogen's index, at the pixel the photon came from
            // rather than at nx, ny. The hydrogen is therefore used up and no new index is needed.
            sim.PlaceParticle(occupantIndex, x, y, ElementId::ELEC, -1);
        }
        break;
    case ElementId::GPMP:
        if (occupant.life == 0) {
            sim.ConvertParticle(i, x, y, ElementId::GRVT);
            // The occupant's temperature is stored in Celsius: 283.4 gives 10.25, kept as 10.
            mover.tmp = SaturateToInt(occupant.temp - 273.15);
        }
        break;
    default:
        break;
    }
}

} // namespace

// Applies what passing over the occupant does to the mover. The mover's type is read once, so a
// particle converted in one case does not go on to react as its new type in the same call.
void EnergyReaction(Simulation& sim, int i, int x, int y, int nx, int ny, unsigned entry)
{
    ParticleRecord& mover = sim.particles[i];
    const int occupantIndex = EntryIndex(static_cast<int>(entry));
    const int occupantType = EntryType(static_cast<int>(entry));
    ParticleRecord& occupant = sim.particles[occupantIndex];

    switch (mover.type) {
    case ElementId::PHOT:
        PhotonPassesOver(sim, i, x, y, nx, ny, occupantIndex, occupantType);
        break;
    case ElementId::NEUT:
        // About one chance in 10, on the same scale as the even odds for BMTL.
        if (occupantType == ElementId::GLAS && RandomInt() <= 214748363)
            sim.EmitGlassPhoton(i);
        break;
    case ElementId::ELEC:
        if (occupantType == ElementId::GLOW) {
            sim.ConvertParticle(i, x, y, ElementId::PHOT);
            mover.ctype = AllWavelengths;
        }
        break;
    case ElementId::PROT:
        if (occupantType == ElementId::INVIS)
            sim.ConvertParticle(i, x, y, ElementId::NEUT);
        break;
    case ElementId::BIZR:
    case ElementId::BIZRG:
        if (occupantType == ElementId::FILT)
            mover.ctype = Element_FILT::FilterWavelengths(occupant, mover.ctype);
        break;
    default:
        break;
    }
}

// True means the mover has been removed and index i must no longer be used as that particle. Each
// false return comes before any write, so a refusal leaves both particles untouched.
bool Absorbed(Simulation& sim, int i, unsigned entry)
{
    ParticleRecord& mover = sim.particles[i];
    ParticleRecord& occupant = sim.particles[EntryIndex(static_cast<int>(entry))];
    switch (EntryType(static_cast<int>(entry))) {
    case ElementId::VOID:
    case ElementId::PVOD:
        break;
    case ElementId::BHOL:
    case ElementId::NBHL:
        // Half the mover's temperature is added: an occupant at 300 swallowing a mover at 400 ends
        // at 500, subject to the clamp.
        if (!sim.legacyEnable)
            occupant.temp = ClampTemperature(occupant.temp + mover.temp * 0.5f);
        break;
    case ElementId::WHOL:
    case ElementId::NWHL:
        if (mover.type != ElementId::ANAR)
            return false;
        // The added term is zero or negative for a mover within range: one at MaxTemperature
        // changes nothing, and a cooler one cools the occupant by half the gap.
        if (!sim.legacyEnable)
            occupant.temp = ClampTemperature(occupant.temp + (mover.temp - MaxTemperature) * 0.5f);
        break;
    case ElementId::DEUT:
        if (mover.type != ElementId::ELEC)
            return false;
        if (occupant.life < 6000)
            occupant.life++;
        occupant.temp = 0;
        break;
    case ElementId::VIBR:
    case ElementId::BVBR:
        if (!(PropertiesOf(sim, mover.type) & ElemEnergy))
            return false;
        occupant.tmp += 20;
        break;
    default:
        return false;
    }
    // Removal comes last because the cases above still read the mover's type and temperature.
    sim.RemoveParticle(i);
    return true;
}

// Swaps the matter on the neutron's old pixel with the occupant of the target, and answers 1
// whether or not a swap took place. The pixel nx, ny must already lie inside the map, as only x, y
// is checked here.
int NeutronExchange(Simulation& sim, int x, int y, int nx, int ny, unsigned entry)
{
    if (!InsideField(x, y))
        return 1;
    const int under = sim.particleMap[y][x];
    // Matter a neutron cannot pass it simply shares the target pixel with.
    if ((under != 0 && !(PropertiesOf(sim, EntryType(under)) & ElemNeutronPenetrable)) ||
        sim.wallMap[y / CELL][x / CELL] == WallId::Energy)
        return 1;
    if (under != 0) {
        ParticleRecord& carried = sim.particles[EntryIndex(under)];
        carried.x = static_cast<float>(nx);
        carried.y = static_cast<float>(ny);
    }
    // With nothing under the neutron this writes 0, so the target pixel empties and the occupant
    // just moves back to x, y. The occupant's index comes from entry, since its map cell is
    // overwritten here.
    sim.particleMap[ny][nx] = under;
    const int occupantIndex = EntryIndex(static_cast<int>(entry));
    ParticleRecord& occupant = sim.particles[occupantIndex];
    occupant.x = static_cast<float>(x);
    occupant.y = static_cast<float>(y);
    sim.particleMap[y][x] = MapEntry(occupantIndex, occupant.type);
    return 1;
}

// Answers 0 when the particle did not move, -1 when it left the field, and otherwise the result of
// TryMove. Both the float position and the pixel maps are brought up to date.
int MoveParticleFully(Simulation& sim, int i, int x, int y, float fx, float fy)
{
    ParticleRecord& particle = sim.particles[i];
    // A position that is not a number lies nowhere in the field.
    if (!std::isfinite(fx) || !std::isfinite(fy)) {
        if (particle.type == 0)
            return 0;
        RemoveAtBorder(sim, i, x, y);
        return -1;
    }
    int nx = PixelOf(fx);
    int ny = PixelOf(fy);
    if (sim.edgeMode == EdgeLoop) {
        // The pixel is worked out again from the wrapped coordinate, so position and map cell stay
        // in agreement.
        if (!InnerColumn(nx)) {
            fx = WrapCoordinate(fx, LoopSpanX);
            nx = PixelOf(fx);
        }
        if (!InnerRow(ny)) {
            fy = WrapCoordinate(fy, LoopSpanY);
            ny = PixelOf(fy);
        }
    }
    if (particle.type == 0)
        return 0;
    const int result = TryMove(sim, i, x, y, nx, ny);
    if (result == 0)
        return 0;
    // The position is stored before the pixels are compared, so a move within one pixel still
    // keeps its fraction and slow particles make progress.
    particle.x = fx;
    particle.y = fy;
    // Read after TryMove, which can change the particle's type or leave it 0.
    const int type = particle.type;
    if (nx == x && ny == y)
        return result;
    if (!InsideInner(nx, ny)) {
        ClearOwnEntry(sim, i, x, y);
        ClearOwnEntry(sim, i, nx, ny);
        // A particle whose type is already 0 is not released here.
        if (type != 0)
            sim.ReleaseParticle(i);
        return -1;
    }
    EnterPixel(sim, i, type, x, y, nx, ny);
    return result;
}

// Takes the short path when the move qualifies and hands everything else to MoveParticleFully. The
// pixel nx, ny must belong to fx, fy, because only the full path derives it again.
int MoveParticleUnrefused(Simulation& sim, int i, int x, int y, float fx, float fy, int nx, int ny)
{
    PlainTry plain;
    // The order of these tests matters: IsPlainTry fills in plain, which EntersPlainly and the
    // final step then read.
    if (!sim.deriveShortForms || !IsPlainTry(sim, i, x, y, nx, ny, -1, plain) ||
        !EntersPlainly(sim, i, x, y, nx, ny, plain))
        return MoveParticleFully(sim, i, x, y, fx, fy);
    EnterPlainly(sim, i, plain.type, x, y, fx, fy, nx, ny);
    return 1;
}

} // namespace ParticleMotion

int Simulation::TryMove(int i, int x, int y, int nx, int ny)
{
    return ParticleMotion::TryMove(*this, i, x, y, nx, ny);
}

int Simulation::MoveParticle(int i, int x, int y, float fx, float fy)
{
    return ParticleMotion::MoveParticle(*this, i, x, y, fx, fy);
}

namespace {

bool IsLiquidEntry(const Simulation& sim, int entry)
{
    return entry != 0 && sim.elementTable[EntryType(entry)].Falldown == 2;
}

// One run of the equalisation's search: the liquid pixels x1..x2 of row y, and how far its scan of the rows above
// and below has got (0..n - 1 above, n..2n - 1 below, for a run of n pixels).
struct EqualiseRun
{
    int x1, x2, y, cursor;
};
// The stack is a flat list of ints, so this must match the number and order of values pushed per
// run: x1, x2, y, cursor.
constexpr int RunInts = 4;

// Marks the run of liquid through (runX, runY), looking for an empty pixel just above it when it lies lower than
// where the particle started, and puts the run on the stack. True when the particle was moved there.
bool EnterRun(Simulation& sim, int i, int type, int startY, int mark, int runX, int runY)
{
    // The run grows both ways over touching liquid, but never past columns 3 and 608.
    int x1 = runX;
    while (x1 > 3 && IsLiquidEntry(sim, sim.particleMap[runY][x1 - 1]))
        x1--;
    int x2 = runX;
    while (x2 < 608 && IsLiquidEntry(sim, sim.particleMap[runY][x2 + 1]))
        x2++;
    // Rows count downwards, so the particle may only end up lower than it began. With startY 100,
    // a run in row 101 is not considered, while row 102 offers the pixels of row 101.
    const bool lookAbove = startY < runY - 1 && runY >= 1;
    for (int j = x1; j <= x2; j++) {
        const int entry = sim.particleMap[runY][j];
        if (entry != 0) {
            // A mark of 0 means the search looks for clear flags and sets them; any other mark
            // looks for set flags and clears them. Either way a handled pixel no longer matches,
            // which keeps the search from entering it twice.
            unsigned& flags = sim.particles[EntryIndex(entry)].flags;
            flags = mark == 0 ? (flags | FlagVisited) : (flags & ~FlagVisited);
        }
        if (!lookAbove)
            continue;
        const int above = runY - 1;
        if (sim.particleMap[above][j] == 0 && sim.MoveOutcome(type, j, above, nullptr) != Simulation::MoveBlocked) {
            ParticleRecord& particle = sim.particles[i];
            // The old map entry is cleared while particle.x and particle.y still hold the old
            // place.
            ParticleMotion::ClearOwnEntry(sim, i, PixelOf(particle.x), PixelOf(particle.y));
            sim.particleMap[above][j] = MapEntry(i, type);
            particle.x = static_cast<float>(j);
            particle.y = static_cast<float>(above);
            return true;
        }
    }
    // The new run lands on top with its cursor at 0, so it is searched before the run that led to
    // it.
    sim.equaliseStack.insert(sim.equaliseStack.end(), {x1, x2, runY, 0});
    return false;
}

// Scans the rows above and then below a run, from its cursor on, for a liquid pixel whose visited mark is still
// `mark`. Answers false when the run has none left; the cursor moves past what was scanned.
bool NextUnvisited(const Simulation& sim, const EqualiseRun& run, int mark, int& cursor, int& nextX, int& nextY)
{
    const int length = run.x2 - run.x1 + 1;
    while (cursor < 2 * length) {
        const int c = cursor++;
        int row;
        if (c < length) {
            // Skips the whole upper half, so no row above 4 is searched; the limit of 378 likewise
            // ends the lower half at row 379.
            if (run.y <= 4) {
                cursor = length;
                continue;
            }
            row = run.y - 1;
        } else {
            if (run.y > 378)
                break;
            row = run.y + 1;
        }
        // For a run from 10 to 12 the length is 3: cursors 0 to 2 cover the row above and 3 to 5
        // the row below, so cursor 4 looks at column 11.
        const int j = run.x1 + (c < length ? c : c - length);
        const int entry = sim.particleMap[row][j];
        if (IsLiquidEntry(sim, entry) &&
            static_cast<int>(sim.particles[EntryIndex(entry)].flags & FlagVisited) == mark) {
            nextX = j;
            nextY = row;
            return true;
        }
    }
    return false;
}

} // namespace

// Searches the connected liquid, depth first, for a free pixel lower than startY. Answers 0 when
// particle i was moved there and 1 when it stays. The mark must be 0 or FlagVisited, since it is
// compared with the masked flag.
int Simulation::EqualiseLiquid(int x, int y, int i, int startY, int mark)
{
    if (!InsideField(x, y) || particleMap[y][x] == 0)
        return 1;
    const int type = particles[i].type;
    equaliseStack.clear();

    if (EnterRun(*this, i, type, startY, mark, x, y))
        return 0;
    while (!equaliseStack.empty()) {
        const size_t top = equaliseStack.size() - RunInts;
        // The run is copied out because EnterRun adds to the stack, which can move its storage.
        const EqualiseRun run{equaliseStack[top], equaliseStack[top + 1], equaliseStack[top + 2],
                              equaliseStack[top + 3]};
        int cursor = run.cursor;
        int nextX = -1;
        int nextY = 0;
        if (!NextUnvisited(*this, run, mark, cursor, nextX, nextY)) {
            // A run with no unvisited neighbours left is dropped, and the one beneath it resumes.
            equaliseStack.resize(top);
            continue;
        }
        // Saved before EnterRun pushes another run, so that this one later continues just past the
        // pixel being followed.
        equaliseStack[top + 3] = cursor;
        if (EnterRun(*this, i, type, startY, mark, nextX, nextY))
            return 0;
    }
    return 1;
}
