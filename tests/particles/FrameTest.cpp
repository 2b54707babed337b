/*
 * Checks what PrepareFrame does to the whole field before particles move: rebuilding the maps and
 * the free list, ending lives, collapsing stacks, growing hearts, advancing field-wide states and
 * respawning players. Most tests set particle fields or simulation state by hand, prepare one or
 * two frames and read the result back. The map rebuild is also compared byte for byte with
 * RebuildSlotBySlot, a plain reference run on an identical crowded scene. The last test runs whole
 * frames twice, with the air on a worker and on one thread, and compares both after each frame.
 */
#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "particles/AirField.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

// Most scenes here run only the frame preparation, so that no particle moves while its whole-field rules are
// watched.

TEST(Frame, PausedFramesKeepEverythingButStillRebuildTheMaps)
{
    Scene scene;
    Simulation& sim = scene.sim;
    const int fire = scene.Place(ElementId::FIRE, 50, 50);
    const int stone = scene.Place(ElementId::STNE, 60, 50);
    // In a running frame fire with no life left is removed, so its survival below shows that the
    // pause holds the life rules back.
    sim.particles[fire].life = 0;
    sim.particles[stone].x = 70; // moved behind the maps' back
    sim.paused = 1;
    const int tick = sim.tickCount;

    sim.PrepareFrame();

    EXPECT_EQ(sim.particles[fire].type, ElementId::FIRE);
    EXPECT_EQ(sim.tickCount, tick);
    // The maps follow the particle's own position even in a paused frame: the stone is found at 70
    // and its old pixel 60 is empty.
    EXPECT_EQ(scene.At(70, 50), stone);
    EXPECT_EQ(scene.At(60, 50), -1);
    EXPECT_EQ(sim.liveParticleCount, 2);
}

TEST(Frame, LifeCountdownsRemoveOnlyWhatTheirElementSays)
{
    const struct
    {
        int type;
        int life;
        bool remains;
        // Read only where the particle remains; in the other rows the 0 has no effect.
        int lifeAfter;
    } cases[] = {
        {ElementId::FIRE, 0, false, 0},  // dies as soon as its life is spent
        {ElementId::SMKE, 0, true, 0},   // dies only when its countdown reaches 0
        {ElementId::SMKE, 1, false, 0},  //
        {ElementId::SMKE, 10, true, 9},  //
        {ElementId::STNE, 10, true, 10}, // keeps its life
    };
    for (const auto& c : cases) {
        Scene scene;
        const int i = scene.Place(c.type, 100, 100);
        ASSERT_GE(i, 0);
        scene.sim.particles[i].life = c.life;
        scene.sim.PrepareFrame();
        EXPECT_EQ(scene.sim.particles[i].type == c.type, c.remains) << c.type << " with life " << c.life;
        if (c.remains) {
            EXPECT_EQ(scene.sim.particles[i].life, c.lifeAfter) << c.type << " with life " << c.life;
        } else {
            EXPECT_EQ(scene.At(100, 100), -1);
        }
    }
}

TEST(Frame, UnavailableElementsAreRemoved)
{
    Scene scene;
    const int i = scene.Place(ElementId::STNE, 100, 100);
    const int j = scene.Place(ElementId::STNE, 101, 100);
    // Neither number belongs to an element. The types are overwritten after placing, so the maps
    // and slots were set up for stone and must be cleared by the preparation itself.
    scene.sim.particles[i].type = 300;
    scene.sim.particles[j].type = 200;
    scene.sim.PrepareFrame();
    EXPECT_EQ(scene.sim.particles[i].type, 0);
    EXPECT_EQ(scene.sim.particles[j].type, 0);
    EXPECT_EQ(scene.At(100, 100), -1);
    EXPECT_EQ(scene.At(101, 100), -1);
}

