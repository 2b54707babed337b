/*
 * Drives stickman figures through small scenes and checks movement, shooting, damage, death and
 * what they can hold. A test sets bits in the state's controls, runs frames, then reads the head
 * particle, the StickmanState and particle counts. The two are separate: the head is a particle
 * slot, while held element, thrusters and presence live in sim.stickman1 and outlast it. Where a
 * whole frame would blur the result, tests call StepStickman, TouchParticle or ChooseElement
 * directly. Rows count downwards, so a smaller y is higher.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/StickmanState.h"
#include "elements/special/Element_STKM.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int FloorY = 300;

// A diamond floor under a first-player figure that has settled on it, holding the element.
struct FigureOnFloor
{
    Scene scene;
    // Slot of the head particle; once the figure has died the slot no longer stands for it, so
    // tests then go by counts and State().
    int figure = -1;

    explicit FigureOnFloor(int held = DUST, int x = 150)
    {
        for (int fx = 40; fx < 400; ++fx)
            scene.Place(DMND, fx, FloorY);
        Element_STKM::ChooseElement(scene.sim, scene.sim.stickman1, held);
        figure = scene.Place(STKM, x, FloorY - 16);
        // Forty frames let the figure drop and come to rest, so that tests can take its position
        // as the starting point.
        scene.RunFrames(40);
    }

    ParticleRecord& Head() { return scene.Particle(figure); }
    StickmanState& State() { return scene.sim.stickman1; }
};

} // namespace

TEST(Stickman, StandsOnTheFloorAndWalksBothWays)
{
    FigureOnFloor f;
    ASSERT_EQ(f.Head().type, STKM);
    const float restX = f.Head().x;
    EXPECT_LT(f.Head().y, FloorY - 2);
    EXPECT_GT(f.Head().y, FloorY - 20);

    // The bits stay set until the test changes them, so the figure walks for all sixty frames.
    f.State().controls = ControlRight;
    f.scene.RunFrames(60);
    const float rightX = f.Head().x;
    EXPECT_GT(rightX, restX + 10);

    f.State().controls = ControlLeft;
    f.scene.RunFrames(60);
    EXPECT_LT(f.Head().x, rightX - 10);
    EXPECT_GT(f.Head().y, FloorY - 20) << "walking keeps it on the floor";
}

TEST(Stickman, JumpsOnlyFromTheGround)
{
    FigureOnFloor f;
    const float restY = f.Head().y;
    f.State().controls = ControlUp;
    f.scene.RunFrames(1);
    // Released after one frame, so that the rise measured below comes from a single press.
    f.State().controls = 0;
    float highest = f.Head().y;
    for (int frame = 0; frame < 10; ++frame) {
        f.scene.RunFrames(1);
        highest = std::min(highest, f.Head().y);
    }
    EXPECT_LT(highest, restY - 5);

    // In mid air a second jump does nothing.
    Scene air;
    const int i = air.Place(STKM, 300, 100);
    air.RunFrames(2);
    const float vy = air.Particle(i).vy;
    air.sim.stickman1.controls = ControlUp;
    air.RunFrames(1);
    // Upward speed is negative, so a jump would bring vy below the value taken before the key
    // press.
    EXPECT_GE(air.Particle(i).vy, vy);
}

TEST(Stickman, ShootsItsElementTheWayItFacesAndRecoils)
{
    const struct
    {
        unsigned char facing;
        int side; // where the shot lands relative to the head
    } cases[] = {{ControlRight, 1}, {ControlLeft, -1}};
    for (const auto& c : cases) {
        FigureOnFloor f(DUST);
        SeedRandom(1);
        // The standing figure takes its facing from the previous controls, since ControlDown alone
        // names no side.
        f.State().previousControls = c.facing;
        f.State().controls = ControlDown;
        const int before = f.scene.Count(DUST);
        const float headX = f.Head().x;
        f.scene.RunFrames(1);
        f.State().controls = 0;
        EXPECT_EQ(f.scene.Count(DUST), before + 1) << "facing " << int(c.facing);
        f.scene.RunFrames(20);
        // The dust flies off to the facing side and the figure is pushed the other way.
        int farthest = 0;
        // Columns are scanned from left to right, so with several grains the rightmost would set
        // the offset; just its sign is compared.
        for (int x = 0; x < SimWidth; ++x)
            for (int y = 0; y < FloorY; ++y)
                if (f.scene.TypeAt(x, y) == DUST)
                    farthest = x - static_cast<int>(headX);
        EXPECT_EQ(farthest > 0 ? 1 : -1, c.side) << "facing " << int(c.facing);
    }
}

TEST(Stickman, ShootingAtASolidSparksIt)
{
    FigureOnFloor f(DUST);
    const int x = PixelOf(f.Head().x);
    const int y = PixelOf(f.Head().y);
    // Metal covers both aim rows on the right.
    for (int dy = -3; dy <= -1; ++dy)
        f.scene.Place(METL, x + 3, y + dy);
    f.State().previousControls = ControlRight;
    f.State().controls = ControlDown;
    f.scene.RunFrames(1);
    EXPECT_EQ(f.scene.Count(SPRK), 1);
    EXPECT_EQ(f.scene.Count(DUST), 0);
}

TEST(Stickman, HoldingLightningShootsOneBoltPerThirtyFrames)
{
    FigureOnFloor f(TESC);
    ASSERT_EQ(f.State().heldElement, LIGH);
    f.State().previousControls = ControlRight;
    f.State().controls = ControlDown;
    int bolts = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int before = f.scene.Count(LIGH);
        f.scene.RunFrames(1);
        // A rise in the count marks a bolt, however many LIGH particles it adds in that frame.
        // With the key held for 60 frames and one bolt per 30, that gives 2.
        if (f.scene.Count(LIGH) > before)
            ++bolts;
    }
    EXPECT_EQ(bolts, 2);
}

TEST(Stickman, DiesAtPressureFourAndAHalfAndComesBackAtItsSpawnPoint)
{
    FigureOnFloor f(WATR);
    const int x = PixelOf(f.Head().x);
    const int y = PixelOf(f.Head().y);
    // The return further down needs a spawn point, so one must exist before the figure dies.
    ASSERT_GE(f.State().spawnIndex, 0);

    // The air step of the frame takes a little off before the figure feels it.
    for (int cy = y - 12; cy <= y + 12; cy += CELL)
        for (int cx = x - 12; cx <= x + 12; cx += CELL)
            f.scene.SetPressure(cx, cy, 4.52f);
    f.scene.RunFrames(1);
    // Shows that enough pressure was left after the air step, so that a failure below points at
    // the figure and not at the set-up.
    ASSERT_GE(f.scene.sim.PressureAt(x, y), 4.5f);
    EXPECT_EQ(f.scene.Count(STKM), 0);
    EXPECT_FALSE(f.State().present);
    // The fixture places no water, so the 16 particles come from the dying figure.
    EXPECT_EQ(f.scene.Count(WATR), 16) << "it sprays what it held";

    // The new figure would die again in the same air.
    for (int cy = y - 12; cy <= y + 12; cy += CELL)
        for (int cx = x - 12; cx <= x + 12; cx += CELL)
            f.scene.SetPressure(cx, cy, 0);
    f.scene.RunFrames(1);
    ASSERT_EQ(f.scene.Count(STKM), 1);
    EXPECT_TRUE(f.State().present);
}

TEST(Stickman, PressureKillsFromFourAndAHalf)
{
    const struct
    {
        float pressure;
        bool dies;
    } cases[] = {{4.5f, true}, {4.49f, false}, {-10, false}};
    for (const auto& c : cases) {
        Scene scene;
        Element_STKM::ChooseElement(scene.sim, scene.sim.stickman1, DUST);
        const int figure = scene.Place(STKM, 200, 100);
        scene.SetPressure(200, 100, c.pressure);
        // Stepping the figure by hand leaves out the air step, so it feels the pressure as set:
        // 4.5 kills, 4.49 does not, and -10 shows that the size of a negative pressure does not
        // count.
        const ParticleUpdate self{scene.sim, figure, 200, 100, 8, 8};
        EXPECT_EQ(Element_STKM::StepStickman(scene.sim.stickman1, self), c.dies ? 1 : 0) << c.pressure;
        EXPECT_EQ(scene.Particle(figure).type == STKM, !c.dies) << c.pressure;
    }
}

TEST(Stickman, TheAirPusherSurvivesHighPressure)
{
    FigureOnFloor f(WATR);
    Element_STKM::ChooseElement(f.scene.sim, f.State(), 256);
    ASSERT_EQ(f.State().heldElement, 256);
    f.scene.SetPressure(PixelOf(f.Head().x), PixelOf(f.Head().y), 6.0f);
    f.scene.RunFrames(1);
    EXPECT_EQ(f.scene.Count(STKM), 1);

    // Shooting the air pusher raises the pressure in front instead of making particles.
    const int count = f.scene.sim.liveParticleCount;
    f.State().previousControls = ControlRight;
    f.State().controls = ControlDown;
    const int ax = PixelOf(f.Head().x) + 10;
    const int ay = PixelOf(f.Head().y);
    const float before = f.scene.sim.PressureAt(ax, ay);
    f.scene.RunFrames(1);
    EXPECT_GT(f.scene.sim.PressureAt(ax, ay), before);
    EXPECT_EQ(f.scene.sim.liveParticleCount, count);
}

TEST(Stickman, ChoosesOnlyWhatAFigureCanHold)
{
    Scene scene;
    const struct
    {
        int element;
        bool thrusters;
        int held; // DUST: refused, the earlier choice stays
    } cases[] = {
        {WATR, false, WATR}, {SAND, false, SAND}, {O2, false, O2},     {PHOT, false, PHOT}, {LOVE, false, LOVE},
        {LOLZ, false, LOLZ}, {256, false, 256},   {METL, false, DUST}, {TESC, false, LIGH}, {LIGH, false, LIGH},
        {PLSM, false, PLSM}, {PLSM, true, DUST},  {0, false, DUST},    {-5, false, DUST},   {300, false, DUST},
    };
    for (const auto& c : cases) {
        StickmanState state{};
        // Starting from DUST makes a refusal visible: METL, 0, -5 and 300 leave it in place. PLSM
        // is taken without thrusters and refused with them, and TESC is turned into LIGH.
        state.heldElement = DUST;
        state.thrusters = c.thrusters;
        Element_STKM::ChooseElement(scene.sim, state, c.element);
        EXPECT_EQ(state.heldElement, c.held) << "element " << c.element;
    }
}

TEST(Stickman, ContactsHurtAndHeal)
{
    const struct
    {
        int touched;
        float temp; // 0 keeps the element's own
        int life;   // the figure's life before
        // Both bounds are inclusive. A spark may cost from 32 to 52 of the 100, hence the range;
        // the other contacts cost a fixed amount, so for METL at 400 both bounds are 98, while 250
        // costs nothing.
        int lowest, highest;
    } cases[] = {
        {SPRK, 0, 100, 48, 68},   {ACID, 0, 100, 95, 95},     {URAN, 300, 100, 99, 99}, {URAN, 0, 100, 97, 97},
        {METL, 400, 100, 98, 98}, {METL, 250, 100, 100, 100}, {METL, 200, 100, 98, 98},
    };
    for (const auto& c : cases) {
        Scene scene;
        SeedRandom(1);
        const int figure = scene.Place(STKM, 100, 100);
        scene.Particle(figure).life = c.life;
        int n;
        if (c.touched == SPRK) {
            // The spark is made on metal that is already at the pixel, so the metal goes first,
            // and n keeps the metal's slot.
            n = scene.Place(METL, 100, 120);
            scene.sim.PlaceParticle(-1, 100, 120, SPRK, -1);
        } else {
            n = scene.Place(c.touched, 100, 120);
        }
        ASSERT_GE(n, 0);
        if (c.temp)
            scene.Particle(n).temp = c.temp;
        // Called without running a frame, so nothing but the contact can change the figure's life.
        Element_STKM::TouchParticle(scene.sim, scene.sim.stickman1, figure, 100, 120);
        EXPECT_GE(scene.Particle(figure).life, c.lowest) << "touching " << c.touched;
        EXPECT_LE(scene.Particle(figure).life, c.highest) << "touching " << c.touched;
    }
}

TEST(Stickman, EatsPlantsUpToFullHealth)
{
    const struct
    {
        // A plant gives 5 life, capped at 100: 90 becomes 95 and 97 becomes 100, and at full life
        // the plant is left alone.
        int life, after;
        bool eaten;
    } cases[] = {{90, 95, true}, {97, 100, true}, {100, 100, false}};
    for (const auto& c : cases) {
        Scene scene;
        const int figure = scene.Place(STKM, 200, 100);
        scene.Particle(figure).life = c.life;
        scene.Particle(figure).temp = 310;
        const int plant = scene.Place(PLNT, 201, 98);
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(figure).life, c.after) << "from " << c.life;
        EXPECT_EQ(scene.Particle(plant).type == PLNT, !c.eaten) << "from " << c.life;
    }
}

TEST(Stickman, WallsGiveAndTakeThrustersAndAFanGivesTheAirPusher)
{
    const struct
    {
        int wall;
        int thrusters;
        int held;
    } cases[] = {{WallId::Gravity, 1, DUST}, {WallId::EHole, 0, DUST}, {WallId::Fan, 0, 256}};
    for (const auto& c : cases) {
        Scene scene;
        Element_STKM::ChooseElement(scene.sim, scene.sim.stickman1, DUST);
        scene.Place(STKM, 200, 100);
        // Only the EHole case starts with thrusters, so that both the gain and the loss show as a
        // change.
        scene.sim.stickman1.thrusters = c.wall == WallId::EHole;
        // The map is indexed by row and then column, in cells; this is the cell over pixel (200,
        // 98), two rows above the head.
        scene.sim.wallMap[98 / CELL][200 / CELL] = static_cast<unsigned char>(c.wall);
        scene.RunFrames(1);
        EXPECT_EQ(scene.sim.stickman1.thrusters, c.thrusters) << "wall " << c.wall;
        EXPECT_EQ(scene.sim.stickman1.heldElement, c.held) << "wall " << c.wall;
    }
}

TEST(Stickman, WithThrustersLeftFliesOnPlasmaThatDoesNotHurt)
{
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    const int figure = scene.Place(STKM, 300, 150);
    scene.sim.stickman1.thrusters = 1;
    scene.sim.stickman1.controls = ControlLeft;
    scene.RunFrames(10);
    EXPECT_GT(scene.Count(PLSM), 0);
    EXPECT_LT(scene.Particle(figure).x, 299);
    EXPECT_EQ(scene.Particle(figure).type, STKM);
    EXPECT_EQ(scene.Particle(figure).life, 100);
}

TEST(Stickman, WithoutGravityDownIsAgainstTheMotion)
{
    Scene scene;
    scene.sim.gravityMode = GravityNone;
    const int figure = scene.Place(STKM, 300, 150);
    scene.sim.stickman1.thrusters = 1;
    // With no pull to define down, the velocity is what gives the figure its vertical, so it needs
    // a motion before the key is pressed.
    scene.Particle(figure).vx = 2;
    scene.sim.stickman1.controls = ControlUp;
    scene.RunFrames(1);
    // Thrusting "up" against a rightward motion pushes it on to the right.
    EXPECT_GT(scene.Particle(figure).vx, 2);
}

TEST(Stickman, AFigureFallingOffTheBottomIsGoneAndCanComeBack)
{
    Scene scene;
    const int figure = scene.Place(STKM, 300, 360);
    ASSERT_GE(figure, 0);
    // Its spawn point is under it: take it away, so it falls out of the field for good.
    scene.sim.RemoveParticle(scene.sim.stickman1.spawnIndex);
    // Several keys are held so that steering, jumping and shooting are all asked for while the
    // figure crosses the lower edge.
    scene.sim.stickman1.controls = ControlLeft | ControlUp | ControlDown;
    scene.RunFrames(80);
    EXPECT_EQ(scene.Count(STKM), 0);
    EXPECT_FALSE(scene.sim.stickman1.present);
    EXPECT_GE(scene.Place(STKM, 300, 100), 0);
}

TEST(Stickman, APortalTakesTheFigureAndKeepsItPresent)
{
    Scene scene;
    const int figure = scene.Place(STKM, 200, 100);
    const int portal = scene.Place(PRTI, 200, 120);
    Element_STKM::TouchParticle(scene.sim, scene.sim.stickman1, figure, 200, 120);
    EXPECT_EQ(scene.Particle(figure).type, 0);
    // The figure has left its slot but is stored and not dead, so present must stay set, unlike
    // after a fall out of the field.
    EXPECT_TRUE(scene.sim.stickman1.present);
    EXPECT_EQ(scene.Particle(portal).tmp, 3);
    // The portal's tmp, 3, is also the first index into portalStore, which is where the figure now
    // waits.
    EXPECT_EQ(scene.sim.portalStore[3][1][0].type, STKM);
}
