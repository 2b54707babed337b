/*
 * Renders saves to pictures through the one shared SaveRenderer and checks their size, their
 * content and the state the save is left in. Scenes are built in a simulation, exported either as
 * an unpacked save or as encoded bytes, and handed to RenderSave or RenderSaveData. Because the
 * instance is shared, the tests also check that one render leaves no trace in the next, that a
 * failed one does not block it, and that two threads can ask for pictures at the same time.
 */
#include "rendering/SaveRenderer.h"
#include "base/Random.h"
#include "graphics/ImageBuffer.h"
#include "saves/GameSave.h"
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace ElementId;

namespace {

// The encoded bytes of a save of the whole scene.
std::vector<char> SaveBytes(Scene& scene)
{
    return scene.sim.ExportSave()->Encode();
}

uint32_t PixelOf(const ImageBuffer& image, int x, int y)
{
    // Rows follow each other at the image's own width, so the same call works for pictures of
    // different sizes; the mask drops the top byte.
    return image.pixels[static_cast<std::size_t>(y) * image.width + x] & 0xFFFFFF;
}

std::unique_ptr<ImageBuffer> Render(const GameSave& save, bool decorations = true, bool fire = true)
{
    // Restarts the random sequence before each render, so that two pictures of one save can be
    // compared pixel by pixel.
    SeedRandom(1);
    return SaveRenderer::Instance().RenderSave(&save, decorations, fire);
}

// Filled pipes, TRON trails, fire and a sign: the saves a thumbnail worker meets.
void BuildBusyScene(Scene& scene)
{
    for (int x = 100; x < 140; x++) {
        const int i = scene.Place(PIPE, x, 100);
        // Place returns a negative index when it puts nothing down, and that must not be used to
        // reach a particle. Odd columns get water as contents, even ones dust.
        if (i >= 0)
            scene.Particle(i).tmp = (x % 2) ? WATR : DUST;
    }
    for (int n = 0; n < 4; n++)
        scene.Place(TRON, 300 + 20 * n, 200);
    for (int x = 200; x < 230; x++)
        for (int y = 300; y < 310; y++)
            scene.Place(x % 3 ? FIRE : WOOD, x, y);
    scene.sim.signs.push_back(SignRecord("Busy", 50, 50, SignRecord::Left));
    // Running the scene first lets trails and fire develop, so the export holds more than freshly
    // placed particles.
    scene.RunFrames(20);
}

} // namespace

TEST(SaveRenderer, PicturesAreFourPixelsPerCellFromTheCanvasCorner)
{
    Scene scene;
    scene.Place(DUST, 5, 6);
    const std::unique_ptr<GameSave> whole = scene.sim.ExportSave();
    // The corners are inclusive: 0 to 39 is 40 pixels or 10 cells, and 0 to 19 is 20 pixels or 5
    // cells.
    const std::unique_ptr<GameSave> stamp = scene.sim.ExportArea(0, 0, 39, 19);
    ASSERT_EQ(stamp->cellWidth, 10u);
    ASSERT_EQ(stamp->cellHeight, 5u);

    const auto big = Render(*whole);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->width, 612);
    EXPECT_EQ(big->height, 384);
    const auto small = Render(*stamp);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 40);
    EXPECT_EQ(small->height, 20);
    EXPECT_NE(PixelOf(*small, 5, 6), 0u) << "the dust shows";
    EXPECT_EQ(PixelOf(*small, 20, 10), 0u);
    EXPECT_EQ(PixelOf(*small, 5, 6), PixelOf(*big, 5, 6));
}

TEST(SaveRenderer, LeavesASavePackedOrUnpackedAsItCame)
{
    Scene scene;
    scene.Place(STNE, 10, 10);
    GameSave packed(SaveBytes(scene));
    ASSERT_TRUE(packed.IsPacked());
    EXPECT_NE(Render(packed), nullptr);
    EXPECT_TRUE(packed.IsPacked());

    // ExportSave gives an unpacked save, whereas one built from encoded bytes starts packed; the
    // two starting states are checked separately.
    const std::unique_ptr<GameSave> unpacked = scene.sim.ExportSave();
    ASSERT_FALSE(unpacked->IsPacked());
    EXPECT_NE(Render(*unpacked), nullptr);
    EXPECT_FALSE(unpacked->IsPacked());

    // Kept bytes that no longer decode: the decoder's exception reaches the caller, the save stays packed.
    packed.encodedBytes.resize(40);
    EXPECT_THROW(Render(packed), ParseException);
    EXPECT_TRUE(packed.IsPacked());
    EXPECT_NE(Render(*unpacked), nullptr) << "the renderer is free again after the failure";
    EXPECT_EQ(SaveRenderer::Instance().RenderSave(nullptr, true, true), nullptr);
}

