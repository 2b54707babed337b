#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/force/Element_PIPE.h"
#include "elements/powered/Element_PPIP.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int PipeY = 200;
constexpr int PipeLeft = 100;
constexpr int PipeRight = 119;

constexpr unsigned SwitchedOff = 0x2000000;

int BricksAround(Scene& scene)
{
    return scene.Count(BRCK);
}

// A straight pipe of the element from PipeLeft to PipeRight, run until its shell stands and it waits for an exit.
struct StraightPipe
{
    Scene scene;
    int type;

    explicit StraightPipe(int type = PIPE) : type(type)
    {
        for (int x = PipeLeft; x <= PipeRight; ++x)
            scene.Place(type, x, PipeY);
        scene.RunFrames(60);
    }

    ParticleRecord& At(int x) { return scene.Particle(scene.At(x, PipeY)); }

    // Clears the shell at the left end so that the left pixel finds its exit, and runs until every pixel is active.
    bool Open()
    {
        for (int x = PipeLeft - 2; x < PipeLeft; ++x)
            for (int y = PipeY - 2; y <= PipeY + 2; ++y)
                scene.sim.RemoveParticle(scene.At(x, y));
        for (int frame = 0; frame < 400; ++frame) {
            scene.RunFrames(1);
            bool active = true;
            for (int x = PipeLeft; x <= PipeRight; ++x)
                active = active && At(x).ctype >= 2 && At(x).ctype <= 4;
            if (active)
                return true;
        }
        return false;
    }

    // A grain in the shell above the right end, where the pipe can draw it in.
    int Feed(int element = DUST)
    {
        scene.sim.RemoveParticle(scene.At(PipeRight, PipeY - 1));
        return scene.Place(element, PipeRight, PipeY - 1);
    }
};

} // namespace

TEST(Pipe, GrowsItsBrickShellInFrameFiftyAndWaitsWithoutAnExit)
{
    Scene scene;
    for (int x = PipeLeft; x <= PipeRight; ++x)
        scene.Place(PIPE, x, PipeY);
    scene.RunFrames(49);
    EXPECT_EQ(BricksAround(scene), 0);
    scene.RunFrames(1);
    // Two rows of brick above and below, two columns at each end.
    EXPECT_EQ(BricksAround(scene), 5 * 24 - 20);

    scene.RunFrames(200);
    for (int x = PipeLeft; x <= PipeRight; ++x) {
        EXPECT_EQ(scene.Particle(scene.At(x, PipeY)).ctype, 1) << x;
        EXPECT_EQ(scene.Particle(scene.At(x, PipeY)).life, 0) << x;
    }
}

TEST(Pipe, CarriesDustFromOneEndToTheOpenedOther)
{
    StraightPipe pipe;
    ASSERT_TRUE(pipe.Open());
    // The wave leaves the exit pixel red and cycles through blue and green.
    EXPECT_EQ(pipe.At(PipeLeft).ctype, 2);
    EXPECT_EQ(pipe.At(PipeLeft + 1).ctype, 4);
    EXPECT_EQ(pipe.At(PipeLeft + 2).ctype, 3);

    SeedRandom(1);
    pipe.Feed(DUST);
    bool out = false;
    for (int frame = 0; frame < 600 && !out; ++frame) {
        pipe.scene.RunFrames(1);
        for (int i = 0; i <= pipe.scene.sim.lastParticleIndex; ++i) {
            const ParticleRecord& p = pipe.scene.Particle(i);
            if (p.type == DUST && p.x < PipeLeft - 0.5f)
                out = true;
        }
    }
    EXPECT_TRUE(out);
}

TEST(Pipe, ExitsAreBlockedByWallsAndUnpoweredEWalls)
{
    const struct
    {
        int wall;
        bool powered;
        bool opens;
    } cases[] = {{0, false, true},
                 {WallId::Wall, false, false},
                 {WallId::EWall, false, false},
                 {WallId::EWall, true, true},
                 {WallId::AirOnly, false, false},
                 {WallId::Conductive, false, false}};
    for (const auto& c : cases) {
        Scene scene;
        // Every neighbour is filled but the upper left one, which lies in a cell of its own.
        const int i = scene.Place(PIPE, 104, 104);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((dx || dy) && !(dx == -1 && dy == -1))
                    scene.Place(GLAS, 104 + dx, 104 + dy);
        scene.sim.wallMap[103 / CELL][103 / CELL] = static_cast<unsigned char>(c.wall);
        scene.sim.powerMap[103 / CELL][103 / CELL] = c.powered ? 16 : 0;
        scene.Particle(i).ctype = 1;
        scene.Particle(i).life = 1;
        scene.RunFrames(1);
        EXPECT_EQ(scene.Particle(i).life, c.opens ? 50 : 0) << "wall " << c.wall;
    }
}

