/*
 * Checks the air simulation on its grid of cells: how pressure spreads, which walls hold it back,
 * what each air mode switches off and where values are clamped, and then the same kind of
 * questions for ambient heat. AirScene runs an AirField alone on maps of its own, while the heat
 * tests take the field of a complete Simulation. A wall takes effect only once RebuildMasks has
 * read it from the map, so the tests that rely on blocking call it before the first step and again
 * after each one.
 */
#include "particles/AirField.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// The middle of the grid, far enough from the borders that they do not affect the short tests.
constexpr int CentreX = 76;
constexpr int CentreY = 48;

// An air field with the maps a simulation lends it, run as the frame runs it: the step, then the masks from the
// walls, so each step sees the walls of the frame before.
struct AirScene
{
    unsigned char walls[CellRows][CellColumns] = {};
    unsigned char power[CellRows][CellColumns] = {};
    float fanX[CellRows][CellColumns] = {};
    float fanY[CellRows][CellColumns] = {};
    AirField air{nullptr};

    // The field receives pointers to this object's own arrays, so a scene must not be copied or
    // moved: the new one would still read the maps of the old.
    AirScene()
    {
        air.wallMap = walls;
        air.powerMap = power;
        air.fanVelocityX = fanX;
        air.fanVelocityY = fanY;
    }

    // Draws the outline of a rectangle, both corners included. Corner cells are written twice with
    // the same values.
    void DrawRing(int left, int top, int right, int bottom, int wall, int powered)
    {
        auto draw = [&](int x, int y) {
            walls[y][x] = static_cast<unsigned char>(wall);
            power[y][x] = static_cast<unsigned char>(powered);
        };
        for (int x = left; x <= right; x++) {
            draw(x, top);
            draw(x, bottom);
        }
        for (int y = top; y <= bottom; y++) {
            draw(left, y);
            draw(right, y);
        }
        // Without this the first step would still run with the masks from before the ring, and air
        // could slip through.
        air.RebuildMasks();
    }

    void RunFrames(int frames)
    {
        for (int frame = 0; frame < frames; frame++) {
            air.Update();
            air.RebuildMasks();
        }
    }
};

template <typename Test> bool AnyCell(const AirField::Grid& grid, Test test)
{
    for (const auto& row : grid) {
        for (float value : row) {
            if (test(value))
                return true;
        }
    }
    return false;
}

bool AnyNonzero(const AirField::Grid& grid)
{
    // NaN also differs from zero and so counts as nonzero.
    return AnyCell(grid, [](float value) { return value != 0.0f; });
}

// The largest pressure outside the rectangle, which is the box of walls and what it holds.
float LargestPressureOutside(const AirField& air, int left, int top, int right, int bottom)
{
    float largest = 0.0f;
    for (int y = 0; y < CellRows; y++) {
        for (int x = 0; x < CellColumns; x++) {
            // The ring itself counts as inside, so only air that got past the walls is measured.
            if (x < left || x > right || y < top || y > bottom)
                largest = std::max(largest, std::fabs(air.pressure[y][x]));
        }
    }
    return largest;
}

} // namespace

TEST(AirField, PressureSpreadsIntoTheNeighbouringCells)
{
    // The scene holds several whole grids, so it lives on the heap and not on the stack.
    auto scene = std::make_unique<AirScene>();
    scene->air.pressure[CentreY][CentreX] = 10.0f;
    scene->air.Update();

    const AirField::Grid& p = scene->air.pressure;
    // The centre, four sides of 0.8381 and four corners of 0.1134 add up to about 9.999 of the
    // original 10, so a step loses only a little.
    EXPECT_NEAR(p[CentreY][CentreX], 6.1929f, 1e-4f);
    for (const auto& [x, y] : {std::pair{75, 48}, {77, 48}, {76, 47}, {76, 49}})
        EXPECT_NEAR(p[y][x], 0.8381f, 1e-4f) << "side cell " << x << ", " << y;
    EXPECT_NEAR(p[47][75], 0.1134f, 1e-4f) << "corner cell";
    // One step reaches only the adjoining cells; two cells away the pressure is still exactly
    // zero.
    EXPECT_EQ(p[CentreY][CentreX + 2], 0.0f);
}