TEST(SaveRenderer, NothingCarriesFromOneRenderToTheNext)
{
    Scene quiet;
    quiet.Place(WATR, 30, 30);
    quiet.Place(FIRE, 60, 30);
    const std::vector<char> quietBytes = SaveBytes(quiet);
    Scene busy;
    BuildBusyScene(busy);
    const GameSave busySave(SaveBytes(busy));

    const GameSave first(quietBytes);
    const auto before = Render(first);
    const auto other = Render(busySave);
    const auto after = Render(first);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    // Without this the test would prove little: the busy picture has to differ before it means
    // anything that the quiet one comes back unchanged.
    EXPECT_NE(other->pixels, before->pixels);
    EXPECT_EQ(after->pixels, before->pixels);
}

TEST(SaveRenderer, WithoutDecorationsOnlyNearBlackOnesShow)
{
    Scene scene;
    const int black = scene.Place(STNE, 10, 10);
    const int red = scene.Place(STNE, 20, 10);
    scene.Particle(black).dcolour = 0xFF020202;
    scene.Particle(red).dcolour = 0xFFFF0000;
    const std::unique_ptr<GameSave> save = scene.sim.ExportSave();

    const auto plain = Render(*save, false, false);
    // With decorations off the near-black one still paints its stone black, while the red one is
    // ignored and the stone keeps a colour of its own.
    EXPECT_EQ(PixelOf(*plain, 10, 10), 0u);
    EXPECT_NE(PixelOf(*plain, 20, 10), 0xFF0000u);
    EXPECT_NE(PixelOf(*plain, 20, 10), 0u);

    const auto decorated = Render(*save, true, false);
    // An opaque decoration gives red 255 * 255 >> 8 = 254, which is 0xFE, and leaves nothing of
    // the stone in green and blue.
    EXPECT_GE(PixelOf(*decorated, 20, 10), 0xF00000u) << "the red decoration covers the stone";
    EXPECT_EQ(PixelOf(*decorated, 20, 10) & 0xFFFF, 0u);
}

TEST(SaveRenderer, BytesThatAreNoSaveGiveAFailurePicture)
{
    const char junk[] = "this is not a save at all";
    // The size counts the string's closing zero byte, so 26 bytes are passed.
    const auto failure = SaveRenderer::Instance().RenderSaveData(junk, sizeof junk, true, true);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->width, 64);
    EXPECT_EQ(failure->height, 64);
    // A white letter on black, its glyph's box starting at the middle.
    int white = 0;
    for (int y = 0; y < 64; y++) {
        for (int x = 0; x < 64; x++) {
            const uint32_t p = PixelOf(*failure, x, y);
            EXPECT_EQ(p & 0xFF, (p >> 16) & 0xFF) << "white in shades only";
            if (x < 32 || y < 32) {
                EXPECT_EQ(p, 0u) << x << "," << y;
            }
            white += p == 0xFFFFFF;
        }
    }
    EXPECT_GT(white, 0) << "the letter x";

    Scene scene;
    scene.Place(DUST, 3, 3);
    const std::vector<char> bytes = SaveBytes(scene);
    const auto picture =
        SaveRenderer::Instance().RenderSaveData(bytes.data(), static_cast<int>(bytes.size()), true, true);
    EXPECT_EQ(picture->width, 612);
}

// Thumbnails are drawn on the request broker's worker while the game steps and draws on the main thread, which may
// itself ask for a paste preview at the same time.
TEST(SaveRendererThreads, ThumbnailsRenderOnAWorkerWhileTheGameRuns)
{
    Scene source;
    BuildBusyScene(source);
    std::vector<char> bytes = SaveBytes(source);
    const GameSave packed(bytes);
    // An area of 80 by 60 pixels, the size the previews are checked against below.
    const std::unique_ptr<GameSave> stamp = source.sim.ExportArea(80, 80, 159, 139);

    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    // The worker reads the bytes by reference, so they must stay unchanged and alive until the
    // join. Both threads count failures, hence the atomics.
    std::thread worker([&] {
        for (int round = 0; round < 6; round++) {
            const GameSave thumbnail(bytes);
            const auto image = SaveRenderer::Instance().RenderSave(&thumbnail, round % 2 == 0, true);
            if (!image || image->width != 612 || image->height != 384)
                failures++;
        }
        done = true;
    });

    // The game has its own simulation, canvas and renderer; what it shares with the worker on
    // purpose is the SaveRenderer instance.
    RenderScene game;
    BuildBusyScene(game);
    int frames = 0;
    // At least three frames run even if the worker finishes first, so previews are requested on
    // frames 0 and 2 at the least.
    while (!done || frames < 3) {
        game.StepAndDraw();
        if (frames % 2 == 0) {
            const auto preview = SaveRenderer::Instance().RenderSave(stamp.get(), true, true);
            if (!preview || preview->width != 80 || preview->height != 60)
                failures++;
        }
        frames++;
    }
    // The join comes before the count is read, so no failure of the worker is missed, and a thread
    // still joinable when destroyed would end the program.
    worker.join();
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(packed.IsPacked());
}