TEST(Pipe, TransfersKeepTheCarriedParticle)
{
    Scene scene;
    ParticleRecord photon{};
    photon.type = PHOT;
    photon.ctype = 0x3FFFFFFF;
    photon.temp = 900;
    photon.life = 300;
    photon.tmp = 12;
    photon.vx = 3;
    ParticleRecord a{}, b{};
    a.type = b.type = PIPE;
    a.tmp = 0x300; // the flow bits stay
    Element_PIPE::CaptureFrom(a, photon);
    EXPECT_EQ(a.tmp & 0xFF, PHOT);
    Element_PIPE::HandOver(a, b);
    EXPECT_EQ(a.tmp, 0x300);
    ParticleRecord out{};
    out.vx = 5;
    out.tmp2 = 7;
    out.dcolour = 0xFF00FF00;
    Element_PIPE::ReleaseInto(scene.sim, b, out);
    EXPECT_EQ(out.type, PHOT);
    EXPECT_EQ(out.ctype, 0x3FFFFFFF);
    EXPECT_EQ(out.temp, 900);
    EXPECT_EQ(out.life, 300);
    EXPECT_EQ(out.tmp, 12);
    EXPECT_EQ(out.vx, 5) << "energy keeps the velocity it had";
    EXPECT_EQ(out.tmp2, 0);
    EXPECT_EQ(out.dcolour, 0u);
    EXPECT_EQ(b.tmp & 0xFF, 0);

    ParticleRecord sand{};
    sand.type = SAND;
    sand.ctype = 77;
    Element_PIPE::CaptureFrom(a, sand);
    Element_PIPE::ReleaseInto(scene.sim, a, out);
    EXPECT_EQ(out.type, SAND);
    EXPECT_EQ(out.ctype, 77);
    EXPECT_EQ(out.vx, 0) << "matter comes out at rest";
}

TEST(Pipe, ActivePipeTakesFromStorageOnlyMovableAvailableElements)
{
    const struct
    {
        int stored;
        bool taken;
    } cases[] = {{WATR, true}, {METL, false}, {BRAN, false}};
    for (const auto& c : cases) {
        Scene scene;
        const int pipe = scene.Place(PIPE, 100, 100);
        const int storage = scene.Place(STOR, 101, 100);
        ParticleRecord& p = scene.Particle(pipe);
        p.ctype = 2;
        p.life = 20;
        scene.Particle(storage).tmp = c.stored;
        scene.Particle(storage).tmp2 = 44;
        // Walled in on the other sides, so that nothing leaves and only the storage is met.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((dx || dy) && !(dx == 1 && dy == 0))
                    scene.Place(GLAS, 100 + dx, 100 + dy);
        scene.RunFrames(40);
        EXPECT_EQ(p.tmp & 0xFF, c.taken ? c.stored : 0) << "stored " << c.stored;
        if (c.taken) {
            EXPECT_EQ(scene.Particle(storage).tmp, 0);
            EXPECT_EQ(p.tmp2, 44);
        }
    }
}

// In a wide pipe cargo may be handed back to the pixel it came from within one pass; the hop it took still counts,
// so what that pixel then puts into a portal goes into the portal's second slot, never the first.
TEST(Pipe, CargoHandedBackCountsItsHopAtThePortal)
{
    Scene scene;
    const int a = scene.Place(PIPE, 100, 100);
    const int b = scene.Place(PIPE, 101, 100);
    const int portal = scene.Place(PRTI, 99, 100);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(portal, 0);
    scene.Particle(portal).tmp = 0;
    for (ParticleRecord& record : scene.sim.portalStore[0][0])
        record.type = SAND; // the first slot is full, so only a counted hop reaches the portal
    int storedSecond = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SeedRandom(seed);
        for (const int pipe : {a, b}) {
            scene.Particle(pipe).ctype = 2;
            scene.Particle(pipe).tmp = 0;
        }
        scene.Particle(a).tmp = DUST;
        for (ParticleRecord& record : scene.sim.portalStore[0][1])
            record.type = 0;
        Element_PIPE::PassAlong(scene.sim, a, 0, a);
        for (const ParticleRecord& record : scene.sim.portalStore[0][1])
            storedSecond += record.type == DUST;
        ASSERT_EQ(scene.sim.portalStore[0][0][0].type, SAND);
    }
    EXPECT_GT(storedSecond, 0);
}

