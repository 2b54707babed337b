/*
 * Checks how force elements change the velocity, type or mass field of what lies around them, and
 * how they are drawn. The tests build a fresh scene, place particles by coordinate and keep the
 * returned indices, since a particle may move or change type while its index still finds it. Most
 * then call UpdateOnly on the one element under test, while the tests of bombs that arm or hold
 * run whole frames. Expected values sit in case tables beside the settings that produce them.
 */
#include "elements/ElementChecks.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ElementId;

TEST(Accelerators, ScaleTheMotionOfWhatMovesBesideThem)
{
    // For ACEL the factors fit 1 + life / 100 with life held between 0 and 1000: 50 gives 1.5,
    // 5000 gives 11 and -5 gives 1. For DCEL they fit 1 - life / 100, never below 0, so 200 stops
    // the water instead of reversing it. A life of exactly 0 selects the default of 1.1 or its
    // inverse.
    const struct
    {
        int element, life;
        float factor;
    } cases[] = {
        {ACEL, 0, 1.1f},        {ACEL, 50, 1.5f}, {ACEL, 5000, 11.0f}, {ACEL, -5, 1.0f},
        {DCEL, 0, 1.0f / 1.1f}, {DCEL, 50, 0.5f}, {DCEL, 200, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.element << " with life " << c.life);
        Scene scene;
        const int i = scene.Place(c.element, 100, 100);
        scene.Particle(i).life = c.life;
        const int water = scene.Place(WATR, 99, 100);
        scene.Particle(water).vx = 2.0f;
        scene.Particle(water).vy = -1.0f;

        UpdateOnly(scene, i);

        EXPECT_FLOAT_EQ(scene.Particle(water).vx, 2.0f * c.factor);
        EXPECT_FLOAT_EQ(scene.Particle(water).vy, -c.factor);
        // tmp becomes 1 when a neighbour was acted on, and the glow goes with it; the next test
        // shows both staying off beside METL.
        EXPECT_EQ(scene.Particle(i).tmp, 1);
        EXPECT_TRUE(Draw(scene.sim, scene.Particle(i)).look.flags & LookGlow);
    }
}

TEST(Accelerators, ActOnPhotonsButNotOnSolids)
{
    const struct
    {
        int neighbour;
        bool acted;
    } cases[] = {{METL, false}, {PHOT, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.neighbour);
        Scene scene;
        const int i = scene.Place(ACEL, 100, 100);
        const int n = scene.Place(c.neighbour, 100, 101);
        scene.Particle(n).vx = 3.0f;
        scene.Particle(n).vy = 0.0f;

        UpdateOnly(scene, i);

        // 3.3 is 3.0 times the default factor of 1.1.
        EXPECT_FLOAT_EQ(scene.Particle(n).vx, c.acted ? 3.3f : 3.0f);
        EXPECT_EQ(scene.Particle(i).tmp, c.acted ? 1 : 0);
        EXPECT_EQ((Draw(scene.sim, scene.Particle(i)).look.flags & LookGlow) != 0, c.acted);
    }
}

TEST(GravityBomb, ArmsOnContactAttractsThenRepelsThenVanishes)
{
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    const int onDiamond = scene.Place(GBMB, 100, 100);
    scene.Place(DMND, 100, 101);
    const int onSand = scene.Place(GBMB, 200, 100);
    scene.Place(SAND, 200, 101);
    // These are references, so every check below reads the value left by the latest frame. The
    // bombs stand 100 pixels apart and so have separate cells.
    const float& diamondCell = scene.sim.massMap[100 / CELL][100 / CELL];
    const float& sandCell = scene.sim.massMap[100 / CELL][200 / CELL];

    scene.RunFrames(1);
    EXPECT_EQ(scene.Particle(onSand).life, 60);
    EXPECT_EQ(sandCell, 20.0f);

    scene.RunFrames(39); // life 21
    EXPECT_EQ(sandCell, 20.0f);
    // Life was 60 after the first frame, so 40 further frames bring it to 20, where the mass turns
    // from attracting to repelling.
    scene.RunFrames(1); // life 20
    EXPECT_EQ(sandCell, -80.0f);
    // The last 20 frames take life from 20 to 0, and the bomb is removed.
    scene.RunFrames(20);
    EXPECT_EQ(scene.TypeAt(200, 100), NONE);

    EXPECT_EQ(scene.Particle(onDiamond).type, GBMB);
    EXPECT_EQ(scene.Particle(onDiamond).life, 0);
    EXPECT_EQ(diamondCell, 0.0f);
}

