/*
 * Answers questions about single pixels and edits particles, walls and signs by pixel, region or
 * rectangle. Pixel lookups go through particleMap and photonMap, whose entries carry an element
 * and a slot in the particles array, while walls, air and gravity are read per cell at pixel /
 * CELL. The region fill works on the map that suits the element and borrows the simulation's
 * regionMarks and regionStack as scratch space. Coordinates are tested against the field before a
 * map is indexed, so callers may pass pixels outside it.
 */
#include "particles/Simulation.h"

#include "particles/CoordStack.h"
#include "particles/NewtonianGravity.h"
#include "particles/ProbeResult.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Radial gravity pulls towards the middle of the field.
constexpr int CentreX = SimWidth / 2;
constexpr int CentreY = SimHeight / 2;

bool SameNameIgnoringCase(const char* a, const std::string& b)
{
    // The loop stops at the shorter name's end, and the return then requires both to have ended,
    // so "ab" does not match "abc". Only A to Z are folded.
    size_t i = 0;
    for (; a[i] && i < b.size(); i++) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
        if (lower(ca) != lower(cb))
            return false;
    }
    return !a[i] && i == b.size();
}

// The cell of a pixel; a pixel left of or above the field lies in a cell outside the grid.
int CellOf(int pixel)
{
    // Rounds down where plain division would round towards zero: pixel -1 gives -(CELL / CELL) =
    // -1, not 0. ClearRegion relies on this to leave column 0 alone when a rectangle ends left of
    // the field.
    return pixel >= 0 ? pixel / CELL : -((CELL - 1 - pixel) / CELL);
}

bool WritesValue(int kind)
{
    return kind == ValueElement || kind == ValueInt || kind == ValueUInt || kind == ValueFloat;
}

} // namespace

ProbeResult Simulation::Probe(int x, int y)
{
    ProbeResult result;
    result.x = x;
    result.y = y;
    result.liveParticles = liveParticleCount;
    if (!InsideField(x, y))
        return result;
    result.valid = true;
    // A photon hides a particle on the same pixel. On an empty pixel index stays 0, so
    // particle.type is what tells empty from occupied.
    const int entry = photonMap[y][x] ? photonMap[y][x] : particleMap[y][x];
    if (entry) {
        result.index = EntryIndex(entry);
        result.particle = particles[result.index];
    }
    const int cx = x / CELL;
    const int cy = y / CELL;
    result.wallType = wallMap[cy][cx];
    result.pressure = pressure[cy][cx];
    result.ambientHeat = ambientHeat[cy][cx];
    result.velocityX = velocityX[cy][cx];
    result.velocityY = velocityY[cy][cx];
    if (newtonianGravity && newtonianGravity->gravityEnable) {
        result.gravityMagnitude = gravityStrength[cy][cx];
        result.gravityX = gravityX[cy][cx];
        result.gravityY = gravityY[cy][cx];
    }
    return result;
}

