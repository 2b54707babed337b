#include "base/Random.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// Running frames until the particle changes or the frames run out, with the cell's pressure held; the heat step
// tries a change of state only in the frames in which the particle exchanges heat, at odds set by its conduction.
int RunUntilChanged(Scene& scene, int i, float pressure)
{
    const int type = scene.Particle(i).type;
    for (int frame = 0; frame < 3000 && scene.Particle(i).type == type; frame++) {
        scene.sim.PrepareFrame();
        scene.SetPressure(100, 100, pressure);
        scene.sim.StepParticles(0, MaxParticles);
        scene.sim.FinishFrame();
    }
    return scene.Particle(i).type;
}

} // namespace

// Materials with no rules of their own change only through their records.
TEST(PlainMaterials, ChangeStateAtTheirThresholds)
{
    const struct
    {
        int from;
        float kelvin;
        float pressure;
        int to;
    } cases[] = {
        {WAX, 320, 0, MWAX},      {WAX, 318, 0, WAX},    {RBDM, 313, 0, LRBD},       {PLEX, 674, 0, FIRE},
        {PSTE, 293.15f, 1, PSTS}, {PSTE, 748, 0, BRCK},  {PSCN, 1688, 0, LAVA},      {SALT, 1174, 0, LAVA},
        {STNE, 984, 0, LAVA},     {TTAN, 1942, 0, LAVA}, {CNCT, 1124, 0, LAVA},      {DYST, 474, 0, DUST},
        {NICE, 64, 0, LNTG},      {DRIC, 196, 0, CO2},   {BCOL, 295.15f, 101, DMND},
    };
    for (const auto& c : cases) {
        Scene scene;
        SCOPED_TRACE(testing::Message() << scene.sim.elementTable[c.from].Name << " at " << c.kelvin);
        scene.sim.gravityMode = GravityNone;
        SeedRandom(1);
        const int i = scene.Place(c.from, 100, 100);
        scene.Particle(i).temp = c.kelvin;

        EXPECT_EQ(RunUntilChanged(scene, i, c.pressure), c.to);
    }
}

TEST(PlainMaterials, HardenedPasteFlowsAgainWhenThePressureDrops)
{
    Scene scene;
    SeedRandom(1);
    const int i = scene.Place(PSTS, 100, 100);
    EXPECT_EQ(RunUntilChanged(scene, i, 0.4f), PSTE);
}
