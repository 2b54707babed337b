/*
 * Checks single pixels of small hand-built scenes against colours worked out beforehand. A test
 * builds a RenderScene, places particles, overwrites their fields or the renderer's settings,
 * calls Draw and then reads Pixel; the simulation is not stepped in between, so fields keep the
 * values the test gave them. Where a test needs an exact look, it swaps the appearance function of
 * the diamond element in the scene's own element table, so that colour, alpha and flags come from
 * the test instead of the element. Settings changed between two Draw calls on one scene show what
 * carries over, such as the appearance cache.
 */
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// A look chosen per particle: the flags in tmp, the colour in ctype, the alpha in life; cacheable when tmp2 is set.
int LookFromFields(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    look.flags = particle.tmp;
    look.red = (particle.ctype >> 16) & 0xFF;
    look.green = (particle.ctype >> 8) & 0xFF;
    look.blue = particle.ctype & 0xFF;
    look.alpha = particle.life;
    return particle.tmp2;
}

// A diamond whose look comes from its fields; it has no behaviour that would move it.
int PlaceCustom(RenderScene& scene, int x, int y, int flags, uint32_t colour, int alpha = 255)
{
    // This changes the table entry for the whole scene, so a later diamond gets its look from its
    // fields too, however it was placed.
    scene.sim.elementTable[ElementId::DMND].AppearanceFn = &LookFromFields;
    const int i = scene.Place(ElementId::DMND, x, y);
    ParticleRecord& particle = scene.Particle(i);
    particle.tmp = flags;
    particle.ctype = static_cast<int>(colour);
    particle.life = alpha;
    return i;
}

uint32_t OwnColour(const RenderScene& scene, int type)
{
    // The mask drops the top byte, so the result compares directly with the 24-bit colours that
    // Pixel is checked against.
    return static_cast<uint32_t>(scene.sim.elementTable[type].Colour) & 0xFFFFFF;
}

} // namespace

TEST(ParticleDrawing, AParticleShowsItsElementColourOnItsRoundedPixel)
{
    RenderScene scene;
    scene.Place(ElementId::STNE, 100, 100);
    const int edge = scene.Place(ElementId::STNE, 20, 10);
    const int left = scene.Place(ElementId::STNE, 20, 30);
    // The positions are overwritten after placing because Place takes whole pixels, while the
    // rounding under test needs fractions.
    scene.Particle(edge).x = 611.6f; // rounds to 612, off the field
    scene.Particle(left).x = -0.4f;  // rounds to 0
    scene.Draw();
    EXPECT_EQ(scene.Pixel(100, 100), OwnColour(scene, ElementId::STNE));
    EXPECT_EQ(scene.Pixel(100, 101), 0u);
    EXPECT_EQ(scene.Pixel(612, 10), 0u);
    // The last column must stay black too: a particle that rounds off the field is dropped, not
    // clamped back from 612 to 611.
    EXPECT_EQ(scene.Pixel(611, 10), 0u);
    EXPECT_EQ(scene.Pixel(0, 30), OwnColour(scene, ElementId::STNE));
}

TEST(ParticleDrawing, APhotonHidesMatterButNotStickFigures)
{
    RenderScene scene;
    scene.Place(ElementId::SAND, 50, 50);
    const int figure = scene.Place(ElementId::STKM, 100, 100);
    ASSERT_GE(figure, 0);
    // Only the photon map is filled; no photon is placed and this test places no particle 7. The
    // sand pixel therefore stays black, which shows that the map entry alone hides the sand.
    scene.sim.photonMap[50][50] = MapEntry(7, ElementId::PHOT);
    scene.sim.photonMap[100][100] = MapEntry(7, ElementId::PHOT);
    scene.Draw();
    EXPECT_EQ(scene.Pixel(50, 50), 0u);
    EXPECT_NE(scene.Pixel(98, 98), 0u) << "the figure's head";
}

