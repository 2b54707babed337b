#include "elements/ParticleUpdate.h"
#include "elements/force/Element_PSTN.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int Row = 200;

// A piston body from x0 to x1 on Row, driven from the left through a semiconductor at x0 - 2.
struct Piston
{
    Scene scene;
    int first = -1;
    int drive = -1;
    int x0;

    Piston(int x0, int x1, float kelvin = 283.15f) : x0(x0)
    {
        for (int x = x0; x <= x1; ++x) {
            const int i = scene.Place(PSTN, x, Row);
            scene.Particle(i).temp = kelvin;
            if (x == x0)
                first = i;
        }
    }

    // A real spark on a semiconductor two pixels before the body.
    void Spark(int semiconductor) { SparkAt(semiconductor, x0 - 2, Row); }

    void SparkAt(int semiconductor, int x, int y)
    {
        if (drive >= 0)
            scene.sim.RemoveParticle(drive);
        drive = scene.Place(semiconductor, x, y);
        scene.sim.PlaceParticle(-1, x, y, SPRK, -1);
        scene.RunFrames(1);
    }

    int Arm() const
    {
        int arm = 0;
        for (int i = 0; i <= scene.sim.lastParticleIndex; ++i)
            if (scene.sim.particles[i].type == PSTN && scene.sim.particles[i].life == 1)
                ++arm;
        return arm;
    }
};

} // namespace

TEST(Piston, PushesTheDiamondAndPullsItBack)
{
    Piston piston(100, 104);
    const int diamond = piston.scene.Place(DMND, 105, Row);
    piston.Spark(PSCN);
    EXPECT_EQ(piston.scene.TypeAt(109, Row), DMND);
    EXPECT_EQ(piston.scene.Particle(diamond).x, 109);
    EXPECT_EQ(piston.Arm(), 4);
    for (int x = 105; x <= 108; ++x)
        EXPECT_EQ(piston.scene.TypeAt(x, Row), PSTN) << x;

    piston.scene.RunFrames(10);
    piston.Spark(NSCN);
    EXPECT_EQ(piston.scene.TypeAt(105, Row), DMND);
    EXPECT_EQ(piston.Arm(), 0);
    EXPECT_EQ(piston.scene.TypeAt(109, Row), 0);
}

