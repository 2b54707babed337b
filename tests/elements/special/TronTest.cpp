/*
 * Checks how a TRON head moves, turns, grows, crashes and is drawn. A head does not travel: a step
 * makes a new head on the next pixel and leaves the old particle behind as trail, whose life
 * starts at the length in tmp2 and then runs down. Tests therefore look the head up by pixel after
 * a step. RunFrames plays whole frames, countdown included, while UpdateOnly updates a single
 * particle by itself.
 */
#include "base/Colour.h"
#include "base/Random.h"
#include "elements/ElementChecks.h"
#include "elements/special/Element_TRON.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ElementId;

namespace {

// Flags in tmp, which also holds the direction in bits 5 and 6 and the colour index from bit 11
// up; a flag at 0x20 or 0x40 would clash with the direction.
constexpr int Head = 0x1;
constexpr int NoGrowth = 0x2;
constexpr int MovedThisFrame = 0x4;
constexpr int Crashed = 0x10;
constexpr int NoRandomTurns = 0x10000;
[[maybe_unused]] constexpr int Left = 0, Up = 1, Right = 2, Down = 3;

// A head at the pixel heading in the direction, with colour index 5 and no random turns unless asked for.
int PlaceHead(Scene& scene, int x, int y, int direction, int extraBits = NoRandomTurns)
{
    const int i = scene.Place(TRON, x, y);
    // Replaces whatever placing the particle put in tmp. With Right and the default bits this
    // gives 0x1 | 0x40 | 0x2800 | 0x10000 = 0x12841.
    scene.Particle(i).tmp = Head | direction << 5 | 5 << 11 | extraBits;
    return i;
}

int DirectionOf(const ParticleRecord& p)
{
    return (p.tmp >> 5) & 3;
}

void Wall(Scene& scene, int x1, int y1, int x2, int y2)
{
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y)
            scene.Place(DMND, x, y);
}

} // namespace

TEST(Tron, AHeadMovesOnePixelAFrameAndLeavesAFadingTrail)
{
    Scene scene;
    const int first = PlaceHead(scene, 100, 100, Right);
    scene.Particle(first).ctype = 77;
    scene.Particle(first).life = 20;

    scene.RunFrames(1);

    const int head = scene.At(101, 100);
    ASSERT_GE(head, 0);
    const ParticleRecord& h = scene.Particle(head);
    EXPECT_EQ(h.type, TRON);
    EXPECT_EQ(DirectionOf(h), Right);
    EXPECT_TRUE(h.tmp & Head);
    EXPECT_EQ(h.tmp & 0xF800, 5 << 11);
    EXPECT_EQ(h.ctype, 77);
    // The new head keeps the length, 4. Its life is worked out from the old one's: 20, less 1 for
    // the countdown, plus 2 for the step, gives 21.
    EXPECT_EQ(h.tmp2, 4);
    // The frame's countdown took one from the old head's life first.
    EXPECT_EQ(h.life, 21);

    const ParticleRecord& trail = scene.Particle(first);
    EXPECT_FALSE(trail.tmp & Head);
    EXPECT_EQ(trail.life, 4);

    // The first trail pixel has life 4 and loses one a frame, so four more frames remove it: the
    // head at 105 and the trail from 101 to 104 make five particles.
    scene.RunFrames(4);
    EXPECT_TRUE(scene.Particle(scene.At(105, 100)).tmp & Head);
    EXPECT_EQ(scene.TypeAt(100, 100), NONE);
    EXPECT_EQ(scene.Count(TRON), 5);
}

TEST(Tron, ANewHeadInALaterSlotWaitsForTheNextFrame)
{
    Scene scene;
    const int first = PlaceHead(scene, 100, 100, Right);
    UpdateOnly(scene, first);
    const int head = scene.At(101, 100);
    // The higher slot matters: a frame that goes up through the slots would reach the new head
    // again, and MovedThisFrame makes that visit clear the bit instead of moving a second pixel.
    ASSERT_GT(head, first);
    EXPECT_TRUE(scene.Particle(head).tmp & MovedThisFrame);

    UpdateOnly(scene, head);
    EXPECT_EQ(scene.At(101, 100), head);
    EXPECT_FALSE(scene.Particle(head).tmp & MovedThisFrame);
    EXPECT_EQ(scene.TypeAt(102, 100), NONE);
}

