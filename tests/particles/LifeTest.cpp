#include "particles/Simulation.h"

#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/life/Element_LIFE.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int GOL = 0;
constexpr int HLIF = 1;
constexpr int BRAN = 23;

std::vector<std::pair<int, int>> LiveCells(const Scene& scene)
{
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < SimWidth; x++)
        for (int y = 0; y < SimHeight; y++)
            if (scene.TypeAt(x, y) == ElementId::LIFE)
                cells.emplace_back(x, y);
    std::sort(cells.begin(), cells.end());
    return cells;
}

// LIFE's own behaviour behind another pointer, which makes the update loop give its cells the general stages.
int ForwardToLifeBehaviour(const ParticleUpdate& self)
{
    return Element_LIFE::Behaviour(self);
}

// Cells in every state a file can give them, beside electrodes, heat switches, filters and walls, with ambient heat
// on and an air flow beyond any number in one cell.
void BuildOddCells(Scene& scene)
{
    Simulation& sim = scene.sim;
    sim.aheat_enable = 1;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float temp, vx, vy, dx, dy;
    } cells[] = {
        {300, 0, 0, 0, 0},        {nan, 0, 0, 0, 0},      {20000, 0, 0, 0, 0},     {-40, 0, 0, 0, 0},
        {9000, -0.0f, 1, 0, 0},   {500, 1e30f, -2, 0, 0}, {500, nan, 0, 0, 0},     {500, 0, inf, 0, 0},
        {500, 0, 0, 0.45f, 0.2f}, {500, 0, 0, 0.5f, 0},   {500, 0, 0, 0, nan},     {500, 0, 0, -200, 0},
        {-inf, 0, 0, 0, 0},       {inf, 0, 0, 0, 0},      {9999, 0, 0, -0.49f, 0}, {0, 0, 0, 0, 0},
    };
    int x = 20;
    for (const auto& c : cells) {
        for (int y = 20; y < 23; y++) {
            const int i = scene.Place(ElementId::LIFE, x, y, (x + y) % LifeTypeCount);
            ParticleRecord& p = sim.particles[i];
            p.temp = c.temp;
            p.vx = c.vx;
            p.vy = c.vy;
            p.x += c.dx;
            p.y += c.dy;
        }
        x += 2;
    }
    // Neighbours that share heat on their own terms, or not at all, next to cells.
    scene.Place(ElementId::HSWC, 20, 23);
    sim.particles[scene.Place(ElementId::HSWC, 22, 23)].life = 10;
    scene.Place(ElementId::FILT, 24, 23);
    scene.Place(ElementId::INSL, 26, 23);
    // A cell inside electrodes becomes wire; one with a single electrode up and to the left does not.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy)
                scene.Place(ElementId::ETRD, 100 + dx, 100 + dy);
    scene.Place(ElementId::LIFE, 100, 100, 0);
    scene.Place(ElementId::ETRD, 109, 109);
    scene.Place(ElementId::LIFE, 110, 110, 0);
    // Cells in walls, and in the kill border.
    const int walls[] = {WallId::Wall, WallId::Detector, WallId::Powder, WallId::Liquid, WallId::EWall};
    for (int k = 0; k < 5; k++) {
        sim.wallMap[40][10 + 2 * k] = static_cast<unsigned char>(walls[k]);
        scene.Place(ElementId::LIFE, 4 * (10 + 2 * k) + 1, 161, 0);
    }
    scene.Place(ElementId::LIFE, 3, 200, 0);
    scene.Place(ElementId::LIFE, 200, 380, 0);
    // Half a pixel further down rounds into the border.
    sim.particles[scene.Place(ElementId::LIFE, 300, 379, 0)].y += 0.5f;
    sim.velocityX[5][10] = inf;
    sim.velocityY[5][12] = nan;
    for (int y = 20; y < 23; y++) {
        scene.Place(ElementId::LIFE, 41, y, 0);
        scene.Place(ElementId::LIFE, 49, y, 0);
    }
}

} // namespace

