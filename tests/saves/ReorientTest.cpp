/*
 * Exercises GameSave::Reorient, which applies a 2 x 2 matrix and a pixel nudge to the particles,
 * walls, fans and signs of a save in place. Several tests start from one small stamp whose
 * contents are asymmetric, so a turn the wrong way or a swapped axis shows in the expected
 * corners. Particles keep their slots through the call and a dropped one is marked by type 0,
 * which is why the tests can go on indexing particles in the order they were added.
 */
#include "elements/ElementIds.h"
#include "particles/SimulationTables.h"
#include "saves/GameSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace ElementId;

namespace {

// Returns the slot used. The slot is reset first, so fields a test leaves alone hold their
// defaults.
int Add(GameSave& save, int type, float x, float y)
{
    ParticleRecord& p = save.particles[save.particleCount] = ParticleRecord{};
    p.type = type;
    p.x = x;
    p.y = y;
    return save.particleCount++;
}

// A stamp of 2 x 1 cells (8 x 4 pixels) with a particle in two opposite corners, a wall in the left cell and a fan in
// the right one.
std::unique_ptr<GameSave> TwoCellStamp()
{
    auto save = std::make_unique<GameSave>(2, 1);
    Add(*save, DUST, 0, 0);
    Add(*save, STNE, 7, 3);
    save->wallMap[0][0] = WallId::Wall;
    save->wallMap[0][1] = WallId::Fan;
    // The two components differ, so a swapped axis or a lost sign after a turn cannot go
    // unnoticed.
    save->fanVelocityX[0][1] = 1.0f;
    save->fanVelocityY[0][1] = 0.5f;
    return save;
}

struct Point
{
    int x, y;
    bool operator==(const Point&) const = default;
};

// The casts cut towards zero, which loses nothing after Reorient because it leaves whole pixel
// numbers.
Point PositionOf(const GameSave& save, int i)
{
    return {static_cast<int>(save.particles[i].x), static_cast<int>(save.particles[i].y)};
}

} // namespace