TEST(Tron, TurnsTowardsTheSideWithMoreRoom)
{
    const struct
    {
        const char* what;
        int blockY; // a diamond two pixels above or below, in the way of one side
        int turnedTo;
    } cases[] = {
        {"more room below", 98, Down},
        {"more room above", 102, Up},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int i = PlaceHead(scene, 100, 100, Right);
        // The way ahead is blocked, so the head must turn. With the diamond at y 98 just one
        // pixel, 99, is free above, while below is open, so it goes Down to 101.
        Wall(scene, 101, 90, 101, 110);
        scene.Place(DMND, 100, c.blockY);
        UpdateOnly(scene, i);
        const int y = c.turnedTo == Down ? 101 : 99;
        ASSERT_EQ(scene.TypeAt(100, y), TRON);
        EXPECT_EQ(DirectionOf(scene.Particle(scene.At(100, y))), c.turnedTo);
    }
}

TEST(Tron, ABoxedInHeadCrashesAndItsTrailFadesAway)
{
    Scene scene;
    const int i = PlaceHead(scene, 100, 100, Right);
    Wall(scene, 99, 99, 101, 99);
    Wall(scene, 99, 101, 101, 101);
    scene.Place(DMND, 99, 100);
    scene.Place(DMND, 101, 100);

    scene.RunFrames(1);
    // No new head is made: the same slot keeps the crashed particle with life 4, which is why four
    // more frames clear it.
    const ParticleRecord& p = scene.Particle(i);
    EXPECT_EQ(scene.Count(TRON), 1);
    EXPECT_TRUE(p.tmp & Crashed);
    EXPECT_FALSE(p.tmp & Head);
    EXPECT_EQ(p.life, 4);

    const Drawn drawn = Draw(scene.sim, p);
    EXPECT_TRUE(drawn.look.flags & LookFireAdd);
    EXPECT_TRUE(drawn.look.flags & LookFlare);
    EXPECT_EQ(drawn.look.fireAlpha, 255);
    EXPECT_EQ(drawn.look.fireRed, drawn.look.red);

    scene.RunFrames(4);
    EXPECT_EQ(scene.Count(TRON), 0);
}

