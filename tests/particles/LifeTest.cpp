#include "particles/Simulation.h"

#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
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

} // namespace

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
