/*
 * Puts one THDR pixel directly above a single pixel of each material, runs one frame, and checks
 * whether THDR survives, the pressure it leaves and, for METL, the spark.
 */
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Thunder, SparksMetalsAndStrikesMostOtherMaterials)
{
    const struct
    {
        int below;
        bool survives;
        float pressure;
    } cases[] = {
        {DMND, true, 0.0f},
        {STNE, false, 100.0f},
        {METL, false, 0.0f},
        {WATR, false, 100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        Scene scene;
        scene.Place(THDR, 100, 100);
        const int below = scene.Place(c.below, 100, 101);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Count(THDR), c.survives ? 1 : 0);
        EXPECT_NEAR(scene.sim.PressureAt(100, 100), c.pressure, 1.0f);
        if (c.below == METL) {
            EXPECT_EQ(scene.Particle(below).type, SPRK);
            // The type is now SPRK, so ctype carries the metal underneath.
            EXPECT_EQ(scene.Particle(below).ctype, METL);
        }
    }
}
