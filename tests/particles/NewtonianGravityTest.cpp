#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int MassColumn = 76;
constexpr int MassRow = 48;

// A gravity model on its own wall map, run frame by frame as the simulation runs it.
struct GravityScene
{
    unsigned char walls[CellRows][CellColumns] = {};
    NewtonianGravity gravity{walls};
    bool maskStale = false;

    GravityScene()
    {
        gravity.Clear();
        gravity.RebuildMask();
    }

    void DrawWall(int x, int y, int wall)
    {
        walls[y][x] = static_cast<unsigned char>(wall);
        maskStale = true;
    }

    void DrawRing(int left, int top, int right, int bottom, int wall)
    {
        for (int x = left; x <= right; x++) {
            DrawWall(x, top, wall);
            DrawWall(x, bottom, wall);
        }
        for (int y = top; y <= bottom; y++) {
            DrawWall(left, y, wall);
            DrawWall(right, y, wall);
        }
    }

    // One running frame with a unit of mass held in a cell, as a gravity tool does. Waiting for the worker first
    // makes every exchange a real one, so a count of frames means the same on a slow machine.
    void Frame(int massX, int massY)
    {
        gravity.massMap[massY][massX] = 1.0f;
        gravity.WaitForField();
        gravity.Exchange();
        if (maskStale) {
            gravity.RebuildMask();
            maskStale = false;
        }
    }

    // Frames until the field at a cell differs from what it was, at most a few.
    void RunUntilChanged(int massX, int massY, int x, int y)
    {
        const float before = gravity.gravityX[y][x];
        for (int frame = 0; frame < 8 && gravity.gravityX[y][x] == before; frame++)
            Frame(massX, massY);
    }

    bool FieldIsEmpty() const
    {
        for (int y = 0; y < CellRows; y++) {
            for (int x = 0; x < CellColumns; x++) {
                if (gravity.gravityX[y][x] != 0 || gravity.gravityY[y][x] != 0 || gravity.gravityStrength[y][x] != 0 ||
                    gravity.massMap[y][x] != 0)
                    return false;
            }
        }
        return true;
    }
};

// The pull of a unit of mass: 0.6673 / r^2 towards it.
constexpr float Pull = 0.6673f;
constexpr float Tolerance = 2e-6f;

} // namespace

TEST(NewtonianGravity, AHeldMassPullsTowardsItselfWithTheInverseSquare)
{
    auto scene = std::make_unique<GravityScene>();
    scene->gravity.StartWorker();
    scene->RunUntilChanged(MassColumn, MassRow, 86, MassRow);

    const struct
    {
        int x, y;
        float gx, gy;
    } cases[] = {
        {86, 48, -0.006673f, 0},
        {66, 48, 0.006673f, 0},
        {76, 58, 0, -0.006673f},
        {76, 38, 0, 0.006673f},
        {79, 52, -Pull * 3 / 125, -Pull * 4 / 125},
        {76, 48, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.x << ", " << c.y);
        EXPECT_NEAR(scene->gravity.gravityX[c.y][c.x], c.gx, Tolerance);
        EXPECT_NEAR(scene->gravity.gravityY[c.y][c.x], c.gy, Tolerance);
        EXPECT_NEAR(scene->gravity.gravityStrength[c.y][c.x], std::hypot(c.gx, c.gy), Tolerance);
    }
}

TEST(NewtonianGravity, AGravityWallRingDrawnRoundAMassStopsItsPull)
{
    auto scene = std::make_unique<GravityScene>();
    scene->gravity.StartWorker();
    scene->RunUntilChanged(MassColumn, MassRow, 86, MassRow);
    ASSERT_NEAR(scene->gravity.gravityX[MassRow][86], -0.006673f, Tolerance);

    scene->DrawRing(72, 44, 80, 52, WallId::Gravity);
    scene->RunUntilChanged(MassColumn, MassRow, 86, MassRow);

    EXPECT_EQ(scene->gravity.gravityX[MassRow][86], 0.0f);
    EXPECT_EQ(scene->gravity.gravityY[MassRow][86], 0.0f);
    // Inside the ring nothing pulls either.
    EXPECT_EQ(scene->gravity.gravityX[MassRow][78], 0.0f);
    EXPECT_EQ(scene->gravity.gravityY[46][MassColumn], 0.0f);
}

