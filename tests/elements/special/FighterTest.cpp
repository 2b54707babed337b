/*
 * Checks the choices a computer-driven fighter makes: whom to follow, when to attack, and how to
 * walk, jump or fly. Each test sets up a floor, players and a fighter, runs one frame, and reads
 * the choice from previousControls, or the target from tmp2. The fighter's state lives in the
 * simulation's fighterStates, in the slot that the particle's tmp names.
 */
#include "elements/StickmanState.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int AirPusher = 256;

struct FighterScene
{
    Scene scene;
    int fighter = -1;

    // A diamond floor under rows 113 to 120, on which a fighter at (300, 100) stands with its feet at row 112.
    void Floor(int fromX, int toX)
    {
        for (int x = fromX; x <= toX; ++x)
            for (int y = 113; y <= 120; ++y)
                scene.Place(DMND, x, y);
    }

    // An ASSERT leaves only the function it stands in. After a failed placement the calling test
    // still goes on, with fighter below zero.
    void AddFighter(int x = 300, int y = 100)
    {
        fighter = scene.Place(FIGH, x, y);
        ASSERT_GE(fighter, 0);
    }

    // Needs AddFighter first. It looks the slot up on each call and returns a reference, so tests
    // can set the state as well as read it.
    StickmanState& State() { return scene.sim.fighterStates[scene.Particle(fighter).tmp]; }
};

} // namespace

TEST(Fighter, StandsStillWithNoPlayerOnTheField)
{
    FighterScene s;
    s.Floor(250, 350);
    s.AddFighter();
    // Starts with buttons pressed, so the zeros below show that the frame cleared them and not
    // that they were never set.
    s.State().controls = ControlLeft | ControlUp;
    s.scene.RunFrames(1);
    EXPECT_EQ(s.State().controls, 0);
    EXPECT_EQ(s.State().previousControls, 0);
    EXPECT_EQ(s.scene.Particle(s.fighter).tmp2, 0);
}

TEST(Fighter, AttacksANearPlayerOnlyWithSomethingThatHurts)
{
    const struct
    {
        const char* what;
        int held;
        bool attacks;
    } cases[] = {
        {"dust", DUST, false},
        {"fire (hot)", FIRE, true},
        {"liquid nitrogen (cold)", LNTG, true},
        {"acid", ACID, true},
        {"plutonium", PLUT, true},
        {"neutrons", NEUT, true},
        {"lightning", LIGH, true},
        {"the air pusher", AirPusher, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FighterScene s;
        s.Floor(50, 200);
        ASSERT_GE(s.scene.Place(STKM, 100, 100), 0);
        s.AddFighter(110, 100);
        s.State().heldElement = c.held;
        s.scene.RunFrames(1);
        EXPECT_EQ(s.scene.Particle(s.fighter).tmp2, 1);
        // Only the attack bit is compared, because the fighter may press a walking button in the
        // same frame.
        EXPECT_EQ((s.State().previousControls & ControlDown) != 0, c.attacks);
    }
}

TEST(Fighter, WalksTowardsTheNearerPlayerAndMindsTheGround)
{
    // Distances run from x = 300 to the aimed pixel. Players at 60 and 540 are aimed at 59 and
    // 539, which are 241 and 239 away, so the second wins narrowly. At 101 and 501 both are 200
    // away, and a tie goes to the first player. With the floor starting at 290 the fighter turns
    // back from the edge, even though that leads away from its target.
    const struct
    {
        const char* what;
        int player1X, player2X; // 0 for no such player; a figure is aimed at one pixel left of its head
        int floorFrom;          // the floor runs from here to x = 450
        bool obstacle;          // a diamond just ahead of the left foot
        unsigned char controls;
    } cases[] = {
        {"player to the left", 60, 0, 150, false, ControlLeft},
        {"player to the right", 560, 0, 150, false, ControlRight},
        {"second player nearer", 60, 540, 150, false, ControlRight},
        {"first player nearer", 100, 560, 150, false, ControlLeft},
        {"players as far on either side", 101, 501, 150, false, ControlLeft},
        {"a pit on the left", 60, 0, 290, false, ControlRight},
        {"an obstacle on the left", 60, 0, 150, true, ControlLeft | ControlUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FighterScene s;
        s.Floor(c.floorFrom, 450);
        if (c.player1X) {
            ASSERT_GE(s.scene.Place(STKM, c.player1X, 100), 0);
        }
        if (c.player2X) {
            ASSERT_GE(s.scene.Place(STKM2, c.player2X, 100), 0);
        }
        if (c.obstacle)
            s.scene.Place(DMND, 293, 111);
        s.AddFighter();
        s.scene.RunFrames(1);
        EXPECT_EQ(s.State().previousControls, c.controls);
    }
}

TEST(Fighter, InTheAirSteersAndClimbsTowardsAHigherPlayer)
{
    const struct
    {
        int playerY;
        unsigned char controls;
    } cases[] = {{40, ControlLeft | ControlUp}, {200, ControlLeft}};
    // There is no floor here, so the fighter is in the air. Rows count downwards: the player at 40
    // is above the fighter at 100 and calls for a climb, the one at 200 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerY);
        FighterScene s;
        ASSERT_GE(s.scene.Place(STKM, 60, c.playerY), 0);
        s.AddFighter();
        s.State().thrusters = 1;
        s.scene.RunFrames(1);
        EXPECT_EQ(s.State().previousControls, c.controls);
    }
}

TEST(Fighter, WithoutAFighterSlotIsRemoved)
{
    FighterScene s;
    s.AddFighter();
    // Overwrites the slot number with one that is not a fighter slot. State() must not be used
    // after this, as it would index with 120.
    s.scene.Particle(s.fighter).tmp = 120;
    s.scene.RunFrames(1);
    EXPECT_EQ(s.scene.Count(FIGH), 0);
}
