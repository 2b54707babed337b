#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "particles/Brush.h"
#include "particles/CoordStack.h"
#include "particles/LineStepping.h"

#include <algorithm>
#include <vector>

namespace {

// Lightning strokes grow with the brush up to this size; a tesla coil's size stops at TeslaSizeLimit.
constexpr int LightningSizeLimit = 55;
constexpr int TeslaSizeLimit = 300;

// Painting fills stay off the margin where the update loop removes particles; erasing fills reach the edge.
constexpr int PaintLeft = InnerMargin;
constexpr int PaintRight = SimWidth - 1 - InnerMargin;
constexpr int PaintTop = InnerMargin;
constexpr int PaintBottom = SimHeight - 1 - InnerMargin;

int TypeOf(int packedType)
{
    return packedType & 0xFF;
}

int VariantOf(int packedType)
{
    return packedType >> 8;
}

enum class Stroke
{
    Plain,
    Lightning, // a single cell of lightning, sized by the brush
    Refused,   // lightning is still cooling down
};

// Lightning and tesla coils take their size from the brush: size is the sum of its radii.
Stroke SizeStroke(Simulation& sim, int& packedType, int size)
{
    const int type = TypeOf(packedType);
    if (type == ElementId::LIGH) {
        if (sim.tickCount < sim.lightningReadyTick)
            return Stroke::Refused;
        const int strokeSize = std::min(size, LightningSizeLimit);
        sim.lightningReadyTick = sim.tickCount + strokeSize / 4;
        packedType = type | strokeSize << 8;
        return Stroke::Lightning;
    }
    if (type == ElementId::TESC)
        packedType = type | std::min(4 * size + 7, TeslaSizeLimit) << 8;
    return Stroke::Plain;
}

// The brush's mask, or null when the shape did not fill one of the brush's size.
const unsigned char* MaskOf(Brush& brush)
{
    const unsigned char* mask = brush.Mask();
    if (brush.width < 1 || brush.height < 1 || brush.mask.size() < static_cast<size_t>(brush.width) * brush.height)
        return nullptr;
    return mask;
}

// Removes the particle that the given map holds at the pixel; false when it holds none.
bool RemoveFromMap(Simulation& sim, PixelMap& map, int x, int y)
{
    const int entry = map[y][x];
    if (!entry)
        return false;
    map[y][x] = 0;
    sim.RemoveParticle(EntryIndex(entry));
    return true;
}

} // namespace

int Simulation::PaintCell(int x, int y, int packedType, int flags)
{
    if (flags == -1)
        flags = replaceFlags;
    const int type = TypeOf(packedType);
    const int variant = VariantOf(packedType);
    const bool replacing = flags & ReplaceMode;
    if (type && !replacing && !(flags & SpecificDelete))
        return PlaceParticle(-2, x, y, type, variant) == -1 ? 1 : 0;

    if (!InsideField(x, y))
        return 0;
    const int inMap = particleMap[y][x];
    const int inPhotons = photonMap[y][x];
    const bool onTarget = !replaceTarget || EntryType(inMap) == replaceTarget || EntryType(inPhotons) == replaceTarget;
    if (replacing) {
        // A pixel holding only a photon is left alone.
        if (!onTarget || !inMap)
            return 0;
        RemoveParticleAt(x, y);
        if (type)
            PlaceParticle(-2, x, y, type, variant);
        return 0;
    }
    if (type && !onTarget)
        return 0;
    RemoveParticleAt(x, y);
    return 0;
}

int Simulation::PaintPoint(int x, int y, int packedType, int flags)
{
    if (SizeStroke(*this, packedType, 0) == Stroke::Refused)
        return 1;
    return PaintCell(x, y, packedType, flags) == 1 ? 0 : 1;
}

int Simulation::PaintRect(int x, int y, int rx, int ry, int packedType, int flags)
{
    switch (SizeStroke(*this, packedType, rx + ry)) {
    case Stroke::Refused:
        return 1;
    case Stroke::Lightning:
        return PaintCell(x, y, packedType, flags) == 1 ? 0 : 1;
    case Stroke::Plain:
        break;
    }
    int result = 1;
    for (int py = y - ry; py <= y + ry; py++) {
        for (int px = x - rx; px <= x + rx; px++) {
            if (PaintCell(px, py, packedType, flags) == 1)
                result = 0;
        }
    }
    return result;
}