TEST(Tron, OnlyWhatWillBeGoneOrIsOpenCountsAsRoom)
{
    const struct
    {
        const char* what;
        // A trail must have run out before the head arrives: life 2 is gone in 3 frames, life 3
        // does not count as gone. A gravity bomb with life 0 is idle and not spent, so it blocks
        // although 0 is below 2.
        int type, life, tmp;
        int inFrames;
        bool free;
    } cases[] = {
        {"a trail gone by then", TRON, 2, 0, 3, true},
        {"a trail still there", TRON, 3, 0, 3, false},
        {"a switch that is on", SWCH, 10, 0, 0, true},
        {"a switch that is off", SWCH, 0, 0, 0, false},
        {"an open invisible wall", INVIS, 0, 1, 0, true},
        {"a closed invisible wall", INVIS, 0, 0, 0, false},
        {"an armed gravity bomb about to vanish", GBMB, 1, 0, 2, true},
        {"an idle gravity bomb", GBMB, 0, 0, 2, false},
        {"diamond", DMND, 0, 0, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int i = scene.Place(c.type, 100, 100);
        scene.Particle(i).life = c.life;
        scene.Particle(i).tmp = c.tmp;
        EXPECT_EQ(Element_TRON::CanEnter(scene.sim, scene.sim.particleMap[100][100], c.inFrames), c.free);
    }
    Scene empty;
    EXPECT_TRUE(Element_TRON::CanEnter(empty.sim, 0, 0));
}

TEST(Tron, RoomAheadCountsTheFreeCellsAndBothSides)
{
    Scene scene;
    // Heading right with length 4 in an open field: 4 ahead, plus 2 + 2 beside the first cell and 1 + 1 beside
    // the second.
    EXPECT_EQ(Element_TRON::Room(scene.sim, 100, 100, Right, 4), 10);
    EXPECT_EQ(Element_TRON::Room(scene.sim, 100, 100, Right, 0), 0);
    // The margin stops it: columns beyond 607 never count.
    EXPECT_EQ(Element_TRON::Room(scene.sim, 605, 100, Right, 1), 1);
    EXPECT_EQ(Element_TRON::Room(scene.sim, 607, 100, Right, 1), 0);
    // A wall cell counts as blocked.
    scene.sim.wallMap[100 / CELL][104 / CELL] = WallId::Wall;
    // The wall takes just the fourth cell ahead, x 104, so 10 drops to 9.
    EXPECT_EQ(Element_TRON::Room(scene.sim, 100, 100, Right, 4), 9);
}

TEST(Tron, GrowsWhenItsLifePassesNinetyNine)
{
    const struct
    {
        int bits;
        int length;
    } cases[] = {{NoRandomTurns, 5}, {NoRandomTurns | NoGrowth, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        Scene scene;
        const int i = PlaceHead(scene, 100, 100, Down, c.bits);
        scene.Particle(i).life = 100;
        UpdateOnly(scene, i);
        const ParticleRecord& head = scene.Particle(scene.At(100, 101));
        // Growth adds one to the default length of 4 unless NoGrowth is set. Either way life falls
        // from 100 to 7, so the next step does not grow it again.
        EXPECT_EQ(head.tmp2, c.length);
        EXPECT_EQ(head.life, 7);
        EXPECT_EQ(scene.Particle(i).life, c.length);
    }
}

TEST(Tron, TurnsAtRandomNowAndThenUnlessTold)
{
    const struct
    {
        int bits;
        bool turns;
    } cases[] = {{0, true}, {NoRandomTurns, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        SeedRandom(1);
        Scene scene;
        int turns = 0;
        for (int k = 0; k < 2000; ++k) {
            const int i = PlaceHead(scene, 300, 200, Right, c.bits);
            UpdateOnly(scene, i);
            if (scene.TypeAt(301, 200) != TRON)
                ++turns;
            // The new head can be ahead or on either side, so those pixels and the start are
            // cleared; leftovers would stand in the way of the next try.
            const int touched[4][2] = {{300, 200}, {301, 200}, {300, 199}, {300, 201}};
            for (const auto& pixel : touched)
                scene.sim.RemoveParticle(scene.At(pixel[0], pixel[1]));
        }
        if (c.turns) {
            EXPECT_GT(turns, 0);
            // The field is open, so a turn can only be a random one; the bounds allow 1 to 39 in
            // 2000 tries.
            EXPECT_LT(turns, 40);
        } else {
            EXPECT_EQ(turns, 0);
        }
    }
}

TEST(Tron, FieldsFromASaveStaySafe)
{
    // Extreme lengths and lives: the head still moves on.
    const struct
    {
        int life, tmp2;
    } cases[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {-1, 0}, {50, -7}};
    // The extremes leave no room for adding to or subtracting from life and length without
    // overflow; the last two pairs try small negative values.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.life << ", " << c.tmp2);
        Scene scene;
        const int i = PlaceHead(scene, 100, 100, Right);
        scene.Particle(i).life = c.life;
        scene.Particle(i).tmp2 = c.tmp2;
        UpdateOnly(scene, i);
        EXPECT_EQ(scene.TypeAt(101, 100), TRON);
        EXPECT_FALSE(scene.Particle(i).tmp & Head);
    }
}

TEST(Tron, Looks)
{
    const std::array<int, 32>& colours = Element_TRON::tronColours();
    for (int k = 0; k < 32; ++k) {
        int r = 0, g = 0, b = 0;
        // Hue steps by 16 degrees and stops at 22 * 16 = 352, since 23 would pass 360; entries 23
        // to 31 repeat entry 22.
        ConvertHsvToRgb(16 * std::min(k, 22), 255, 255, r, g, b);
        EXPECT_EQ(colours[k], r << 16 | g << 8 | b) << "colour " << k;
    }

    const struct
    {
        const char* what;
        int tmp, life, tmp2;
        // A trail fades with life over length: 2 of 4 gives 255 * 2 / 4 = 127 once the fraction is
        // cut off. For length 0, where that division is impossible, alpha 0 is expected.
        int flags, alpha;
    } cases[] = {
        {"head", Head | 3 << 11, 30, 4, LookPlain | LookGlow, 255},
        {"fresh trail", 3 << 11, 4, 4, LookPlain, 255},
        {"fading trail", 3 << 11, 2, 4, LookBlend, 127},
        {"trail of no length", 3 << 11, -1, 0, LookBlend, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const int i = scene.Place(TRON, 100, 100);
        ParticleRecord& p = scene.Particle(i);
        p.tmp = c.tmp;
        p.life = c.life;
        p.tmp2 = c.tmp2;
        const Drawn drawn = Draw(scene.sim, p);
        EXPECT_EQ(drawn.look.flags, c.flags);
        EXPECT_EQ(drawn.look.alpha, c.alpha);
        EXPECT_EQ(drawn.look.red << 16 | drawn.look.green << 8 | drawn.look.blue, colours[3]);
        EXPECT_EQ(drawn.cacheable, 0);
    }
}