// Scanline fill over the connected pixels of the element at (x, y). Returns 1 when the walk
// finished, 0 when the start is outside or empty, and -1 when the stack or memory ran out; values
// written before that stay written.
int Simulation::FillProperty(int x, int y, int fieldOffset, const void* value, int kind)
{
    if (!InsideField(x, y))
        return 0;
    const int start = particleMap[y][x] ? EntryType(particleMap[y][x]) : EntryType(photonMap[y][x]);
    if (!start)
        return 0;
    // A field that does not lie inside the record is never written; the region is still walked.
    const bool writes = WritesValue(kind) && value && fieldOffset >= 0 &&
                        static_cast<size_t>(fieldOffset) + 4 <= sizeof(ParticleRecord);
    const PixelMap& map = HasProperty(start, ElemEnergy) ? photonMap : particleMap;
    try {
        PixelMarks visited(regionMarks);
        CoordStack stack(regionStack);
        auto matches = [&](int px, int py) { return EntryType(map[py][px]) == start && !visited.Marked(px, py); };
        stack.Push(x, y);
        while (!stack.Empty()) {
            int px, py;
            stack.Pop(px, py);
            // A row is queued pixel by pixel, so the first one popped usually covers its
            // neighbours' run and the others are dropped here.
            if (visited.Marked(px, py))
                continue;
            int left = px;
            int right = px;
            // Runs grow no further than columns 3 and 608, and the row tests below stop the spread
            // at rows 4 and 379.
            if (px >= 4) {
                while (left > 3 && matches(left - 1, py))
                    left--;
            }
            if (px <= 607) {
                while (right < 608 && matches(right + 1, py))
                    right++;
            }
            for (int k = left; k <= right; k++) {
                const int entry = map[py][k];
                if (writes && EntryType(entry) == start) {
                    std::memcpy(reinterpret_cast<unsigned char*>(&particles[EntryIndex(entry)]) + fieldOffset, value,
                                4);
                }
                visited.Mark(k, py);
            }
            auto pushRow = [&](int row) {
                for (int k = left; k <= right; k++) {
                    if (matches(k, row) && !stack.Push(k, row))
                        ThrowCoordStackOverflow();
                }
            };
            if (py > 4)
                pushRow(py - 1);
            if (py <= 378)
                pushRow(py + 1);
        }
    } catch (const CoordStackOverflowException& overflow) {
        std::fprintf(stderr, "%s\n", overflow.what());
        return -1;
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 1;
}

void Simulation::ClearRegion(int x, int y, int w, int h)
{
    // Half a pixel is added on both sides and the far edge counts: x = 10 with w = 5 takes
    // positions from 9.5 to 15.5, matching signs at 10 to 15.
    const float left = static_cast<float>(x) - 0.5f;
    const float right = static_cast<float>(x + w) + 0.5f;
    const float top = static_cast<float>(y) - 0.5f;
    const float bottom = static_cast<float>(y + h) + 0.5f;
    for (int i = 0; i <= lastParticleIndex; i++) {
        const ParticleRecord& p = particles[i];
        if (p.type && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom)
            RemoveParticle(i);
    }

    // A cell that the rectangle only touches is cleared whole. Clamping leaves an empty loop when
    // the rectangle misses the grid.
    const int firstColumn = std::max(CellOf(x), 0);
    const int lastColumn = std::min(CellOf(x + w), CellColumns - 1);
    const int firstRow = std::max(CellOf(y), 0);
    const int lastRow = std::min(CellOf(y + h), CellRows - 1);
    for (int cy = firstRow; cy <= lastRow; cy++) {
        for (int cx = firstColumn; cx <= lastColumn; cx++) {
            // Has to be tested before the wall is overwritten below.
            if (wallMap[cy][cx] == WallId::Gravity)
                gravityMaskStale = true;
            wallMap[cy][cx] = WallId::Erase;
            powerMap[cy][cx] = 0;
        }
    }

    // Runs backwards so that an erase shifts only signs already examined.
    for (size_t s = signs.size(); s-- > 0;) {
        const SignRecord& sign = signs[s];
        if (!sign.text.empty() && sign.x >= x && sign.x <= x + w && sign.y >= y && sign.y <= y + h)
            signs.erase(signs.begin() + static_cast<std::ptrdiff_t>(s));
    }
}

void Simulation::RemoveParticleAt(int x, int y)
{
    if (!InsideField(x, y))
        return;
    PixelMap& map = photonMap[y][x] ? photonMap : particleMap;
    const int entry = map[y][x];
    if (!entry)
        return;
    // The entry is cleared through the same map it was read from; a particle beneath a photon
    // stays.
    map[y][x] = 0;
    RemoveParticle(EntryIndex(entry));
}

void Simulation::GravityAt(int x, int y, float particleGravity, float newtonianFactor, float* gx, float* gy)
{
    // Outside the field there is no Newtonian gravity.
    const bool inside = InsideField(x, y);
    *gx = inside ? newtonianFactor * gravityX[y / CELL][x / CELL] : 0.0f;
    *gy = inside ? newtonianFactor * gravityY[y / CELL][x / CELL] : 0.0f;
    switch (EffectiveGravityMode()) {
    case GravityNone:
        break;
    case GravityRadial:
        // The exact centre has distance 0 and no direction, so it is skipped to avoid dividing by
        // zero. Elsewhere the pull has constant strength: an offset of (30, 40) with
        // particleGravity 1 adds (-0.6, -0.8).
        if (x != CentreX || y != CentreY) {
            const float dx = static_cast<float>(x - CentreX);
            const float dy = static_cast<float>(y - CentreY);
            const float distance = std::sqrt(dx * dx + dy * dy);
            *gx -= particleGravity * dx / distance;
            *gy -= particleGravity * dy / distance;
        }
        break;
    default:
        *gy += particleGravity;
        break;
    }
}

int Simulation::ElementIdByName(const std::string& name)
{
    // Id 0 is never returned, and the lowest id wins if names repeat.
    for (int id = 1; id < ElementId::TableSize; id++) {
        const Element& element = elementTable[id];
        if (element.Available && element.Name && element.Name[0] && SameNameIgnoringCase(element.Name, name))
            return id;
    }
    return -1;
}

void Simulation::UnpackOrbitals(int life, int ctype, int lifeBytes[4], int ctypeBytes[4])
{
    // Lowest byte first: 0x04030201 unpacks to 1, 2, 3, 4. The unsigned cast keeps a negative
    // value's sign out of the shift.
    for (int k = 0; k < 4; k++) {
        lifeBytes[k] = static_cast<int>(static_cast<unsigned>(life) >> (8 * k) & 0xFF);
        ctypeBytes[k] = static_cast<int>(static_cast<unsigned>(ctype) >> (8 * k) & 0xFF);
    }
}

void Simulation::PackOrbitals(int* life, int* ctype, const int lifeBytes[4], const int ctypeBytes[4])
{
    unsigned packedLife = 0;
    unsigned packedCtype = 0;
    for (int k = 0; k < 4; k++) {
        // Values wrap to eight bits, so 300 is stored as 44 and cannot spill into the next byte.
        packedLife |= (static_cast<unsigned>(lifeBytes[k]) & 0xFF) << (8 * k);
        packedCtype |= (static_cast<unsigned>(ctypeBytes[k]) & 0xFF) << (8 * k);
    }
    *life = static_cast<int>(packedLife);
    *ctype = static_cast<int>(packedCtype);
}

bool Simulation::PixelHolds(int x, int y, int element)
{
    if (!InsideField(x, y) || element < 0 || element >= ElementId::TableSize)
        return false;
    // Element 0 asks for a pixel empty in both maps, whereas other elements are looked up in one
    // map only.
    if (!element)
        return !particleMap[y][x] && !photonMap[y][x];
    const PixelMap& map = HasProperty(element, ElemEnergy) ? photonMap : particleMap;
    return EntryType(map[y][x]) == element;
}
