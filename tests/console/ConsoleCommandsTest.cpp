/*
 * Runs command lines through the console against a fake game and compares the text, the status and
 * the particles that result. Each test builds its own ConsoleFixture, so particles, previews and
 * spark counts start fresh, while the window manager in the quit test is a shared singleton. A
 * command that succeeds gives its value as text with status 0; one that fails gives its error text
 * with status -1. Tests that change the scene read it back through fixture.game.scene, using
 * indices that Place or At returned.
 */
#include "console/FakeGame.h"
#include "elements/ElementIds.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

// Each line fails with its text and leaves the scene as it was.
struct FailingLine
{
    const char* line;
    const char* error;
};

// Compares only text and status. A caller that wants proof of an untouched scene must place a
// particle first and look at it afterwards. The lines run in order on the one fixture, so a line
// that wrongly succeeded would affect the later ones.
void ExpectFailures(ConsoleFixture& fixture, std::initializer_list<FailingLine> cases)
{
    for (const FailingLine& c : cases) {
        // Starts at 0 so that the -1 below can only come from Run.
        int status = 0;
        EXPECT_EQ(fixture.Run(c.line, &status), c.error) << c.line;
        EXPECT_EQ(status, -1) << c.line;
    }
}

} // namespace

// The ring has radius 18 and 31 members. Angle 0 gives x = 100 + 18 = 118, where the walk starts;
// angle 1.6 gives about (99.47, 117.99), which is cut down to pixel (99, 117).
TEST(ConsoleCommands, BubbleMakesALinkedSoapRingThatSetWarms)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    EXPECT_EQ(fixture.Run("bubble 100,100"), "0");
    // The result of set is the number of particles written, so 31 means the whole ring. 100C
    // becomes 100 + 273.15 = 373.15 kelvin, which the walk checks on each member.
    EXPECT_EQ(fixture.Run("set temp all 100C"), "31");
    ASSERT_EQ(scene.Count(ElementId::SOAP), 31);

    // Walking forward through tmp visits every member once and returns to the start; tmp2 walks back.
    const int first = scene.At(118, 100);
    // At gives -1 for an empty pixel, and the walk uses this value as an index.
    ASSERT_GE(first, 0);
    std::set<int> seen;
    int i = first;
    do {
        const ParticleRecord& p = scene.Particle(i);
        EXPECT_EQ(p.type, ElementId::SOAP);
        EXPECT_EQ(p.ctype, 7);
        EXPECT_FLOAT_EQ(p.temp, 373.15f);
        // Checks the back link against the forward link: whoever tmp names must name this particle
        // in tmp2.
        EXPECT_EQ(scene.Particle(p.tmp).tmp2, i);
        seen.insert(i);
        i = p.tmp;
    } while (i != first && seen.size() <= 31);
    // A set ignores repeats, so its size counts distinct members and shows that no member was
    // skipped on the way round.
    EXPECT_EQ(seen.size(), 31u);
    // The member at angle 1.6 lies just past the top of the circle: (100 + 18 cos 1.6, 100 + 18 sin 1.6).
    EXPECT_EQ(scene.TypeAt(99, 117), ElementId::SOAP);
}

// A refused member must leave no gap: its neighbours have to link to each other, not to an index
// that was never created.
TEST(ConsoleCommands, BubbleClosesTheRingOverRefusedMembers)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    // The first member's pixel is taken, and near the corner most members fall outside the field.
    scene.Place(ElementId::DUST, 118, 100);
    EXPECT_EQ(fixture.Run("bubble 100,100"), "0");
    EXPECT_EQ(fixture.Run("bubble 2,2"), "0");
    const int soap = scene.Count(ElementId::SOAP);
    // Two full rings would be 62. The dust costs the first ring a member, leaving at most 30, so
    // more than 30 proves that the second ring placed something too.
    EXPECT_GT(soap, 30);
    EXPECT_LT(soap, 62);
    int linked = 0;
    // Scans each slot instead of walking, because there are two separate rings and the members
    // that survived are not known beforehand.
    for (int i = 0; i < MaxParticles; ++i) {
        const ParticleRecord& p = scene.Particle(i);
        if (p.type != ElementId::SOAP)
            continue;
        ++linked;
        // The range checks must abort the test on failure, since the next lines index the particle
        // array with tmp.
        ASSERT_GE(p.tmp, 0);
        ASSERT_LT(p.tmp, MaxParticles);
        EXPECT_EQ(scene.Particle(p.tmp).type, ElementId::SOAP);
        EXPECT_EQ(scene.Particle(p.tmp).tmp2, i);
    }
    EXPECT_EQ(linked, soap);
    // The field is 612 by 384, so x runs to 611 and y to 383; 612 and 384 are the first values
    // outside. A lone number is not a point, hence the conversion error.
    ExpectFailures(fixture, {{"bubble -1,0", "Invalid position"},
                             {"bubble 612,0", "Invalid position"},
                             {"bubble 0,384", "Invalid position"},
                             {"bubble 5", "Invalid conversion from Number to Point"}});
}

