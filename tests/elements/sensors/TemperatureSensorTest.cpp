/*
 * Checks that a temperature sensor notes something hot within its square by setting life to 1, and
 * sparks the metal beside it one frame later.
 */
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(TemperatureSensor, SparksItsConductorsTheFrameAfterItSensesSomethingHotter)
{
    // A radius of 40 is cut to 25 and written back to the sensor, so heat 25 pixels away is seen
    // and heat 26 away is not.
    const struct
    {
        int x; // of the sensor, on row 100
        int radius;
        int hotX, hotY; // offset of the heat from the sensor
        float kelvin;
        bool sparked;
        int radiusAfter;
    } cases[] = {
        {100, 2, 2, 0, 400.0f, true, 2},
        {100, 2, 2, 0, 295.15f, false, 2},
        {100, 2, 3, 0, 400.0f, false, 2},
        {100, 40, 25, 0, 400.0f, true, 25},
        {100, 40, 26, 0, 400.0f, false, 25},
        // In the sensor's own column, above and below it.
        {100, 3, 0, -3, 400.0f, true, 3},
        {100, 3, 0, 3, 400.0f, true, 3},
        {100, 3, 0, 4, 400.0f, false, 3},
        // A square that reaches beyond the field's edge.
        {6, 25, -2, 0, 400.0f, true, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sensor at x " << c.x << ", radius " << c.radius << ", heat at " << c.hotX
                                        << "," << c.hotY);
        Scene scene;
        const int sensor = scene.Place(TSNS, c.x, 100);
        // For the sensor at x 6 a radius of 25 would start the square at x -19, so the search has
        // to cope with columns outside the field.
        scene.Particle(sensor).tmp2 = c.radius;
        const int metal = scene.Place(METL, c.x - 1, 100);
        const int hot = scene.Place(DMND, c.x + c.hotX, 100 + c.hotY);
        scene.Particle(hot).temp = c.kelvin;

        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(sensor).tmp2, c.radiusAfter);
        EXPECT_EQ(scene.Particle(sensor).life, c.sparked ? 1 : 0);
        // After one frame the find shows only in the sensor's life; the metal must still be idle.
        EXPECT_EQ(scene.Particle(metal).type, METL);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(metal).type == SPRK, c.sparked);
    }
}

TEST(TemperatureSensor, IgnoresHotMetalAndOtherSensors)
{
    // Both stand two pixels away at 500 K, hotter than the diamond that sets a sensor off at that
    // distance, so it is their type that rules them out.
    for (const int hotElement : {METL, TSNS}) {
        SCOPED_TRACE(hotElement);
        Scene scene;
        const int sensor = scene.Place(TSNS, 100, 100);
        const int hot = scene.Place(hotElement, 102, 100);
        scene.Particle(hot).temp = 500.0f;
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(sensor).life, 0);
    }
}
