/*
 * Checks the recipes by which electronic elements change into one another when catalyst particles
 * surround them. Each table row runs in a fresh scene for one frame, once with all eight
 * neighbours filled and once with seven. Eight must change the centre particle in its own slot and
 * use up the catalysts; seven must leave everything as it was.
 */
#include "elements/electronics/SparkScene.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(ElectronicsRecipes, EightCatalystsMakeTheResultAndSevenDoNot)
{
    // A spark on PTCT combines by NTCT's recipe.
    const struct
    {
        int element;
        // When set, the centre is made by PlaceSparkWithLife with life 4, so one frame does not
        // use the spark up and the seven-catalyst run still finds SPRK.
        int sparkedConductor; // the element is a spark on this conductor, or 0
        int catalyst;
        int result, alternative;
    } cases[] = {
        {NTCT, 0, ETRD, TSNS, 0}, {PTCT, 0, ETRD, PSNS, 0},    {ETRD, 0, INST, TESC, 0},    {TESC, 0, SWCH, EMP, 0},
        {SWCH, 0, ETRD, WIFI, 0}, {WIFI, 0, ETRD, PRTI, PRTO}, {ARAY, 0, ETRD, CRAY, 0},    {CRAY, 0, ETRD, DRAY, 0},
        {DRAY, 0, ETRD, FRAY, 0}, {SPRK, NTCT, ETRD, TSNS, 0}, {SPRK, PTCT, ETRD, TSNS, 0},
    };
    // The first `catalysts` offsets are filled, so with seven the pixel at (101, 101) stays empty.
    const int around[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (const auto& c : cases) {
        for (const int catalysts : {8, 7}) {
            SCOPED_TRACE(testing::Message() << c.element << " with " << catalysts << " of " << c.catalyst);
            Scene scene;
            scene.sim.gravityMode = GravityNone;
            const int i = c.sparkedConductor ? PlaceSparkWithLife(scene, c.sparkedConductor, 4, 100, 100)
                                             : scene.Place(c.element, 100, 100);
            for (int k = 0; k < catalysts; ++k)
                scene.Place(c.catalyst, 100 + around[k][0], 100 + around[k][1]);
            scene.RunFrames(1);

            const int now = scene.Particle(i).type;
            if (catalysts == 8) {
                // A zero alternative means the row has a single result; without that check a
                // particle that vanished, type 0, would pass as the alternative.
                EXPECT_TRUE(now == c.result || (c.alternative && now == c.alternative)) << "became " << now;
                EXPECT_EQ(scene.Count(c.catalyst), 0);
            } else {
                EXPECT_EQ(now, c.element);
                EXPECT_EQ(scene.Count(c.catalyst), 7);
            }
        }
    }
}
