/*
 * Checks the glow around fire from both ends: particles pour colour into coarse red, green and
 * blue planes, one value per cell, and DrawFireLayer paints those planes through a kernel and ages
 * them in the same call. Tests set plane cells directly to isolate painting and ageing, or swap in
 * FireFromFields to isolate pouring. The planes persist between draws, so a test that draws twice
 * has to refill them. The last test covers the tint an EMP flash lays over the field.
 */
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

namespace {

// Takes the look's flags and fire alpha from the particle's tmp and life, so a test can choose
// them per particle without a real element's rules.
int FireFromFields(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    look.flags = particle.tmp;
    look.fireAlpha = particle.life;
    look.fireRed = 255;
    look.fireGreen = 0;
    look.fireBlue = 0;
    return 0;
}

void FillPlanes(Renderer& renderer, unsigned char value)
{
    for (int row = 0; row < CellRows; row++)
        for (int column = 0; column < CellColumns; column++)
            renderer.fireRed[row][column] = renderer.fireGreen[row][column] = renderer.fireBlue[row][column] = value;
}

bool PlanesEmpty(const Renderer& renderer)
{
    for (int row = 0; row < CellRows; row++)
        for (int column = 0; column < CellColumns; column++)
            if (renderer.fireRed[row][column] || renderer.fireGreen[row][column] || renderer.fireBlue[row][column])
                return false;
    return true;
}

} // namespace

TEST(FireLayer, AgesCellsInPlaceSpreadingIntoTheirNeighbours)
{
    RenderScene scene;
    Renderer& renderer = scene.renderer;
    renderer.fireRed[50][40] = 255;
    renderer.DrawFireLayer();
    // The table fits half the cell plus a sixteenth of each neighbour, less 4, in row order and in
    // place. The cell above left sees the full 255: 15 - 4 = 11. The cell to the right sees the
    // centre already aged to 126, so it gets only 5.
    const int expected[3][3] = {{11, 12, 12}, {13, 126, 5}, {4, 5, 4}};
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            EXPECT_EQ(renderer.fireRed[50 + dy][40 + dx], expected[dy + 1][dx + 1]) << dx << ", " << dy;
    EXPECT_EQ(renderer.fireGreen[50][40], 0);

    FillPlanes(renderer, 255);
    renderer.DrawFireLayer();
    EXPECT_EQ(renderer.fireBlue[50][40], 249);
    // (255 * 8 + 255 * 3) / 16 is 175, less 4 is 171; missing neighbours count as dark.
    EXPECT_EQ(renderer.fireBlue[0][0], 171) << "the corner has three neighbours";

    FillPlanes(renderer, 0);
    renderer.fireGreen[30][30] = 4;
    renderer.DrawFireLayer();
    // Half of 4 is 2, and taking 4 away must stop at 0 rather than wrap round in an unsigned char.
    EXPECT_EQ(renderer.fireGreen[30][30], 0);
}

TEST(FireLayer, ACellGlowsOverTheKernelAtHalfStrengthWhileHighlighting)
{
    RenderScene scene;
    Renderer& renderer = scene.renderer;
    renderer.fireRed[10][10] = 200;
    renderer.DrawFireLayer();
    // The glow uses the value from before ageing: 200 * 193 >> 8 is 150. Cell 10 starts at pixel
    // 40, and the kernel reaches from 36 to 47, one cell beyond it on each side.
    EXPECT_EQ(scene.Pixel(41, 41), Rgb(200 * 193 >> 8, 0, 0));
    EXPECT_EQ(scene.Pixel(36, 36), Rgb(200 * renderer.fireKernel[0][0] >> 8, 0, 0));
    EXPECT_EQ(scene.Pixel(47, 47), 0u) << "the kernel's last row and column are 0";

    scene.canvas.ClearAll();
    // The first draw aged the cell and spread it into its neighbours, so the planes are emptied to
    // leave a single lit cell again.
    FillPlanes(renderer, 0);
    renderer.fireRed[10][10] = 200;
    renderer.highlightedElement = ElementId::STNE;
    renderer.DrawFireLayer();
    EXPECT_EQ(scene.Pixel(41, 41), Rgb(200 * 96 >> 8, 0, 0));
}

