// Every element whose record says its look can be made from copied fields: its full field drawn that way, in the
// bands, must be the picture drawn by the general way, in every preset.
#include "bench/Scenes.h"

#include "base/Random.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "support/SimulationChecks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Bands = 8;
// Looks whose drawing reaches far: where the render mode draws one that a look may set, its particles are settled
// on the frame's thread instead.
constexpr int FarReachingLooks =
    LookSparkle | LookFlare | LookBigFlare | LookStickman | LookLinks | LookPortalIn | LookPortalOut | LookChannelLines;

// Each element's own appearance, called through a counter of the calls made off the frame's thread: looks made
// from copied fields are made in the bands, on the helpers.
AppearanceFunction ownAppearance[ElementId::TableSize];
std::thread::id frameThread;
std::atomic<long> helperCalls{0};

int CountedAppearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                      ParticleLook& look)
{
    if (std::this_thread::get_id() != frameThread)
        helperCalls.fetch_add(1, std::memory_order_relaxed);
    return ownAppearance[particle.type](context, particle, x, y, look);
}

struct Picture
{
    Canvas canvas;
    std::unique_ptr<Renderer> renderer;
    int drawAfter = 0;
};

void Draw(Simulation& sim, int preset, Picture& picture)
{
    picture.canvas.ClearAll();
    picture.renderer = std::make_unique<Renderer>(&picture.canvas, &sim);
    picture.renderer->drawingBands = Bands;
    if (preset >= 0) {
        const ViewPreset& modes = picture.renderer->presets[preset];
        picture.renderer->ReplaceRenderModes(modes.RenderModes);
        picture.renderer->ReplaceDisplayModes(modes.DisplayModes);
        picture.renderer->SelectColourMode(modes.ColourMode);
    }
    SeedRandom(5);
    picture.renderer->ClearView();
    picture.renderer->DrawScene();
    picture.drawAfter = RandomInt();
}

// The element's full field, with the fields a look may read at values a running field or a file gives them, and
// some it may not read.
std::unique_ptr<Simulation> FilledField(int type)
{
    std::unique_ptr<Simulation> sim = BuildFullField(type);
    FieldFiller fill(static_cast<unsigned>(type));
    for (int i = 0; i <= sim->lastParticleIndex; i++) {
        ParticleRecord& p = sim->particles[i];
        if (p.type != type)
            continue;
        p.life = fill.Below(4) == 0 ? fill.Int() : fill.Below(120) - 10;
        p.tmp = fill.Below(4) == 0 ? fill.Int() : fill.Below(12) - 1;
        p.ctype = fill.Below(8) == 0 ? fill.Int() : fill.Below(4);
        p.temp = fill.Float(0, 10000);
        p.dcolour = fill.Below(6) == 0 ? fill.Bits() : 0;
        p.tmp2 = fill.Below(6);
        p.vx = fill.Between(-2, 2);
        p.vy = fill.Between(-2, 2);
        p.flags = fill.Bits();
    }
    return sim;
}

} // namespace

// The elements that declare their looks made from copied fields, one test each, so that the drawings of the fields
// spread over the test runner's processes.
std::vector<int> DeclaringElements()
{
    std::vector<int> types;
    const std::vector<Element> table = MakeElementTable();
    for (int type = 1; type < static_cast<int>(table.size()); type++)
        if (table[type].Available && table[type].AppearanceFromCopiedFields)
            types.push_back(type);
    return types;
}

class ElementLooksThreads : public testing::TestWithParam<int>
{};

TEST_P(ElementLooksThreads, LooksMadeFromCopiedFieldsAreTheGeneralLooksInEveryPreset)
{
    const int type = GetParam();
    frameThread = std::this_thread::get_id();
    std::unique_ptr<Simulation> sim = FilledField(type);
    ASSERT_GT(sim->lastParticleIndex, 10000);
    Element& e = sim->elementTable[type];
    ownAppearance[type] = e.AppearanceFn;
    e.AppearanceFn = &CountedAppearance;
    for (int preset = -1; preset < PresetCount; preset++) {
        Picture made, general;
        e.AppearanceFromCopiedFields = true;
        helperCalls = 0;
        Draw(*sim, preset, made);
        const long madeOnHelpers = helperCalls;
        e.AppearanceFromCopiedFields = false;
        Draw(*sim, preset, general);
        const bool drawsFar = (made.renderer->renderMode & e.AppearanceFlagsChanged & FarReachingLooks) != 0;
        EXPECT_EQ(madeOnHelpers > 0, !drawsFar) << "preset " << preset << ": looks made in the bands";
        EXPECT_EQ(made.drawAfter, general.drawAfter) << "preset " << preset;
        EXPECT_EQ(std::memcmp(made.canvas.pixels.get(), general.canvas.pixels.get(),
                              sizeof(uint32_t) * CanvasWidth * CanvasHeight),
                  0)
            << "preset " << preset;
        EXPECT_EQ(std::memcmp(made.renderer->fireRed, general.renderer->fireRed, sizeof made.renderer->fireRed), 0)
            << "preset " << preset;
    }
}

// The frame's thread draws a look's random numbers ahead, as many as the record counts: each particle's look must
// draw exactly those, and a look the record counts none for must draw none.
TEST_P(ElementLooksThreads, LooksDrawAsManyNumbersAsTheirRecordsCount)
{
    const int type = GetParam();
    const std::unique_ptr<Simulation> sim = FilledField(type);
    const Element& e = sim->elementTable[type];
    AppearanceContext context;
    context.sim = sim.get();
    long counted = 0;
    for (int i = 0; i <= sim->lastParticleIndex; i++) {
        const ParticleRecord& p = sim->particles[i];
        if (p.type != type)
            continue;
        ParticleLook look;
        const long long before = RandomDrawsMade();
        e.AppearanceFn(context, p, static_cast<int>(p.x + 0.5f), static_cast<int>(p.y + 0.5f), look);
        const int expected = e.AppearanceDrawsFn != nullptr ? e.AppearanceDrawsFn(p) : 0;
        ASSERT_EQ(RandomDrawsMade() - before, expected) << "slot " << i << ", life " << p.life << ", tmp " << p.tmp;
        counted += expected;
    }
    // A record that counts draws must meet particles whose looks draw.
    EXPECT_EQ(counted > 0, e.AppearanceDrawsFn != nullptr);
}

// Named by the element, e.g. .../GEL. An empty list fails the run as a suite without instances.
INSTANTIATE_TEST_SUITE_P(EveryDeclaringElement, ElementLooksThreads, testing::ValuesIn(DeclaringElements()),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(MakeElementTable()[info.param].Name);
                         });