TEST(ForceEmitter, PushesOrPullsAlongTheRayAwayFromTheSpark)
{
    const struct
    {
        // The push is a tenth of the temperature in degrees Celsius: 373.15 K is 100 degrees and
        // gives 10, 173.15 K gives -10, and the freezing point gives none.
        float kelvin;
        int sparkX, sparkY; // offset of the spark from the emitter
        float push;         // the velocity each particle on the ray gains per axis of the ray
    } cases[] = {
        {373.15f, -1, 0, 10.0f},  {173.15f, -1, 0, -10.0f}, {273.15f, -1, 0, 0.0f},
        {373.15f, -1, -1, 10.0f}, {373.15f, 1, 0, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kelvin << " K, spark at " << c.sparkX << "," << c.sparkY);
        Scene scene;
        const int i = scene.Place(FRAY, 100, 100);
        scene.Particle(i).temp = c.kelvin;
        ASSERT_GE(PlaceSpark(scene, PSCN, 100 + c.sparkX, 100 + c.sparkY), 0);
        // The ray leaves on the side opposite the spark: a spark at -1, 0 sends it towards +x.
        const int dx = -c.sparkX, dy = -c.sparkY;
        // Water along the ray, a solid in its way, and water just beyond its reach.
        int onRay[11];
        // Steps 1 to 11 are within reach. Step 5 is left for the solid and marked -1, so the
        // checks skip it.
        for (int k = 1; k <= 11; ++k)
            onRay[k - 1] = k == 5 ? -1 : scene.Place(WATR, 100 + k * dx, 100 + k * dy);
        const int solid = scene.Place(GLAS, 100 + 5 * dx, 100 + 5 * dy);
        const int beyond = scene.Place(WATR, 100 + 12 * dx, 100 + 12 * dy);

        UpdateOnly(scene, i);

        for (const int n : onRay) {
            if (n < 0)
                continue;
            // On a diagonal both axes gain the full push, so 10 means a velocity of 10, 10 rather
            // than a vector of length 10.
            EXPECT_FLOAT_EQ(scene.Particle(n).vx, dx * c.push);
            EXPECT_FLOAT_EQ(scene.Particle(n).vy, dy * c.push);
        }
        // The solid stays at rest but does not shield the water at steps 6 to 11, which is
        // expected to gain the full push.
        EXPECT_EQ(scene.Particle(solid).vx, 0.0f);
        EXPECT_EQ(scene.Particle(beyond).vx, 0.0f);
    }
}

TEST(DamageBomb, HeldOnlyByWhatCannotBreak)
{
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    // The bomb touches diamond on one side and another bomb on the other, and neither sets it off.
    const int bomb = scene.Place(DMG, 100, 100);
    scene.Place(DMND, 99, 100);
    scene.Place(DMG, 101, 100);
    scene.RunFrames(3);
    EXPECT_EQ(scene.Particle(bomb).type, DMG);
    EXPECT_EQ(scene.Count(DMG), 2);
}

