#include "base/Random.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ElementId;

namespace {

// Each try that hits a particle adds the push once, so a velocity is a whole number of pushes.
bool WholePushes(float velocity, float push)
{
    const float pushes = velocity / push;
    return std::fabs(pushes - std::round(pushes)) < 1e-3f;
}

} // namespace

TEST(Repeller, PushesLooseParticlesAwayWhenWarmAndPullsThemWhenCold)
{
    const struct
    {
        float kelvin;
        float push; // per try and axis, away from the repeller
    } cases[] = {{373.15f, 10.0f}, {273.15f, 0.0f}, {173.15f, -10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        SeedRandom(1);
        Scene scene;
        scene.sim.gravityMode = GravityNone;
        // Dust everywhere it can reach, with a column of diamond, which as a solid is never pushed.
        for (int dx = -10; dx <= 10; ++dx)
            for (int dy = -10; dy <= 10; ++dy)
                if (dx != 0 || dy != 0)
                    scene.Place(dx == 5 ? DMND : DUST, 100 + dx, 100 + dy);
        // Last in the slot order, so that it acts after the dust has taken its own step.
        const int repeller = scene.Place(RPEL, 100, 100);
        scene.Particle(repeller).temp = c.kelvin;
        scene.RunFrames(1);

        int pushed = 0;
        for (int dx = -10; dx <= 10; ++dx) {
            for (int dy = -10; dy <= 10; ++dy) {
                if (dx == 0 && dy == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << dx << ", " << dy);
                const ParticleRecord& p = scene.Particle(scene.At(100 + dx, 100 + dy));
                if (p.type == DMND || c.push == 0.0f || dx == 0) {
                    EXPECT_EQ(p.vx, 0.0f);
                }
                if (p.type == DMND || c.push == 0.0f || dy == 0) {
                    EXPECT_EQ(p.vy, 0.0f);
                }
                if (c.push == 0.0f)
                    continue;
                EXPECT_TRUE(WholePushes(p.vx, c.push) && WholePushes(p.vy, c.push));
                EXPECT_GE(p.vx * static_cast<float>(dx) * c.push, 0.0f);
                EXPECT_GE(p.vy * static_cast<float>(dy) * c.push, 0.0f);
                if (p.vx != 0.0f || p.vy != 0.0f)
                    ++pushed;
            }
        }
        EXPECT_EQ(pushed > 0, c.push != 0.0f);
    }
}
