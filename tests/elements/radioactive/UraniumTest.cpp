/*
 * Checks one behaviour step of uranium placed alone in a scene: under positive pressure it warms
 * itself by a share of its own temperature, unless the legacy flag is set.
 */
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(Uran, SqueezedUraniumHeatsInProportionToItsTemperature)
{
    // At 300 K and pressure 10 the gain is 1.5 K, or 0.05 % per unit of pressure; 0 K still ends
    // at 0.01, and 9999 gains nothing.
    const struct
    {
        float kelvin;
        float pressure;
        bool legacy;
        float after;
    } cases[] = {
        {300, 10, false, 301.5f}, {300, 0, false, 300},    {300, -5, false, 300},
        {0, 10, false, 0.01f},    {9999, 10, false, 9999}, {300, 10, true, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kelvin << " K at pressure " << c.pressure << " legacy " << c.legacy);
        Scene scene;
        scene.sim.legacyEnable = c.legacy;
        const int uranium = scene.Place(URAN, 100, 100);
        scene.Particle(uranium).temp = c.kelvin;
        scene.SetPressure(100, 100, c.pressure);

        EXPECT_EQ(Behave(scene, uranium), 0);

        EXPECT_FLOAT_EQ(scene.Particle(uranium).temp, c.after);
    }
}