TEST(Frame, FilterNeverTakesThePixelFromAnotherParticle)
{
    for (bool filterFirst : {true, false}) {
        Scene scene;
        // The -3 places a particle even on a taken pixel, so both share pixel 80, 80 and the
        // rebuild decides which one the map shows. A filter enters only a pixel still empty and
        // stone overwrites what is there, so the stone wins in either slot order.
        const int first = scene.sim.PlaceParticle(-3, 80, 80, filterFirst ? ElementId::FILT : ElementId::STNE, -1);
        const int second = scene.sim.PlaceParticle(-3, 80, 80, filterFirst ? ElementId::STNE : ElementId::FILT, -1);
        const int stone = filterFirst ? second : first;
        scene.sim.PrepareFrame();
        EXPECT_EQ(scene.At(80, 80), stone) << (filterFirst ? "filter first" : "stone first");
    }
}

TEST(Frame, RebuiltFreeListHandsOutSlotsInAscendingOrder)
{
    Scene scene;
    std::vector<int> slots;
    for (int x = 0; x < 10; x++)
        slots.push_back(scene.Place(ElementId::STNE, 100 + x, 100));
    // With the ten stones in slots 0 to 9, slots 2, 7 and 9 become free. The rebuild must lower
    // lastParticleIndex to 8 and link 2, 7, 9 and then 10, whatever the order of removal.
    scene.sim.RemoveParticle(slots[2]);
    scene.sim.RemoveParticle(slots[7]);
    scene.sim.RemoveParticle(slots[9]);
    scene.sim.paused = 1;
    scene.sim.PrepareFrame();

    EXPECT_EQ(scene.sim.lastParticleIndex, slots[8]);
    EXPECT_EQ(scene.Place(ElementId::STNE, 200, 100), slots[2]);
    EXPECT_EQ(scene.Place(ElementId::STNE, 201, 100), slots[7]);
    EXPECT_EQ(scene.Place(ElementId::STNE, 202, 100), slots[9]);
    EXPECT_EQ(scene.Place(ElementId::STNE, 203, 100), slots[9] + 1);
}