TEST(DamageBomb, BlastsARoundAreaAndBreaksHardMaterials)
{
    Scene scene;
    const int bomb = scene.Place(DMG, 200, 200);
    const int sand = scene.Place(SAND, 201, 200);
    // The targets lie 10 to about 21 pixels from the bomb, inside the blast. TUNG is the one that
    // leaves its old type in ctype.
    const struct
    {
        int type, x, y;
        int becomes, ctype;
    } hits[] = {
        {BMTL, 210, 200, BRMT, 0},    {GLAS, 200, 210, BGLA, 0}, {COAL, 190, 200, BCOL, 0},  {QRTZ, 200, 190, PQRT, 0},
        {TUNG, 215, 215, BRMT, TUNG}, {BRCK, 185, 185, STNE, 0}, {SHLD1, 185, 200, NONE, 0},
    };
    constexpr int Hits = sizeof hits / sizeof hits[0];
    int hit[Hits];
    for (int k = 0; k < Hits; ++k)
        hit[k] = scene.Place(hits[k].type, hits[k].x, hits[k].y);
    // At a distance of 25.96 a pixel is inside, since the distance is truncated; one column further is outside.
    const int edge = scene.Place(STNE, 225, 207);
    const int outside = scene.Place(STNE, 226, 200);

    UpdateOnly(scene, bomb);

    EXPECT_EQ(scene.Particle(bomb).type, NONE);
    // The push has the same strength of 7 at one pixel as at the edge, so it does not fall off
    // with distance.
    EXPECT_FLOAT_EQ(scene.Particle(sand).vx, 7.0f);
    EXPECT_NEAR(scene.Particle(sand).vy, 0.0f, 1e-6f);
    for (int k = 0; k < Hits; ++k) {
        SCOPED_TRACE(hits[k].type);
        EXPECT_EQ(scene.Particle(hit[k]).type, hits[k].becomes);
        EXPECT_EQ(scene.Particle(hit[k]).ctype, hits[k].ctype);
    }
    // The edge pixel lies 25 columns and 7 rows from the bomb, so the push of 7 splits into about
    // 6.74 along x and 1.89 along y.
    const double angle = std::atan2(7.0, 25.0);
    EXPECT_FLOAT_EQ(scene.Particle(edge).vx, static_cast<float>(7 * std::cos(angle)));
    EXPECT_FLOAT_EQ(scene.Particle(edge).vy, static_cast<float>(7 * std::sin(angle)));
    EXPECT_EQ(scene.Particle(outside).vx, 0.0f);
    // Each particle hit adds wind and pressure to its cell.
    EXPECT_FLOAT_EQ(scene.sim.pressure[200 / CELL][226 / CELL], 0.0f);
    // With cells of 4 pixels, both stones fall in cell column 56 but in rows 51 and 50, so the
    // zero above belongs to the outside stone alone.
    EXPECT_FLOAT_EQ(scene.sim.pressure[207 / CELL][225 / CELL], 1.0f);
    EXPECT_FLOAT_EQ(scene.sim.velocityX[207 / CELL][225 / CELL], static_cast<float>(7 * std::cos(angle)));
}

TEST(ForceElements, Looks)
{
    const struct
    {
        const char* what;
        int type, life, tmp;
        int flags, extraRed; // look flags and the change of red
        // The value is 0 for GBMB and FRME, whose looks change with life or tmp, and 1 for DMG and
        // FRAY.
        int cacheable;
    } cases[] = {
        {"idle gravity bomb", GBMB, 0, 0, LookPlain | LookFlare, 0, 0},
        {"armed gravity bomb", GBMB, 30, 0, LookPlain | LookSparkle, 0, 0},
        {"damage bomb", DMG, 0, 0, LookPlain | LookFlare, 0, 1},
        {"plain frame", FRME, 0, 0, LookPlain, 0, 0},
        {"marked frame", FRME, 0, 1, LookPlain, 30, 0},
        {"force emitter", FRAY, 0, 0, LookPlain, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int i = scene.Place(c.type, 100, 100);
        scene.Particle(i).life = c.life;
        scene.Particle(i).tmp = c.tmp;
        const Drawn drawn = Draw(scene.sim, scene.Particle(i));
        EXPECT_EQ(drawn.look.flags, c.flags);
        // Red is bits 16 to 23 of the element's colour; only the frame with tmp 1 is expected to
        // be 30 brighter.
        EXPECT_EQ(drawn.look.red, ((scene.sim.elementTable[c.type].Colour >> 16) & 0xFF) + c.extraRed);
        EXPECT_EQ(drawn.cacheable, c.cacheable);
    }
}

TEST(ForceElements, Recipes)
{
    ExpectRecipe({"decelerator", DCEL, ETRD, ACEL});
}
