/*
 * Draws each debug overlay on a test scene's canvas and compares chosen pixels, or the whole
 * canvas, with values worked out by hand, and drives the particle stepper through key presses.
 * RenderScene supplies the simulation and canvas; FixedLine and StepHost stand in for the
 * interfaces through which the overlays ask for a line or report back. Scenes are filled and run
 * before an overlay reads them, and the canvas is cleared first wherever exact colours are
 * checked.
 */
#include "rendering/DebugOverlays.h"
#include "base/File.h"
#include "elements/ElementIds.h"
#include "graphics/Font.h"
#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"
#include "support/ScratchDirectory.h"
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ElementId;

namespace {

// DebugLines holds a pointer to this source, so a test can change the line between two draws;
// while it is empty the overlay must paint nothing.
class FixedLine : public GuideLineSource
{
public:
    std::optional<GuideLine> line;
    std::optional<GuideLine> LineBeingDrawn() const override { return line; }
};

class StepHost : public ParticleDebugHost
{
public:
    std::vector<std::string> log;
    int framesAsked = 0;
    bool paused = false;

    void AddLogEntry(const std::string& text) override { log.push_back(text); }
    // Leaves the coordinates as they are, so the pointer position a test passes to HandleKey is
    // already a position in the field.
    void ZoomToSimulation(int&, int&) const override {}
    void AddFramesToRender(int frames) override { framesAsked += frames; }
    void SetPausedState(bool state) override { paused = state; }
};

int Red(uint32_t pixel)
{
    // The shift binds tighter than the mask: 0xDBFFA2 gives 0xDB, which is 219.
    return pixel >> 16 & 0xFF;
}

void SavePicture(const Canvas& canvas, const std::string& name)
{
    const std::vector<uint8_t> png = EncodePng(canvas.CopyToImage());
    // The size is passed explicitly because PNG data contains zero bytes. A failed ASSERT returns
    // from this helper only; the calling test runs on.
    ASSERT_TRUE(
        ReplaceFile(KeptPicturePath(name), std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
}

} // namespace

TEST(DebugOverlays, PartsMapShowsSlotsAndTheHighestInUse)
{
    RenderScene scene;
    // Fills slots 0 to 612, one more than the 612 pixels of a row, so the highest slot wraps to
    // the start of the second row. Positions wrap after 600 so that no two particles share a
    // pixel.
    for (int x = 0; x <= 612; x++)
        scene.Place(STNE, x % 600 + 5, 100 + x / 600);
    scene.RunFrames(1);
    ASSERT_EQ(scene.sim.lastParticleIndex, 612);
    scene.canvas.ClearAll();
    DebugParts parts(1, &scene.sim, &scene.canvas);
    EXPECT_EQ(parts.SlotSummary(), "612/235008 (0.26%)");
    parts.DrawOverlay();
    // Slot 612 is pixel (0, 1), where the guide lines cross: the red mark is added over them.
    EXPECT_EQ(scene.Pixel(0, 1), Rgb(219, 255, 162));
    // Slot 613 is free and the guide line has no red of its own, so red here can only come from
    // the mark spreading to its neighbour.
    EXPECT_GT(Red(scene.Pixel(1, 1)), 0);
    EXPECT_EQ(scene.Pixel(300, 1), Rgb(0, 255, 120));
    EXPECT_EQ(scene.Pixel(300, 2), 0u);                 // a free slot adds nothing
    EXPECT_EQ(scene.Pixel(300, 0), Rgb(179, 179, 179)); // a slot in use
}

TEST(DebugOverlays, PopulationScaleFollowsSlowly)
{
    RenderScene scene;
    for (int i = 0; i < 600; i++)
        scene.Place(STNE, 10 + i % 300, 200 + i / 300);
    scene.RunFrames(1);
    ASSERT_EQ(scene.sim.elementTally[STNE], 600);
    scene.canvas.ClearAll();
    ElementPopulationDebug population(2, &scene.sim, &scene.canvas);
    EXPECT_FLOAT_EQ(population.maxAverage, 255.0f);
    population.DrawOverlay();
    // One draw moves the scale 1.5% of the way to the largest count: 251.175 + 9 = 260.175.
    EXPECT_FLOAT_EQ(population.maxAverage, 255.0f * 0.985f + 600.0f * 0.015f);

    // Only available elements take a column, so stone's is 10 plus the number of available ones
    // with lower ids.
    int column = 10;
    for (int id = 0; id < STNE; id++)
        column += scene.sim.elementTable[id].Available ? 1 : 0;
    // 600 particles on a scale of 260 are off the graph: the dotted mark and a bar from row 118.
    const uint32_t stone = static_cast<uint32_t>(scene.sim.elementTable[STNE].Colour);
    for (const int row : {111, 113, 115, 118, 200, 374, 376, 377})
        EXPECT_EQ(scene.Pixel(column, row), stone) << row;
    // The gaps between the dots at 111, 113 and 115, and between the last dot and the bar, must
    // stay clear of stone's colour.
    EXPECT_NE(scene.Pixel(column, 112), stone);
    EXPECT_NE(scene.Pixel(column, 116), stone);
}

TEST(DebugOverlays, GuideLinesMeasureTheLineBeingDrawn)
{
    RenderScene scene;
    FixedLine source;
    DebugLines lines(4, &source, &scene.canvas);
    scene.canvas.ClearAll();
    lines.DrawOverlay();
    // This pixel lies on the horizontal guide the next draw paints, so it would show a line drawn
    // too early.
    EXPECT_EQ(scene.Pixel(70, 50), 0u);

    // From (100, 50) to (40, 80): the labels as a player reads them, drawn by hand.
    source.line = GuideLine{100, 50, 40, 80};
    lines.DrawOverlay();
    Canvas expected;
    expected.ClearAll();
    expected.StrokeLine(0, 50, 612, 50, 255, 255, 255, 120);
    expected.StrokeLine(100, 0, 100, 384, 255, 255, 255, 120);
    expected.StrokeLine(0, 80, 612, 80, 255, 255, 255, 120);
    expected.StrokeLine(40, 0, 40, 384, 255, 255, 255, 120);
    // Coordinate labels sit 3 pixels outside their end point, this one right-aligned because it is
    // the left end. The lengths 60 and 30 go by the midpoints, x = 70 and y = 65.
    expected.WriteTextOutlined(40 - 3 - Font::MeasureWidth("40 x 80"), 83, "40 x 80", 255, 255, 255, 200);
    expected.WriteTextOutlined(103, 40, "100 x 50", 255, 255, 255, 200);
    expected.WriteTextOutlined(70 - Font::MeasureWidth("60") / 2, 40, "60", 255, 255, 255, 200);
    expected.WriteTextOutlined(103, 62, "30", 255, 255, 255, 200);
    EXPECT_TRUE(std::equal(expected.pixels.get(), expected.pixels.get() + CanvasWidth * CanvasHeight,
                           scene.canvas.pixels.get()));
}

TEST(DebugOverlays, ParticleStepsWalkTheFrame)
{
    RenderScene scene;
    scene.sim.paused = 1;
    for (int x = 0; x < 6; x++)
        scene.Place(STNE, 100 + x, 100);
    // Leaves only slots 0 and 5 in use, so a single step has a gap to jump over.
    for (int i = 1; i < 5; i++)
        scene.sim.RemoveParticle(i);
    scene.RunFrames(1);
    StepHost host;
    ParticleDebug debug(8, &scene.sim, &host);
    // An unrelated key returns true, while F returns false even when there is nothing to step.
    EXPECT_TRUE(debug.HandleKey('g', 'g', false, false, true, 0, 0));
    EXPECT_FALSE(debug.HandleKey('f', 'f', false, false, true, 0, 0));
    EXPECT_FALSE(debug.HandleKey('f', 'f', false, false, true, 0, 0));
    EXPECT_EQ(scene.sim.debugParticle, 6);
    // Without the single-step modifier, F finishes the frame already begun at slot 6. That resets
    // debugParticle to 0 and must not ask the host for another frame.
    EXPECT_FALSE(debug.HandleKey('f', 'f', false, false, false, 0, 0));
    EXPECT_EQ(host.log, (std::vector<std::string>{"Updated particle #0", "Updated particle #5",
                                                  "Updated particles from #6 to end, updated sim"}));
    EXPECT_TRUE(host.paused);
    EXPECT_EQ(scene.sim.debugParticle, 0);
    EXPECT_EQ(host.framesAsked, 0);

    // With no frame under way, F alone asks for one ordinary frame.
    EXPECT_FALSE(debug.HandleKey('f', 'f', false, false, false, 0, 0));
    EXPECT_EQ(host.framesAsked, 1);

    // Shift steps up to the particle under the pointer.
    host.log.clear();
    // The pointer is on the particle in slot 5, so the step covers slots 0 to 5 and leaves the
    // frame waiting at 6.
    EXPECT_FALSE(debug.HandleKey('f', 'f', true, false, false, 105, 100));
    EXPECT_EQ(host.log, std::vector<std::string>{"Updated particles #0 through #5"});
    EXPECT_EQ(scene.sim.debugParticle, 6);
}

TEST(DebugOverlays, StepWithoutParticlesDoesNothing)
{
    RenderScene scene;
    scene.RunFrames(1);
    StepHost host;
    ParticleDebug debug(8, &scene.sim, &host);
    EXPECT_FALSE(debug.HandleKey('f', 'f', false, false, true, 0, 0));
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(scene.sim.debugParticle, 0);
}

TEST(DebugOverlays, AllDrawnOverAScene)
{
    RenderScene scene;
    for (int x = 150; x < 450; x++)
        for (int y = 250; y < 300; y++)
            scene.Place(x < 300 ? SAND : WATR, x, y);
    for (int x = 200; x < 260; x++)
        scene.Place(STNE, x, 150);
    scene.RunFrames(3);
    scene.Draw();
    FixedLine source;
    source.line = GuideLine{100, 50, 300, 200};
    DebugParts parts(1, &scene.sim, &scene.canvas);
    ElementPopulationDebug population(2, &scene.sim, &scene.canvas);
    DebugLines lines(4, &source, &scene.canvas);
    // The scale moves only a little per draw, so it takes repeated draws to climb visibly towards
    // the thousands of grains and drops.
    for (int frame = 0; frame < 60; frame++)
        population.DrawOverlay();
    parts.DrawOverlay();
    lines.DrawOverlay();
    SavePicture(scene.canvas, "debug-overlays.png");
    EXPECT_GT(population.maxAverage, 255.0f);
}
