// Crowded fields are drawn in bands on several threads; the picture and the fire planes must be the ones drawn on
// one thread, whatever the modes, and the random numbers taken must be the same ones in the same order.
#include "bench/Scenes.h"

#include "base/Random.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "rendering/Renderer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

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

// Game-of-Life cells of every type in every state, and with the types and states out of range that a file can give
// them, at every temperature and life, some decorated: their looks are made cell by cell. Fewer cells than the looks
// that may be settled ahead, so either way of drawing them is taken in bands.
std::unique_ptr<Simulation> LifeCellsScene()
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Empty);
    const int types[] = {-1, LifeTypeCount, 30, 255, INT_MIN, INT_MAX};
    const int states[] = {-1, 0, 1, 2, 3, 4, 5, 6, 100, INT_MIN, INT_MAX};
    const int oddTypes = static_cast<int>(std::size(types)), stateCount = static_cast<int>(std::size(states));
    int n = 0;
    for (int y = 8; y < 376; y += 2)
        for (int x = 8 + y % 4; x < 604; x += 4, n++) {
            const int i = sim->PlaceParticle(-1, x, y, ElementId::LIFE, n % LifeTypeCount);
            if (i < 0)
                continue;
            ParticleRecord& cell = sim->particles[i];
            const int kind = n % (LifeTypeCount + oddTypes);
            cell.ctype = kind < LifeTypeCount ? kind : types[kind - LifeTypeCount];
            cell.tmp = states[(n / 7) % stateCount];
            cell.temp = static_cast<float>((n * 37) % 10000);
            cell.life = (n * 13) % 120 - 10;
            cell.dcolour = n % 5 == 0 ? 0x80FF2040u + static_cast<unsigned>(n % 200) : n % 11 == 0 ? 0xFF030201u : 0;
        }
    return sim;
}

// Exotic matter, whose look draws a random number unless neutrons have struck it, charged so that it flashes now and
// then, between rows of another element. Water's look is cached after a renderer's first frame, and from then on
// everything is drawn in the bands. Gold's look draws a number too and is never cached: it is settled on the frame's
// thread, between the exotic matter's draws, and so is the water's in the first frame.
std::unique_ptr<Simulation> ExoticMatterBetween(int rowsOf)
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Empty);
    for (int y = 8; y < 376; y++)
        for (int x = 8; x < 604; x++) {
            const bool between = y % 5 == 0;
            const int i = sim->PlaceParticle(-1, x, y, between ? rowsOf : ElementId::EXOT, -1);
            if (i < 0 || between)
                continue;
            ParticleRecord& p = sim->particles[i];
            p.tmp2 = (x * 7 + y * 13) % 3000;
            p.tmp = (x + y) % 251;
            p.life = (x + 2 * y) % 7 == 0 ? 1500 : 1000;
            p.temp = static_cast<float>((x * y) % 10000);
        }
    return sim;
}

// Particles of several elements whose slots lie in no order of rows, so that every share of the slots that the
// sorting takes holds particles for every band, and a pixel in ten of them holds a second particle from a later
// share, which is drawn over the first.
std::unique_ptr<Simulation> ScatteredSlotsScene()
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Empty);
    const int types[] = {ElementId::WATR, ElementId::SAND, ElementId::DMND, ElementId::OIL, ElementId::GOLD};
    constexpr int Pixels = (SimWidth - 16) * (SimHeight - 16);
    std::vector<int> stacked;
    // 7919 is prime and shares no factor with the count of pixels, so the steps visit every pixel once.
    for (int k = 0, pixel = 0; k < Pixels; k++, pixel = (pixel + 7919) % Pixels) {
        const int x = 8 + pixel % (SimWidth - 16), y = 8 + pixel / (SimWidth - 16);
        if (k % 3 == 0)
            continue;
        sim->PlaceParticle(-1, x, y, types[k % 5], -1);
        if (k % 10 == 1)
            stacked.push_back(pixel);
    }
    for (size_t k = 0; k < stacked.size(); k++)
        sim->PlaceParticle(-3, 8 + stacked[k] % (SimWidth - 16), 8 + stacked[k] / (SimWidth - 16), types[(k + 2) % 5],
                           -1);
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

// The crowded scene runs on from preset to preset. The Game-of-Life cells are built afresh for each preset and drawn
// first as they were built, out-of-range fields included, then as the automaton leaves them.
TEST(ParticleBandsThreads, BandsDrawWhatOneThreadDrawsInEveryPreset)
{
    const struct
    {
        const char* name;
        std::unique_ptr<Simulation> (*build)();
        bool freshForEachPreset;
        int frames;
        int leastPaintedInBands;
    } scenes[] = {{"crowded", CrowdedScene, false, DrawnFrames, DrawnFrames},
                  {"life cells", LifeCellsScene, true, 3, 3},
                  {"exotic matter among water", [] { return ExoticMatterBetween(ElementId::WATR); }, true, 3, 3},
                  {"exotic matter among gold", [] { return ExoticMatterBetween(ElementId::GOLD); }, true, 2, 0}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        std::unique_ptr<Simulation> sim = scene.build();
        ASSERT_GT(sim->lastParticleIndex, 20000);
        long paintedInBands = 0;
        for (int preset = -1; preset < PresetCount; preset++) {
            if (scene.freshForEachPreset && preset >= 0)
                sim = scene.build();
            View one(*sim, 1, preset);
            View banded(*sim, 8, preset);
            for (int frame = 0; frame < scene.frames; frame++) {
                if (frame > 0 || !scene.freshForEachPreset)
                    StepFrame(*sim);
                const unsigned seed = 1000u + static_cast<unsigned>(frame);
                one.Draw(seed);
                const int afterOne = RandomInt();
                banded.Draw(seed);
                EXPECT_EQ(RandomInt(), afterOne) << "preset " << preset << ": the bands took other random numbers";
                ExpectSameDrawing(one, banded, preset, frame);
            }
            EXPECT_EQ(one.renderer->framesPaintedInBands, 0);
            paintedInBands += banded.renderer->framesPaintedInBands;
        }
        // Presets with far-reaching looks are drawn on one thread; the others must have been painted in bands.
        EXPECT_GE(paintedInBands, scene.leastPaintedInBands);
    }
}

