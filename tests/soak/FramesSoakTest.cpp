// A long seeded run of the simulation and the renderer together: every few frames random elements, walls,
// decorations, signs and pressure are put in and the modes change, and every frame is drawn in a view preset that
// keeps changing, with the simulation's bookkeeping checked as it goes. KELVANE_SOAK_FRAMES sets the number of
// frames (a short run by default; 20000 for a soak).

#include "base/Random.h"
#include "elements/ElementIds.h"
#include "graphics/Canvas.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"
#include "particles/SignRecord.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "support/Scene.h"
#include "support/SimulationChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int DefaultFrames = 300;
constexpr int PaintEvery = 3;
constexpr int ModesEvery = 60;
constexpr int PresetEvery = 15;
constexpr int CheckEvery = 10;
// The first of these clears falls on frame 2499, so a default run is cleared only when it is
// crowded.
constexpr int ClearEvery = 2500;
// A field this full is cleared, so that the run keeps meeting new mixtures rather than one solid block.
constexpr int CrowdedField = 120000;
constexpr int LargestBrush = 9;
// Each of these counts is the last mode plus one, so Below() of it yields every value from 0 to
// that mode. A mode added after the last one is missed until its name replaces the one here.
constexpr int AirModes = AirField::NoUpdate + 1;
constexpr int GravityModes = GravityRadial + 1;
constexpr int EdgeModes = EdgeLoop + 1;
constexpr unsigned ColourModes[] = {ColourNormal, ColourHeat, ColourLife, ColourHeatGradient, ColourBasic};
constexpr unsigned DisplayModes[] = {DisplayAltAir, DisplayPressure,   DisplayVelocity, DisplayAirHeat,
                                     DisplayWarp,   DisplayPersistent, DisplayEffect};
constexpr unsigned RenderModes[] = {RenderEffects, RenderFire,  RenderGlow, RenderBlur,
                                    RenderBlob,    RenderPoint, RenderSpark};
const char* const SignTexts[] = {"plain",
                                 "{p}",
                                 "{t}",
                                 "{aheat}",
                                 "{type}",
                                 "{c:1234|a save}",
                                 "{t:567|a thread}",
                                 "{s:search}",
                                 "{b|button}",
                                 "",
                                 "{",
                                 "{p} {t} {p} {t} {aheat} and a long tail of text past the edge"};

// Unset gives the default; text that is no number reads as 0 and is raised to 1, so at least one
// frame runs.
int Frames()
{
    const char* text = std::getenv("KELVANE_SOAK_FRAMES");
    return text ? std::max(1, std::atoi(text)) : DefaultFrames;
}

// The world under test and the random changes made to it. The choices made here come from the one
// seeded fill, so adding or reordering a draw changes the rest of the run for the same seed.
class Soak
{
public:
    explicit Soak(unsigned seed) : fill(seed), renderer(&canvas, &scene.sim)
    {
        // Every element, the few that no tool offers included: placing those is refused, which is worth running too.
        for (int type = 1; type < scene.sim.definedElementCount; type++)
            elements.push_back(type);
    }

    // Modes() may have left the gravity worker running; it is stopped here, before the members are
    // destroyed.
    ~Soak() { scene.sim.newtonianGravity->StopWorker(); }

