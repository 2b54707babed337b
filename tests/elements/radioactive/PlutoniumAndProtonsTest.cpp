/*
 * Checks how plutonium decays and how a proton ages, shares heat, undoes sparks, ignites, fuses
 * and collides. PlaceProton gives a proton a known velocity along x, often in a pixel that
 * something else already holds, since a proton acts on what it is crossing; Update then runs its
 * behaviour once. Removed particles go back to a free list threaded through the life field of
 * empty slots, so two tests compare freeListHead and life after a removal to show that the slot
 * was freed once and not written to again.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/radioactive/Element_PROT.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

int Update(Scene& scene, int i)
{
    const ParticleRecord& p = scene.sim.particles[i];
    return scene.sim.ElementOf(p.type).BehaviourFn(ParticleUpdate{scene.sim, i, PixelOf(p.x), PixelOf(p.y), 0, 0});
}

// A proton at (100, 100) flying along x.
int PlaceProton(Scene& scene, float vx)
{
    const int i = scene.Place(PROT, 100, 100);
    scene.Particle(i).vx = vx;
    scene.Particle(i).vy = 0;
    return i;
}

} // namespace

TEST(Plutonium, DecaysIntoNeutronsOnlyUnderPressure)
{
    const struct
    {
        float pressure;
        int becomes;
    } cases[] = {{0, PLUT}, {-50, PLUT}, {1000, NEUT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressure);
        Scene scene;
        SeedRandom(1);
        const int i = scene.Place(PLUT, 100, 100);
        scene.SetPressure(100, 100, c.pressure);
        for (int k = 0; k < 2000 && scene.Particle(i).type == PLUT; ++k)
            EXPECT_EQ(Update(scene, i), 0);
        EXPECT_EQ(scene.Particle(i).type, c.becomes);
    }
}

TEST(Protons, AgeOnlyOverEmptySpaceAndAreRemovedOnceWhenSpent)
{
    Scene scene;
    const int proton = PlaceProton(scene, 2);
    EXPECT_EQ(Update(scene, proton), 0);
    EXPECT_EQ(scene.Particle(proton).life, 679);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), -0.003f);

    scene.Place(STNE, 100, 100);
    Update(scene, proton);
    EXPECT_EQ(scene.Particle(proton).life, 679);

    Scene spent;
    const int last = PlaceProton(spent, 2);
    spent.Particle(last).life = 1;
    const int head = spent.sim.freeListHead;
    EXPECT_EQ(Update(spent, last), 1);
    EXPECT_EQ(spent.Particle(last).type, NONE);
    // Removal puts the slot at the head of the list and stores the former head in its life; a
    // second removal, or counting life down afterwards, would break that link.
    EXPECT_EQ(spent.sim.freeListHead, last);
    EXPECT_EQ(spent.Particle(last).life, head); // still the free list's link
}

TEST(Protons, ShareHeatWithWhatTheyCross)
{
    // Heavy water under high pressure cannot fuse, and is warmed like stone.
    const struct
    {
        int element;
        float protonKelvin;
        // The target takes up a quarter of the difference: 300 + (700 - 300) / 4 = 400 and 300 +
        // (1000 - 300) / 4 = 475.
        float kelvin;
    } cases[] = {{STNE, 700, 400}, {STNE, 1000, 475}, {DEUT, 1000, 475}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Scene scene;
        const int target = scene.Place(c.element, 100, 100);
        scene.Particle(target).temp = 300;
        scene.SetPressure(100, 100, 100);
        const int proton = PlaceProton(scene, 2);
        scene.Particle(proton).temp = c.protonKelvin;
        Update(scene, proton);
        EXPECT_EQ(scene.Particle(target).type, c.element);
        EXPECT_FLOAT_EQ(scene.Particle(target).temp, c.kelvin);
    }
}

TEST(Protons, UndoSparks)
{
    Scene scene;
    const int metal = scene.Place(METL, 100, 100);
    scene.sim.PlaceParticle(-1, 100, 100, SPRK, -1);
    ASSERT_EQ(scene.Particle(metal).type, SPRK);
    const int life = scene.Particle(metal).life;
    Update(scene, PlaceProton(scene, 2));
    EXPECT_EQ(scene.Particle(metal).type, METL);
    EXPECT_EQ(scene.Particle(metal).life, life + 44);
    EXPECT_EQ(scene.Particle(metal).ctype, 0);

    // A spark of nothing is removed by the change, and its free slot is left alone.
    Scene empty;
    const int spark = empty.Place(METL, 100, 100);
    empty.sim.PlaceParticle(-1, 100, 100, SPRK, -1);
    empty.Particle(spark).ctype = NONE;
    const int proton = PlaceProton(empty, 2);
    // The head is read after the proton is placed, because placing takes a slot off the list.
    // Adding the 44 to life after the change would spoil the link stored there.
    const int head = empty.sim.freeListHead;
    Update(empty, proton);
    EXPECT_EQ(empty.Particle(spark).type, NONE);
    EXPECT_EQ(empty.sim.freeListHead, spark);
    EXPECT_EQ(empty.Particle(spark).life, head);
}

TEST(Protons, HotProtonsIgniteFuelAndFuseHeavyWater)
{
    Scene scene;
    const int wood = scene.Place(WOOD, 100, 100);
    const int proton = PlaceProton(scene, 2);
    scene.Particle(proton).temp = 1000;
    Update(scene, proton);
    EXPECT_EQ(scene.Particle(wood).type, FIRE);

    Scene fusion;
    SeedRandom(1);
    const int heavy = fusion.Place(DEUT, 100, 100);
    fusion.Particle(heavy).life = 500;
    fusion.SetPressure(100, 100, -300); // low pressure makes fusion certain
    const int first = PlaceProton(fusion, 2);
    Update(fusion, first);
    EXPECT_EQ(fusion.Particle(heavy).type, NONE);
    // The heavy water's life of 500 gives 500 / 50 = 10 new protons besides the first, at -6 of
    // pressure each; the extra 0.003 is what the first proton itself draws off.
    EXPECT_EQ(fusion.Count(PROT), 11);
    EXPECT_NEAR(fusion.sim.PressureAt(100, 100), -300.003f - 60, 0.001);
}

TEST(Protons, HeadOnCollisionsMakeHeavierElements)
{
    Scene scene;
    SeedRandom(1);
    // The proton met second stands over the first in the map; the first sees it and hands over its energy.
    const int first = PlaceProton(scene, 3);
    const int second = scene.sim.PlaceParticle(-3, 100, 100, PROT, -1);
    scene.Particle(second).vx = -3;
    scene.Particle(second).vy = 0;

    EXPECT_EQ(Update(scene, first), 1);
    EXPECT_EQ(scene.Particle(first).type, NONE);
    // The energy handed over matches the sum of both squared speeds, 3 x 3 + 3 x 3 = 18; the noble
    // gas below comes out at 100 K for each unit, 1800.
    EXPECT_EQ(scene.Particle(second).tmp, 18);

    EXPECT_EQ(Update(scene, second), 1);
    EXPECT_EQ(scene.Count(PROT), 0);
    EXPECT_EQ(scene.Count(NBLE), 1);
    // The slot of the new particle is not known, so the slots up to the last index are searched.
    for (int i = 0; i <= scene.sim.lastParticleIndex; ++i) {
        if (scene.Particle(i).type == NBLE) {
            EXPECT_FLOAT_EQ(scene.Particle(i).temp, 1800);
        }
    }
}

TEST(Protons, ReleaseFusionMakesABurstWithAPressureDrop)
{
    Scene scene;
    Element_PROT::ReleaseFusion(scene.sim, 30000, 100, 100, 6000, PROT);
    // 30000 / 50 would be 600, but a burst stops at 340 particles; the pressure falls by 6 for
    // each, 340 x 6 = 2040.
    EXPECT_EQ(scene.Count(PROT), 340);
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), -2040);
}