namespace {

// The rebuild's rules read as plainly as they can be: one slot after the other, each handled whole.
void RebuildSlotBySlot(Simulation& sim, bool runningFrame)
{
    // A zero entry means an empty pixel, which the filter rule below relies on, so the maps must
    // be cleared before the first slot is entered.
    std::memset(sim.particleMap, 0, sizeof sim.particleMap);
    std::memset(sim.photonMap, 0, sizeof sim.photonMap);
    std::memset(sim.stackCount, 0, sizeof sim.stackCount);
    sim.liveParticleCount = 0;
    // Slot 0 is scanned even when the index is negative, and the scan stays inside the array when
    // the index is too large.
    const int scanEnd = std::clamp(sim.lastParticleIndex, 0, MaxParticles - 1);
    // Free slots form a list through their life fields: freeListHead names the first and each
    // slot's life names the next. chainEnd is the last slot linked so far; while it is -1 the head
    // itself is written instead.
    int chainEnd = -1;
    int highestLive = 0;
    for (int i = 0; i <= scanEnd; i++) {
        ParticleRecord& p = sim.particles[i];
        const int t = p.type;
        if (t == 0) {
            (chainEnd < 0 ? sim.freeListHead : sim.particles[chainEnd].life) = i;
            chainEnd = i;
            continue;
        }
        // Set before the rules below may remove the particle, so lastParticleIndex still covers a
        // slot that is emptied in this same pass.
        highestLive = i;
        sim.liveParticleCount++;
        // A type outside the table must not be used as an index, so the map entries and the
        // element rules below both depend on this test.
        const bool known = t > 0 && t < ElementId::TableSize;
        // A position that is not a number lies nowhere.
        const bool inside = p.x + 0.5f > -1.0f && p.x + 0.5f < SimWidth && p.y + 0.5f > -1.0f && p.y + 0.5f < SimHeight;
        // With x = -0.9 the sum is -0.4, above -1, and the particle belongs to pixel 0; with x =
        // -3 it is -2.5 and lies outside. The pixel is used only where inside holds.
        const int px = PixelOf(p.x);
        const int py = PixelOf(p.y);
        if (known && inside) {
            if (sim.HasProperty(t, ElemEnergy))
                sim.photonMap[py][px] = MapEntry(i, t);
            else {
                // Filter and INVIS give way to an earlier entry. Anything else overwrites, so
                // among ordinary particles on one pixel the highest slot is the one shown.
                if (!((t == ElementId::FILT || t == ElementId::INVIS) && sim.particleMap[py][px]))
                    sim.particleMap[py][px] = MapEntry(i, t);
                // These four enter the map but do not add to the stack; energy particles never get
                // here and are not counted either.
                if (t != ElementId::EMBR && t != ElementId::THDR && t != ElementId::PLSM && t != ElementId::FIGH)
                    sim.stackCount[py][px]++;
            }
        }
        // A paused frame ends here for each particle: the maps, the count and the free list are
        // renewed, but nothing is removed, tallied or aged.
        if (!runningFrame)
            continue;
        // This has to come before the tally and the property tests, which index by type.
        if (!known || !sim.elementTable[t].Available) {
            sim.RemoveParticle(i);
            continue;
        }
        if (sim.recountPending)
            sim.elementTally[t]++;
        // A life already at 0 or below ends only an element with ElemLifeKill. ElemLifeDecayKill
        // acts just on the step from 1 to 0, which is why smoke placed with life 0 stays while
        // smoke with life 1 goes.
        if (p.life <= 0) {
            if (sim.HasProperty(t, ElemLifeKill))
                sim.RemoveParticle(i);
        } else if (sim.HasProperty(t, ElemLifeDecay)) {
            p.life--;
            if (p.life == 0 && sim.HasProperty(t, ElemLifeKill | ElemLifeDecayKill))
                sim.RemoveParticle(i);
        }
    }
    sim.lastParticleIndex = highestLive;
    // The last free slot leads on to the first slot past the scan, whose own link is left as it
    // was. When the scan reached the end of the array the list ends with -1.
    const int rest = scanEnd + 1 < MaxParticles ? scanEnd + 1 : -1;
    (chainEnd < 0 ? sim.freeListHead : sim.particles[chainEnd].life) = rest;
}

// Particles crowded into a small square, so that many share a pixel, of elements that the rebuild treats each in its
// own way, with lives about to end, free slots between them, and a few that lie outside the field or have a type
// that no element has.
void CrowdSlots(Simulation& sim, int count, unsigned seed)
{
    const int types[] = {ElementId::STNE, ElementId::WATR, ElementId::SAND, ElementId::FILT, ElementId::INVIS,
                         ElementId::PHOT, ElementId::NEUT, ElementId::EMBR, ElementId::PLSM, ElementId::FIRE,
                         ElementId::SMKE, ElementId::SOAP, ElementId::DMND};
    // Both scenes of a comparison are filled from the same seed, so they start out identical.
    SeedRandom(seed);
    for (int k = 0; k < count; k++) {
        const int type = types[RandomBelow(std::size(types))];
        const int i = sim.PlaceParticle(-3, 100 + RandomBelow(40), 100 + RandomBelow(40), type, -1);
        // A new scene hands out its slots in order, so particle k sits in slot k and the removals
        // below can name slots directly.
        ASSERT_EQ(i, k);
        ParticleRecord& p = sim.particles[i];
        // Lives run from -1 to 2, which covers spent lives, one that ends in this frame and one
        // that outlasts it.
        p.life = RandomBelow(4) - 1;
        // Five of the forty outcomes spoil the particle's position or type, about one in eight;
        // the rest leave it as placed.
        switch (RandomBelow(40)) {
        case 0:
            p.x = -3.0f;
            break;
        case 1:
            p.y = std::nanf("");
            break;
        case 2:
            p.type = 300;
            break;
        case 3:
            p.type = 200; // an id without an element
            break;
        case 4:
            p.x = -0.9f; // still pixel 0
            break;
        default:
            break;
        }
    }
    // A count of 1 gives no removal, 7 to 9 give one draw and 61 gives eight. The same slot may be
    // drawn twice, so fewer may become free.
    for (int k = 0; k < count / 7; k++)
        sim.RemoveParticle(RandomBelow(count));
}

} // namespace

