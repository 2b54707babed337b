/*
 * Steps particles through StepParticles and checks what one update does to them: removal at the
 * border, in walls or on broken numbers, the call of the element's behaviour, gravity, and the
 * effect on the velocity and pressure of the air. Tests with a table of cases build a new scene
 * for each case, so nothing carries over. Where the behaviour call matters, a probe function
 * replaces the element's own; it reports through file-level variables that the ProbeScene
 * constructor resets.
 */
#include "elements/ElementIds.h"
#include "elements/ParticleUpdate.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace ElementId;

constexpr int X = 100;
constexpr int Y = 100;

// What the last call of the probe behaviour was given.
struct ProbeCall
{
    int calls = 0;
    int i = -1, x = -1, y = -1;
    int emptyNeighbours = -1, otherNeighbours = -1;
};
// Kept at file level because ProbeBehaviour receives only the ParticleUpdate and has no other way
// to hand its findings to the test.
ProbeCall probeCall;
int probeResult = 0;

int ProbeBehaviour(const ParticleUpdate& self)
{
    // The braces read the old count before the assignment replaces the whole record, so calls
    // keeps adding up while the other fields show the latest call.
    probeCall = {probeCall.calls + 1, self.i, self.x, self.y, self.emptyNeighbours, self.otherNeighbours};
    return probeResult;
}

struct ProbeScene : Scene
{
    explicit ProbeScene(int type, int result = 0)
    {
        // The base Scene is built before this body runs, so sim can be changed here. The reset
        // makes calls count from 0 for each scene.
        probeCall = ProbeCall{};
        probeResult = result;
        sim.elementTable[type].BehaviourFn = &ProbeBehaviour;
        // The probe wants to be called among its own kind too, which the element's own behaviour need not be.
        sim.elementTable[type].IdleAmongOwnKind = false;
    }
};

void Step(Scene& scene, int i)
{
    // The range includes its last index, so passing i twice steps just that one particle.
    scene.sim.StepParticles(i, i);
}

TEST(Update, TheOuterFourPixelsAreAKillBorder)
{
    const struct
    {
        // Positions are rounded to the nearest pixel before the check: 3.4 becomes 3 and is lost,
        // 3.6 becomes 4 and stays. On the right 607 is the last column kept, at the bottom 379 is
        // the last row.
        float x, y;
        bool kept;
    } cases[] = {
        {3.4f, Y, false}, {3.6f, Y, true},   {607.4f, Y, true},  {607.6f, Y, false},
        {X, 3.4f, false}, {X, 379.4f, true}, {X, 379.6f, false},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int i = scene.Place(METL, static_cast<int>(c.x), static_cast<int>(c.y));
        // Place is given whole pixels, so the fraction is written in afterwards.
        scene.Particle(i).x = c.x;
        scene.Particle(i).y = c.y;
        Step(scene, i);
        EXPECT_EQ(scene.Particle(i).type != NONE, c.kept) << c.x << ", " << c.y;
    }
}

TEST(Update, AParticleWhoseMotionIsNoNumberIsRemoved)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        const char* what;
        // 3e9 is finite but does not fit a 32-bit int, so the range has to be tested before the
        // position is converted to a pixel.
        float x, y, vx, vy;
    } cases[] = {
        {"x not a number", nan, Y, 0, 0},     {"y infinite", X, inf, 0, 0},      {"x beyond any pixel", 3e9f, Y, 0, 0},
        {"y far below zero", X, -3e9f, 0, 0}, {"vx not a number", X, Y, nan, 0}, {"vy infinite", X, Y, 0, -inf},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int i = scene.Place(SAND, X, Y);
        ParticleRecord& p = scene.Particle(i);
        p.x = c.x;
        p.y = c.y;
        p.vx = c.vx;
        p.vy = c.vy;
        Step(scene, i);
        EXPECT_EQ(p.type, NONE) << c.what;
    }
}

TEST(Update, WallsRemoveWhatTheyDoNotLetThrough)
{
    const struct
    {
        // The outcome depends on the element as well as the wall: STKM stays in the same Wall that
        // removes DUST. For EWall the power decides too, as DUST is removed at 0 and stays at 5.
        int type, wall, power;
        bool kept;
    } cases[] = {
        {WATR, WallId::Powder, 0, false},    {SAND, WallId::Powder, 0, true},    {WATR, WallId::Liquid, 0, true},
        {SAND, WallId::Liquid, 0, false},    {GAS, WallId::Gas, 0, true},        {PHOT, WallId::Energy, 0, true},
        {WATR, WallId::Energy, 0, false},    {DUST, WallId::Wall, 0, false},     {DUST, WallId::Absorb, 0, false},
        {DUST, WallId::EWall, 0, false},     {DUST, WallId::EWall, 5, true},     {METL, WallId::Detector, 0, false},
        {DUST, WallId::Detector, 0, true},   {STKM, WallId::Wall, 0, true},      {FIGH, WallId::Conductive, 0, true},
        {DUST, WallId::Streamline, 0, true}, {DUST, WallId::Conductor, 0, true},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int i = scene.Place(c.type, X, Y);
        ASSERT_GE(i, 0);
        // The wall goes in after the particle, so the outcome comes from the step and not from the
        // placing. Both maps are indexed row first.
        scene.sim.wallMap[Y / CELL][X / CELL] = static_cast<unsigned char>(c.wall);
        scene.sim.powerMap[Y / CELL][X / CELL] = static_cast<unsigned char>(c.power);
        Step(scene, i);
        EXPECT_EQ(scene.Particle(i).type == c.type, c.kept) << c.type << " in wall " << c.wall;
    }
}

