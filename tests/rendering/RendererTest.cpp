/*
 * Checks the renderer's mode switches and what it carries from one frame to the next: the fire
 * planes, the persistent image and the warp buffer. Some tests only change modes, seeding those
 * buffers by hand and looking whether a switch kept or emptied them. Others draw frames and
 * compare the canvas with the buffer behind it. A mode is held both in a list and as bits of a
 * combined mask, so several tests check the two together.
 */
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool FirePlanesEmpty(const Renderer& renderer)
{
    // One nonzero cell in any of the three colour planes is enough to fail, so a reset has to
    // empty red, green and blue alike.
    for (int row = 0; row < CellRows; row++)
        for (int column = 0; column < CellColumns; column++)
            if (renderer.fireRed[row][column] || renderer.fireGreen[row][column] || renderer.fireBlue[row][column])
                return false;
    return true;
}

// Leaves something in every kind of accumulation, so that a reset shows.
void Accumulate(Renderer& renderer)
{
    renderer.fireRed[10][10] = 200;
    renderer.fireBlue[20][30] = 9;
    renderer.persistentBuffer[1000] = 0x123456;
}

uint32_t OwnColourOf(const RenderScene& scene, int type)
{
    return static_cast<uint32_t>(scene.sim.elementTable[type].Colour) & 0xFFFFFF;
}

void ApplyPreset(Renderer& renderer, const ViewPreset& preset)
{
    // The replace calls discard the lists set before instead of adding to them, so nothing of an
    // earlier preset stays on.
    renderer.ReplaceRenderModes(preset.RenderModes);
    renderer.ReplaceDisplayModes(preset.DisplayModes);
    renderer.SelectColourMode(preset.ColourMode);
}

} // namespace

TEST(Renderer, StartsWithPointFireAndSparkAndNoDisplayMode)
{
    RenderScene scene;
    // The mask is the union of the bits of the three listed modes. The list keeps which modes were
    // chosen, which the mask alone need not tell, since modes may share bits.
    EXPECT_EQ(scene.renderer.renderMode, 0x0407F381u);
    EXPECT_EQ(scene.renderer.RenderModeList(), (std::vector<uint32_t>{RenderPoint, RenderFire, RenderSpark}));
    EXPECT_EQ(scene.renderer.displayMode, 0u);
    EXPECT_TRUE(scene.renderer.DisplayModeList().empty());
    EXPECT_EQ(scene.renderer.CurrentColourMode(), ColourNormal);
    EXPECT_EQ(scene.renderer.view, scene.canvas.pixels.get());
}

TEST(Renderer, FireKernelIsASoftSpotOverTheCell)
{
    RenderScene scene;
    const auto& kernel = scene.renderer.fireKernel;
    int sum = 0, peak = 0;
    for (const auto& row : kernel)
        for (const int weight : row) {
            sum += weight;
            peak = std::max(peak, weight);
        }
    EXPECT_EQ(sum, 6742);
    // The peak is shared by the four middle entries, so the spot is centred between indices 5 and
    // 6 of its twelve rows and columns.
    EXPECT_EQ(peak, 193);
    for (const auto& [row, column] : {std::pair{5, 5}, {5, 6}, {6, 5}, {6, 6}})
        EXPECT_EQ(kernel[row][column], 193);
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(kernel[11][i], 0);
        EXPECT_EQ(kernel[i][11], 0);
    }
}

TEST(Renderer, EnablingAListedRenderModeChangesNothing)
{
    RenderScene scene;
    scene.renderer.EnableRenderMode(RenderFire);
    // The list must not gain a second entry for the same mode, or one later disable could leave a
    // copy behind.
    EXPECT_EQ(scene.renderer.RenderModeList(), (std::vector<uint32_t>{RenderPoint, RenderFire, RenderSpark}));
    EXPECT_EQ(scene.renderer.renderMode, 0x0407F381u);
}