TEST(ParticleBandsThreads, AnyNumberOfBandsDrawsTheSamePicture)
{
    std::unique_ptr<Simulation> water = BuildScene(BenchScene::Liquid);
    for (int frame = 0; frame < 3; frame++)
        StepFrame(*water);
    const std::unique_ptr<Simulation> lifeCells = LifeCellsScene();
    // Energy particles hide the drops under them, on a few pixels scattered over the field, each in a ring of empty
    // pixels on which a hidden drop drawn as a blob would show.
    std::unique_ptr<Simulation> underPhotons = BuildScene(BenchScene::Liquid);
    for (int y = 20; y < 370; y += 23)
        for (int x = 10 + y % 7; x < 600; x += 31) {
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                    if (dx != 0 || dy != 0)
                        underPhotons->RemoveParticleAt(x + dx, y + dy);
            ASSERT_GE(underPhotons->PlaceParticle(-1, x, y, ElementId::NEUT, -1), 0);
        }
    const std::unique_ptr<Simulation> scattered = ScatteredSlotsScene();
    constexpr int BlobDisplay = 5; // every particle a blob, whose drawing reaches the rows beside its own
    for (Simulation* sim : {water.get(), lifeCells.get(), underPhotons.get(), scattered.get()}) {
        for (const int preset : {-1, BlobDisplay}) {
            // The first drawing of a renderer fills its look cache; the second draws the cached looks in bands.
            View one(*sim, 1, preset);
            one.Draw(7);
            one.Draw(7);
            for (const int bands : {2, 3, 5, 8, 13}) {
                View banded(*sim, bands, preset);
                banded.Draw(7);
                banded.Draw(7);
                ExpectSameDrawing(one, banded, preset, bands);
                EXPECT_GE(banded.renderer->framesPaintedInBands, 1) << "preset " << preset << ", " << bands;
            }
        }
    }
}

// A full field of gas lights every fire cell, and the burning scene lights some rows of cells and leaves others dark.
// Their fire layers are drawn in bands, over frames in which the planes age and are fed again.
TEST(ParticleBandsThreads, TheFireLayerDrawnInBandsIsTheOneDrawnWhole)
{
    std::unique_ptr<Simulation> (*const scenes[])() = {[] { return BuildFullField(ElementId::GAS); },
                                                       [] { return BuildScene(BenchScene::Burning); }};
    for (const auto build : scenes) {
        const std::unique_ptr<Simulation> sim = build();
        View one(*sim, 1, -1);
        std::vector<std::unique_ptr<View>> banded;
        for (const int bands : {2, 3, 5, 8, 13})
            banded.push_back(std::make_unique<View>(*sim, bands, -1));
        for (int frame = 0; frame < 4; frame++) {
            StepFrame(*sim);
            one.Draw(7);
            for (const std::unique_ptr<View>& view : banded) {
                view->Draw(7);
                ExpectSameDrawing(one, *view, -1, view->renderer->drawingBands);
            }
        }
        EXPECT_EQ(one.renderer->fireLayersInBands, 0);
        for (const std::unique_ptr<View>& view : banded)
            EXPECT_GE(view->renderer->fireLayersInBands, 2) << view->renderer->drawingBands << " bands";
    }
}

// Bands are whole cell rows, so for some band counts the bands' rows do not add up to the field's and the last band
// takes the rows left over. With void edges nothing walls the outer rows, and plain, cached looks are sorted by
// their row alone: a column of diamond on every row of the field meets every band's first and last rows, whatever
// the count.
TEST(ParticleBandsThreads, EveryBandCountDrawsEveryRow)
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Empty);
    sim->ApplyEdgeMode(EdgeVoid);
    for (int y = 0; y < SimAreaHeight; y++)
        for (int x = y % 3; x < SimAreaWidth; x += 10)
            ASSERT_GE(sim->PlaceParticle(-1, x, y, ElementId::DMND, -1), 0) << x << ", " << y;
    ASSERT_GT(sim->lastParticleIndex, 20000);
    constexpr int BlobDisplay = 5; // every particle also reaches the rows beside its own
    for (const int preset : {-1, BlobDisplay}) {
        View one(*sim, 1, preset);
        one.Draw(7);
        one.Draw(7);
        for (int bands = 1; bands <= Renderer::MostDrawingBands; bands++) {
            View banded(*sim, bands, preset);
            banded.Draw(7);
            banded.Draw(7);
            ExpectSameDrawing(one, banded, preset, bands);
            if (bands > 1) {
                EXPECT_GE(banded.renderer->framesPaintedInBands, 1) << "preset " << preset << ", " << bands;
            }
        }
    }
}
