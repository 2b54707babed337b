#include "screens/game/Hud.h"

#include "elements/ElementIds.h"
#include "game/brushes/DrawingBrush.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "support/Scene.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float Kelvin22 = 295.15f;

// Answers as the game does for a simulation of its own, without a zoom window.
class SceneQueries : public HudQueries
{
public:
    explicit SceneQueries(const Simulation& sim) : sim(sim) {}

    ui::Vec2 MapToSimulation(ui::Vec2 point) const override
    {
        return {std::clamp(point.x, 0, SimAreaWidth - 1), std::clamp(point.y, 0, SimAreaHeight - 1)};
    }
    ui::Vec2 SnapToCell(ui::Vec2 point) const override { return {point.x / 4 * 4, point.y / 4 * 4}; }
    int ReplaceModeFlags() const override { return 0; }
    bool AmbientHeatOn() const override { return ambientHeat; }
    std::string ElementDisplayName(int id, int variant) const override
    {
        if (id == ElementId::LIFE && variant >= 0 && variant < LifeTypeCount)
            return sim.lifeTypes[variant].name;
        return id >= 0 && id < ElementId::TableSize ? sim.elementTable[id].Name : "";
    }
    bool IsElementAvailable(int id) const override
    {
        return id >= 1 && id < ElementId::TableSize && sim.elementTable[id].Available;
    }
    std::string WallDisplayName(int wallType) const override
    {
        return wallType >= 0 && wallType < WallId::Count ? sim.wallTypes[wallType].name : "";
    }

    bool ambientHeat = false;

private:
    const Simulation& sim;
};

ProbeResult ProbeOf(ParticleRecord particle)
{
    ProbeResult probe;
    probe.valid = true;
    probe.particle = particle;
    return probe;
}

ParticleRecord Particle(int type, int ctype = 0, float kelvin = Kelvin22)
{
    ParticleRecord particle{};
    particle.type = type;
    particle.ctype = ctype;
    particle.temp = kelvin;
    return particle;
}

ParticleRecord WithTmp(ParticleRecord particle, int tmp, int tmp2 = 0)
{
    particle.tmp = tmp;
    particle.tmp2 = tmp2;
    return particle;
}

ParticleRecord InPipe(int carried, float variant)
{
    ParticleRecord pipe = WithTmp(Particle(ElementId::PIPE), carried);
    pipe.pavg1 = variant;
    return pipe;
}

uint32_t Pixel(const Canvas& canvas, int x, int y)
{
    return canvas.pixels[static_cast<size_t>(y) * CanvasWidth + x];
}

void FillCanvas(Canvas& canvas, uint32_t colour)
{
    std::fill(canvas.pixels.get(), canvas.pixels.get() + CanvasWidth * CanvasHeight, colour);
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A field picture with one coloured pixel, so that files can be told apart from one another.
ImageBuffer FieldPicture()
{
    ImageBuffer picture(SimAreaWidth, SimAreaHeight);
    picture.pixels[0] = 0xFF8000;
    return picture;
}

} // namespace

