// Crowded fields are drawn in bands on several threads; the picture and the fire planes must be the ones drawn on
// one thread, whatever the modes, and the random numbers taken must be the same ones in the same order.
#include "bench/Scenes.h"

#include "base/Random.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

constexpr int DrawnFrames = 6;

struct View
{
    Canvas canvas;
    std::unique_ptr<Renderer> renderer;

    View(Simulation& sim, int bands, int preset)
    {
        canvas.ClearAll();
        renderer = std::make_unique<Renderer>(&canvas, &sim);
        renderer->drawingBands = bands;
        if (preset >= 0) {
            const ViewPreset& modes = renderer->presets[preset];
            renderer->ReplaceRenderModes(modes.RenderModes);
            renderer->ReplaceDisplayModes(modes.DisplayModes);
            renderer->SelectColourMode(modes.ColourMode);
        }
    }

    void Draw(unsigned seed)
    {
        SeedRandom(seed);
        renderer->ClearView();
        renderer->DrawScene();
    }
};

// The burning scene with sparkling, flaring and glowing matter scattered over it, so that both the banded drawing
// and the whole-frame drawing of far-reaching looks are taken, by the modes.
std::unique_ptr<Simulation> CrowdedScene()
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Burning);
    for (int y = 40; y < 300; y += 4)
        for (int x = 20; x < 590; x += 2)
            sim->PlaceParticle(-1, x, y, x % 6 == 0 ? ElementId::PLSM : ElementId::WATR, -1);
    for (int x = 30; x < 580; x += 37) {
        sim->PlaceParticle(-1, x, 100, ElementId::DEST, -1);
        sim->PlaceParticle(-1, x + 5, 200, ElementId::BOMB, -1);
    }
    return sim;
}

void ExpectSameDrawing(const View& one, const View& banded, int preset, int frame)
{
    const int differing =
        static_cast<int>(std::mismatch(one.canvas.pixels.get(), one.canvas.pixels.get() + CanvasWidth * CanvasHeight,
                                       banded.canvas.pixels.get())
                             .first -
                         one.canvas.pixels.get());
    EXPECT_EQ(differing, CanvasWidth * CanvasHeight) << "preset " << preset << ", frame " << frame;
    EXPECT_EQ(std::memcmp(one.renderer->fireRed, banded.renderer->fireRed, sizeof one.renderer->fireRed), 0);
    EXPECT_EQ(std::memcmp(one.renderer->fireGreen, banded.renderer->fireGreen, sizeof one.renderer->fireGreen), 0);
    EXPECT_EQ(std::memcmp(one.renderer->fireBlue, banded.renderer->fireBlue, sizeof one.renderer->fireBlue), 0);
}

} // namespace

TEST(ParticleBandsThreads, BandsDrawWhatOneThreadDrawsInEveryPreset)
{
    std::unique_ptr<Simulation> sim = CrowdedScene();
    ASSERT_GT(sim->lastParticleIndex, 20000);
    for (int preset = -1; preset < PresetCount; preset++) {
        View one(*sim, 1, preset);
        View banded(*sim, 8, preset);
        for (int frame = 0; frame < DrawnFrames; frame++) {
            StepFrame(*sim);
            const unsigned seed = 1000u + static_cast<unsigned>(frame);
            one.Draw(seed);
            const int afterOne = RandomInt();
            banded.Draw(seed);
            EXPECT_EQ(RandomInt(), afterOne) << "preset " << preset << ": the bands took other random numbers";
            ExpectSameDrawing(one, banded, preset, frame);
        }
    }
}

TEST(ParticleBandsThreads, AnyNumberOfBandsDrawsTheSamePicture)
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Liquid);
    for (int frame = 0; frame < 3; frame++)
        StepFrame(*sim);
    View one(*sim, 1, -1);
    one.Draw(7);
    for (const int bands : {2, 3, 5, 8, 13}) {
        View banded(*sim, bands, -1);
        banded.Draw(7);
        ExpectSameDrawing(one, banded, -1, bands);
    }
}