    // Puts down a disc of one element, then upsets some fields of each particle that was really
    // placed.
    void Paint()
    {
        Simulation& sim = scene.sim;
        const int type = elements[fill.Below(elements.size())];
        const int cx = fill.Below(SimWidth);
        const int cy = fill.Below(SimHeight);
        const int radius = fill.Below(LargestBrush + 1);
        const int variant = fill.Percent() < 20 ? elements[fill.Below(elements.size())] : -1;
        // Only the centre is sure to lie in the field: with cx 0 and radius 9, x starts at -9.
        // Such places go to PlaceParticle unclipped, on purpose of coverage at the borders.
        for (int y = cy - radius; y <= cy + radius; y++)
            for (int x = cx - radius; x <= cx + radius; x++) {
                // With radius 9, the offset (9, 0) gives 81 and stays, while (9, 1) gives 82 and
                // is skipped. Radius 0 leaves a single point.
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius)
                    continue;
                const int i = sim.PlaceParticle(-1, x, y, type, variant);
                if (i < 0)
                    continue;
                // The rolls below are independent, so one particle can have several fields
                // changed. For tmp, about 14 in 100 get a value under 1000 and 6 in 100 get a raw
                // Int().
                ParticleRecord& p = sim.particles[i];
                // Mostly what a player's tools give; now and then what a hand-made save may hold.
                if (fill.Percent() < 30)
                    p.ctype = fill.Percent() < 70 ? elements[fill.Below(elements.size())] : fill.Int();
                if (fill.Percent() < 20)
                    p.tmp = fill.Percent() < 70 ? fill.Below(1000) : fill.Int();
                if (fill.Percent() < 20)
                    p.life = fill.Percent() < 70 ? fill.Below(1000) : fill.Int();
                // Unlike the fields above, the temperature is kept within the simulation's limits.
                if (fill.Percent() < 30)
                    p.temp = fill.Between(MinTemperature, MaxTemperature);
                if (fill.Percent() < 15)
                    p.dcolour = fill.Bits();
            }
    }

    void Walls()
    {
        const int left = fill.Below(CellColumns);
        const int top = fill.Below(CellRows);
        const int width = 1 + fill.Below(8);
        const int height = 1 + fill.Below(8);
        // A quarter of the rectangles write 0; the others take 1 to Count - 1, so 0 is not drawn
        // there again.
        const int wall = fill.Percent() < 25 ? 0 : 1 + fill.Below(WallId::Count - 1);
        for (int y = top; y < std::min(CellRows, top + height); y++)
            for (int x = left; x < std::min(CellColumns, left + width); x++)
                scene.sim.wallMap[y][x] = static_cast<unsigned char>(wall);
        // The map was written directly, so the gravity mask has to be marked stale by hand.
        scene.sim.gravityMaskStale = true;
    }

    void Poke()
    {
        const int x = fill.Below(SimWidth);
        const int y = fill.Below(SimHeight);
        scene.SetPressure(x, y, fill.Between(MinPressure, MaxPressure));
        if (fill.Percent() < 30)
            scene.SetAmbientHeat(x, y, fill.Between(MinTemperature, MaxTemperature));
    }

    void Sign()
    {
        std::vector<SignRecord>& signs = scene.sim.signs;
        // A full list always loses a sign here, so the count never passes MaxSigns. A removal
        // drawn on an empty list does nothing.
        if (signs.size() >= SignRecord::MaxSigns || fill.Percent() < 20) {
            if (!signs.empty())
                signs.erase(signs.begin() + fill.Below(signs.size()));
            return;
        }
        SignRecord sign;
        sign.x = fill.Below(SimWidth);
        sign.y = fill.Below(SimHeight);
        sign.justification = fill.Below(SignRecord::NoPointer + 1);
        sign.text = SignTexts[fill.Below(std::size(SignTexts))];
        signs.push_back(sign);
    }

    void Modes()
    {
        Simulation& sim = scene.sim;
        sim.ApplyEdgeMode(fill.Below(EdgeModes));
        sim.airField->airMode = fill.Below(AirModes);
        sim.gravityMode = fill.Below(GravityModes);
        sim.aheat_enable = fill.Percent() < 50;
        sim.legacyEnable = fill.Percent() < 20;
        sim.waterEEnabled = fill.Percent() < 20;
        sim.prettyPowder = fill.Percent() < 30;
        // Drawn without regard to the present state, so a running worker may be started again and
        // a stopped one stopped again.
        if (fill.Percent() < 40)
            sim.newtonianGravity->StartWorker();
        else
            sim.newtonianGravity->StopWorker();
        renderer.decorationsEnabled = fill.Percent() < 80;
        renderer.blackDecorationsOnly = fill.Percent() < 10;
        renderer.showGravityZones = fill.Percent() < 20;
        renderer.showGravityField = fill.Percent() < 20;
        renderer.gridSize = fill.Percent() < 20 ? 1 + fill.Below(8) : 0;
        renderer.debugLines = fill.Percent() < 20;
        renderer.zoomEnabled = fill.Percent() < 15;
        // Subtracting the scope's size keeps the whole zoomed square inside the field; the size
        // must stay below both field dimensions.
        renderer.zoomScopeX = fill.Below(SimWidth - renderer.zoomScopeSize);
        renderer.zoomScopeY = fill.Below(SimHeight - renderer.zoomScopeSize);
    }

    // A preset as the game applies one; now and then a mixture of modes that no preset holds.
    void View(int preset)
    {
        if (fill.Percent() < 70) {
            const ViewPreset& chosen = renderer.presets[preset];
            renderer.ReplaceRenderModes(chosen.RenderModes);
            renderer.ReplaceDisplayModes(chosen.DisplayModes);
            renderer.SelectColourMode(chosen.ColourMode);
            return;
        }
        // Each mode is drawn by itself, giving on average 2.8 of the seven render modes and 1.75
        // of the seven display modes. Either list may come out empty, which is a case worth
        // drawing too.
        std::vector<uint32_t> render;
        std::vector<uint32_t> display;
        for (const unsigned mode : RenderModes)
            if (fill.Percent() < 40)
                render.push_back(mode);
        for (const unsigned mode : DisplayModes)
            if (fill.Percent() < 25)
                display.push_back(mode);
        renderer.ReplaceRenderModes(render);
        renderer.ReplaceDisplayModes(display);
        renderer.SelectColourMode(ColourModes[fill.Below(std::size(ColourModes))]);
    }

    void Draw()
    {
        renderer.mouseX = fill.Below(SimWidth);
        renderer.mouseY = fill.Below(SimHeight);
        renderer.ClearView();
        renderer.DrawScene();
        // The colour is not looked at; the call is made so that sampling runs on each drawn frame,
        // between DrawScene and FinishScene.
        renderer.SampleColourAt(renderer.mouseX, renderer.mouseY);
        renderer.FinishScene();
    }

    // The order matters: renderer is built from pointers to canvas and scene.sim, so both must be
    // declared before it and are destroyed after it.
    Scene scene;
    FieldFiller fill;
    Canvas canvas;
    Renderer renderer;
    std::vector<int> elements;
};

} // namespace