TEST(Pipe, DropsACarriedElementThatIsNoLongerAvailable)
{
    Scene scene;
    const int pipe = scene.Place(PIPE, 100, 100);
    scene.Particle(pipe).tmp = 0x100 | SAND;
    scene.sim.elementTable[SAND].Available = 0;
    scene.RunFrames(1);
    EXPECT_EQ(scene.Particle(pipe).tmp, 0x100);
}

TEST(Pipe, ShowsWhatItCarriesOrItsPhaseColour)
{
    Scene scene;
    AppearanceContext context;
    context.sim = &scene.sim;
    const struct
    {
        int ctype, carried;
        int red, green, blue, flags;
    } cases[] = {
        {2, 0, 50, 1, 1, LookPlain},
        {3, 0, 1, 50, 1, LookPlain},
        {4, 0, 1, 1, 50, LookPlain},
        {1, 0, 0x44, 0x44, 0x44, LookPlain},
        {3, WATR, 0x20, 0x49, 0xF0, LookPlain | LookBlur},
    };
    for (const auto& c : cases) {
        ParticleRecord pipe{};
        pipe.type = PIPE;
        pipe.ctype = c.ctype;
        pipe.tmp = c.carried;
        ParticleLook look;
        look.red = look.green = look.blue = 0x44;
        EXPECT_EQ(Element_PIPE::Appearance(context, pipe, 10, 10, look), 0);
        const int colour = scene.sim.elementTable[WATR].Colour;
        const int red = c.carried ? (colour >> 16) & 0xFF : c.red;
        const int green = c.carried ? (colour >> 8) & 0xFF : c.green;
        const int blue = c.carried ? colour & 0xFF : c.blue;
        EXPECT_EQ(look.red, red) << c.ctype << " " << c.carried;
        EXPECT_EQ(look.green, green) << c.ctype << " " << c.carried;
        EXPECT_EQ(look.blue, blue) << c.ctype << " " << c.carried;
        EXPECT_EQ(look.flags, c.flags) << c.ctype << " " << c.carried;
    }

    // A look the drawer has kept for the carried element is used as it stands.
    std::vector<CachedLook> cache(TableSize);
    cache[WATR].ready = true;
    cache[WATR].look.flags = LookGlow;
    cache[WATR].look.red = 7;
    context.lookCache = cache.data();
    ParticleRecord pipe{};
    pipe.type = PIPE;
    pipe.tmp = WATR;
    ParticleLook look;
    Element_PIPE::Appearance(context, pipe, 10, 10, look);
    EXPECT_EQ(look.flags, LookGlow);
    EXPECT_EQ(look.red, 7);
}

TEST(PoweredPipe, APulseSwitchesTheWholeBodyInTheNextFrame)
{
    StraightPipe pipe(PPIP);
    ASSERT_TRUE(pipe.Open());
    const int brick = pipe.scene.At(PipeLeft + 5, PipeY - 2);
    ASSERT_EQ(pipe.scene.Particle(brick).type, BRCK);
    EXPECT_EQ(pipe.scene.Particle(brick).tmp, 1) << "a powered pipe's shell glows";

    const struct
    {
        int source;
        bool off;
        int brickTmp;
    } steps[] = {{NSCN, true, 0}, {PSCN, false, 1}};
    for (const auto& step : steps) {
        Element_PPIP::SpreadPulse(pipe.scene.sim, PipeRight, PipeY, step.source);
        EXPECT_TRUE(pipe.scene.sim.pipePulsePending);
        for (int x = PipeLeft; x <= PipeRight; ++x)
            EXPECT_EQ((pipe.At(x).tmp & SwitchedOff) != 0, !step.off) << "not before the next frame";
        pipe.scene.RunFrames(1);
        EXPECT_FALSE(pipe.scene.sim.pipePulsePending);
        for (int x = PipeLeft; x <= PipeRight; ++x)
            EXPECT_EQ((pipe.At(x).tmp & SwitchedOff) != 0, step.off) << "source " << step.source << " at " << x;
        EXPECT_EQ(pipe.scene.Particle(brick).tmp, step.brickTmp) << "source " << step.source;
    }

    // A reverse swaps the red and blue pixels and leaves the green.
    const int before[3] = {pipe.At(PipeLeft).ctype, pipe.At(PipeLeft + 1).ctype, pipe.At(PipeLeft + 2).ctype};
    Element_PPIP::SpreadPulse(pipe.scene.sim, PipeLeft, PipeY, INST);
    pipe.scene.RunFrames(1);
    EXPECT_EQ(before[0], 2);
    EXPECT_EQ(pipe.At(PipeLeft).ctype, 4);
    EXPECT_EQ(pipe.At(PipeLeft + 1).ctype, 2);
    EXPECT_EQ(pipe.At(PipeLeft + 2).ctype, 3);
    EXPECT_NE(pipe.At(PipeLeft).tmp & 0x1000000, 0);
}

