#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ElementId;

namespace {

// Saves can put anything into a particle's fields; these are the values that most often break arithmetic and
// indexing.
constexpr int ExtremeValues[] = {INT_MIN, -1, 256, INT_MAX};

constexpr int Left = InnerMargin;
constexpr int Right = SimWidth - 1 - InnerMargin;
constexpr int Top = InnerMargin;
constexpr int Bottom = SimHeight - 1 - InnerMargin;

// Where the element stands alone: the corners and sides of the area in which behaviours run, and the outermost
// pixels, where the update removes particles.
constexpr int Places[][2] = {
    {Left, Top},
    {Right, Top},
    {Left, Bottom},
    {Right, Bottom},
    {Left, SimHeight / 2},
    {Right, SimHeight / 2},
    {SimWidth / 2, Top},
    {SimWidth / 2, Bottom},
    {0, 0},
    {SimWidth - 1, SimHeight - 1},
};

// The element in the middle of a 5 x 5 block of other elements, different for every element, and again in the
// corners and at the edges, with the fields of every particle set to the value.
void BuildScene(Scene& scene, int element, int value)
{
    const int count = scene.sim.definedElementCount;
    const int middleX = SimWidth / 2;
    const int middleY = SimHeight / 2;
    int k = 0;
    for (int dx = -2; dx <= 2; dx++) {
        for (int dy = -2; dy <= 2; dy++) {
            const int type = dx == 0 && dy == 0 ? element : (element + 7 * ++k) % (count - 1) + 1;
            scene.Place(type, middleX + dx, middleY + dy);
        }
    }
    for (const auto& place : Places)
        scene.Place(element, place[0], place[1]);
    // Next to the edges with company, so that scans there find something.
    scene.Place(element, Right, Top + 1);
    scene.Place(WATR, Right - 1, Top + 1);
    scene.Place(element, Left + 1, Bottom);
    scene.Place(METL, Left + 1, Bottom - 1);

    for (int i = 0; i <= scene.sim.lastParticleIndex; i++) {
        ParticleRecord& p = scene.Particle(i);
        if (!p.type)
            continue;
        p.life = value;
        p.ctype = value;
        p.tmp = value;
        p.tmp2 = value;
    }
}

void DrawAll(Scene& scene)
{
    for (int i = 0; i <= scene.sim.lastParticleIndex; i++)
        if (scene.Particle(i).type > 0 && scene.Particle(i).type < TableSize)
            LookOf(scene, i);
}

// The free slots are chained through their life; a rule that writes a field of a particle it has just freed breaks
// the chain, and the next particle created lands on a live one. True when the chain holds only free slots and ends.
bool FreeListHolds(const Simulation& sim)
{
    int slot = sim.freeListHead;
    for (int steps = 0; steps <= MaxParticles; steps++) {
        if (slot == -1)
            return true;
        if (slot < 0 || slot >= MaxParticles || sim.particles[slot].type != 0)
            return false;
        slot = sim.particles[slot].life;
    }
    return false;
}

} // namespace

// Run under the sanitizers, this finds what a hostile or damaged save can do to each element's rules and looks.
TEST(AllElements, EveryElementStepsCleanWithExtremeFields)
{
    Scene scene;
    const int count = scene.sim.definedElementCount;
    ASSERT_EQ(count, DefinedCount);
    for (int element = 1; element < count; element++) {
        if (!scene.sim.elementTable[element].Available)
            continue;
        for (const int value : ExtremeValues) {
            SCOPED_TRACE(testing::Message() << scene.sim.elementTable[element].Name << " with fields " << value);
            scene.sim.ClearAll();
            SeedRandom(1);
            BuildScene(scene, element, value);
            DrawAll(scene);
            for (int frame = 0; frame < 3; frame++) {
                RunFrame(scene.sim);
                DrawAll(scene);
            }
            EXPECT_TRUE(FreeListHolds(scene.sim));
        }
    }
}