// The rebuild reads the slots in several streams before it enters them; whatever the number of slots, and so
// wherever the streams meet, it must leave what one scan in slot order leaves.
TEST(Frame, TheRebuildLeavesWhatOneScanInSlotOrderLeaves)
{
    // The small counts lie on both sides of eight, the others are far from it, and each is tried
    // both paused and running.
    for (const int count : {1, 7, 8, 9, 61, 1000, 4099}) {
        for (const bool running : {false, true}) {
            Scene rebuilt;
            Scene expected;
            CrowdSlots(rebuilt.sim, count, count);
            CrowdSlots(expected.sim, count, count);
            rebuilt.sim.RebuildMaps(running);
            RebuildSlotBySlot(expected.sim, running);

            const Simulation& a = rebuilt.sim;
            const Simulation& b = expected.sim;
            // Comparing bytes lets equal positions that are not numbers pass, which a comparison
            // of floats would reject. The parameters are references, so sizeof covers whole
            // arrays.
            const auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
            SCOPED_TRACE(testing::Message() << count << " slots, " << (running ? "running" : "paused"));
            EXPECT_TRUE(same(a.particles, b.particles));
            EXPECT_TRUE(same(a.particleMap, b.particleMap));
            EXPECT_TRUE(same(a.photonMap, b.photonMap));
            EXPECT_TRUE(same(a.stackCount, b.stackCount));
            EXPECT_TRUE(same(a.elementTally, b.elementTally));
            EXPECT_EQ(a.freeListHead, b.freeListHead);
            EXPECT_EQ(a.lastParticleIndex, b.lastParticleIndex);
            EXPECT_EQ(a.liveParticleCount, b.liveParticleCount);
        }
    }
}

TEST(Frame, TwoThousandParticlesOnOnePixelCollapseIntoOneBlackHole)
{
    Scene scene;
    Simulation& sim = scene.sim;
    for (int k = 0; k < 2000; k++)
        ASSERT_GE(sim.PlaceParticle(-3, 300, 200, ElementId::DUST, -1), 0);
    // The test asks for the stack check itself; the preparation must take the request down again
    // once it has run.
    sim.stackCheckRequested = true;

    sim.PrepareFrame();

    EXPECT_EQ(scene.Count(ElementId::DUST), 0);
    ASSERT_EQ(scene.Count(ElementId::NBHL), 1);
    const ParticleRecord& hole = sim.particles[scene.At(300, 200)];
    EXPECT_EQ(hole.type, ElementId::NBHL);
    // The hole keeps the number of particles it swallowed in tmp.
    EXPECT_EQ(hole.tmp, 2000);
    EXPECT_EQ(hole.temp, 9999.0f);
    EXPECT_FALSE(sim.stackCheckRequested);
}

TEST(Frame, AnEnergyHoleHoldsLargeStacksThatAreNotHuge)
{
    Scene scene;
    Simulation& sim = scene.sim;
    // The wall map is indexed row first and in cells of CELL pixels, so this wall covers pixel
    // 300, 200, where the stack is placed.
    sim.wallMap[200 / CELL][300 / CELL] = WallId::EHole;
    for (int k = 0; k < 1000; k++)
        sim.PlaceParticle(-3, 300, 200, ElementId::DUST, -1);
    sim.stackCheckRequested = true;
    sim.PrepareFrame();
    EXPECT_EQ(scene.Count(ElementId::DUST), 1000);
    EXPECT_EQ(scene.Count(ElementId::NBHL), 0);
}