// Each frame is changed first, then simulated, then drawn. Frame 0 is a multiple of every
// interval, so matter, modes and a view are all set before the first step.
TEST(FramesSoakThreads, RandomMatterWallsAndModesDrawnInEveryPreset)
{
    constexpr unsigned Seed = 20261229;
    SeedRandom(Seed);
    Soak soak(Seed);
    // Paint() draws from this list, so a short element table fails here rather than quietly
    // narrowing the run.
    ASSERT_GE(soak.elements.size(), 179u);
    const int frames = Frames();
    const auto start = std::chrono::steady_clock::now();
    int mostParticles = 0;
    std::vector<int> presetFrames(PresetCount);
    int preset = 0;
    int frame = 0;
    // Stops after the first frame with a failure, so later frames do not bury it; frame then holds
    // the number of frames run.
    for (; frame < frames && !testing::Test::HasFailure(); frame++) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Simulation& sim = soak.scene.sim;
        // Clearing comes before painting, so a frame that does both still has new matter in it.
        if (frame % ClearEvery == ClearEvery - 1 || sim.liveParticleCount > CrowdedField)
            sim.ClearAll();
        if (frame % PaintEvery == 0) {
            soak.Paint();
            if (soak.fill.Percent() < 30)
                soak.Walls();
            if (soak.fill.Percent() < 30)
                soak.Poke();
            if (soak.fill.Percent() < 10)
                soak.Sign();
        }
        if (frame % ModesEvery == 0)
            soak.Modes();
        if (frame % PresetEvery == 0) {
            // The presets take turns, 15 frames each: frame 45 gives 45 / 15 = 3, wrapped at
            // PresetCount.
            preset = (frame / PresetEvery) % PresetCount;
            soak.View(preset);
        }
        RunFrame(sim);
        soak.Draw();
        // Counts the preset whose turn it is, even where View() chose a mixture instead.
        presetFrames[preset]++;
        mostParticles = std::max(mostParticles, sim.liveParticleCount);
        if (frame % CheckEvery == 0)
            ExpectSimulationSound(sim);
    }
    // The last frame may fall between checks: a run of 300 ends on frame 299, and the loop last
    // checked at 290.
    ExpectSimulationSound(soak.scene.sim);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d frames in %.1f s, at most %d particles; frames per preset:", frame, seconds, mostParticles);
    for (const int count : presetFrames)
        std::printf(" %d", count);
    std::printf("\n");
}