TEST(PoweredPipe, RealSparksSwitchItOffAndOn)
{
    StraightPipe pipe(PPIP);
    ASSERT_TRUE(pipe.Open());
    // A semiconductor in the shell beside the far end.
    const struct
    {
        int semiconductor;
        bool off;
    } steps[] = {{NSCN, true}, {PSCN, false}};
    for (const auto& step : steps) {
        pipe.scene.sim.RemoveParticle(pipe.scene.At(PipeRight, PipeY - 1));
        pipe.scene.Place(step.semiconductor, PipeRight, PipeY - 1);
        pipe.scene.sim.PlaceParticle(-1, PipeRight, PipeY - 1, SPRK, -1);
        pipe.scene.RunFrames(3);
        for (int x = PipeLeft; x <= PipeRight; ++x)
            EXPECT_EQ((pipe.At(x).tmp & SwitchedOff) != 0, step.off) << step.semiconductor << " at " << x;
        pipe.scene.RunFrames(20);
    }
}

TEST(PoweredPipe, PulseSpreadsOverDiagonalContactsWithinItsRowsAndColumns)
{
    const struct
    {
        int x, y; // the second pipe, diagonal to the first or beyond the spread's reach
        int firstX, firstY;
        bool reached;
    } cases[] = {
        {51, 51, 50, 50, true},   {52, 51, 50, 50, false}, // diagonal contact, and a gap
        {5, 3, 6, 4, false},                               // above row 4
        {5, 5, 6, 4, true},                                // the starting row may lie anywhere
        {2, 20, 3, 21, true},                              // a run popped at column 3 reaches over the diagonal
        {0, 20, 1, 21, true},                              // near the left edge the row scan stays inside the field
        {611, 20, 610, 21, true},
    };
    for (const auto& c : cases) {
        Scene scene;
        const int first = scene.sim.PlaceParticle(-3, c.firstX, c.firstY, PPIP, -1);
        const int second = scene.sim.PlaceParticle(-3, c.x, c.y, PPIP, -1);
        ASSERT_GE(first, 0);
        ASSERT_GE(second, 0);
        Element_PPIP::SpreadPulse(scene.sim, c.firstX, c.firstY, NSCN);
        EXPECT_NE(scene.Particle(first).tmp & 0x40000000, 0);
        EXPECT_EQ((scene.Particle(second).tmp & 0x40000000) != 0, c.reached) << c.x << ", " << c.y;
    }

    // Sources other than the three semiconductors send nothing.
    Scene scene;
    const int pipe = scene.Place(PPIP, 50, 50);
    Element_PPIP::SpreadPulse(scene.sim, 50, 50, METL);
    EXPECT_EQ(scene.Particle(pipe).tmp, 0);
    EXPECT_FALSE(scene.sim.pipePulsePending);
}

TEST(PipeAndPortalRecipes, FireInAFullRingOfElectrodesOnly)
{
    const struct
    {
        int element, catalyst, result;
    } recipes[] = {{PIPE, ETRD, PPIP}, {PPIP, ETRD, PPIP}, {PRTI, ETRD, NBHL}, {PRTO, ETRD, NWHL}};
    constexpr int Offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (const auto& r : recipes) {
        for (const int catalysts : {8, 7}) {
            Scene scene;
            const int i = scene.Place(r.element, 100, 100);
            scene.Particle(i).life = 30; // a pipe well before its shell
            for (int k = 0; k < catalysts; ++k)
                scene.Place(r.catalyst, 100 + Offsets[k][0], 100 + Offsets[k][1]);
            scene.RunFrames(1);
            if (catalysts == 8) {
                EXPECT_EQ(scene.TypeAt(100, 100), r.result) << r.element;
                EXPECT_EQ(scene.Count(r.catalyst), 0) << r.element;
                EXPECT_EQ(scene.Particle(i).life, r.result == PPIP ? 60 : scene.Particle(i).life) << r.element;
            } else {
                EXPECT_EQ(scene.TypeAt(100, 100), r.element) << r.element;
                EXPECT_EQ(scene.Count(r.catalyst), 7) << r.element;
            }
        }
    }
}