TEST(NewtonianGravity, TheGameShowsAHeldMassPullUntilARingIsDrawnRoundIt)
{
    auto sim = std::make_unique<Simulation>();
    NewtonianGravity& gravity = *sim->newtonianGravity;
    gravity.StartWorker();
    auto runFrames = [&] {
        const float before = sim->gravityX[MassRow][86];
        for (int frame = 0; frame < 8 && sim->gravityX[MassRow][86] == before; frame++) {
            sim->massMap[MassRow][MassColumn] = 1.0f;
            gravity.WaitForField();
            sim->PrepareFrame();
        }
    };

    runFrames();
    EXPECT_NEAR(sim->gravityX[MassRow][86], -0.006673f, Tolerance);

    for (int k = 0; k <= 8; k++) {
        sim->wallMap[44][72 + k] = sim->wallMap[52][72 + k] = WallId::Gravity;
        sim->wallMap[44 + k][72] = sim->wallMap[44 + k][80] = WallId::Gravity;
    }
    sim->gravityMaskStale = true;
    runFrames();
    EXPECT_EQ(sim->gravityX[MassRow][86], 0.0f);
}

TEST(NewtonianGravity, GravityActsInRegionsThatReachTheBorder)
{
    // Each pocket of gravity wall has its opening on one side; the probe cell lies inside it.
    const struct
    {
        const char* pocket;
        int left, top, right, bottom; // the walls
        int openSide;                 // 0 closed, 1 left, 2 top, 3 bottom, 4 right
        int probeX, probeY;
        bool acts;
    } cases[] = {
        {"closed ring", 70, 40, 82, 56, 0, 76, 48, false},
        {"open to the left border", 0, 40, 10, 50, 1, 2, 45, true},
        {"open to the top border", 70, 0, 80, 10, 2, 75, 2, true},
        {"open to the bottom border", 70, 85, 80, 95, 3, 75, 93, true},
        // Only a fill that starts in the last column notes the right border, and none starts there.
        {"open to the right border", 142, 40, 152, 50, 4, 150, 45, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pocket);
        auto scene = std::make_unique<GravityScene>();
        for (int x = c.left; x <= c.right; x++) {
            if (c.openSide != 2)
                scene->DrawWall(x, c.top, WallId::Gravity);
            if (c.openSide != 3)
                scene->DrawWall(x, c.bottom, WallId::Gravity);
        }
        for (int y = c.top; y <= c.bottom; y++) {
            if (c.openSide != 1)
                scene->DrawWall(c.left, y, WallId::Gravity);
            if (c.openSide != 4)
                scene->DrawWall(c.right, y, WallId::Gravity);
        }
        scene->gravity.RebuildMask();

        EXPECT_EQ(scene->gravity.gravityMask[c.probeY][c.probeX], c.acts ? 0xFFFFFFFFu : 0u);
        const int wallX = c.openSide == 1 ? c.left + 1 : c.left;
        const int wallY = c.openSide == 1 ? c.top : c.top + 1;
        EXPECT_EQ(scene->gravity.gravityMask[wallY][wallX], 0u) << "a gravity wall cell";
        EXPECT_EQ(scene->gravity.gravityMask[20][20], 0xFFFFFFFFu) << "open field";
    }
}

TEST(NewtonianGravity, MassAtOneEdgeDoesNotReachRoundToTheOther)
{
    auto scene = std::make_unique<GravityScene>();
    scene->gravity.StartWorker();
    scene->RunUntilChanged(0, MassRow, CellColumns - 1, MassRow);

    // Straight across the field the pull is weak but still points back at the mass.
    const float across = -Pull / (152.0f * 152.0f);
    EXPECT_NEAR(scene->gravity.gravityX[MassRow][CellColumns - 1], across, 1e-6f);
    EXPECT_LT(scene->gravity.gravityX[MassRow][CellColumns - 1], 0.0f);
}