TEST(Life, CellsInAnyStateTakeTheShortUpdateWithTheResultsOfTheGeneralOne)
{
    Scene shortForm;
    Scene general;
    general.sim.elementTable[ElementId::LIFE].BehaviourFn = &ForwardToLifeBehaviour;
    int draws[2];
    Scene* scenes[2] = {&shortForm, &general};
    for (int k = 0; k < 2; k++) {
        SeedRandom(1);
        BuildOddCells(*scenes[k]);
        // The first particle step runs before the air smooths the flow of any value away.
        scenes[k]->sim.StepParticles(0, MaxParticles);
        scenes[k]->RunFrames(6);
        draws[k] = RandomInt();
    }
    // Cells that took the short form in every one of the seven particle steps, and none in the general scene.
    EXPECT_GT(shortForm.sim.shortForms.lifeCells, 7 * 40);
    EXPECT_EQ(general.sim.shortForms.lifeCells, 0);
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(std::memcmp(shortForm.sim.particles, general.sim.particles, sizeof general.sim.particles), 0);
    EXPECT_EQ(std::memcmp(shortForm.sim.particleMap, general.sim.particleMap, sizeof general.sim.particleMap), 0);
    EXPECT_EQ(std::memcmp(shortForm.sim.velocityX, general.sim.velocityX, sizeof(float) * CellRows * CellColumns), 0);
    EXPECT_EQ(std::memcmp(shortForm.sim.ambientHeat, general.sim.ambientHeat, sizeof(float) * CellRows * CellColumns),
              0);
    EXPECT_EQ(shortForm.Count(ElementId::WIRE), 1);
}

