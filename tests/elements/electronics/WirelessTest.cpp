/*
 * Checks that wireless particles relay sparks across the field when their temperatures fall in the
 * same channel. The first test runs whole frames, because the receiver takes its channel in one
 * frame and the silicon beside it sparks in the next. The second reads the channel back from tmp.
 */
#include "elements/ParticleUpdate.h"
#include "elements/electronics/SparkScene.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Wireless, CarriesASparkToEveryTransmitterOnItsChannel)
{
    const struct
    {
        int conductor;
        float receiverKelvin;
        bool carried;
    } cases[] = {{METL, 295.15f, true}, {METL, 400.0f, false}, {NSCN, 295.15f, false}, {PSCN, 350.0f, true}};
    // By the steps in the test below, 295.15 K and 350 K share channel 3, since (350 - 73.15) /
    // 100 rounds down to 2 and channels start at 1, while 400 K lands in channel 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conductor << " spark, receiver at " << c.receiverKelvin);
        Scene scene;
        scene.Place(WIFI, 100, 100);
        const int receiver = scene.Place(WIFI, 400, 300);
        scene.Particle(receiver).temp = c.receiverKelvin;
        const int silicon = scene.Place(PSCN, 401, 300);
        PlaceSpark(scene, c.conductor, 99, 100);

        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(silicon).type, PSCN);
        EXPECT_EQ(scene.Particle(receiver).tmp, TemperatureChannel(c.receiverKelvin));
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(silicon).type == SPRK, c.carried);
    }
}

TEST(Wireless, ChannelsFollowTemperatureInStepsOfAHundredKelvin)
{
    const struct
    {
        float kelvin;
        int channel;
    } cases[] = {{0.0f, 0},    {73.0f, 0},   {73.15f, 1},     {173.0f, 1},
                 {273.15f, 3}, {295.15f, 3}, {9973.15f, 100}, {9999.0f, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Scene scene;
        const int transmitter = scene.Place(WIFI, 100, 100);
        scene.Particle(transmitter).temp = c.kelvin;
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(transmitter).tmp, c.channel);
    }
}