TEST(NewtonianGravityThreads, StoppingOrRestartingTheWorkerEmptiesTheField)
{
    auto scene = std::make_unique<GravityScene>();
    scene->gravity.StartWorker();
    scene->RunUntilChanged(MassColumn, MassRow, 86, MassRow);
    ASSERT_FALSE(scene->FieldIsEmpty());

    scene->gravity.StartWorker();
    EXPECT_TRUE(scene->gravity.gravityEnable);
    EXPECT_TRUE(scene->FieldIsEmpty());
    scene->RunUntilChanged(MassColumn, MassRow, 86, MassRow);
    EXPECT_NEAR(scene->gravity.gravityX[MassRow][86], -0.006673f, Tolerance) << "the restarted worker computes";

    scene->gravity.StopWorker();
    EXPECT_FALSE(scene->gravity.gravityEnable);
    EXPECT_TRUE(scene->FieldIsEmpty());

    scene->gravity.massMap[MassRow][MassColumn] = 1.0f;
    scene->gravity.Exchange();
    scene->gravity.StopWorker();
    EXPECT_TRUE(scene->FieldIsEmpty()) << "a stopped model neither exchanges nor keeps mass";
}

TEST(NewtonianGravityThreads, AFieldWithNothingNewToComputeStaysInUse)
{
    auto scene = std::make_unique<GravityScene>();
    scene->gravity.StartWorker();
    scene->RunUntilChanged(MassColumn, MassRow, 86, MassRow);
    ASSERT_NEAR(scene->gravity.gravityX[MassRow][86], -0.006673f, Tolerance);

    // The same mass and walls every frame: the worker skips its transforms, and the field it made last stays.
    for (int frame = 0; frame < 6; frame++) {
        scene->Frame(MassColumn, MassRow);
        ASSERT_NEAR(scene->gravity.gravityX[MassRow][86], -0.006673f, Tolerance) << "frame " << frame;
        ASSERT_NEAR(scene->gravity.gravityStrength[MassRow][86], 0.006673f, Tolerance) << "frame " << frame;
    }
}

// While nothing changes the worker is left asleep; the first frame whose mass differs must still reach it.
TEST(NewtonianGravityThreads, AFieldAtRestFollowsTheMassWhenItMovesOrGoes)
{
    auto scene = std::make_unique<GravityScene>();
    scene->gravity.StartWorker();
    scene->RunUntilChanged(MassColumn, MassRow, 86, MassRow);
    for (int frame = 0; frame < 6; frame++)
        scene->Frame(MassColumn, MassRow);
    ASSERT_NEAR(scene->gravity.gravityX[MassRow][86], -0.006673f, Tolerance);

    scene->RunUntilChanged(96, MassRow, 86, MassRow);
    EXPECT_NEAR(scene->gravity.gravityX[MassRow][86], 0.006673f, Tolerance) << "the pull turns to the moved mass";

    for (int frame = 0; frame < 8 && !scene->FieldIsEmpty(); frame++) {
        scene->gravity.WaitForField();
        scene->gravity.Exchange();
    }
    EXPECT_TRUE(scene->FieldIsEmpty()) << "without mass the pull ends";
}

TEST(NewtonianGravityThreads, ModelsBuiltOnSeveralThreadsAtOnceAgree)
{
    constexpr int Models = 4;
    float pulls[Models] = {};
    std::vector<std::thread> threads;
    for (int m = 0; m < Models; m++) {
        threads.emplace_back([&pulls, m] {
            auto scene = std::make_unique<GravityScene>();
            scene->gravity.StartWorker();
            scene->RunUntilChanged(MassColumn, MassRow, 86, MassRow);
            pulls[m] = scene->gravity.gravityX[MassRow][86];
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (float pull : pulls)
        EXPECT_NEAR(pull, -0.006673f, Tolerance);
}

TEST(NewtonianGravity, ResizeGridBilinearBlendsNeighbouringCells)
{
    const float source[2 * 2] = {0, 1, 2, 3};
    float destination[4 * 4];
    ResizeGridBilinear(source, destination, 2, 2, 4, 4);
    // Sample points fall at 0, 0.5, 1 and 1.5 source cells; the last lies past the edge and takes the edge.
    const float expected[4 * 4] = {0, 0.5f, 1, 1, 1, 1.5f, 2, 2, 2, 2.5f, 3, 3, 2, 2.5f, 3, 3};
    for (int k = 0; k < 16; k++)
        EXPECT_FLOAT_EQ(destination[k], expected[k]) << "at " << k;
}