TEST(ConsoleCommands, CreatePlacesParticlesByNameOrNumber)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    // The bits above the low byte of a number are the variant; the element is the low byte.
    const struct
    {
        const char* line;
        int x;
        int type;
    } placed[] = {{"create WATR 10,10", 10, ElementId::WATR},
                  {"create 1 11,10", 11, ElementId::DUST},
                  {"create c4 12,10", 12, ElementId::PLEX},
                  {"create 0x102 13,10", 13, ElementId::WATR}};
    for (const auto& c : placed) {
        // A successful create returns the index of the new particle, which must be the one now
        // found at that pixel. For 0x102 the low byte is 2, so water appears and the 1 above it
        // does not change the element.
        const std::string result = fixture.Run(c.line);
        EXPECT_EQ(result, std::to_string(scene.At(c.x, 10))) << c.line;
        EXPECT_EQ(scene.TypeAt(c.x, 10), c.type) << c.line;
    }
    // An occupied pixel refuses the particle.
    EXPECT_EQ(fixture.Run("create DUST 10,10"), "-1");
    EXPECT_EQ(scene.TypeAt(10, 10), ElementId::WATR);

    // Only the id -1, a name that names nothing, is refused here; whether an id is an element that can be made is
    // the simulation's to say, and it makes nothing of these.
    for (const char* line :
         {"create 0 20,20", "create NONE 20,20", "create -5 20,20", "create 256 20,20", "create 0x7FFFFF00 20,20"}) {
        // Starts at -1 so that the 0 must be written by Run. The text "-1" here is an ordinary
        // result meaning nothing was created, not a failed command.
        int status = -1;
        EXPECT_EQ(fixture.Run(line, &status), "-1") << line;
        EXPECT_EQ(status, 0) << line;
    }
    // A word with a negative y, such as 10,-1, is a String and not a Point. It still reads as a
    // point from its text, so it gets as far as the position check. 99999999999,-5 overflows an
    // int and already fails in the conversion.
    ExpectFailures(fixture, {{"create 1.5 20,20", "Invalid type"},
                             {"create 1,2 20,20", "Invalid type"},
                             {"create cheese 20,20", "Invalid particle type"},
                             {"create -1 20,20", "Invalid particle type"},
                             {"create WATR", "Invalid conversion from Null to Point"},
                             {"create WATR 99999999999,-5", "Invalid conversion from String to Point"},
                             {"create WATR 700,10", "Invalid position"},
                             {"create WATR 10,-1", "Invalid position"}});
    EXPECT_EQ(scene.At(20, 20), -1);
}

// A whole number selects a particle by index and a point selects by pixel; kill is a second name
// for the same command.
TEST(ConsoleCommands, DeleteRemovesByIndexOrPixel)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    const int water = scene.Place(ElementId::WATR, 10, 10);
    scene.Place(ElementId::DUST, 20, 20);
    scene.Place(ElementId::DUST, 30, 30);
    EXPECT_EQ(fixture.Run("delete " + std::to_string(water)), "0");
    EXPECT_EQ(fixture.Run("delete 20,20"), "0");
    EXPECT_EQ(fixture.Run("kill 30,30"), "0");
    // 612 * 384 = 235008 slots, so 235007 is the last valid index. Deleting an unused slot or an
    // empty pixel still succeeds with 0.
    EXPECT_EQ(fixture.Run("delete 235007"), "0");
    EXPECT_EQ(fixture.Run("delete 40,40"), "0");
    EXPECT_EQ(scene.Count(ElementId::WATR) + scene.Count(ElementId::DUST), 0);
    EXPECT_EQ(scene.At(10, 10), -1);

    // Gives the failing lines something they could wrongly remove.
    scene.Place(ElementId::DUST, 50, 50);
    ExpectFailures(fixture, {{"delete 235008", "Invalid particle index"},
                             {"delete -1", "Invalid particle index"},
                             {"delete 612,0", "Invalid position"},
                             {"delete WATR", "Invalid particle reference"},
                             {"delete 1.5", "Invalid particle reference"},
                             {"delete", "Invalid particle reference"}});
    EXPECT_EQ(scene.TypeAt(50, 50), ElementId::DUST);
}