TEST(Frame, LoveParticlesGrowIntoHearts)
{
    Scene scene;
    Simulation& sim = scene.sim;
    ASSERT_GE(scene.Place(ElementId::LOVE, 5, 100), 0);
    ASSERT_GE(scene.Place(ElementId::LOVE, 20, 20), 0);

    sim.PrepareFrame();

    // The particle close to the left edge disappears without leaving a heart.
    EXPECT_EQ(scene.At(5, 100), -1);
    // The heart's top left corner lies two pixels left of and above the particle at 20, 20. That
    // pixel is row 2, column 2 of the pattern, a gap, so the particle that started the heart is
    // itself gone.
    const char* heart[9] = {"..XX.XX..", ".X..X..X.", "X.......X", "X.......X", ".X.....X.",
                            ".X.....X.", "..X...X..", "...X.X...", "....X...."};
    for (int m = 0; m < 9; m++)
        for (int k = 0; k < 9; k++)
            EXPECT_EQ(scene.TypeAt(18 + k, 18 + m), heart[m][k] == 'X' ? ElementId::LOVE : 0)
                << "pixel " << 18 + k << ", " << 18 + m;
    // The outline alone has 4 + 3 + 6 * 2 + 1 = 20 pixels, so this also rules out stray particles
    // elsewhere.
    EXPECT_EQ(scene.Count(ElementId::LOVE), 20);
}

TEST(Frame, WholeFieldStatesMoveOnOnlyInRunningFrames)
{
    Scene scene;
    Simulation& sim = scene.sim;
    const int wire = scene.Place(ElementId::WIRE, 100, 100);
    const int pipe = scene.Place(ElementId::PPIP, 110, 100);
    sim.particles[wire].ctype = 1;
    // The top bits should move down three places while the low ones stay: 0xA0000000 shifted right
    // by 3 is 0x14000000, and the 5 is kept.
    sim.particles[pipe].tmp = static_cast<int>(0xA0000005u);
    sim.pipePulsePending = true;
    sim.wirelessChannels[100][1] = 1;
    sim.wirelessPending = 2;
    sim.empFlash = 40;
    sim.powerMap[3][3] = 16;

    // The paused frame comes first, so any state it moved on by mistake would also upset the exact
    // values expected after the running one.
    sim.paused = 1;
    sim.PrepareFrame();
    EXPECT_EQ(sim.particles[wire].tmp, 0);
    EXPECT_EQ(sim.empFlash, 40);

    sim.paused = 0;
    sim.PrepareFrame();
    EXPECT_EQ(sim.particles[wire].tmp, 1);
    EXPECT_EQ(sim.particles[pipe].tmp, static_cast<int>(0x14000005u));
    EXPECT_FALSE(sim.pipePulsePending);
    // What was sent on a channel during the last frame, in column 1, moves to column 0, and column
    // 1 is emptied for the next.
    EXPECT_EQ(sim.wirelessChannels[100][0], 1);
    EXPECT_EQ(sim.wirelessChannels[100][1], 0);
    EXPECT_EQ(sim.wirelessPending, 1);
    EXPECT_EQ(sim.empFlash, 37);
    EXPECT_EQ(sim.powerMap[3][3], 15);

    // The second running frame shows the steps repeat: the flash falls by 3 again, from 37 to 34,
    // and the pending count runs from 1 to 0.
    sim.PrepareFrame();
    EXPECT_EQ(sim.empFlash, 34);
    EXPECT_EQ(sim.wirelessPending, 0);
}

TEST(Frame, DeadPlayersRespawnOnePerFramePlayerOneFirst)
{
    Scene scene;
    Simulation& sim = scene.sim;
    const int one = scene.Place(ElementId::STKM, 100, 100);
    const int two = scene.Place(ElementId::STKM2, 200, 100);
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    // Placing a player also leaves a spawn index. It is checked first, so that a missing one shows
    // here and not as a failed respawn.
    ASSERT_GE(sim.stickman1.spawnIndex, 0);
    ASSERT_GE(sim.stickman2.spawnIndex, 0);
    sim.RemoveParticle(one);
    sim.RemoveParticle(two);

    // Both players are dead, but one frame brings back only the first; the second has to wait for
    // the next.
    sim.PrepareFrame();
    EXPECT_EQ(scene.Count(ElementId::STKM), 1);
    EXPECT_EQ(scene.Count(ElementId::STKM2), 0);

    sim.PrepareFrame();
    EXPECT_EQ(scene.Count(ElementId::STKM), 1);
    EXPECT_EQ(scene.Count(ElementId::STKM2), 1);
}