TEST(Reorient, TurnsAndMirrorsParticlesWallsAndFans)
{
    const struct
    {
        const char* what;
        // x' = a*x + b*y and y' = c*x + d*y, then the result is shifted to start at 0. With {0, 1,
        // -1, 0} the stone at (7, 3) goes to (3, -7); the lowest y is -7, so adding 7 gives (3,
        // 0), and the dust at (0, 0) ends at (0, 7).
        Float2x2 transform;
        unsigned cellWidth, cellHeight;
        Point dust, stone;
        Point wallCell, fanCell;
        float fanX, fanY;
    } cases[] = {
        {"quarter turn one way", {0, 1, -1, 0}, 1, 2, {0, 7}, {3, 0}, {0, 1}, {0, 0}, 0.5f, -1.0f},
        {"quarter turn the other way", {0, -1, 1, 0}, 1, 2, {3, 0}, {0, 7}, {0, 0}, {0, 1}, -0.5f, 1.0f},
        {"mirror", {-1, 0, 0, 1}, 2, 1, {7, 0}, {0, 3}, {1, 0}, {0, 0}, -1.0f, 0.5f},
        {"half turn", {-1, 0, 0, -1}, 2, 1, {7, 3}, {0, 0}, {1, 0}, {0, 0}, -1.0f, -0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<GameSave> save = TwoCellStamp();
        // Only vx is set, so the turned velocity must equal the first column of the matrix.
        save->particles[0].vx = 1.0f;
        save->Reorient(c.transform, MakeFloat2(0, 0));

        EXPECT_EQ(save->cellWidth, c.cellWidth);
        EXPECT_EQ(save->cellHeight, c.cellHeight);
        EXPECT_EQ(PositionOf(*save, 0), c.dust);
        EXPECT_EQ(PositionOf(*save, 1), c.stone);
        // Velocities turn with the stamp.
        EXPECT_FLOAT_EQ(save->particles[0].vx, c.transform.a);
        EXPECT_FLOAT_EQ(save->particles[0].vy, c.transform.c);
        EXPECT_EQ(save->wallMap[c.wallCell.y][c.wallCell.x], WallId::Wall);
        EXPECT_EQ(save->wallMap[c.fanCell.y][c.fanCell.x], WallId::Fan);
        EXPECT_FLOAT_EQ(save->fanVelocityX[c.fanCell.y][c.fanCell.x], c.fanX);
        EXPECT_FLOAT_EQ(save->fanVelocityY[c.fanCell.y][c.fanCell.x], c.fanY);
    }
}

// The area keeps its size, so what is pushed over an edge is lost: a nudge of 2 takes the stone
// from x 7 to 9, outside the 8 pixels. For walls one point per cell is moved, and the cell it
// lands in takes the wall. A nudge of 3 carries the left cell's point to 4.6, which is in the
// second cell.
TEST(Reorient, NudgesCropTheStampAndMoveWallsByWholeCells)
{
    const Float2x2 identity = {1, 0, 0, 1};
    const struct
    {
        float dx;
        bool dustKept, stoneKept;
        int dustX;
        unsigned char walls[2]; // the two cells afterwards
    } cases[] = {
        {0, true, true, 0, {WallId::Wall, WallId::Fan}},
        {2, true, false, 2, {WallId::Wall, WallId::Fan}}, // a cell's point moves to 3.6 and stays in its cell
        {3, true, false, 3, {0, WallId::Wall}},
        {-2, false, true, 0, {WallId::Fan, 0}}, // both cells land in the first, the later one winning
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        std::unique_ptr<GameSave> save = TwoCellStamp();
        save->Reorient(identity, MakeFloat2(c.dx, 0));
        EXPECT_EQ(save->cellWidth, 2u);
        EXPECT_EQ(save->particles[0].type != 0, c.dustKept);
        EXPECT_EQ(save->particles[1].type != 0, c.stoneKept);
        if (c.dustKept) {
            EXPECT_EQ(PositionOf(*save, 0), (Point{c.dustX, 0}));
        }
        EXPECT_EQ(save->wallMap[0][0], c.walls[0]);
        EXPECT_EQ(save->wallMap[0][1], c.walls[1]);
        // Cropped particles leave an empty slot behind, so the count and the other indices do not
        // shift.
        EXPECT_EQ(save->particleCount, 2);
    }
}

TEST(Reorient, IdentityOnlyRoundsPositionsToPixels)
{
    auto save = std::make_unique<GameSave>(2, 2);
    Add(*save, DUST, 1.4f, 2.6f);
    // A half goes up: 6.5 becomes 7, while 0.49 becomes 0.
    Add(*save, DUST, 6.5f, 0.49f);
    Add(*save, DUST, 7.5f, 1); // rounds to the pixel just beyond the area
    save->particles[1].vx = 0.25f;
    save->Reorient({1, 0, 0, 1}, MakeFloat2(0, 0));
    EXPECT_EQ(save->cellWidth, 2u);
    EXPECT_EQ(save->cellHeight, 2u);
    EXPECT_EQ(save->particles[0].x, 1.0f);
    EXPECT_EQ(save->particles[0].y, 3.0f);
    EXPECT_EQ(save->particles[1].x, 7.0f);
    EXPECT_EQ(save->particles[1].y, 0.0f);
    EXPECT_EQ(save->particles[1].vx, 0.25f);
    EXPECT_EQ(save->particles[2].type, 0);
}

// With {0, -1, 1, 0} and a height of 8 pixels, (x, y) goes to (7 - y, x). The old width becomes
// the height, which is more than the field has, so the far end is cut: the dust at x 500 would
// land on row 500 and is dropped.
TEST(Reorient, ATurnedFullWidthSaveIsCutToTheFieldsHeight)
{
    auto save = std::make_unique<GameSave>(CellColumns, 2);
    Add(*save, DUST, 0, 0);
    Add(*save, DUST, 500, 4);
    save->wallMap[1][CellColumns - 1] = WallId::Wall;
    save->wallMap[1][0] = WallId::Wall;
    save->signs.push_back(SignRecord("near", 2, 1, SignRecord::Left));
    save->signs.push_back(SignRecord("far", 600, 1, SignRecord::Left));

    save->Reorient({0, -1, 1, 0}, MakeFloat2(0, 0));
    EXPECT_EQ(save->cellWidth, 2u);
    EXPECT_EQ(save->cellHeight, static_cast<unsigned>(CellRows));
    EXPECT_EQ(PositionOf(*save, 0), (Point{7, 0}));
    EXPECT_EQ(save->particles[1].type, 0);
    // The wall of the far end would land beyond the last row.
    EXPECT_EQ(std::count(save->wallMap.data(), save->wallMap.data() + save->wallMap.size(), WallId::Wall), 1);
    EXPECT_EQ(save->wallMap[0][0], WallId::Wall);
    EXPECT_EQ(save->signs[0].text, "near");
    EXPECT_EQ(save->signs[0].x, 6);
    EXPECT_EQ(save->signs[0].y, 2);
    // A sign turned out of the area keeps its place but loses its text, so it is never written.
    EXPECT_EQ(save->signs[1].text, "");
    EXPECT_EQ(save->signs[1].x, 600);
}

// A NaN compares false with every number and has no integer value, so it has to be dropped before
// it can serve as a pixel or cell index.
TEST(Reorient, NonFiniteNumbersLeaveNothingBehind)
{
    std::unique_ptr<GameSave> save = TwoCellStamp();
    save->particles[0].x = NAN;
    save->Reorient({1, 0, 0, 1}, MakeFloat2(0, 0));
    EXPECT_EQ(save->particles[0].type, 0);
    EXPECT_EQ(save->particles[1].type, STNE);

    save = TwoCellStamp();
    // A NaN in the matrix spoils the size itself: the width falls to zero and both particles go.
    save->Reorient({NAN, 0, 0, 1}, MakeFloat2(0, 0));
    EXPECT_EQ(save->cellWidth, 0u);
    EXPECT_EQ(save->particles[0].type, 0);
    EXPECT_EQ(save->particles[1].type, 0);

    save = TwoCellStamp();
    save->Reorient({1e30f, 0, 0, 1}, MakeFloat2(0, 0));
    EXPECT_LE(save->cellWidth, static_cast<unsigned>(CellColumns));
}

TEST(Reorient, APackedSaveIsUnpackedFirstAndSignsTurnedAwayAreNotWritten)
{
    std::unique_ptr<GameSave> stamp = TwoCellStamp();
    stamp->signs.push_back(SignRecord("kept", 1, 1, SignRecord::Left));
    stamp->signs.push_back(SignRecord("lost", 7, 3, SignRecord::Left));
    // A save made from encoded bytes this way stays packed, so its particles are not there until
    // something unpacks it.
    GameSave packed(stamp->Encode());
    ASSERT_TRUE(packed.IsPacked());

    packed.Reorient({1, 0, 0, 1}, MakeFloat2(2, 0));
    EXPECT_FALSE(packed.IsPacked());
    EXPECT_EQ(PositionOf(packed, 0), (Point{2, 0}));
    EXPECT_EQ(packed.wallMap[0][1], WallId::Fan);

    // The nudge of 2 takes both the stone and the second sign from x 7 to 9, outside the area, so
    // one particle and one sign are left to write.
    GameSave written(packed.Encode());
    written.Unpack();
    ASSERT_EQ(written.signs.size(), 1u);
    EXPECT_EQ(written.signs[0].text, "kept");
    EXPECT_EQ(written.signs[0].x, 3);
    EXPECT_EQ(written.particleCount, 1);
}