TEST(ParticleDrawing, LooksTheRenderModeLacksFallBackToOnesItHas)
{
    const struct
    {
        const char* what;
        std::vector<uint32_t> modes;
        int flags;
        // Worked for alpha 128: the blend on black gives 200 * 128 >> 8 = 100 and 100 * 128 >> 8 =
        // 50. The blur row ends as an opaque point that ignores the alpha, and the blob row lights
        // the right-hand neighbour at about 223/256 of the colour, 200 giving 174 and 100 giving
        // 87.
        uint32_t centre, right;
    } cases[] = {
        // Fire-add becomes a glow, and a glow the point mode lacks becomes a blend.
        {"fire without fire modes", {RenderPoint}, LookFireAdd, Rgb(100, 50, 0), 0},
        {"blur without blur mode", {RenderPoint}, LookBlur, Rgb(200, 100, 0), 0},
        // The blob mode gives every particle a blob.
        {"blob mode", {RenderPoint, RenderBlob}, LookPlain, Rgb(200, 100, 0), Rgb(174, 87, 0)},
    };
    for (const auto& c : cases) {
        RenderScene scene;
        scene.renderer.ReplaceRenderModes(c.modes);
        PlaceCustom(scene, 40, 40, c.flags, Rgb(200, 100, 0), 128);
        scene.Draw();
        EXPECT_EQ(scene.Pixel(40, 40), c.centre) << c.what;
        EXPECT_EQ(scene.Pixel(41, 40), c.right) << c.what;
    }
}

TEST(ParticleDrawing, ColourModesRecolourEveryParticle)
{
    const struct
    {
        const char* what;
        uint32_t mode;
        int life;
        uint32_t expected;
    } cases[] = {
        {"life 0", ColourLife, 0, Rgb(128, 128, 128)},
        {"life 25 uses its root", ColourLife, 25, Rgb(218, 218, 218)},
        {"heat at 297 K", ColourHeat, 0, Rgb(0, 139, 255)},
    };
    for (const auto& c : cases) {
        RenderScene scene;
        const int stone = scene.Place(ElementId::STNE, 60, 60);
        scene.Particle(stone).life = c.life;
        // The temperature is fixed so that the heat row does not depend on the one the element is
        // placed with.
        scene.Particle(stone).temp = 297.0f;
        scene.renderer.SelectColourMode(c.mode);
        scene.Draw();
        EXPECT_EQ(scene.Pixel(60, 60), c.expected) << c.what;
    }
}

TEST(ParticleDrawing, BasicColoursIgnoreLooksAndDecorationsButShowTheHighlight)
{
    RenderScene scene;
    scene.renderer.SelectColourMode(ColourBasic);
    PlaceCustom(scene, 30, 30, LookGlow | LookAdd, Rgb(9, 9, 9));
    const int stone = scene.Place(ElementId::STNE, 40, 30);
    // Opaque green: if basic colours let decorations through, the stone would turn green here.
    scene.Particle(stone).dcolour = 0xFF00FF00;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(30, 30), OwnColour(scene, ElementId::DMND));
    EXPECT_EQ(scene.Pixel(31, 30), 0u);
    EXPECT_EQ(scene.Pixel(40, 30), OwnColour(scene, ElementId::STNE));
    // The highlight is set after the first picture, so the same scene shows both cases: the stone
    // turns red and the diamond drops to a tenth of its own colour.
    scene.renderer.highlightedElement = ElementId::STNE;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(40, 30), Rgb(255, 0, 0));
    const uint32_t diamond = OwnColour(scene, ElementId::DMND);
    // Red needs no mask after its shift because OwnColour has already cleared the top byte.
    EXPECT_EQ(scene.Pixel(30, 30), Rgb((diamond >> 16) / 10, ((diamond >> 8) & 0xFF) / 10, (diamond & 0xFF) / 10));
}

