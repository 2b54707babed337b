/*
 * Builds repeatable particle fields, steps them a frame at a time and reduces the outcome to
 * 64-bit hashes. A builder seeds the random generator, makes a simulation with solid edges and
 * places particles inside the border of CELL pixels. The caller then steps it and hashes its state
 * or its picture, so two runs can be compared by one number.
 */
#include "bench/Scenes.h"

#include "base/Random.h"
#include "elements/ElementIds.h"
#include "particles/AirField.h"
#include "particles/SimulationTables.h"

#include <cstring>

namespace {

constexpr int InnerLeft = CELL;
constexpr int InnerRight = SimWidth - CELL; // exclusive
constexpr int InnerTop = CELL;
constexpr int InnerBottom = SimHeight - CELL; // exclusive

// Stripes along the floor: wood, then oil, then lava, repeating every BurningPeriod columns.
constexpr int BurningPeriod = 24;
constexpr int BurningWood = 12;
constexpr int BurningOil = 8;
// One wire every WireSpacing rows, far enough apart that a pulse stays on its own wire.
constexpr int WireSpacing = 3;

// Fills the inner columns of rows top up to, but not including, bottom. The placement result is
// ignored, so a refused pixel is simply passed over.
void FillRows(Simulation& sim, int type, int top, int bottom)
{
    for (int y = top; y < bottom; y++)
        for (int x = InnerLeft; x < InnerRight; x++)
            sim.PlaceParticle(-1, x, y, type, -1);
}

// Needs x at or right of InnerLeft, since a negative remainder would count as wood. Columns 0 to
// 11 of a period are wood, 12 to 19 oil and 20 to 23 lava, so InnerLeft + 37 gives column 13, oil.
int BurningElement(int x)
{
    const int column = (x - InnerLeft) % BurningPeriod;
    if (column < BurningWood)
        return ElementId::WOOD;
    return column < BurningWood + BurningOil ? ElementId::OIL : ElementId::LAVA;
}

// Works upwards from the lowest inner row and counts only accepted placements, so refused pixels
// do not use up the quota. The top row may end partway.
void BuildBurning(Simulation& sim)
{
    int placed = 0;
    for (int y = InnerBottom - 1; y >= InnerTop && placed < BenchParticles; y--)
        for (int x = InnerLeft; x < InnerRight && placed < BenchParticles; x++)
            if (sim.PlaceParticle(-1, x, y, BurningElement(x), -1) >= 0)
                placed++;
}

void BuildWires(Simulation& sim)
{
    int placed = 0;
    // Leaves two empty rows between wires; the quota may cut the last wire short.
    for (int y = InnerTop; y < InnerBottom && placed < BenchParticles; y += WireSpacing)
        for (int x = InnerLeft; x < InnerRight && placed < BenchParticles; x++)
            if (sim.PlaceParticle(-1, x, y, x == InnerLeft ? ElementId::BTRY : ElementId::METL, -1) >= 0)
                placed++;
}

void BuildLife(Simulation& sim)
{
    // The type is drawn only for pixels that pass the first draw, so changing the scan order or
    // the draws changes the whole field.
    for (int y = InnerTop; y < InnerBottom; y++)
        for (int x = InnerLeft; x < InnerRight; x++)
            if (OneIn(2))
                sim.PlaceParticle(-1, x, y, ElementId::LIFE, RandomBelow(LifeTypeCount));
}

// Carries one running hash across calls to Add: the order of the calls matters, but splitting a
// block into consecutive pieces does not. The multiplication wraps modulo 2^64, as unsigned
// arithmetic does.
class Fnv
{
    uint64_t value = 14695981039346656037ull;

public:
    void Add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t k = 0; k < size; k++) {
            value ^= bytes[k];
            value *= 1099511628211ull;
        }
    }
    uint64_t Value() const { return value; }
};

} // namespace

const std::vector<BenchSceneInfo>& BenchScenes()
{
    static const std::vector<BenchSceneInfo> scenes = {
        {BenchScene::Empty, "empty"},   {BenchScene::Solid, "solid"},
        {BenchScene::Powder, "powder"}, {BenchScene::QuarterPowder, "quarter_powder"},
        {BenchScene::Liquid, "liquid"}, {BenchScene::Burning, "burning"},
        {BenchScene::Wires, "wires"},   {BenchScene::Life, "life"},
    };
    return scenes;
}

std::unique_ptr<Simulation> BuildScene(BenchScene scene)
{
    SeedRandom(BenchSeed);
    auto sim = std::make_unique<Simulation>();
    sim->ApplyEdgeMode(EdgeSolid);
    switch (scene) {
    case BenchScene::Empty:
        break;
    case BenchScene::Solid:
        FillRows(*sim, ElementId::DMND, InnerTop, InnerBottom);
        break;
    case BenchScene::Powder:
        FillRows(*sim, ElementId::SAND, InnerTop, InnerBottom);
        break;
    case BenchScene::QuarterPowder:
        // The division rounds down: 10 inner rows would give the lowest 2.
        FillRows(*sim, ElementId::SAND, InnerBottom - (InnerBottom - InnerTop) / 4, InnerBottom);
        break;
    case BenchScene::Liquid:
        FillRows(*sim, ElementId::WATR, InnerTop, InnerBottom);
        break;
    case BenchScene::Burning:
        BuildBurning(*sim);
        break;
    case BenchScene::Wires:
        BuildWires(*sim);
        break;
    case BenchScene::Life:
        BuildLife(*sim);
        break;
    }
    return sim;
}

std::unique_ptr<Simulation> BuildFullField(int type)
{
    SeedRandom(BenchSeed);
    auto sim = std::make_unique<Simulation>();
    sim->ApplyEdgeMode(EdgeSolid);
    FillRows(*sim, type, InnerTop, InnerBottom);
    return sim;
}

void StepFrame(Simulation& sim)
{
    sim.PrepareFrame();
    sim.StepParticles(0, MaxParticles);
    sim.FinishFrame();
}

uint64_t StateHash(const Simulation& sim)
{
    // Raw bytes are hashed, so floats must match bit for bit: 0.0 and -0.0 give different hashes.
    Fnv hash;
    hash.Add(sim.particles, sizeof sim.particles);
    hash.Add(sim.particleMap, sizeof sim.particleMap);
    hash.Add(sim.photonMap, sizeof sim.photonMap);
    hash.Add(sim.stackCount, sizeof sim.stackCount);
    // The list holds row pointers, so the size has to come from CellGrid; sizeof grid would cover
    // only a pointer.
    for (const CellRow* grid : {sim.velocityX, sim.velocityY, sim.pressure, sim.ambientHeat})
        hash.Add(grid, sizeof(CellGrid));
    hash.Add(sim.lifeState, sizeof sim.lifeState);
    hash.Add(&sim.lastParticleIndex, sizeof sim.lastParticleIndex);
    hash.Add(&sim.liveParticleCount, sizeof sim.liveParticleCount);
    return hash.Value();
}

uint64_t PictureHash(const Canvas& canvas)
{
    Fnv hash;
    hash.Add(canvas.pixels.get(), sizeof(uint32_t) * CanvasWidth * CanvasHeight);
    return hash.Value();
}