TEST(Renderer, AccumulationSurvivesUntilTheLastFireModeGoes)
{
    RenderScene scene;
    Renderer& renderer = scene.renderer;
    Accumulate(renderer);
    renderer.DisableRenderMode(RenderFire);
    EXPECT_EQ(renderer.fireRed[10][10], 200) << "spark mode still has a fire bit";
    // What decides is the fire bits left in the mask, not the fire mode itself: spark still holds
    // 0x40000 here, so the planes stay until spark goes too.
    EXPECT_EQ(renderer.renderMode & FireLayerBits, 0x40000u);
    renderer.DisableRenderMode(RenderSpark);
    EXPECT_TRUE(FirePlanesEmpty(renderer));
    EXPECT_EQ(renderer.persistentBuffer[1000], 0u);

    // The buffers were just emptied and have to be filled again. The next two replacements go from
    // no fire bit to fire, then from fire to spark; neither may clear anything, although the last
    // two lists have no mode in common. Only the list of point and blob, without a fire bit, does.
    Accumulate(renderer);
    renderer.ReplaceRenderModes({RenderFire, RenderPoint});
    renderer.ReplaceRenderModes({RenderSpark});
    EXPECT_EQ(renderer.fireRed[10][10], 200) << "one fire list replaced by another";
    renderer.ReplaceRenderModes({RenderPoint, RenderBlob});
    EXPECT_TRUE(FirePlanesEmpty(renderer));
}

TEST(Renderer, AirViewsExcludeEachOtherAndPersistenceResetsWhenSwitchedOff)
{
    RenderScene scene;
    Renderer& renderer = scene.renderer;
    renderer.EnableDisplayMode(DisplayPressure);
    Accumulate(renderer);
    renderer.EnableDisplayMode(DisplayPersistent);
    // Enabling persistence drops the pressure view, but the air views enabled after it join it:
    // velocity is added beside it, and the alternative air view then replaces velocity alone.
    EXPECT_EQ(renderer.DisplayModeList(), std::vector<uint32_t>{DisplayPersistent});
    EXPECT_EQ(renderer.fireRed[10][10], 200) << "enabling clears nothing";
    renderer.EnableDisplayMode(DisplayVelocity);
    EXPECT_EQ(renderer.DisplayModeList(), (std::vector<uint32_t>{DisplayPersistent, DisplayVelocity}));
    renderer.EnableDisplayMode(DisplayAltAir);
    EXPECT_EQ(renderer.DisplayModeList(), (std::vector<uint32_t>{DisplayPersistent, DisplayAltAir}));
    EXPECT_EQ(renderer.displayMode, DisplayPersistent | DisplayAltAir);

    renderer.DisableDisplayMode(DisplayAltAir);
    EXPECT_EQ(renderer.fireRed[10][10], 200);
    // Only switching persistence itself off empties the buffers; removing the air view just before
    // left the fire plane at 200.
    renderer.DisableDisplayMode(DisplayPersistent);
    EXPECT_TRUE(FirePlanesEmpty(renderer));
    EXPECT_EQ(renderer.persistentBuffer[1000], 0u);
    EXPECT_EQ(renderer.displayMode, 0u);
}

TEST(Renderer, PresetsReplaceAllThreeModes)
{
    RenderScene scene;
    Renderer& renderer = scene.renderer;
    const char* names[PresetCount] = {"Alternative Velocity Display",
                                      "Velocity Display",
                                      "Pressure Display",
                                      "Persistent Display",
                                      "Fire Display",
                                      "Blob Display",
                                      "Heat Display",
                                      "Fancy Display",
                                      "Nothing Display",
                                      "Heat Gradient Display",
                                      "Life Gradient Display"};
    // Other tests pick presets by index, such as 6 for heat, so the order is pinned as well as the
    // names.
    for (int i = 0; i < PresetCount; i++)
        EXPECT_EQ(renderer.presets[i].Name, names[i]);

    ApplyPreset(renderer, renderer.presets[7]);
    EXPECT_EQ(renderer.renderMode, RenderFire | RenderSpark | RenderGlow | RenderBlur | RenderEffects | RenderPoint);
    EXPECT_EQ(renderer.displayMode, DisplayWarp);
    ApplyPreset(renderer, renderer.presets[9]);
    EXPECT_EQ(renderer.renderMode, RenderPoint);
    // Preset 7 had switched the warp display on, so this shows that the empty list is applied and
    // not skipped.
    EXPECT_TRUE(renderer.DisplayModeList().empty()) << "an empty display list clears the display modes";
    EXPECT_EQ(renderer.CurrentColourMode(), ColourHeatGradient);
}