// The air steps on its worker beside the map rebuild; whole frames of a scene with walls, a fan, fire heating the
// air, water, ambient heat and a stack that collapses must come out the same, bit for bit, as on one thread.
TEST(FrameThreads, AirOnItsWorkerGivesTheSameFramesAsOnOneThread)
{
    const auto build = [](bool onWorker) {
        // Seeded inside the builder, so that anything drawn while placing is the same for both
        // scenes.
        SeedRandom(1);
        auto scene = std::make_unique<Scene>();
        Simulation& sim = scene->sim;
        sim.airField->stepsOnWorker = onWorker;
        sim.aheat_enable = 1;
        for (int x = 20; x <= 60; x++)
            sim.wallMap[30][x] = WallId::Wall;
        for (int y = 40; y <= 44; y++) {
            sim.wallMap[y][80] = WallId::Fan;
            sim.fanVelocityX[y][80] = 2.5f;
        }
        for (int x = 100; x < 200; x++)
            for (int y = 200; y < 230; y++)
                scene->Place(ElementId::FIRE, x, y);
        for (int x = 250; x < 400; x++)
            for (int y = 250; y < 300; y++)
                scene->Place(ElementId::WATR, x, y);
        for (int k = 0; k < 30; k++)
            scene->Place(ElementId::STNE, 500, 100);
        return scene;
    };
    std::unique_ptr<Scene> worker = build(true);
    std::unique_ptr<Scene> single = build(false);

    for (int frame = 0; frame < 40; frame++) {
        // The generator is shared by both simulations. Without a new seed before each run the
        // second would carry on where the first stopped and the frames would differ for that
        // reason alone.
        SeedRandom(static_cast<unsigned>(frame + 1));
        RunFrame(worker->sim);
        SeedRandom(static_cast<unsigned>(frame + 1));
        RunFrame(single->sim);
        const AirField& a = *worker->sim.airField;
        const AirField& b = *single->sim.airField;
        // These stop the test at the first frame that differs, since every later frame builds on
        // it.
        ASSERT_EQ(std::memcmp(a.velocityX, b.velocityX, sizeof a.velocityX), 0) << "frame " << frame;
        ASSERT_EQ(std::memcmp(a.velocityY, b.velocityY, sizeof a.velocityY), 0) << "frame " << frame;
        ASSERT_EQ(std::memcmp(a.pressure, b.pressure, sizeof a.pressure), 0) << "frame " << frame;
        ASSERT_EQ(std::memcmp(a.ambientHeat, b.ambientHeat, sizeof a.ambientHeat), 0) << "frame " << frame;
        ASSERT_EQ(std::memcmp(worker->sim.particles, single->sim.particles, sizeof worker->sim.particles), 0)
            << "frame " << frame;
        ASSERT_EQ(std::memcmp(worker->sim.particleMap, single->sim.particleMap, sizeof worker->sim.particleMap), 0)
            << "frame " << frame;
    }
    // One worker step per frame proves that the two scenes really took different ways; otherwise
    // equal results would say nothing.
    EXPECT_EQ(worker->sim.airField->StepsOnWorker(), 40);
    EXPECT_EQ(single->sim.airField->StepsOnWorker(), 0);
    // Fire or smoke must still be tallied, so the comparison was not made on a burnt-out scene.
    EXPECT_GT(worker->sim.elementTally[ElementId::FIRE] + worker->sim.elementTally[ElementId::SMKE], 0);
}