int Simulation::PaintBrush(int x, int y, int packedType, Brush* brush, int flags)
{
    if (!brush)
        return 0;
    const int rx = brush->radiusX;
    const int ry = brush->radiusY;
    switch (SizeStroke(*this, packedType, rx + ry)) {
    case Stroke::Refused:
        return 1;
    case Stroke::Lightning:
        return PaintCell(x, y, packedType, flags);
    case Stroke::Plain:
        break;
    }
    const unsigned char* mask = MaskOf(*brush);
    if (!mask)
        return 0;
    // Bottom row first, so that powders painted in one stroke settle the same way every time.
    for (int k = brush->height - 1; k >= 0; k--) {
        for (int i = 0; i < brush->width; i++) {
            const int px = x - rx + i;
            const int py = y - ry + k;
            if (mask[k * brush->width + i] && InsideField(px, py))
                PaintCell(px, py, packedType, flags);
        }
    }
    return 0;
}

int Simulation::PaintLine(int x1, int y1, int x2, int y2, int packedType, Brush* brush, int flags)
{
    const bool onePixel = brush && brush->radiusX == 0 && brush->radiusY == 0;
    return StepLine(x1, y1, x2, y2, onePixel ? CornerStamp::UntilEnd : CornerStamp::Never,
                    [&](int x, int y) { return PaintBrush(x, y, packedType, brush, flags); });
}

void Simulation::PaintBox(int x1, int y1, int x2, int y2, int packedType, int flags)
{
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), SimWidth - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), SimHeight - 1);
    for (int y = bottom; y >= top; y--) {
        for (int x = left; x <= right; x++)
            PaintPoint(x, y, packedType, flags);
    }
}

int Simulation::PlaceParticleLine(int x1, int y1, int x2, int y2, int packedType)
{
    const int type = TypeOf(packedType);
    const int variant = VariantOf(packedType);
    return StepLine(x1, y1, x2, y2, CornerStamp::UntilEnd,
                    [&](int x, int y) { return PlaceParticle(-1, x, y, type, variant); });
}

void Simulation::PlaceJaggedLine(int x1, int y1, int x2, int y2, int segments, int spread, int packedType)
{
    // Without a positive spread the bends could not be drawn.
    if (segments < 0 || (segments > 0 && spread < 1))
        return;
    std::vector<int> xs(segments + 2);
    std::vector<int> ys(segments + 2);
    xs[0] = x1;
    ys[0] = y1;
    xs[segments + 1] = x2;
    ys[segments + 1] = y2;
    const float stepX = static_cast<float>(x2 - x1) / static_cast<float>(segments + 1);
    const float stepY = static_cast<float>(y2 - y1) / static_cast<float>(segments + 1);
    for (int i = 1; i <= segments; i++) {
        xs[i] = SaturateToInt(static_cast<float>(xs[i - 1]) + stepX);
        ys[i] = SaturateToInt(static_cast<float>(ys[i - 1]) + stepY);
    }
    for (int i = 0; i <= segments; i++) {
        if (i != segments) {
            xs[i + 1] += RandomInt() % spread - spread / 2;
            ys[i + 1] += RandomInt() % spread - spread / 2;
        }
        PlaceParticleLine(xs[i], ys[i], xs[i + 1], ys[i + 1], packedType);
    }
}

namespace {

// Fills the connected region of `match` (0 for empty space) through (x, y): painting places packedType on each of
// its pixels within the paintable area, erasing removes what the region's map holds. 1 when something changed, 0
// when nothing did, -1 when the search ran out of room.
int FillRegion(Simulation& sim, int x, int y, int match, int packedType, int flags)
{
    const int type = TypeOf(packedType);
    const bool painting = type != 0;
    PixelMap& map = match && sim.HasProperty(match, ElemEnergy) ? sim.photonMap : sim.particleMap;
    auto holds = [&](int px, int py) {
        if (match == 0)
            return !sim.particleMap[py][px] && !sim.photonMap[py][px];
        return EntryType(map[py][px]) == match;
    };
    if (!holds(x, y))
        return 1;

    CoordStack stack(sim.floodStack);
    PixelMarks done(sim.floodMarks);
    // A pixel is dealt with once: a placement that the pixel refuses must not bring the fill back to it.
    auto spreadsTo = [&](int px, int py) {
        return !done.Marked(px, py) && holds(px, py) && !(painting && sim.WallBlocks(px, py, type));
    };
    const int leftEnd = painting ? PaintLeft : 0;
    const int rightEnd = painting ? PaintRight : SimWidth - 1;
    const int topEnd = painting ? PaintTop : 0;
    const int bottomEnd = painting ? PaintBottom : SimHeight - 1;

    bool changed = false;
    stack.Push(x, y);
    while (!stack.Empty()) {
        int px, py;
        stack.Pop(px, py);
        if (done.Marked(px, py))
            continue;
        int left = px;
        int right = px;
        while (left > leftEnd && spreadsTo(left - 1, py))
            left--;
        while (right < rightEnd && spreadsTo(right + 1, py))
            right++;

        for (int k = left; k <= right; k++) {
            done.Mark(k, py);
            if (painting ? sim.PaintPoint(k, py, packedType, flags) == 1 : RemoveFromMap(sim, map, k, py))
                changed = true;
        }
        auto pushRow = [&](int row) {
            for (int k = left; k <= right; k++) {
                if (spreadsTo(k, row) && !stack.Push(k, row))
                    return false;
            }
            return true;
        };
        if (py > topEnd && !pushRow(py - 1))
            return -1;
        if (py < bottomEnd && !pushRow(py + 1))
            return -1;
    }
    return changed ? 1 : 0;
}

} // namespace