TEST(FireLayer, NeedsAFireBitInTheRenderMode)
{
    const struct
    {
        std::vector<uint32_t> modes;
        bool drawn;
    } cases[] = {{{RenderSpark}, true}, {{RenderFire}, true}, {{RenderPoint, RenderBlob}, false}};
    for (const auto& c : cases) {
        RenderScene scene;
        scene.renderer.ReplaceRenderModes(c.modes);
        scene.renderer.fireRed[10][10] = 200;
        scene.renderer.DrawFireLayer();
        EXPECT_EQ(scene.Pixel(41, 41) != 0, c.drawn);
        EXPECT_EQ(scene.renderer.fireRed[10][10] != 200, c.drawn) << "aged only while drawn";
    }
}

TEST(FireLayer, ParticlesPourTheirFireIntoTheirCell)
{
    const struct
    {
        const char* what;
        int flags;
        int alpha;
        int red;
    } cases[] = {
        {"blend at half alpha", LookFireBlend, 255, 255 * 127 >> 8},
        {"blend then add at a sixteenth", LookFireBlend | LookFireAdd, 255, (255 * 127 >> 8) + (255 * 15 >> 8)},
        {"soft at a quarter", LookFireSoft, 255, 255 * 63 >> 8},
        {"alpha 1 halves to nothing", LookFireBlend | LookFireAdd, 1, 0},
    };
    for (const auto& c : cases) {
        RenderScene scene;
        scene.sim.elementTable[ElementId::DMND].AppearanceFn = &FireFromFields;
        const int i = scene.Place(ElementId::DMND, 45, 22);
        scene.Particle(i).tmp = c.flags;
        scene.Particle(i).life = c.alpha;
        scene.renderer.DrawParticles();
        // Pixel (45, 22) falls in column 11, row 5, and planes are indexed row first.
        // DrawParticles alone does not age them, so the sums stay exact: 126, 126 + 14 = 140, 62
        // and 0.
        EXPECT_EQ(scene.renderer.fireRed[5][11], c.red) << c.what;
    }
}

TEST(FireLayer, BurningFireGlowsAroundItselfAndFadesWhenGone)
{
    RenderScene scene;
    scene.sim.aheat_enable = 0;
    for (int x = 300; x < 306; x++)
        scene.Place(ElementId::FIRE, x, 200);
    scene.Draw();
    // Four rows above the flames is the next row of cells, which holds no particle, so its red
    // comes from the fire layer.
    EXPECT_NE(scene.Pixel(303, 196) >> 16, 0u) << "red glow above the flames";

    scene.sim.ClearAll();
    int frames = 0;
    // Clearing the simulation leaves the planes lit, and each draw ages them. The limit of 100
    // ends the loop if they never empty.
    while (!PlanesEmpty(scene.renderer) && frames < 100) {
        scene.Draw();
        frames++;
    }
    EXPECT_LT(frames, 100);
    // The draw that emptied the planes still painted their last values, so one more is needed for
    // a dark picture.
    scene.Draw();
    EXPECT_EQ(scene.Pixel(303, 196), 0u);
    EXPECT_EQ(scene.Pixel(303, 200), 0u);
}

TEST(FlashOverlay, TintsTheFieldWhileAnEmpFades)
{
    const struct
    {
        int flash;
        // Strength stops growing at 40, so 41 gives the same tint. Below that the numbers fit red
        // 2.5 and alpha 2.3 times the flash, and green 100 plus 1.5 times it: a flash of 10 gives
        // 25, 23 and 115. A negative flash paints nothing.
        uint32_t expected;
    } cases[] = {
        {40, Rgb(100 * 92 >> 8, 160 * 92 >> 8, 255 * 92 >> 8)},
        {41, Rgb(100 * 92 >> 8, 160 * 92 >> 8, 255 * 92 >> 8)},
        {10, Rgb(25 * 23 >> 8, 115 * 23 >> 8, 255 * 23 >> 8)},
        {-5, 0},
    };
    for (const auto& c : cases) {
        RenderScene scene;
        scene.renderer.EnableRenderMode(RenderEffects);
        scene.sim.empFlash = c.flash;
        scene.Draw();
        EXPECT_EQ(scene.Pixel(300, 300), c.expected) << c.flash;
        EXPECT_EQ(scene.Pixel(612, 300), 0u) << "only the simulation area";
    }
    RenderScene scene;
    scene.renderer.ReplaceRenderModes({RenderFire, RenderBlob});
    scene.sim.empFlash = 40;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(300, 300), 0u) << "no mode with a flash bit";
}