TEST(ParticleDrawing, DecorationsTintTheColour)
{
    const struct
    {
        const char* what;
        // The top byte is the alpha a, and a channel becomes (a * decoration + (255 - a) * own) >>
        // 8. Half red has a = 128: red is (128 * 255 + 127 * 200) >> 8 = 226, green 127 * 100 >> 8
        // = 49, blue 127 * 50 >> 8 = 24. Opaque white stops at 255 * 255 >> 8 = 254. Alpha 0 has
        // to skip the sum, which would turn 200 into 199.
        uint32_t decoration;
        // With this set, a decoration counts only if its channels are near zero: (4, 5, 3) passes
        // and a red of 6 does not. One that passes paints full black; blending 4 at alpha 250 over
        // 200 would leave 7.
        bool blackOnly;
        int flags;
        uint32_t expected; // 0 stands for the particle's own colour
    } cases[] = {
        {"alpha 0 changes nothing", 0x00FFFFFF, false, LookPlain, Rgb(200, 100, 50)},
        {"opaque white", 0xFFFFFFFF, false, LookPlain, Rgb(254, 254, 254)},
        {"half red", 0x80FF0000, false, LookPlain, Rgb(226, 49, 24)},
        {"kept off by the look", 0xFFFFFFFF, false, LookPlain | LookNoDeco, Rgb(200, 100, 50)},
        {"near black counts as black", 0xFA040503, true, LookPlain, Rgb(0, 0, 0)},
        {"other colours do not count", 0xFF060000, true, LookPlain, Rgb(200, 100, 50)},
    };
    for (const auto& c : cases) {
        RenderScene scene;
        scene.renderer.blackDecorationsOnly = c.blackOnly;
        const int i = PlaceCustom(scene, 70, 70, c.flags, Rgb(200, 100, 50));
        scene.Particle(i).dcolour = c.decoration;
        scene.Draw();
        EXPECT_EQ(scene.Pixel(70, 70), c.expected) << c.what;
    }
}

TEST(ParticleDrawing, AConstantLookIsCachedFromItsFirstConstantAnswer)
{
    RenderScene scene;
    PlaceCustom(scene, 10, 20, LookPlain, Rgb(10, 0, 0));
    const int second = PlaceCustom(scene, 11, 20, LookPlain, Rgb(20, 0, 0));
    PlaceCustom(scene, 12, 20, LookPlain, Rgb(30, 0, 0));
    // Only the middle diamond calls its look constant. The first is drawn before that and keeps
    // its own 10, the second fills the cache with 20, and the third gets that 20 although its
    // fields say 30.
    scene.Particle(second).tmp2 = 1;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(10, 20), Rgb(10, 0, 0));
    EXPECT_EQ(scene.Pixel(11, 20), Rgb(20, 0, 0));
    EXPECT_EQ(scene.Pixel(12, 20), Rgb(20, 0, 0)) << "drawn from the cache";
    EXPECT_TRUE(scene.renderer.appearanceCache[ElementId::DMND].ready);
    scene.renderer.ReplaceRenderModes({RenderBlob});
    scene.renderer.SelectColourMode(ColourLife);
    scene.renderer.SelectColourMode(ColourNormal);
    // The modes end where they began, so the first diamond's change from 10 to 20 can come only
    // from the cache that the second one filled during the first Draw.
    scene.renderer.ReplaceRenderModes({RenderPoint});
    scene.Draw();
    EXPECT_EQ(scene.Pixel(10, 20), Rgb(20, 0, 0)) << "mode changes keep the cache";
}

TEST(ParticleDrawing, HighlightDimsEverythingElse)
{
    RenderScene scene;
    PlaceCustom(scene, 30, 30, LookPlain, Rgb(200, 100, 55));
    scene.Place(ElementId::STNE, 40, 30);
    scene.renderer.highlightedElement = ElementId::STNE;
    scene.Draw();
    // Each channel is divided by ten and truncated: 200 gives 20, 100 gives 10 and 55 gives 5.
    EXPECT_EQ(scene.Pixel(30, 30), Rgb(20, 10, 5));
    EXPECT_EQ(scene.Pixel(40, 30), Rgb(255, 0, 0));
}