int Simulation::FloodPaint(int x, int y, int packedType, int matchElement, int flags)
{
    const int type = TypeOf(packedType);
    const bool painting = type != 0;
    if (!InsideField(x, y))
        return 1;

    int match = matchElement;
    if (match == -1) {
        if (painting && (x < PaintLeft || x > PaintRight || y < PaintTop || y > PaintBottom))
            return 1;
        if (type == ElementId::SPRK)
            return 1;
        if (!painting) {
            if (particleMap[y][x])
                match = EntryType(particleMap[y][x]);
            else if (photonMap[y][x])
                match = EntryType(photonMap[y][x]);
            else
                return WallAt(x, y) ? EraseWallRegion(x, y, -1) : -1;
        } else {
            if (WallBlocks(x, y, type))
                return 1;
            match = 0; // painting fills empty space
        }
    } else if (painting && WallBlocks(x, y, type)) {
        return 1;
    }
    if (match < 0 || match >= ElementId::TableSize)
        return 1;

    return FillRegion(*this, x, y, match, packedType, flags);
}

namespace {

// The state of one conduction fill: the wire's element and the pixels seen so far. Places outside the field count
// as empty.
struct ConductFill
{
    const Simulation& sim;
    int conductor;
    CoordStack& stack;
    PixelMarks& done;

    bool Conducting(int px, int py) const
    {
        if (!InsideField(px, py))
            return false;
        const int entry = sim.particleMap[py][px];
        return EntryType(entry) == conductor ||
               (EntryType(entry) == ElementId::SPRK && sim.particles[EntryIndex(entry)].ctype == conductor);
    }

    bool Fresh(int px, int py) const
    {
        if (!InsideField(px, py) || done.Marked(px, py))
            return false;
        const int entry = sim.particleMap[py][px];
        return EntryType(entry) == conductor && sim.particles[EntryIndex(entry)].life == 0;
    }

    // A one-pixel wire of its own kind that runs straight across this one.
    bool Crossing(int px, int row) const
    {
        return Conducting(px, row) && !Conducting(px - 1, row) && !Conducting(px + 1, row);
    }

    // Queues the fresh pixels next to the run left..right of row py: direction -1 the row above, +1 the row below.
    // A crossing wire is jumped over, not followed. False when the stack is full.
    bool Spread(int left, int right, int py, int direction)
    {
        const int next = py + direction;
        const int beyond = py + 2 * direction;
        const int behind = py - direction;
        if (left == right && Conducting(left - 1, next) && Conducting(left, next) && Conducting(left + 1, next) &&
            Crossing(left, beyond))
            return !Fresh(left, beyond) || stack.Push(left, beyond);
        const bool behindInside = direction < 0 ? py < 379 : py > 4;
        for (int k = left; k <= right; k++) {
            if (!Fresh(k, next))
                continue;
            if (k > left && k < right && behindInside && Crossing(k, behind))
                continue;
            if (!stack.Push(k, next))
                return false;
        }
        return true;
    }
};

} // namespace

int Simulation::InstantConduct(int x, int y, int packedType, int conductor)
{
    const int type = TypeOf(packedType);
    const int variant = VariantOf(packedType);
    if (!InsideField(x, y) || conductor < 1 || EntryType(particleMap[y][x]) != conductor ||
        particles[EntryIndex(particleMap[y][x])].life != 0)
        return 1;

    CoordStack stack(conductStack);
    PixelMarks done(conductMarks);
    ConductFill fill{*this, conductor, stack, done};
    bool placed = false;
    stack.Push(x, y);
    while (!stack.Empty()) {
        int px, py;
        stack.Pop(px, py);
        if (done.Marked(px, py))
            continue;
        int left = px;
        int right = px;
        if (px >= 4) {
            while (left > 3 && fill.Fresh(left - 1, py))
                left--;
        }
        if (px < 608) {
            while (right < 608 && fill.Fresh(right + 1, py))
                right++;
        }
        for (int k = left; k <= right; k++) {
            done.Mark(k, py);
            if (PlaceParticle(-1, k, py, type, variant) >= 0)
                placed = true;
        }
        if (py > 4 && !fill.Spread(left, right, py, -1))
            return -1;
        if (py < 379 && !fill.Spread(left, right, py, 1))
            return -1;
    }
    return placed ? 1 : 0;
}