TEST(Renderer, HeatDisplayShowsRoomTemperatureStoneInLightBlue)
{
    RenderScene scene;
    const int stone = scene.Place(ElementId::STNE, 100, 100);
    scene.Particle(stone).temp = 297.0f;
    ApplyPreset(scene.renderer, scene.renderer.presets[6]);
    scene.Draw();
    EXPECT_EQ(scene.Pixel(100, 100), Rgb(0, 139, 255));
}

TEST(Renderer, PersistentDisplayLeavesAFadingTrail)
{
    RenderScene scene;
    Renderer& renderer = scene.renderer;
    renderer.EnableDisplayMode(DisplayPersistent);
    const int stone = scene.Place(ElementId::STNE, 50, 50);
    scene.Particle(stone).dcolour = 0xFF030000 | 200; // drawn as (3, 0, 200) x 255 / 256
    // The blue channel is 255 * 200 >> 8 = 199 and red 255 * 3 >> 8 = 2. The frame is then stored
    // one step darker, as (1, 0, 198), which is what the next frame starts from.
    scene.Draw();
    const uint32_t drawn = scene.Pixel(50, 50);
    ASSERT_EQ(drawn, Rgb(2, 0, 199));
    scene.sim.RemoveParticle(stone);
    scene.Draw();
    EXPECT_EQ(scene.Pixel(50, 50), Rgb(1, 0, 198)) << "last frame's picture, each channel one step down";
    EXPECT_EQ(renderer.persistentBuffer[50 * CanvasWidth + 50], Rgb(0, 0, 197));
    // Frame n shows blue as 200 - n: 198 in the second, 1 in the 199th and 0 in the 200th, the
    // last one drawn here. Red reached 0 long before and must stay there without wrapping round.
    for (int frame = 0; frame < 198; frame++)
        scene.Draw();
    EXPECT_EQ(scene.Pixel(50, 50), 0u);
}

TEST(Renderer, FireIsDrawnOverThePersistentImageButNeverKeptInIt)
{
    RenderScene scene;
    scene.renderer.EnableDisplayMode(DisplayPersistent);
    scene.Place(ElementId::STNE, 200, 100);
    scene.renderer.fireRed[10][10] = 200;
    scene.Draw();
    // Cell (10, 10) covers pixels 40 to 43 both ways, so (41, 41) lies in its glow. The canvas
    // shows the glow while the stored image is black there; the stone, far from the fire, proves
    // that the image was stored at all.
    EXPECT_NE(scene.Pixel(41, 41), 0u);
    EXPECT_EQ(scene.renderer.persistentBuffer[41 * CanvasWidth + 41], 0u);
    EXPECT_NE(scene.renderer.persistentBuffer[100 * CanvasWidth + 200], 0u);
}

TEST(Renderer, AWarpedFrameIsDrawnAsideAndLensedBack)
{
    RenderScene scene;
    scene.renderer.EnableDisplayMode(DisplayWarp);
    scene.Place(ElementId::STNE, 200, 100);
    scene.Draw();
    // During a warped frame the view points at the warp buffer. It must be back on the canvas
    // afterwards, or later drawing would land in the wrong buffer.
    EXPECT_EQ(scene.renderer.view, scene.canvas.pixels.get());
    EXPECT_EQ(scene.renderer.warpBuffer[100 * CanvasWidth + 200], OwnColourOf(scene, ElementId::STNE));
    EXPECT_EQ(scene.Pixel(200, 100), OwnColourOf(scene, ElementId::STNE)) << "no gravity, no displacement";
}