// Covers the selectors (all, an element name, an index, a pixel) and how a value is fitted to the
// field's type. Each line returns how many particles it wrote.
TEST(ConsoleCommands, SetWritesFieldsOfTheChosenParticles)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    // With no particles, all matches nothing; that is a count of 0 and not an error.
    EXPECT_EQ(fixture.Run("set temp all 300"), "0");
    const int water = scene.Place(ElementId::WATR, 10, 10);
    const int dust = scene.Place(ElementId::DUST, 20, 20);
    scene.Place(ElementId::DUST, 21, 20);

    EXPECT_EQ(fixture.Run("set temp all 300"), "3");
    EXPECT_FLOAT_EQ(scene.Particle(water).temp, 300.0f);
    // (212 - 32) / 1.8 + 273.15 = 373.15 kelvin.
    EXPECT_EQ(fixture.Run("set temp all 212F"), "3");
    EXPECT_FLOAT_EQ(scene.Particle(dust).temp, 373.15f);
    // 21.5C is a Float word, so it is kelvin.
    EXPECT_EQ(fixture.Run("set temp dust 21.5C"), "2");
    EXPECT_FLOAT_EQ(scene.Particle(dust).temp, 21.5f);
    EXPECT_FLOAT_EQ(scene.Particle(water).temp, 373.15f);

    EXPECT_EQ(fixture.Run("set life " + std::to_string(water) + " 10"), "1");
    EXPECT_EQ(scene.Particle(water).life, 10);
    // A Float written to an integer field loses its fraction toward zero, so -7.9 becomes -7 and
    // not -8.
    EXPECT_EQ(fixture.Run("set tmp 20,20 -7.9"), "1");
    EXPECT_EQ(scene.Particle(dust).tmp, -7);
    EXPECT_EQ(fixture.Run("set vx 20,20 3"), "1");
    EXPECT_FLOAT_EQ(scene.Particle(dust).vx, 3.0f);
    // The value is above INT_MAX, so as an int it is negative; the field must still receive the
    // same 32 bits.
    EXPECT_EQ(fixture.Run("set dcolour 10,10 #FF00FF00"), "1");
    EXPECT_EQ(scene.Particle(water).dcolour, 0xFF00FF00u);
    // The first name selects particles of that element, while the second is turned into its id and
    // stored.
    EXPECT_EQ(fixture.Run("set ctype WATR DUST"), "1");
    EXPECT_EQ(scene.Particle(water).ctype, ElementId::DUST);
    // A decimal number too large for an int is held at INT_MAX instead of wrapping.
    EXPECT_EQ(fixture.Run("set life all 99999999999"), "3");
    EXPECT_EQ(scene.Particle(dust).life, INT_MAX);

    // Changing the type must also show in the lookup by pixel and in the count for the old
    // element.
    EXPECT_EQ(fixture.Run("set type 10,10 GLAS"), "1");
    EXPECT_EQ(scene.TypeAt(10, 10), ElementId::GLAS);
    EXPECT_EQ(scene.Count(ElementId::WATR), 0);
}

// Property, selector and value are each checked before any write. The dust's life of 5 and its
// type serve as markers that a partial write would disturb.
TEST(ConsoleCommands, SetRejectsBadArgumentsBeforeChangingAnything)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    const int dust = scene.Place(ElementId::DUST, 20, 20);
    scene.Particle(dust).life = 5;
    // Property names and temperature units depend on case, so Temp and 100c fail. An unused slot,
    // an index past the end and an empty pixel all give "Invalid particle", while a pixel outside
    // the field gives "Invalid position". The cake answer comes in either case and for life as
    // well as type.
    ExpectFailures(fixture, {{"set", "Invalid conversion from Null to String"},
                             {"set Temp all 300", "Invalid property"},
                             {"set flags all 1", "Invalid property"},
                             {"set temp all 100K", "Invalid value for assignment"},
                             {"set temp all 100c", "Invalid value for assignment"},
                             {"set temp all 1,2", "Invalid value for assignment"},
                             {"set temp all", "Invalid value for assignment"},
                             {"set type all cake", "Cake is a lie, not an element"},
                             {"set life all CAKE", "Cake is a lie, not an element"},
                             {"set type all cheese", "Invalid element"},
                             {"set type all 300", "Invalid element"},
                             {"set type all -1", "Invalid element"},
                             {"set life 235007 10", "Invalid particle"},
                             {"set life 235008 10", "Invalid particle"},
                             {"set life -1 10", "Invalid particle"},
                             {"set life 30,30 10", "Invalid particle"},
                             {"set life 612,30 10", "Invalid position"},
                             {"set life NONE 10", "Cannot set properties of particles that do not exist"},
                             {"set life nothing 10", "Invalid particle type"},
                             {"set x 1.5 2", "Invalid selector"}});
    EXPECT_EQ(scene.Particle(dust).life, 5);
    EXPECT_EQ(scene.TypeAt(20, 20), ElementId::DUST);
}