TEST(ParticleDrawing, GridLinesLieUnderTheParticles)
{
    RenderScene scene;
    scene.renderer.gridSize = 2;
    scene.Place(ElementId::STNE, 16, 16);
    scene.Draw();
    // Evaluates as (100 * 80) >> 8 = 31, one blend over black. Grid size 2 puts a line on every
    // eighth pixel, so (8, 5) and (5, 0) lie on one line each, (8, 8) on two and (5, 5) on none.
    // Blending a crossing twice would make it brighter than 31.
    const int shade = 100 * 80 >> 8;
    EXPECT_EQ(scene.Pixel(8, 5), Rgb(shade, shade, shade));
    EXPECT_EQ(scene.Pixel(5, 0), Rgb(shade, shade, shade));
    EXPECT_EQ(scene.Pixel(8, 8), Rgb(shade, shade, shade)) << "a crossing is blended once";
    EXPECT_EQ(scene.Pixel(5, 5), 0u);
    EXPECT_EQ(scene.Pixel(16, 16), OwnColour(scene, ElementId::STNE));
}

TEST(ParticleDrawing, SparkleOfAnyLifeEnds)
{
    RenderScene scene;
    scene.renderer.ReplaceRenderModes({RenderEffects});
    const int huge = PlaceCustom(scene, 300, 200, LookSparkle, Rgb(255, 0, 0));
    // Replaces the 255 that PlaceCustom stored. LookFromFields copies life into the alpha, so both
    // the ray's length and its alpha start from the largest int. Drawing must still finish, with
    // the ray at full red 30 pixels out and the diagonal neighbour dark.
    scene.Particle(huge).life = INT_MAX;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(300, 200), Rgb(255, 0, 0));
    EXPECT_EQ(scene.Pixel(330, 200), Rgb(255, 0, 0)) << "a long bright ray";
    EXPECT_EQ(scene.Pixel(301, 201), 0u);
}

TEST(ParticleDrawing, SoapBubblesAreJoinedByLinesUnlessTheLinkIsAbsurd)
{
    const struct
    {
        const char* what;
        float linkedX;
        bool drawn;
    } cases[] = {
        {"a neighbour", 110.0f, true},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), false},
        {"far off the canvas", 1e9f, false},
        {"infinitely far", std::numeric_limits<float>::infinity(), false},
    };
    for (const auto& c : cases) {
        RenderScene scene;
        const int a = scene.Place(ElementId::SOAP, 100, 100);
        const int b = scene.Place(ElementId::SOAP, 110, 100);
        ASSERT_GE(b, 0);
        scene.Particle(a).ctype = 0x3;
        // The link is the partner's particle index, so the second bubble must exist before the
        // first can point to it.
        scene.Particle(a).tmp = b;
        // Only the stored position moves. The line's end is read from the linked particle, and a
        // coordinate that is not finite or lies far outside must leave the line out.
        scene.Particle(b).x = c.linkedX;
        scene.Draw();
        // Column 105 is halfway between the bubbles at 100 and 110, so it is lit by the joining
        // line and not by either bubble's own pixel.
        EXPECT_EQ(scene.Pixel(105, 100) != 0, c.drawn) << c.what;
    }
}

TEST(ParticleDrawing, ChannelLinesReachEveryPartnerPortal)
{
    RenderScene scene;
    Renderer& renderer = scene.renderer;
    renderer.EnableRenderMode(RenderEffects);
    const int in = scene.Place(ElementId::PRTI, 100, 100);
    scene.Place(ElementId::PRTO, 100, 150);
    const int last = scene.Place(ElementId::PRTO, 150, 100);
    ASSERT_GE(in, 0);
    // The partner expected to get a line holds the last index in use, so a search that stopped one
    // short of lastParticleIndex would fail this test.
    ASSERT_EQ(last, scene.sim.lastParticleIndex);
    scene.Particle(scene.At(100, 150)).temp = 10000.0f; // another channel
    renderer.debugLines = true;
    renderer.mouseX = 100;
    renderer.mouseY = 100;
    scene.Draw();
    // Both pixels lie halfway to a portal: (125, 100) towards the one on the same channel, (100,
    // 125) towards the one whose temperature moved it to another.
    EXPECT_EQ(scene.Pixel(125, 100), 0xC0C0C0u);
    EXPECT_NE(scene.Pixel(100, 125), 0xC0C0C0u);
    renderer.debugLines = false;
    scene.Draw();
    EXPECT_NE(scene.Pixel(125, 100), 0xC0C0C0u);
}