TEST(Life, AGliderCrossesTheRightEdgeAndComesBackAtColumnFour)
{
    Scene scene;
    // A glider heading down and to the right, one pixel each way every four steps.
    const std::pair<int, int> glider[] = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    const int x0 = 605;
    const int y0 = 100;
    for (const auto& [dx, dy] : glider)
        ASSERT_GE(scene.Place(ElementId::LIFE, x0 + dx, y0 + dy, GOL), 0);

    scene.RunFrames(4);

    std::vector<std::pair<int, int>> expected;
    for (const auto& [dx, dy] : glider) {
        const int x = x0 + dx + 1;
        expected.emplace_back(x > 607 ? x - 604 : x, y0 + dy + 1);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(LiveCells(scene), expected);
}

TEST(Life, TypesCompeteForAnEmptyPixel)
{
    // The eight neighbours of the centre, filled in this order.
    const std::pair<int, int> around[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const struct
    {
        int gol;
        int hlif;
        int centre;   // what stands on the centre before the step
        int bornType; // -1: nothing is born there
    } cases[] = {
        {2, 1, 0, GOL}, {1, 2, 0, HLIF}, {3, 3, 0, HLIF}, {3, 1, 0, -1}, {3, 0, ElementId::STNE, -1},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int cx = 100;
        const int cy = 100;
        int next = 0;
        for (int k = 0; k < c.gol; k++, next++)
            scene.Place(ElementId::LIFE, cx + around[next].first, cy + around[next].second, GOL);
        for (int k = 0; k < c.hlif; k++, next++)
            scene.Place(ElementId::LIFE, cx + around[next].first, cy + around[next].second, HLIF);
        if (c.centre)
            scene.Place(c.centre, cx, cy);

        scene.sim.StepLife();

        const int i = scene.At(cx, cy);
        if (c.bornType < 0) {
            EXPECT_EQ(scene.TypeAt(cx, cy), c.centre) << c.gol << " GOL, " << c.hlif << " HLIF";
        } else {
            ASSERT_EQ(scene.TypeAt(cx, cy), ElementId::LIFE) << c.gol << " GOL, " << c.hlif << " HLIF";
            EXPECT_EQ(scene.sim.particles[i].ctype, c.bornType) << c.gol << " GOL, " << c.hlif << " HLIF";
        }
    }
}

TEST(Life, CellsOfUnknownTypesAreRemoved)
{
    Scene scene;
    const int i = scene.Place(ElementId::LIFE, 100, 100, GOL);
    scene.sim.particles[i].ctype = 30;
    scene.sim.StepLife();
    EXPECT_EQ(scene.sim.particles[i].type, 0);
    EXPECT_EQ(scene.At(100, 100), -1);
}

TEST(Life, AThreeStateCellFadesForOneStepBeforeItGoes)
{
    Scene scene;
    const int i = scene.Place(ElementId::LIFE, 100, 100, BRAN);
    ASSERT_EQ(scene.sim.particles[i].tmp, 2);

    scene.sim.StepLife();
    EXPECT_EQ(scene.TypeAt(100, 100), ElementId::LIFE);
    EXPECT_EQ(scene.sim.particles[i].tmp, 1);

    scene.sim.StepLife();
    EXPECT_EQ(scene.TypeAt(100, 100), 0);
    EXPECT_EQ(scene.Count(ElementId::LIFE), 0);
}

TEST(Life, ACellStepsByTheStateItsRecordHolds)
{
    // A GOL cell (B3/S23, two states: 1 alive) with `neighbours` living GOL cells beside it and the state `tmp`;
    // a state other than the living one neither counts nor is counted again, and it fades by one.
    const struct
    {
        int tmp;
        int neighbours;
        int left; // the state that remains; 0: the cell is gone
    } cases[] = {
        {1, 2, 1},
        {1, 3, 1},
        {1, 1, 0},
        {1, 4, 0},
        {2, 3, 1},
        {2, 2, 0},
        {2, 0, 1},
        {0, 2, 0},
        {5, 2, 4},
        {-7, 3, 0},
        {std::numeric_limits<int>::min(), 2, std::numeric_limits<int>::max()},
    };
    const std::pair<int, int> beside[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& c : cases) {
        Scene scene;
        const int i = scene.Place(ElementId::LIFE, 100, 100, GOL);
        scene.sim.particles[i].tmp = c.tmp;
        for (int k = 0; k < c.neighbours; k++)
            scene.Place(ElementId::LIFE, 100 + beside[k].first, 100 + beside[k].second, GOL);

        scene.sim.StepLife();

        // A slot freed here may be taken by a birth further on, so the pixel tells.
        if (c.left == 0) {
            EXPECT_EQ(scene.At(100, 100), -1) << c.tmp << " with " << c.neighbours;
        } else {
            ASSERT_EQ(scene.At(100, 100), i) << c.tmp << " with " << c.neighbours;
            ASSERT_EQ(scene.TypeAt(100, 100), ElementId::LIFE) << c.tmp << " with " << c.neighbours;
            EXPECT_EQ(scene.sim.particles[i].tmp, c.left) << c.tmp << " with " << c.neighbours;
        }
    }
}

TEST(Life, ACellThatDiesIsRemovedFromThePixelItsPositionRoundsTo)
{
    // The map names the cell at (100, 100), but its position has been moved on to (101, 100): the removal clears
    // the entry at the position's pixel only, and the next rebuild drops the one left behind.
    Scene scene;
    const int i = scene.Place(ElementId::LIFE, 100, 100, GOL);
    scene.sim.particles[i].x = 100.7f;
    scene.sim.StepLife();
    EXPECT_EQ(scene.sim.particles[i].type, 0);
    EXPECT_EQ(scene.sim.particleMap[100][100], MapEntry(i, ElementId::LIFE));
    EXPECT_EQ(scene.sim.freeListHead, i);
}

TEST(Life, NoCellIsBornInAWallThatKeepsLifeOut)
{
    for (const bool walled : {false, true}) {
        Scene scene;
        // Three GOL cells above the pixel (100, 101) give it a birth.
        for (int x = 99; x <= 101; x++)
            scene.Place(ElementId::LIFE, x, 100, GOL);
        if (walled)
            scene.sim.wallMap[101 / CELL][100 / CELL] = WallId::Wall;
        const int tally = scene.sim.elementTally[ElementId::LIFE];

        scene.sim.StepLife();

        EXPECT_EQ(scene.TypeAt(100, 101), walled ? 0 : ElementId::LIFE);
        // The row's ends die and its middle lives on; a cell is born above it, and one below unless the wall is there.
        EXPECT_EQ(scene.sim.elementTally[ElementId::LIFE], tally - 2 + (walled ? 1 : 2));
    }
}
