#include "elements/ParticleUpdate.h"
#include "elements/sensors/Element_PSNS.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// A wide patch of even pressure, so that the air step leaves its middle as it is.
void SetPressureAround(Scene& scene, int x, int y, float pressure)
{
    for (int dx = -20; dx <= 20; dx += CELL)
        for (int dy = -20; dy <= 20; dy += CELL)
            scene.SetPressure(x + dx, y + dy, pressure);
}

} // namespace

TEST(PressureSensor, SparksItsConductorsWhenThePressureExceedsItsCelsius)
{
    const struct
    {
        float pressure;
        int element;
        bool insulated;
        bool sparked;
    } cases[] = {
        {4.5f, METL, false, true},  {3.5f, METL, false, false}, {4.5f, METL, true, false},
        {4.5f, WATR, false, false}, {4.5f, INWR, false, false}, {4.5f, PTCT, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.element << " at pressure " << c.pressure);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        const int sensor = scene.Place(PSNS, 100, 100);
        scene.Particle(sensor).life = 7;
        const int target = scene.Place(c.element, 102, 102);
        if (c.insulated)
            scene.Place(INSL, 101, 101);
        SetPressureAround(scene, 100, 100, c.pressure);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(target).type == SPRK, c.sparked);
        EXPECT_EQ(scene.Particle(sensor).life, c.pressure > 4.0f ? 0 : 7);
    }
}

// The threshold is the sensor's temperature in degrees Celsius, worked out in single precision: at 277.15 K a
// pressure of exactly 4 is not above it.
TEST(PressureSensor, FiresOnlyAboveItsThreshold)
{
    for (const float pressure : {4.0f, 4.001f}) {
        SCOPED_TRACE(testing::Message() << "pressure " << pressure);
        Scene scene;
        const int sensor = scene.Place(PSNS, 100, 100);
        scene.Particle(sensor).life = 7;
        const int target = scene.Place(METL, 101, 100);
        scene.SetPressure(100, 100, pressure);
        Element_PSNS::Behaviour(ParticleUpdate{scene.sim, sensor, 100, 100, 7, 8});
        const bool fired = pressure > 4.0f;
        EXPECT_EQ(scene.Particle(sensor).life, fired ? 0 : 7);
        EXPECT_EQ(scene.Particle(target).type == SPRK, fired);
    }
}