TEST(AirField, WallsThatBlockAirKeepPressureInTheirBox)
{
    // An EWALL blocks air only without power, hence its two rows. A GRAVITY WALL lets air through
    // even though it stops heat in the ambient heat test further down.
    const struct
    {
        const char* wall;
        int id;
        int power;
        bool leaks;
    } cases[] = {
        {"WALL", WallId::Wall, 0, false},
        {"CONDUCTIVE WALL", WallId::Conductive, 0, false},
        {"AIRBLOCK WALL", WallId::AirBlock, 0, false},
        {"unpowered EWALL", WallId::EWall, 0, false},
        {"powered EWALL", WallId::EWall, 16, true},
        {"GRAVITY WALL", WallId::Gravity, 0, true},
    };
    // The centre cell is the middle of this box, 8 cells from each side.
    constexpr int Left = 68, Top = 40, Right = 84, Bottom = 56;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        auto scene = std::make_unique<AirScene>();
        scene->DrawRing(Left, Top, Right, Bottom, c.id, c.power);
        scene->air.pressure[CentreY][CentreX] = 10.0f;
        // Pressure moves on by about a cell a step, so 60 frames leave ample time to cross the 8
        // cells and show up outside.
        scene->RunFrames(60);

        // Compared with exact zero: a blocking wall must let nothing through, however small.
        EXPECT_EQ(LargestPressureOutside(scene->air, Left, Top, Right, Bottom) > 0.0f, c.leaks);
        if (!c.leaks) {
            // Guards against passing for the wrong reason, when the pressure has simply vanished
            // everywhere.
            EXPECT_GT(std::fabs(scene->air.pressure[CentreY][CentreX + 3]), 1e-3f) << "the box still holds air";
        }
    }
}

TEST(AirField, AirModesSwitchOffPartsOfTheFlow)
{
    const struct
    {
        int mode;
        bool pressureLeft, velocityLeft;
    } cases[] = {
        {AirField::AirOn, true, true},
        // The pressure still drives the velocities within the step before it is dropped.
        {AirField::PressureOff, false, true},
        {AirField::VelocityOff, true, false},
        {AirField::AirOff, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "air mode " << c.mode);
        auto scene = std::make_unique<AirScene>();
        scene->air.airMode = c.mode;
        scene->air.pressure[CentreY][CentreX] = 10.0f;
        scene->air.Update();
        EXPECT_EQ(AnyNonzero(scene->air.pressure), c.pressureLeft);
        // The velocities start at zero, so any that remain were made by the pressure in this one
        // step.
        EXPECT_EQ(AnyNonzero(scene->air.velocityX) || AnyNonzero(scene->air.velocityY), c.velocityLeft);
    }
}

TEST(AirField, NoUpdateModeFreezesTheAirBordersIncluded)
{
    auto scene = std::make_unique<AirScene>();
    scene->air.airMode = AirField::NoUpdate;
    // Fills the border cells as well, with values that change from cell to cell, so that
    // smoothing, damping or resetting a border would show.
    for (int y = 0; y < CellRows; y++) {
        for (int x = 0; x < CellColumns; x++) {
            scene->air.pressure[y][x] = static_cast<float>((x * 7 + y * 3) % 50) - 25.0f;
            scene->air.velocityX[y][x] = static_cast<float>((x + y) % 9) - 4.0f;
            scene->air.velocityY[y][x] = static_cast<float>((x * y) % 5) - 2.0f;
        }
    }
    // A second scene serves only as storage for the three grids, which are arrays and cannot be
    // assigned.
    auto before = std::make_unique<AirScene>();
    std::memcpy(before->air.pressure, scene->air.pressure, sizeof(AirField::Grid));
    std::memcpy(before->air.velocityX, scene->air.velocityX, sizeof(AirField::Grid));
    std::memcpy(before->air.velocityY, scene->air.velocityY, sizeof(AirField::Grid));

    scene->RunFrames(3);

    // Compares the raw bytes, so not even a rounding change is allowed.
    EXPECT_EQ(std::memcmp(before->air.pressure, scene->air.pressure, sizeof(AirField::Grid)), 0);
    EXPECT_EQ(std::memcmp(before->air.velocityX, scene->air.velocityX, sizeof(AirField::Grid)), 0);
    EXPECT_EQ(std::memcmp(before->air.velocityY, scene->air.velocityY, sizeof(AirField::Grid)), 0);
}

TEST(AirField, AirStaysWithinItsLimits)
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* what;
        // A pointer to member, so that one loop can set and check whichever grid the case names.
        AirField::Grid AirField::*grid;
        float value;
        bool byFan; // the value is a fan's, added on top of the flow
        float expected;
    } cases[] = {
        {"pressure NaN", &AirField::pressure, NaN, false, 0.0f},
        {"velocity NaN", &AirField::velocityY, NaN, false, 0.0f},
        {"pressure +inf", &AirField::pressure, Infinity, false, MaxPressure},
        {"pressure -inf", &AirField::pressure, -Infinity, false, MinPressure},
        {"fan of 1000", &AirField::velocityX, 1000.0f, true, MaxPressure},
        {"fan of -1000", &AirField::velocityX, -1000.0f, true, MinPressure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto scene = std::make_unique<AirScene>();
        if (c.byFan) {
            // A fan needs both the wall and a velocity in the fan map. Since 1000 must end at the
            // limit, clamping has to come after the fan's share is added.
            scene->walls[CentreY][CentreX] = WallId::Fan;
            scene->fanX[CentreY][CentreX] = c.value;
        } else {
            (scene->air.*c.grid)[CentreY][CentreX] = c.value;
        }
        scene->air.Update();

        EXPECT_EQ((scene->air.*c.grid)[CentreY][CentreX], c.expected);
        for (const AirField::Grid* grid : {&scene->air.pressure, &scene->air.velocityX, &scene->air.velocityY}) {
            // Written as a negated range test because comparisons with NaN are false: asking for v
            // < MinPressure || v > MaxPressure would let NaN pass.
            EXPECT_FALSE(AnyCell(*grid, [](float v) { return !(v >= MinPressure && v <= MaxPressure); }))
                << "every cell finite and within the limits";
        }
    }
}

