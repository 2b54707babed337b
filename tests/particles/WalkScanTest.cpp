// The sideways walk passes over the pixels where it would do nothing by scanning the maps several pixels and cells
// at a time; it must stop exactly where a walk pixel by pixel would.
#include "particles/WalkScan.h"

#include "base/Random.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace ParticleMotion;

// Rows of water with foreign entries, empty pixels and walls scattered at the given odds (one in so many; 0 for
// none) over the two rows a walk looks at.
void ScatterRows(Simulation& sim, int rowA, int rowB, int foreignOdds, int wallOdds)
{
    std::memset(sim.particleMap, 0, sizeof sim.particleMap);
    std::memset(sim.wallMap, 0, sizeof sim.wallMap);
    for (const int y : {rowA, rowB}) {
        for (int x = 0; x < SimWidth; x++) {
            int type = ElementId::WATR;
            if (foreignOdds && RandomBelow(foreignOdds) == 0)
                type = RandomBelow(2) ? ElementId::OIL : ElementId::NONE;
            sim.particleMap[y][x] = type ? MapEntry(RandomBelow(MaxParticles), type) : 0;
        }
        for (int cell = 0; cell < CellColumns; cell++)
            if (wallOdds && RandomBelow(wallOdds) == 0)
                sim.wallMap[y / CELL][cell] =
                    static_cast<unsigned char>(RandomBelow(2) ? WallId::Wall : WallId::Streamline);
    }
}

} // namespace

TEST(WalkScan, StopsWhereAWalkPixelByPixelStops)
{
    const struct
    {
        int rowA, rowB, foreignOdds, wallOdds;
    } cases[] = {
        {200, 200, 0, 0}, {200, 201, 0, 0}, {200, 201, 40, 0},   {199, 200, 8, 0}, {200, 201, 0, 12},
        {10, 30, 30, 20}, {0, 383, 15, 6},  {201, 202, 200, 60}, {100, 100, 3, 3},
    };
    SeedRandom(7);
    Scene scene;
    Simulation& sim = scene.sim;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << c.rowA << ", " << c.rowB << ", odds " << c.foreignOdds << ", "
                                        << c.wallOdds);
        for (int field = 0; field < 20; field++) {
            ScatterRows(sim, c.rowA, c.rowB, c.foreignOdds, c.wallOdds);
            for (int walk = 0; walk < 200; walk++) {
                const int side = RandomBelow(2) ? 1 : -1;
                const int from = RandomBelow(SimWidth);
                // Reaches from a single pixel to the whole row, to either edge.
                const int length = RandomBelow(3) ? RandomBelow(40) : RandomBelow(SimWidth);
                const int to = side > 0 ? std::min(SimWidth - 1, from + length) : std::max(0, from - length);
                ASSERT_EQ(FirstPixelToTry(sim, ElementId::WATR, c.rowA, c.rowB, from, to, side),
                          FirstPixelToTryPlainly(sim, ElementId::WATR, c.rowA, c.rowB, from, to, side))
                    << "from " << from << " to " << to;

                // The short walk may only give up early: never say there is nothing to do where there is. Without
                // walls, away from the edges, it answers exactly.
                const int qx = RandomBelow(SimWidth);
                const bool scanned = ShortWalkFindsNothing(sim, ElementId::WATR, qx, c.rowB, c.rowA, side);
                const bool plain = ShortWalkFindsNothingPlainly(sim, ElementId::WATR, qx, c.rowB, c.rowA, side);
                ASSERT_TRUE(!scanned || plain) << "qx " << qx << ", side " << side;
                if (c.wallOdds == 0 && qx >= 12 && qx < 590) {
                    ASSERT_EQ(scanned, plain) << "qx " << qx << ", side " << side;
                }
            }
        }
    }
}