TEST(ParticleDrawing, HotGlowReddensMetalNearItsMeltingPoint)
{
    RenderScene scene;
    const int cold = scene.Place(ElementId::METL, 100, 50);
    const int hot = scene.Place(ElementId::METL, 110, 50);
    const int warm = scene.Place(ElementId::METL, 120, 50);
    // Taken from the element table, so the three temperatures follow the element. At 801 below the
    // melting point the colour is untouched, at 400 below red has risen but not to 255, and above
    // the melting point it stays at 255.
    const float melting = scene.sim.elementTable[ElementId::METL].HighTemperature;
    scene.Particle(cold).temp = melting - 801.0f;
    scene.Particle(hot).temp = melting + 500.0f; // glows as at its melting point
    scene.Particle(warm).temp = melting - 400.0f;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(100, 50), OwnColour(scene, ElementId::METL));
    const uint32_t glowing = scene.Pixel(110, 50), warmer = scene.Pixel(120, 50);
    EXPECT_EQ(glowing >> 16, 255u);
    EXPECT_GT(warmer >> 16, OwnColour(scene, ElementId::METL) >> 16);
    EXPECT_LT(warmer >> 16, 255u);
}

namespace {

int WhiteInputPortalDots(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.flags = LookPortalIn;
    look.red = look.green = look.blue = 255;
    // Zero keeps this look out of the appearance cache, as tmp2 = 0 does in LookFromFields.
    return 0;
}

} // namespace

TEST(ParticleDrawing, PortalDotsOrbitByTheirPackedDistancesAndAngles)
{
    // The dot at (100, 91) falls on an input portal and is left out; that pixel shows only the portal itself.
    const auto portalAlone = [] {
        // A reference scene with the same render mode and the portal alone; its pixel is what the
        // full scene must show at (100, 91).
        RenderScene scene;
        scene.renderer.EnableRenderMode(RenderEffects);
        scene.Place(ElementId::PRTI, 100, 91);
        scene.Draw();
        return scene.Pixel(100, 91);
    }();

    RenderScene scene;
    scene.renderer.EnableRenderMode(RenderEffects);
    scene.sim.elementTable[ElementId::DMND].AppearanceFn = &WhiteInputPortalDots;
    scene.Place(ElementId::PRTI, 100, 91);
    const auto orbit = [&](int x, int y, std::array<int, 4> distances, std::array<int, 4> angles) {
        ParticleRecord& particle = scene.Particle(scene.Place(ElementId::DMND, x, y));
        // The distances and angles are packed into life and ctype. These fields are then no longer
        // free to carry a colour and alpha, which is why this test installs its own appearance
        // function.
        Simulation::PackOrbitals(&particle.life, &particle.ctype, distances.data(), angles.data());
    };
    // Distances are sixteenths of a pixel; an angle byte of 128 points left, 191 nearly straight up.
    orbit(100, 100, {160, 80, 160, 0}, {0, 128, 191, 0});
    orbit(1, 200, {32, 32, 0, 0}, {128, 0, 0, 0}); // the first dot would land in column 0
    scene.Draw();

    EXPECT_EQ(scene.Pixel(110, 100), Rgb(94, 94, 94));   // 10 pixels right, alpha 255 - 160
    EXPECT_EQ(scene.Pixel(96, 100), Rgb(174, 174, 174)); // -4.99... truncates to -4
    EXPECT_EQ(scene.Pixel(95, 100), 0u);
    EXPECT_EQ(scene.Pixel(100, 91), portalAlone);
    EXPECT_EQ(scene.Pixel(100, 100), Rgb(254, 254, 254)); // distance 0: on its own pixel
    EXPECT_EQ(scene.Pixel(0, 200), 0u);
    // The second dot of the particle at column 1: 32 sixteenths are 2 pixels to the right, and
    // alpha 255 - 32 = 223 gives 223 * 255 >> 8 = 222.
    EXPECT_EQ(scene.Pixel(3, 200), Rgb(222, 222, 222));
}