TEST(AmbientHeat, StaysBehindWallsThatBlockIt)
{
    // The GRAVITY WALL holds heat although it lets pressure through; the FAN blocks neither and
    // shows that 50 frames are enough for a leak to be seen.
    const struct
    {
        const char* wall;
        int id;
        bool leaks;
    } cases[] = {
        {"WALL", WallId::Wall, false},
        {"GRAVITY WALL", WallId::Gravity, false},
        {"FAN", WallId::Fan, true},
    };
    constexpr int Left = 68, Top = 40, Right = 84, Bottom = 56;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        auto sim = std::make_unique<Simulation>();
        AirField& air = *sim->airField;
        for (int x = Left; x <= Right; x++)
            sim->wallMap[Top][x] = sim->wallMap[Bottom][x] = static_cast<unsigned char>(c.id);
        for (int y = Top; y <= Bottom; y++)
            sim->wallMap[y][Left] = sim->wallMap[y][Right] = static_cast<unsigned char>(c.id);
        // The walls were written straight into the map, so the masks must be built before the
        // first step.
        air.RebuildMasks();
        // Heats only the cells strictly inside the ring, so the walls themselves start at the
        // ordinary temperature.
        for (int y = Top + 1; y < Bottom; y++) {
            for (int x = Left + 1; x < Right; x++)
                air.ambientHeat[y][x] = 1000.0f;
        }

        for (int frame = 0; frame < 50; frame++) {
            air.Update();
            air.UpdateHeat();
            air.RebuildMasks();
        }

        float warmest = 0.0f;
        for (int y = 0; y < CellRows; y++) {
            for (int x = 0; x < CellColumns; x++) {
                if (x < Left || x > Right || y < Top || y > Bottom)
                    warmest = std::max(warmest, air.ambientHeat[y][x]);
            }
        }
        // The small margin keeps rounding in the untouched air outside from counting as a leak.
        EXPECT_EQ(warmest > air.ambientAirTemp + 0.01f, c.leaks) << "warmest cell outside: " << warmest;
    }
}

TEST(AmbientHeat, WarmAirRisesOnlyWhileGravityPointsDown)
{
    for (int mode : {GravityDown, GravityNone, GravityRadial}) {
        SCOPED_TRACE(testing::Message() << "gravity mode " << mode);
        auto sim = std::make_unique<Simulation>();
        sim->gravityMode = mode;
        AirField& air = *sim->airField;
        // The warm cell lies one row above the one that is checked. Rows are numbered downwards,
        // so a negative vertical velocity means rising.
        air.ambientHeat[CentreY - 1][CentreX] = 1000.0f;
        air.UpdateHeat();
        if (mode == GravityDown) {
            EXPECT_LT(air.velocityY[CentreY][CentreX], 0.0f) << "the cell under the warm one is lifted";
        } else {
            // Without a downward pull heat must set nothing in motion, so the whole grid stays at
            // exactly zero.
            EXPECT_FALSE(AnyNonzero(air.velocityY));
        }
    }
}

TEST(AmbientHeat, OutsideAirFlowsInAtTheBorders)
{
    auto sim = std::make_unique<Simulation>();
    AirField& air = *sim->airField;
    for (auto& row : air.ambientHeat) {
        for (float& heat : row)
            heat = 400.0f;
    }
    air.UpdateHeat();

    // At the right and the bottom the last two lines end at the outside temperature, while at the
    // left only column 0 does: column 1 is checked separately below. The middle must not have
    // changed after one step.
    const struct
    {
        int x, y;
        float expected;
    } cases[] = {
        {0, 48, 295.15f},  {152, 48, 295.15f}, {151, 48, 295.15f}, {76, 0, 295.15f},
        {76, 95, 295.15f}, {76, 94, 295.15f},  {76, 48, 400.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(air.ambientHeat[c.y][c.x], c.expected, 1e-3f) << "cell " << c.x << ", " << c.y;
    EXPECT_GT(air.ambientHeat[48][1], 295.2f) << "the second line is drawn back towards its warm neighbour";
}