TEST(Update, AParticleInADetectorPowersIt)
{
    Scene scene;
    const int i = scene.Place(DUST, X, Y);
    scene.sim.wallMap[Y / CELL][X / CELL] = WallId::Detector;
    Step(scene, i);
    EXPECT_GT(scene.sim.powerMap[Y / CELL][X / CELL], 7);
}

TEST(Update, TheBehaviourSeesThePixelAndTheNeighbourCounts)
{
    const struct
    {
        const char* what;
        int around; // element of the eight neighbours, 0 for none
        // Empty pixels count as other too, hence 8 and 8 in open space; WATR neighbours raise only
        // the second number.
        int empty, other;
    } cases[] = {
        {"open space", NONE, 8, 8},
        {"among its own kind", STNE, 0, 0},
        {"among others", WATR, 0, 8},
    };
    for (const auto& c : cases) {
        ProbeScene scene(STNE);
        const int i = scene.Place(STNE, X, Y);
        if (c.around)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx || dy)
                        scene.sim.PlaceParticle(-3, X + dx, Y + dy, c.around, -1);
        Step(scene, i);
        EXPECT_EQ(probeCall.calls, 1) << c.what;
        EXPECT_EQ(probeCall.i, i);
        EXPECT_EQ(probeCall.x, X);
        EXPECT_EQ(probeCall.y, Y);
        EXPECT_EQ(probeCall.emptyNeighbours, c.empty) << c.what;
        EXPECT_EQ(probeCall.otherNeighbours, c.other) << c.what;
    }
}

TEST(Update, ABehaviourThatReplacedItsParticleStopsItsMovement)
{
    for (const int result : {0, 1}) {
        ProbeScene scene(SAND, result);
        const int i = scene.Place(SAND, X, Y);
        Step(scene, i);
        EXPECT_EQ(probeCall.calls, 1);
        // The probe moves nothing itself, so y tells whether the movement ran after it: with
        // result 0 the grain falls, with 1 it stays exactly at Y.
        EXPECT_EQ(scene.Particle(i).y != Y, result == 0) << result;
    }
}

TEST(Update, ParticlesWithoutBehaviourStillFallAndCountInOrder)
{
    Scene scene;
    // The first full pass uses up this single frame; the second must leave the counter at 0
    // instead of taking it to -1.
    scene.sim.framesToStep = 1;
    const int grain = scene.Place(SAND, X, Y);
    scene.sim.StepParticles(0, MaxParticles);
    EXPECT_GT(scene.Particle(grain).y, Y);
    EXPECT_EQ(scene.sim.framesToStep, 0);
    scene.sim.StepParticles(0, MaxParticles);
    EXPECT_EQ(scene.sim.framesToStep, 0);
}

TEST(Update, GravityFollowsTheGravityMode)
{
    const float g = 0.3f; // SAND's own gravity
    const struct
    {
        int mode, x, y;
        // Radial gravity pulls towards the middle of the field: row 92 lies above it, so vy is +g,
        // and 100 pixels to its right vx is -g. At the middle itself there is no direction to pull
        // in, and both parts are 0.
        float vx, vy;
    } cases[] = {
        {GravityDown, X, Y, 0, g},
        {GravityNone, X, Y, 0, 0},
        {GravityRadial, SimWidth / 2, SimHeight / 2, 0, 0},
        {GravityRadial, SimWidth / 2, 92, 0, g},
        {GravityRadial, SimWidth / 2 + 100, SimHeight / 2, -g, 0},
        {7, X, Y, 0, g}, // a mode from a damaged file pulls down
        {-1, X, Y, 0, g},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.sim.gravityMode = c.mode;
        const int i = scene.Place(SAND, c.x, c.y);
        Step(scene, i);
        // A NaN from dividing by a zero distance would fail here as well, since no difference with
        // NaN lies within the tolerance.
        EXPECT_NEAR(scene.Particle(i).vx, c.vx, 1e-3f) << c.mode << " at " << c.x << ", " << c.y;
        EXPECT_NEAR(scene.Particle(i).vy, c.vy, 1e-3f) << c.mode << " at " << c.x << ", " << c.y;
    }
}

TEST(Update, AMovingParticleDragsTheAirOfItsCell)
{
    Scene scene;
    const int i = scene.Place(SAND, X, Y);
    scene.Particle(i).vx = 5;
    Step(scene, i);
    EXPECT_NEAR(scene.sim.VelocityXAt(X, Y), scene.sim.elementTable[SAND].AirDrag * 5, 1e-6f);
}

TEST(Update, HotGasRaisesThePressureAroundIt)
{
    Scene scene;
    // A gas of the test's own: it heats the air as fire does.
    scene.sim.elementTable[CO2].HotAir = 0.5f;
    const int i = scene.Place(CO2, X, Y);
    Step(scene, i);
    // The heat reaches four cells: the particle's own, the one to the right, the one below and the
    // one diagonally between these.
    for (const int dx : {0, CELL})
        for (const int dy : {0, CELL})
            EXPECT_FLOAT_EQ(scene.sim.PressureAt(X + dx, Y + dy), 0.5f);

    // Noble gas only tops the pressure up towards 3.5.
    Scene noble;
    noble.sim.elementTable[NBLE].HotAir = 0.5f;
    // HotAir of 0.5 adds half of the gap to 3.5: 3.0 + 0.5 * 0.5 = 3.25 in the particle's cell,
    // and 0 + 0.5 * 3.5 = 1.75 in the diagonal one, which starts without pressure.
    noble.SetPressure(X, Y, 3.0f);
    const int n = noble.Place(NBLE, X, Y);
    Step(noble, n);
    EXPECT_FLOAT_EQ(noble.sim.PressureAt(X, Y), 3.25f);
    EXPECT_FLOAT_EQ(noble.sim.PressureAt(X + CELL, Y + CELL), 1.75f);
}

} // namespace