TEST(ConsoleCommands, ResetClearsOneKindOfState)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    // Pressure, both velocity components and one temperature are disturbed at once, so each reset
    // can be seen to clear its own kind.
    scene.SetPressure(100, 100, 50.0f);
    scene.sim.VelocityXAt(200, 200) = 3.0f;
    scene.sim.VelocityYAt(300, 300) = -3.0f;
    const int dust = scene.Place(ElementId::DUST, 20, 20);
    scene.Particle(dust).temp = 1000.0f;

    EXPECT_EQ(fixture.Run("reset pressure"), "0");
    EXPECT_EQ(scene.sim.PressureAt(100, 100), 0.0f);
    // Velocity must survive the pressure reset; the next command is the one that clears it.
    EXPECT_EQ(scene.sim.VelocityXAt(200, 200), 3.0f);
    EXPECT_EQ(fixture.Run("reset velocity"), "0");
    EXPECT_EQ(scene.sim.VelocityXAt(200, 200), 0.0f);
    EXPECT_EQ(scene.sim.VelocityYAt(300, 300), 0.0f);
    EXPECT_EQ(fixture.Run("reset temp"), "0");
    // Temperature returns to the element's own default in the element table, not to a single value
    // for all.
    EXPECT_FLOAT_EQ(scene.Particle(dust).temp, scene.sim.elementTable[ElementId::DUST].Temperature);
    EXPECT_EQ(fixture.game.sparkReverts, 0);
    EXPECT_EQ(fixture.Run("reset sparks"), "0");
    EXPECT_EQ(fixture.game.sparkReverts, 1);

    // 5 converts to the text "5" and fails as an unknown name, whereas a Float has no conversion
    // to String and fails earlier.
    ExpectFailures(fixture, {{"reset Pressure", "Unknown reset command"},
                             {"reset 5", "Unknown reset command"},
                             {"reset 1.5", "Invalid conversion from Float to String"}});
}

TEST(ConsoleCommands, LoadOpensThePreview)
{
    ConsoleFixture fixture;
    // The failing lines run first, so the empty preview list afterwards proves that none of them
    // opened anything.
    ExpectFailures(fixture, {{"load 0", "Invalid save ID"},
                             {"load -3", "Invalid save ID"},
                             {"load abc", "Invalid conversion from String to Number"}});
    EXPECT_TRUE(fixture.game.previews.empty());
    EXPECT_EQ(fixture.Run("load 123"), "0");
    // Must abort on failure, because the lines below index the first preview.
    ASSERT_EQ(fixture.game.previews.size(), 1u);
    EXPECT_EQ(fixture.game.previews[0].id, 123);
    EXPECT_EQ(fixture.game.previews[0].date, 0);
    EXPECT_FALSE(fixture.game.previews[0].openAtOnce);
}

TEST(ConsoleCommands, QuitStopsTheFrameLoops)
{
    ConsoleFixture fixture;
    ui::WindowManager& windows = ui::WindowManager::Instance();
    // The manager has to be running before the command, or the final check would pass without quit
    // doing anything.
    windows.Start(612, 384);
    ASSERT_TRUE(windows.IsRunning());
    EXPECT_EQ(fixture.Run("quit"), "0");
    EXPECT_FALSE(windows.IsRunning());
}

// Glass and a photon can share a pixel, and a command given that pixel must act on the photon
// alone.
TEST(ConsoleCommands, APixelMeansItsEnergyParticleFirst)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    const int glass = scene.Place(ElementId::GLAS, 50, 50);
    const int photon = scene.Place(ElementId::PHOT, 50, 50);
    ASSERT_GE(glass, 0);
    ASSERT_GE(photon, 0);
    // A known value, so that a write landing on the glass would show.
    scene.Particle(glass).life = 0;
    EXPECT_EQ(fixture.Run("set life 50,50 7"), "1");
    EXPECT_EQ(scene.Particle(photon).life, 7);
    EXPECT_EQ(scene.Particle(glass).life, 0);
    EXPECT_EQ(fixture.Run("delete 50,50"), "0");
    EXPECT_EQ(scene.Count(ElementId::PHOT), 0);
    // With the photon gone, the same pixel reads as glass again.
    EXPECT_EQ(scene.TypeAt(50, 50), ElementId::GLAS);
}
