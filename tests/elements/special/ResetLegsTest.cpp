/*
 * Checks that ResetLegs builds all sixteen leg values from the head's rounded pixel and zeroes
 * motion and controls, but keeps the held element, presence, thrusters and spawn index.
 */
#include "elements/StickmanState.h"
#include "elements/special/Element_STKM.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ResetLegs, TheFigureStandsUprightAtItsRoundedPixel)
{
    Scene scene;
    ParticleRecord& head = scene.Particle(12);
    // The two fractions round in different directions, so cutting them off would give row 200 and
    // fail here.
    head.x = 100.4f;
    head.y = 200.6f;

    StickmanState state;
    // Non-zero bytes everywhere make a field that ResetLegs fails to write show up.
    std::memset(&state, 0x5A, sizeof state);
    state.heldElement = ElementId::WATR;
    state.present = 1;
    state.thrusters = 1;
    state.spawnIndex = 77;

    Element_STKM::ResetLegs(scene.sim, state, 12);

    // Knee 1, foot 1, knee 2 and foot 2 around pixel (100, 201), each resting on its previous position.
    const float expected[16] = {99, 207, 99, 207, 97, 213, 97, 213, 101, 207, 101, 207, 103, 213, 103, 213};
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(state.legs[k], expected[k]) << "leg value " << k;
    for (const float acceleration : state.accelerations)
        EXPECT_EQ(acceleration, 0.0f);
    EXPECT_EQ(state.controls, 0);
    EXPECT_EQ(state.previousControls, 0);
    EXPECT_EQ(state.frameCount, 0);
    EXPECT_EQ(state.heldElement, ElementId::WATR);
    EXPECT_EQ(state.present, 1);
    EXPECT_EQ(state.thrusters, 1);
    EXPECT_EQ(state.spawnIndex, 77);
}