TEST(HudText, ParticleInformationNamesWhatLiesUnderThePointer)
{
    Scene scene;
    const SceneQueries queries(scene.sim);
    ProbeResult offField;
    offField.valid = false;
    ProbeResult stillAir = ProbeOf({});
    ProbeResult driftingAir = ProbeOf({});
    driftingAir.pressure = -0.004f;
    ProbeResult wall = ProbeOf({});
    wall.wallType = WallId::Wall;
    wall.pressure = -1.5f;
    ProbeResult pressedStone = ProbeOf(Particle(ElementId::STNE, 0, 0.0f));
    pressedStone.pressure = 12.345f;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();

    const struct
    {
        ProbeResult probe;
        bool debug;
        std::string line;
    } cases[] = {
        {offField, false, "Empty"},
        {stillAir, false, "Empty, Pressure: 0.00"},
        {stillAir, true, "Empty, Pressure: 0.00"},
        {driftingAir, false, "Empty, Pressure: 0.00"},
        {wall, false, "WALL, Pressure: -1.50"},
        {pressedStone, false, "STNE, Temp: -273.15 C, Pressure: 12.35"},
        {ProbeOf(Particle(ElementId::WATR)), false, "WATR, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::LAVA, ElementId::STNE)), false, "Molten STNE, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::LAVA)), false, "LAVA, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::LAVA)), true, "LAVA (), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::LAVA, ElementId::STNE)), true,
         "Molten STNE, Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::LIFE, 0)), false, "GOL, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::LIFE, 1)), true, "HLIF, Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::STNE, ElementId::WATR)), true,
         "STNE (WATR), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {ProbeOf(WithTmp(Particle(ElementId::FILT), 7)), true,
         "FILT (XOR), Temp: 22.00 C, Life: 0, Tmp: 7, Pressure: 0.00"},
        {ProbeOf(WithTmp(Particle(ElementId::FILT), 12)), true,
         "FILT (unknown mode), Temp: 22.00 C, Life: 0, Tmp: 12, Pressure: 0.00"},
        {ProbeOf(WithTmp(Particle(ElementId::FILT), -1)), true,
         "FILT (unknown mode), Temp: 22.00 C, Life: 0, Tmp: -1, Pressure: 0.00"},
        {ProbeOf(WithTmp(Particle(ElementId::FILT), 12)), false, "FILT, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::PHOT, 0x3FFFFFFF)), true,
         "PHOT (1073741823), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {ProbeOf(WithTmp(Particle(ElementId::DRAY, ElementId::STNE), 4, 9)), true,
         "DRAY (STNE), Temp: 22.00 C, Life: 0, Tmp: 4, Tmp2: 9, Pressure: 0.00"},
        {ProbeOf(Particle(ElementId::CONV, ElementId::LIFE | (2 << 8))), true,
         "CONV (ASIM), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {ProbeOf(InPipe(ElementId::WATR, 0)), false, "PIPE with WATR, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(InPipe(ElementId::LIFE, 2.7f)), false, "PIPE with ASIM, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(InPipe(ElementId::LIFE, notANumber)), false, "PIPE with LIFE, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(InPipe(ElementId::LIFE, 1e30f)), false, "PIPE with LIFE, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(InPipe(ElementId::LIFE, -1e30f)), false, "PIPE with LIFE, Temp: 22.00 C, Pressure: 0.00"},
        {ProbeOf(InPipe(0, 0)), true, "PIPE (), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hud::ParticleInfoLine(c.probe, c.debug, queries), c.line);
}

TEST(HudText, DebugLineGivesSlotPositionGravityAndAmbientHeat)
{
    ProbeResult empty = ProbeOf({});
    empty.x = 10;
    empty.y = 20;
    ProbeResult particle = ProbeOf(Particle(ElementId::WATR));
    particle.index = 7;
    particle.x = 611;
    particle.y = 383;
    particle.gravityMagnitude = 1;
    particle.gravityX = 0.5f;
    particle.gravityY = -1.25f;
    particle.ambientHeat = Kelvin22;

    EXPECT_EQ(Hud::PositionLine(empty, false), "X:10 Y:20");
    EXPECT_EQ(Hud::PositionLine(particle, false), "#7, X:611 Y:383, GX: 0.50 GY: -1.25");
    EXPECT_EQ(Hud::PositionLine(particle, true), "#7, X:611 Y:383, GX: 0.50 GY: -1.25, AHeat: 22.00 C");
}

TEST(HudText, StatusLineShowsTheModesInForce)
{
    const struct
    {
        Hud::StatusState state;
        std::string line;
    } cases[] = {
        {{59.94f, false, 1234, 0, 0, 0}, "FPS: 59.94"},
        {{60.0f, true, 1234, 0, 0, 0}, "FPS: 60.00 Parts: 1234"},
        {{60.0f, false, 0, 1, 0, 0}, "FPS: 60.00 [REPLACE MODE]"},
        {{60.0f, false, 0, 2, 0, 0}, "FPS: 60.00 [SPECIFIC DELETE]"},
        {{60.0f, true, 5, 3, 4, ElementId::WATR},
         "FPS: 60.00 Parts: 5 [REPLACE MODE] [SPECIFIC DELETE] [GRID: 4] [FIND]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hud::StatusLine(c.state), c.line);
    EXPECT_EQ(Hud::RecordingText(12), "12. \x8E REC");
}

TEST(HudText, WavelengthsRunFromBlueToRed)
{
    const struct
    {
        int bit;
        int r, g, b;
    } cases[] = {
        {0, 0, 0, 255},
        {15, 0, 255, 0},
        {20, 255, 248, 0},
        {29, 255, 0, 0},
    };
    for (const auto& c : cases) {
        const Hud::Rgb colour = Hud::WavelengthColour(c.bit);
        EXPECT_EQ(colour.r, c.r) << c.bit;
        EXPECT_EQ(colour.g, c.g) << c.bit;
        EXPECT_EQ(colour.b, c.b) << c.bit;
    }
    // Only light-carrying particles have wavelengths, and never the two bits above the thirty.
    EXPECT_EQ(Hud::WavelengthBits(Particle(ElementId::PHOT, -1)), 0x3FFFFFFF);
    EXPECT_EQ(Hud::WavelengthBits(Particle(ElementId::STNE, 0xFF)), 0);
}

TEST(HudDrawing, WavelengthBarMarksEachBitOverTheInformation)
{
    Scene scene;
    const SceneQueries queries(scene.sim);
    Canvas canvas;
    canvas.ClearAll();
    const ProbeResult photon = ProbeOf(Particle(ElementId::PHOT, 1 | (1 << 29)));
    Hud::DrawParticleInfo(canvas, photon, false, 0, {-1, -1}, queries);

    const int w = Font::MeasureWidth(Hud::ParticleInfoLine(photon, false, queries));
    for (int y = 10; y <= 12; y++) {
        EXPECT_EQ(Pixel(canvas, 622 - w, y), 0x0000FFu);
        EXPECT_EQ(Pixel(canvas, 622 - w - 29, y), 0xFF0000u);
        EXPECT_EQ(Pixel(canvas, 622 - w - 1, y), 0x404040u);
    }
}

TEST(HudDrawing, LogLinesStackUpwardsFadeAndGo)
{
    Canvas canvas;
    FillCanvas(canvas, 0xFFFFFF);
    Hud::LogLines lines = {{"newest", 600}, {"older", 300}};
    Hud::DrawLog(canvas, lines);

    // The newest line's box covers rows 347 to 360, the older one's the 14 rows above it.
    for (const int y : {347, 360, 333, 346})
        EXPECT_NE(Pixel(canvas, 18, y), 0xFFFFFFu) << y;
    EXPECT_EQ(Pixel(canvas, 18, 361), 0xFFFFFFu);
    EXPECT_EQ(Pixel(canvas, 18, 332), 0xFFFFFFu);
    EXPECT_EQ(lines[0].framesLeft, 597);
    EXPECT_EQ(lines[1].framesLeft, 297);

    // A line of 600 frames is painted 200 times; the paint after drops it, and every older line with it.
    lines = {{"newest", 600}, {"older", 900}};
    for (int frame = 1; frame < 200; frame++)
        Hud::DrawLog(canvas, lines);
    ASSERT_EQ(lines.size(), 2u);
    Hud::DrawLog(canvas, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].framesLeft, 0);
    Hud::DrawLog(canvas, lines);
    EXPECT_TRUE(lines.empty());
}

TEST(HudDrawing, TipsAndIntroTextFadeByTheirCounters)
{
    Canvas canvas;
    const auto tipDrawn = [&](int presence, ui::Vec2 position) {
        canvas.ClearAll();
        Hud::DrawToolTip(canvas, "#####", position, presence, CanvasHeight);
        uint32_t brightest = 0;
        for (int y = position.y; y < position.y + Font::GlyphHeight; y++)
            for (int x = position.x; x < position.x + 20; x++)
                brightest = std::max(brightest, Pixel(canvas, x, y) & 0xFF);
        return brightest;
    };
    EXPECT_EQ(tipDrawn(0, {100, 100}), 0u);
    EXPECT_EQ(tipDrawn(120, {-1, 100}), 0u);
    EXPECT_LT(tipDrawn(10, {100, 100}), tipDrawn(120, {100, 100}));
    EXPECT_EQ(tipDrawn(52, {100, 100}), tipDrawn(120, {100, 100}));

    // The intro text shades the whole window while it is there.
    FillCanvas(canvas, 0xFFFFFF);
    Hud::DrawIntroText(canvas, "", 0);
    EXPECT_EQ(Pixel(canvas, 628, 423), 0xFFFFFFu);
    Hud::DrawIntroText(canvas, "", 2048);
    EXPECT_EQ(Pixel(canvas, 628, 423), 0x989898u);
}

class HudOverlay : public testing::Test
{
protected:
    HudOverlay() : queries(scene.sim), renderer(&canvas, &scene.sim) { canvas.ClearAll(); }

    bool Lit(int x, int y) const { return Pixel(canvas, x, y) != 0; }
    int LitCount() const
    {
        return static_cast<int>(std::count_if(canvas.pixels.get(), canvas.pixels.get() + CanvasWidth * CanvasHeight,
                                              [](uint32_t pixel) { return pixel != 0; }));
    }

    Scene scene;
    SceneQueries queries;
    Canvas canvas;
    Renderer renderer;
};

TEST_F(HudOverlay, SelectionDarkensAllButTheChosenArea)
{
    FillCanvas(canvas, 0xFFFFFF);
    Hud::DrawSelection(renderer, {30, 20}, {10, 40});
    const uint32_t darkened = Pixel(canvas, 0, 0);
    EXPECT_LT(darkened, 0xFFFFFFu);
    for (const ui::Vec2 outside : {ui::Vec2{9, 30}, ui::Vec2{31, 30}, ui::Vec2{20, 19}, ui::Vec2{20, 41}})
        EXPECT_EQ(Pixel(canvas, outside.x, outside.y), darkened) << outside.x << "," << outside.y;
    EXPECT_EQ(Pixel(canvas, 20, 30), 0xFFFFFFu);
    // The dotted frame: every second pixel of the edge.
    EXPECT_EQ(Pixel(canvas, 10, 20), 0x404040u);
    EXPECT_EQ(Pixel(canvas, 11, 20), 0xFFFFFFu);
    // Nothing is drawn on the menu column.
    EXPECT_EQ(Pixel(canvas, 612, 0), 0xFFFFFFu);

    FillCanvas(canvas, 0xFFFFFF);
    Hud::DrawSelection(renderer, {-1, -1}, {-1, -1});
    EXPECT_EQ(Pixel(canvas, 20, 30), darkened);
    EXPECT_EQ(Pixel(canvas, 611, 383), darkened);
}

TEST_F(HudOverlay, BrushOutlineFollowsThePointerOnlyOverTheField)
{
    DrawingBrush brush(2, 2);
    Hud::PointerGesture gesture;
    gesture.currentMouse = {700, 100};
    Hud::DrawBrushOutline(renderer, &brush, gesture, queries);
    EXPECT_EQ(LitCount(), 0);

    gesture.currentMouse = {100, 100};
    Hud::DrawBrushOutline(renderer, &brush, gesture, queries);
    EXPECT_TRUE(Lit(98, 98));
    EXPECT_TRUE(Lit(102, 102));
    EXPECT_FALSE(Lit(100, 100));

    // While the zoom window follows the pointer there is no outline.
    canvas.ClearAll();
    gesture.zoomEnabled = true;
    Hud::DrawBrushOutline(renderer, &brush, gesture, queries);
    EXPECT_EQ(LitCount(), 0);
}

TEST_F(HudOverlay, WallBoxCoversWholeCellsFromEitherCorner)
{
    DrawingBrush brush(0, 0);
    Hud::PointerGesture gesture;
    gesture.drawMode = GameView::DrawBox;
    gesture.isMouseDown = true;
    gesture.lastToolIsWall = true;
    // The second corner up and to the left: the first corner reaches to the end of its cell.
    gesture.drawPoint1 = {41, 42};
    gesture.currentMouse = {21, 22};
    Hud::DrawBrushOutline(renderer, &brush, gesture, queries);
    EXPECT_TRUE(Lit(20, 20));
    EXPECT_TRUE(Lit(43, 43));
    EXPECT_TRUE(Lit(43, 30));
    EXPECT_FALSE(Lit(44, 44));
    EXPECT_FALSE(Lit(40, 30));

    canvas.ClearAll();
    gesture.drawPoint1 = {21, 22};
    gesture.currentMouse = {41, 42};
    Hud::DrawBrushOutline(renderer, &brush, gesture, queries);
    EXPECT_TRUE(Lit(20, 20));
    EXPECT_TRUE(Lit(43, 43));
    EXPECT_FALSE(Lit(44, 44));
}

TEST_F(HudOverlay, WallBrushOutlinesTheCellsItCovers)
{
    DrawingBrush brush(5, 5);
    Hud::PointerGesture gesture;
    gesture.lastToolIsWall = true;
    gesture.currentMouse = {101, 102};
    Hud::DrawBrushOutline(renderer, &brush, gesture, queries);
    // The pointer's cell starts at (100, 100); the radius 5 covers one more cell each way.
    EXPECT_TRUE(Lit(96, 96));
    EXPECT_TRUE(Lit(107, 107));
    EXPECT_TRUE(Lit(96, 101));
    EXPECT_FALSE(Lit(95, 95));
    EXPECT_FALSE(Lit(108, 108));
}

TEST_F(HudOverlay, PlacedSaveStaysInsideTheField)
{
    ImageBuffer picture(100, 80);
    std::fill(picture.pixels.begin(), picture.pixels.end(), 0xFFFFFF);
    Hud::DrawPlacedSave(renderer, &picture, {600, 10}, queries);
    EXPECT_TRUE(Lit(512, 40));
    EXPECT_FALSE(Lit(511, 40));
    EXPECT_TRUE(Lit(600, 79));
    EXPECT_FALSE(Lit(600, 80));

    canvas.ClearAll();
    Hud::DrawPlacedSave(renderer, &picture, {-1, 10}, queries);
    EXPECT_FALSE(Lit(560, 40));
}

TEST(HudFiles, ScreenshotsAreNumberedFromZero)
{
    const ScratchDirectory folder;
    int index = 0;
    for (int shot = 0; shot < 10; shot++)
        Hud::WriteScreenshot(FieldPicture(), index);
    EXPECT_EQ(index, 10);
    for (int shot = 0; shot < 10; shot++)
        EXPECT_TRUE(std::filesystem::exists("screenshot_00000" + std::to_string(shot) + ".png")) << shot;

    // A PNG of the field: 612 x 384.
    const std::string png = FileText("screenshot_000000.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x64\0\0\x01\x80", 8));
}

TEST(HudFiles, NewPicturesNeverReplaceAnEarlierRunsFiles)
{
    const ScratchDirectory folder;
    for (const char* name : {"screenshot_000000.png", "screenshot_000002.png", "frame_000000.ppm"})
        std::ofstream(name) << "earlier run";

    int screenshots = 0;
    for (int shot = 0; shot < 3; shot++)
        Hud::WriteScreenshot(FieldPicture(), screenshots);
    EXPECT_EQ(screenshots, 5);
    EXPECT_EQ(FileText("screenshot_000000.png"), "earlier run");
    EXPECT_EQ(FileText("screenshot_000002.png"), "earlier run");
    for (const char* written : {"screenshot_000001.png", "screenshot_000003.png", "screenshot_000004.png"})
        EXPECT_EQ(FileText(written).substr(1, 3), "PNG") << written;

    int frames = 0;
    Hud::WriteRecordedFrame(FieldPicture(), frames);
    Hud::WriteRecordedFrame(FieldPicture(), frames);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(FileText("frame_000000.ppm"), "earlier run");
    EXPECT_EQ(FileText("frame_000001.ppm").substr(0, 2), "P6");
    EXPECT_TRUE(std::filesystem::exists("frame_000002.ppm"));
}
