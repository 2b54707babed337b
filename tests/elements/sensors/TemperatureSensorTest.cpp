#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(TemperatureSensor, SparksItsConductorsTheFrameAfterItSensesSomethingHotter)
{
    const struct
    {
        int radius;
        int hotAt; // pixels to the right of the sensor
        float kelvin;
        bool sparked;
        int radiusAfter;
    } cases[] = {
        {2, 2, 400.0f, true, 2},    {2, 2, 295.15f, false, 2},   {2, 3, 400.0f, false, 2},
        {40, 25, 400.0f, true, 25}, {40, 26, 400.0f, false, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", heat " << c.hotAt << " pixels away");
        Scene scene;
        const int sensor = scene.Place(TSNS, 100, 100);
        scene.Particle(sensor).tmp2 = c.radius;
        const int metal = scene.Place(METL, 99, 100);
        const int hot = scene.Place(DMND, 100 + c.hotAt, 100);
        scene.Particle(hot).temp = c.kelvin;

        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(sensor).tmp2, c.radiusAfter);
        EXPECT_EQ(scene.Particle(sensor).life, c.sparked ? 1 : 0);
        EXPECT_EQ(scene.Particle(metal).type, METL);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(metal).type == SPRK, c.sparked);
    }
}

TEST(TemperatureSensor, IgnoresHotMetalAndOtherSensors)
{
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