TEST(Piston, GrowsItsArmAtTheFarEndWhereverTheSparkTouchesTheNearEnd)
{
    // A body from x 100 to 104 and a sparked semiconductor. In line and next to an end, the second body pixel also
    // sees the spark, two pixels off, and pushes its own share: never towards the semiconductor, whose pixel is
    // not a cell to push.
    const struct
    {
        int x, y;
        int arm, armFrom, armTo;
    } cases[] = {
        {98, Row, 4, 105, 108}, {100, Row + 1, 4, 105, 108}, {100, Row - 2, 4, 105, 108},
        {99, Row, 7, 105, 111}, {105, Row, 7, 93, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spark at " << c.x << ", " << c.y);
        Piston piston(100, 104);
        piston.SparkAt(PSCN, c.x, c.y);
        EXPECT_EQ(piston.Arm(), c.arm);
        for (int x = c.armFrom; x <= c.armTo; ++x)
            EXPECT_EQ(piston.scene.TypeAt(x, Row), PSTN) << x;
        EXPECT_EQ(piston.scene.Particle(piston.drive).x, c.x);
        EXPECT_EQ(piston.scene.Particle(piston.drive).y, c.y);
    }
}

TEST(Piston, ArmLengthFollowsTheBodyTemperatureAndTheLimit)
{
    const struct
    {
        int length;
        float kelvin;
        int armLimit;
        int arm;
    } cases[] = {
        {2, 283.15f, 0, 1},
        {2, 303.15f, 0, 5},
        {5, 283.15f, 3, 3},
        {1, 283.15f, 0, 0},
    };
    for (const auto& c : cases) {
        Piston piston(100, 100 + c.length - 1, c.kelvin);
        piston.scene.Particle(piston.first).tmp2 = c.armLimit;
        piston.Spark(PSCN);
        EXPECT_EQ(piston.Arm(), c.arm) << c.length << " pixels at " << c.kelvin;
        // With the arm at its limit a second push does nothing.
        if (c.armLimit) {
            piston.scene.RunFrames(10);
            piston.Spark(PSCN);
            EXPECT_EQ(piston.Arm(), c.arm);
        }
    }
}

TEST(Piston, PushesOnlyAsFarAsTheRoomInFront)
{
    // A body of eight pixels asks for seven; the cells from x 108 on: D diamond, G glass, . empty. The wall, when
    // there is one, fills the cell of x 112 to 115. A scan that meets an obstacle answers its count of empty cells,
    // and only that many cells from the front are packed.
    const struct
    {
        const char* front;
        bool wall;
        int stopType;
        const char* after;
        int arm;
    } cases[] = {
        {"D", false, 0, ".......D", 7},       {"D", true, 0, "..D.", 2},
        {"DD", true, 0, "DD..", 0},           {"D..G", false, GLAS, ".D.G", 1},
        {"D.D.D", false, 0, ".......DDD", 7},
    };
    for (const auto& c : cases) {
        Piston piston(100, 107);
        piston.scene.Particle(piston.first).ctype = c.stopType;
        if (c.wall)
            piston.scene.sim.wallMap[Row / CELL][112 / CELL] = WallId::Wall;
        for (int k = 0; c.front[k]; ++k) {
            if (c.front[k] == 'D')
                piston.scene.Place(DMND, 108 + k, Row);
            else if (c.front[k] == 'G')
                piston.scene.Place(GLAS, 108 + k, Row);
        }
        piston.Spark(PSCN);
        EXPECT_EQ(piston.Arm(), c.arm) << c.front;
        for (int k = 0; c.after[k]; ++k) {
            const int type = piston.scene.TypeAt(108 + k, Row);
            if (c.after[k] == 'D')
                EXPECT_EQ(type, DMND) << c.front << " at " << 108 + k;
            else if (c.after[k] == 'G')
                EXPECT_EQ(type, GLAS) << c.front << " at " << 108 + k;
            else
                EXPECT_TRUE(type == 0 || type == PSTN) << c.front << " at " << 108 + k;
        }
    }
}

TEST(Piston, RetractingPullsTheTouchingRunUntilAGap)
{
    Piston piston(100, 104);
    piston.scene.Place(DMND, 105, Row);
    piston.scene.Place(DMND, 106, Row);
    piston.Spark(PSCN);
    ASSERT_EQ(piston.scene.TypeAt(110, Row), DMND);
    piston.scene.Place(DMND, 112, Row); // beyond a gap
    piston.scene.RunFrames(10);
    piston.Spark(NSCN);
    EXPECT_EQ(piston.scene.TypeAt(105, Row), DMND);
    EXPECT_EQ(piston.scene.TypeAt(106, Row), DMND);
    EXPECT_EQ(piston.scene.TypeAt(112, Row), DMND);
}

TEST(Piston, ALonePistonNeverMoves)
{
    Piston piston(100, 100);
    piston.scene.Place(DMND, 101, Row);
    piston.Spark(PSCN);
    EXPECT_EQ(piston.scene.TypeAt(101, Row), DMND);
    EXPECT_EQ(piston.Arm(), 0);
}

TEST(Piston, MovesAFrameBlockAsOnePiece)
{
    const struct
    {
        int frameTmp;
        bool pullsSand;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        Piston piston(100, 103);
        // A frame column five pixels high in front of the arm, with a grain before its upper end.
        for (int y = Row - 2; y <= Row + 2; ++y) {
            const int f = piston.scene.Place(FRME, 104, y);
            piston.scene.Particle(f).tmp = c.frameTmp;
        }
        piston.scene.sim.gravityMode = GravityNone;
        piston.scene.Place(DMND, 105, Row - 2);
        piston.Spark(PSCN);
        for (int y = Row - 2; y <= Row + 2; ++y)
            EXPECT_EQ(piston.scene.TypeAt(107, y), FRME) << y;
        EXPECT_EQ(piston.scene.TypeAt(108, Row - 2), DMND);

        piston.scene.RunFrames(10);
        piston.Spark(NSCN);
        for (int y = Row - 2; y <= Row + 2; ++y)
            EXPECT_EQ(piston.scene.TypeAt(104, y), FRME) << y;
        EXPECT_EQ(piston.scene.TypeAt(c.pullsSand ? 105 : 108, Row - 2), DMND) << "frame tmp " << c.frameTmp;
    }
}

TEST(Piston, AFrameColumnWithoutRoomHoldsTheBlock)
{
    Piston piston(100, 107);
    for (int y = Row - 2; y <= Row + 2; ++y)
        piston.scene.Place(FRME, 108, y);
    // The wall stands three pixels before the two upper columns only.
    piston.scene.sim.wallMap[(Row - 1) / CELL][112 / CELL] = WallId::Wall;
    piston.Spark(PSCN);
    for (int y = Row - 2; y <= Row + 2; ++y)
        EXPECT_EQ(piston.scene.TypeAt(111, y), FRME) << y;
    EXPECT_EQ(piston.Arm(), 3);
}

TEST(Piston, ArmsAreDrawnDarker)
{
    ParticleRecord body{}, arm{};
    body.type = arm.type = PSTN;
    arm.life = 1;
    ParticleLook bodyLook, armLook;
    bodyLook.red = armLook.red = 0xAA;
    bodyLook.green = armLook.green = 0x99;
    bodyLook.blue = armLook.blue = 0x99;
    EXPECT_EQ(Element_PSTN::Appearance(AppearanceContext{}, body, 0, 0, bodyLook), 0);
    Element_PSTN::Appearance(AppearanceContext{}, arm, 0, 0, armLook);
    EXPECT_EQ(bodyLook.red, 0xAA);
    EXPECT_EQ(armLook.red, 0xAA - 60);
    EXPECT_EQ(armLook.green, 0x99 - 60);
    EXPECT_EQ(armLook.blue, 0x99);
}

TEST(Piston, FieldsFromASaveNeverOverflow)
{
    const struct
    {
        int tmp, tmp2;
    } cases[] = {{INT_MAX, 0}, {INT_MIN, INT_MIN}, {-5, INT_MAX}, {0, -1}};
    for (const auto& c : cases) {
        Piston piston(100, 104);
        piston.scene.Particle(piston.first).tmp = c.tmp;
        piston.scene.Particle(piston.first).tmp2 = c.tmp2;
        piston.scene.Place(DMND, 105, Row);
        piston.Spark(PSCN);
        EXPECT_LE(piston.Arm(), 4);
    }
}
