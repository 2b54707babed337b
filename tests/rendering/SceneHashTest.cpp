// The heavy scenes, run for a few frames from a fixed seed, must keep giving the same particles, air and picture:
// speed work on the particle loop, the air and the renderer may change how the work is done, never its result.
#include "bench/Scenes.h"

#include "particles/AirField.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int HashedFrames = 12;

std::string Hex(uint64_t value)
{
    char text[19];
    std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
    return text;
}

struct Drawn
{
    Canvas canvas;
    std::unique_ptr<Renderer> renderer;
};

// Steps the scene, drawing every frame (the fire planes carry over from frame to frame) with the given renderers.
void StepAndDraw(Simulation& sim, std::vector<Drawn>& views)
{
    for (int frame = 0; frame < HashedFrames; frame++) {
        StepFrame(sim);
        for (Drawn& drawn : views) {
            drawn.renderer->ClearView();
            drawn.renderer->DrawScene();
        }
    }
}

std::vector<Drawn> Views(Simulation& sim, int count)
{
    std::vector<Drawn> views(count);
    for (Drawn& drawn : views) {
        drawn.canvas.ClearAll();
        drawn.renderer = std::make_unique<Renderer>(&drawn.canvas, &sim);
    }
    return views;
}

} // namespace

TEST(SceneHashes, EveryHeavySceneKeepsItsStateAndPicture)
{
    const struct
    {
        BenchScene scene;
        bool ambientHeat;
        uint64_t state;
        uint64_t picture;
    } cases[] = {
        {BenchScene::Empty, false, 0x4b659a608b7acc21u, 0x937bac4e6836dba5u},
        {BenchScene::Solid, false, 0xc633846ef0960ff0u, 0xc78ab85481326a65u},
        {BenchScene::Powder, false, 0x450d884886eb9d68u, 0x0cbe8d5877a852a5u},
        {BenchScene::Powder, true, 0x1dcc664e0a116495u, 0x0cbe8d5877a852a5u},
        {BenchScene::QuarterPowder, false, 0x8e962dd2054bc993u, 0xf736a7673da506e5u},
        {BenchScene::Liquid, false, 0x024f183486be175eu, 0x0d3e7aeee95da3a5u},
        {BenchScene::Burning, false, 0x4f33017a5ee1b1ffu, 0xc75bdccdf3a50047u},
        {BenchScene::Wires, false, 0x5b2d5df2a04ca903u, 0x7e5d78dcba748b19u},
        {BenchScene::Life, false, 0x4c7b9ea424699fe2u, 0x7790b135448dfe6au},
    };
    for (const auto& row : cases) {
        std::unique_ptr<Simulation> sim = BuildScene(row.scene);
        sim->aheat_enable = row.ambientHeat;
        std::vector<Drawn> views = Views(*sim, 1);
        StepAndDraw(*sim, views);
        const int index = static_cast<int>(&row - cases);
        EXPECT_EQ(Hex(StateHash(*sim)), Hex(row.state)) << "row " << index;
        EXPECT_EQ(Hex(PictureHash(views[0].canvas)), Hex(row.picture)) << "row " << index;
    }
}

TEST(SceneHashes, TheBurningSceneKeepsItsPictureInEveryPreset)
{
    const uint64_t expected[PresetCount] = {0x9d26341f8162b864u, 0x29bc879c33be0051u, 0xd5fc9d832fbd04bcu,
                                            0x54844ead53251f05u, 0xc75bdccdf3a50047u, 0x3c5ff15ff88eab20u,
                                            0x995c7e1c40148ab6u, 0x43d76e33eb566a05u, 0x13f9fcfcac1f6252u,
                                            0xab4dbb4a8c844757u, 0xe2bf9e09390e878bu};
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Burning);
    std::vector<Drawn> views = Views(*sim, PresetCount);
    for (int preset = 0; preset < PresetCount; preset++) {
        Renderer& renderer = *views[preset].renderer;
        const ViewPreset& modes = renderer.presets[preset];
        renderer.ReplaceRenderModes(modes.RenderModes);
        renderer.ReplaceDisplayModes(modes.DisplayModes);
        renderer.SelectColourMode(modes.ColourMode);
    }
    StepAndDraw(*sim, views);
    for (int preset = 0; preset < PresetCount; preset++)
        EXPECT_EQ(Hex(PictureHash(views[preset].canvas)), Hex(expected[preset]))
            << views[0].renderer->presets[preset].Name;
}

// The heavy scenes have walls only at their edges; here the air flows round walls inside the field, through a
// powered electric wall and past a fan, with warm air rising, and the grids must come out the same.
TEST(SceneHashes, TheAirKeepsItsFlowRoundWallsAndFans)
{
    auto sim = std::make_unique<Simulation>();
    sim->gravityMode = GravityDown;
    AirField& air = *sim->airField;
    const auto wallRow = [&](int y, int fromX, int toX, int wall) {
        for (int x = fromX; x <= toX; x++)
            sim->wallMap[y][x] = static_cast<unsigned char>(wall);
    };
    const auto wallColumn = [&](int x, int fromY, int toY, int wall) {
        for (int y = fromY; y <= toY; y++)
            sim->wallMap[y][x] = static_cast<unsigned char>(wall);
    };
    wallRow(20, 30, 70, WallId::Wall); // a box open on its right
    wallRow(50, 30, 70, WallId::Wall);
    wallColumn(30, 20, 50, WallId::Wall);
    wallColumn(90, 10, 60, WallId::EWall);
    wallColumn(100, 10, 60, WallId::EWall);
    for (int y = 10; y <= 60; y++)
        sim->powerMap[y][100] = 16;
    wallRow(80, 10, 140, WallId::Gravity);
    wallRow(70, 120, 122, WallId::AirBlock);
    wallColumn(1, 30, 40, WallId::Conductive); // next to the field's own edge
    for (int y = 60; y <= 64; y++) {
        sim->wallMap[y][40] = WallId::Fan;
        sim->fanVelocityX[y][40] = 3.0f;
        sim->fanVelocityY[y][40] = -1.5f;
    }
    air.RebuildMasks();
    for (int y = 25; y < 45; y++)
        for (int x = 35; x < 60; x++)
            air.pressure[y][x] = 200.0f;
    for (int y = 30; y < 40; y++)
        for (int x = 110; x < 130; x++) {
            air.pressure[y][x] = -120.0f;
            air.velocityX[y][x] = -20.0f;
            air.velocityY[y][x] = 12.0f;
        }
    for (int y = 0; y < CellRows; y++)
        for (int x = 0; x < CellColumns; x++)
            air.ambientHeat[y][x] = 200.0f + static_cast<float>((x * 7 + y * 13) % 50) * 20.0f;

    for (int frame = 0; frame < 40; frame++) {
        air.Update();
        air.UpdateHeat();
        air.RebuildMasks();
    }
    EXPECT_EQ(Hex(StateHash(*sim)), Hex(0xb9f21b42454f391au));
}
