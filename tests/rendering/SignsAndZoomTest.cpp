/*
 * Draws signs and the zoom window into a scene's canvas and compares the pixels with expected
 * colours, then checks colour sampling and the capture of the simulation area. Each test builds
 * its own scene, sets signs, pixels or renderer fields, calls the renderer directly and reads the
 * result back. Text is judged by its set of shades, so the sign tests depend on a label's colours
 * and place but not on the shapes of its letters.
 */
#include "graphics/ImageBuffer.h"
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr uint32_t Frame = 0xC0C0C0;

// The top byte is masked off, so a pixel counts as lit when any of its red, green or blue bits is
// set.
int LitPixels(const RenderScene& scene)
{
    int lit = 0;
    for (int y = 0; y < CanvasHeight; y++)
        for (int x = 0; x < CanvasWidth; x++)
            lit += (scene.Pixel(x, y) & 0xFFFFFF) != 0;
    return lit;
}

// The colours found inside a box of the view, black left out.
std::set<uint32_t> ColoursIn(const RenderScene& scene, int x0, int y0, int w, int h)
{
    // Pixels go in whole here, top byte included, so a stray high byte would show up as a colour
    // of its own.
    std::set<uint32_t> colours;
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++)
            if (scene.Pixel(x, y) != 0)
                colours.insert(scene.Pixel(x, y));
    return colours;
}

// A text colour as the font draws it onto black: full cells in the colour, partial ones at a third or two thirds.
std::set<uint32_t> TextShades(uint32_t colour)
{
    std::set<uint32_t> shades;
    for (int a : {85, 170, 255}) {
        const uint32_t shade = PixelOps::Blend(0, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, a);
        // ColoursIn leaves black out, so a shade that blends down to black has no place in this
        // set either.
        if (shade != 0)
            shades.insert(shade);
    }
    return shades;
}

// Checks both ways: the full colour must occur, which proves that text was drawn, and nothing but
// its shades may occur, which catches frame or background pixels inside the box.
void ExpectTextIn(const std::set<uint32_t>& found, uint32_t colour)
{
    const std::set<uint32_t> shades = TextShades(colour);
    EXPECT_TRUE(found.count(colour)) << std::hex << colour;
    for (uint32_t c : found)
        EXPECT_TRUE(shades.count(c)) << std::hex << c << " in text of " << colour;
}

// Clears the canvas before drawing, so a test that needs a background has to fill the canvas and
// call DrawSignLayer itself.
void DrawSigns(RenderScene& scene, std::vector<SignRecord> signs)
{
    scene.sim.signs = std::move(signs);
    scene.canvas.ClearAll();
    scene.renderer.DrawSignLayer();
}

} // namespace

TEST(SignLayer, ASignWithoutTextDrawsNothing)
{
    RenderScene scene;
    DrawSigns(scene, {SignRecord("", 100, 100, SignRecord::Centre)});
    EXPECT_EQ(LitPixels(scene), 0);
}

TEST(SignLayer, TheBoxHangsBelowAnchorsNearTheTopAndThePointerRunsTowardsIt)
{
    // An anchor at y 10 puts the box top at 14, four rows lower, so the pointer covers rows 10 to
    // 13 and ends just above the frame. An anchor at y 100 puts the top at 82 and the pointer
    // climbs through rows 100 to 97. The justification decides dx: 0 for Centre, 1 for Left, -1
    // for Right.
    const struct
    {
        int y, justification;
        int boxTop;
        int dx, dy;
    } cases[] = {
        {10, SignRecord::Centre, 14, 0, 1},
        {100, SignRecord::Centre, 82, 0, -1},
        {100, SignRecord::Left, 82, 1, -1},
        {10, SignRecord::Right, 14, -1, 1},
    };
    for (const auto& c : cases) {
        RenderScene scene;
        // A background that is neither black nor a text shade shows whether the box erases what
        // lay under it.
        std::fill_n(scene.canvas.pixels.get(), CanvasWidth * CanvasHeight, 0x102030u);
        const SignRecord sign("Hi", 300, c.y, c.justification);
        scene.sim.signs = {sign};
        scene.renderer.DrawSignLayer();
        int x0, y0, w, h;
        sign.Bounds("Hi", x0, y0, w, h);
        ASSERT_EQ(y0, c.boxTop);
        EXPECT_EQ(scene.Pixel(x0, y0), Frame) << "the frame's corner";
        EXPECT_EQ(scene.Pixel(x0 + w, y0 + h - 1), Frame) << "the frame is one wider than the box";
        EXPECT_EQ(scene.Pixel(x0 + 1, y0 + 1), 0u) << "the inside is erased";
        // The frame lies on columns x0 and x0 + w and on rows y0 and y0 + h - 1, so this box takes
        // exactly the pixels between them.
        ExpectTextIn(ColoursIn(scene, x0 + 1, y0 + 1, w - 1, h - 2), 0xFFFFFF);
        for (int n = 0; n < 4; n++)
            EXPECT_EQ(scene.Pixel(300 + n * c.dx, c.y + n * c.dy), Frame) << "pointer pixel " << n;
        EXPECT_EQ(scene.Pixel(300 - c.dx, c.y - c.dy), 0x102030u) << "nothing behind the anchor";
    }
}

TEST(SignLayer, LinksShowTheirLabelInTheirKindsColour)
{
    const struct
    {
        std::string text;
        uint32_t colour;
    } cases[] = {
        {"{b|Push}", 0xD3D328},        {"{c:123|Save}", 0x00BFFF}, {"{t:45|Thread}", 0x00BFFF},
        {"{s:sand|Search}", 0x00BFFF}, {"{x|Plain}", 0xFFFFFF},
    };
    for (const auto& c : cases) {
        RenderScene scene;
        const SignRecord sign(c.text, 200, 200, SignRecord::Left);
        DrawSigns(scene, {sign});
        int x0, y0, w, h;
        // Bounds depends on the text it is given, so it gets the displayed label and not the raw
        // link with its braces.
        sign.Bounds(sign.DisplayText(&scene.sim), x0, y0, w, h);
        SCOPED_TRACE(c.text);
        ExpectTextIn(ColoursIn(scene, x0 + 1, y0 + 1, w - 1, h - 2), c.colour);
    }
}

// The box must stand where Centre would put it, while the four pixels a centred pointer would
// cover, (300, 100) up to (300, 97), stay black.
TEST(SignLayer, NoPointerJustificationPlacesTheBoxCentred)
{
    RenderScene scene;
    DrawSigns(scene, {SignRecord("Hi", 300, 100, SignRecord::NoPointer)});
    int x0, y0, w, h;
    SignRecord("Hi", 300, 100, SignRecord::Centre).Bounds("Hi", x0, y0, w, h);
    EXPECT_EQ(scene.Pixel(x0, y0), Frame);
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(scene.Pixel(300, 100 - n), 0u);
}

TEST(SignLayer, SignsAnywhereTouchOnlyTheView)
{
    RenderScene scene;
    // The values reach both ends of int, where adding an offset or a width to a coordinate would
    // overflow, and also straddle the edges of the view.
    const int far[] = {INT_MIN, -100000, -20, 0, 620, 700, 100000, INT_MAX};
    std::vector<SignRecord> signs;
    for (int x : far)
        for (int y : far)
            signs.emplace_back("Far away", x, y, (x ^ y) & 3);
    // A justification far beyond the small values used above must be drawn without trouble too.
    signs.emplace_back("Odd", 300, 200, 77);
    DrawSigns(scene, signs);
    EXPECT_GT(LitPixels(scene), 0) << "the signs at the view's edges show what lies inside";
}

// With the factor and scope size left at their defaults, each source pixel becomes a 7 by 7 block
// on a pitch of 8, and the eighth row and column form the grid. Source (200, 100) fills 300 to 306
// across, and its diagonal neighbour (201, 101) starts at (308, 58). The 256 inner pixels are 32
// source pixels times 8.
TEST(ZoomWindow, MagnifiesTheScopeIntoBlocksWithAGrid)
{
    RenderScene scene;
    scene.canvas.pixels[100 * CanvasWidth + 200] = 0x00FF00;
    scene.canvas.pixels[101 * CanvasWidth + 201] = 0x0000FF;
    Renderer& r = scene.renderer;
    r.zoomEnabled = true;
    r.zoomScopeX = 200;
    r.zoomScopeY = 100;
    r.zoomWindowX = 300;
    r.zoomWindowY = 50;
    r.DrawZoomWindow();
    for (int y = 0; y < 7; y++) {
        for (int x = 0; x < 7; x++) {
            EXPECT_EQ(scene.Pixel(300 + x, 50 + y), 0x00FF00u);
            EXPECT_EQ(scene.Pixel(308 + x, 58 + y), 0x0000FFu);
        }
    }
    EXPECT_EQ(scene.Pixel(307, 50), 0u) << "the grid line between blocks";
    EXPECT_EQ(scene.Pixel(298, 48), Frame) << "outer frame";
    EXPECT_EQ(scene.Pixel(300 + 255, 50 + 255), 0u) << "the inner frame is black";
    EXPECT_EQ(scene.Pixel(300 + 256, 50 + 256), Frame) << "the window is 256 pixels inside its frames";
    // The scope's outline in the contrast colour, after the copy.
    EXPECT_EQ(scene.Pixel(199, 99), Frame);
    // The outline runs one pixel outside the 32 pixel scope, from (199, 99) to (232, 132).
    EXPECT_EQ(scene.Pixel(232, 132), Frame);
    EXPECT_EQ(scene.Pixel(200, 132), Frame);
}

// At factor 1 the grid takes the whole pitch and leaves blocks of zero size. The canvas is white,
// so black inside the window proves that the scope was not copied there.
TEST(ZoomWindow, FactorOneDrawsOnlyTheFramedBlackBox)
{
    RenderScene scene;
    std::fill_n(scene.canvas.pixels.get(), CanvasWidth * CanvasHeight, 0xFFFFFFu);
    Renderer& r = scene.renderer;
    r.zoomEnabled = true;
    r.zoomFactor = 1;
    r.zoomScopeX = 10;
    r.zoomScopeY = 10;
    r.zoomWindowX = 400;
    r.zoomWindowY = 100;
    r.DrawZoomWindow();
    EXPECT_EQ(scene.Pixel(398, 98), Frame);
    EXPECT_EQ(scene.Pixel(399, 99), 0u);
    EXPECT_EQ(scene.Pixel(400 + 16, 100 + 16), 0u);
    EXPECT_EQ(scene.Pixel(400 + 31, 100 + 31), 0u) << "the inner black frame";
    EXPECT_EQ(scene.Pixel(400 + 32, 100 + 32), Frame);
    EXPECT_EQ(scene.Pixel(400 + 33, 100 + 33), 0xFFFFFFu);
    // The outline's colour depends on what lies under it: 0xC0C0C0 over black in the test above,
    // 0x404040 here.
    EXPECT_EQ(scene.Pixel(9, 9), 0x404040u) << "outline over white";
}

// Makes 160 draws on one canvas with scope sizes, factors and positions that are negative, zero,
// too large or at the ends of int.
TEST(ZoomWindow, AnyFieldsTouchOnlyTheView)
{
    const int values[] = {INT_MIN, -5000, -40, 0, 300, 600, 5000, INT_MAX};
    RenderScene scene;
    Renderer& r = scene.renderer;
    r.zoomEnabled = true;
    for (int scope : {-1, 0, 32, 700, INT_MAX}) {
        for (int factor : {-3, 0, 8, 300}) {
            for (int place : values) {
                r.zoomScopeSize = scope;
                r.zoomFactor = factor;
                r.zoomScopeX = r.zoomScopeY = place;
                // The mask keeps the index within the eight values: 300 & 7 is 4 and picks 300
                // again, INT_MAX picks itself, and the other places pick INT_MIN.
                r.zoomWindowX = r.zoomWindowY = values[(place & 7)];
                r.DrawZoomWindow();
            }
        }
    }
    EXPECT_EQ(scene.Pixel(CanvasWidth - 1, CanvasHeight - 1) & 0xFF000000u, 0u);
}

TEST(Sampling, ReadsTheViewAndZeroOutsideIt)
{
    RenderScene scene;
    scene.canvas.pixels[5 * CanvasWidth + 7] = 0x123456;
    scene.canvas.pixels[423 * CanvasWidth + 628] = 0x654321;
    Renderer& r = scene.renderer;
    // The value is signed so that -1 can mean that nothing was sampled yet; a sample outside the
    // view gives 0 instead.
    EXPECT_EQ(r.sampledColour, -1);
    r.SampleColourAt(7, 5);
    EXPECT_EQ(r.sampledColour, 0x123456);
    r.SampleColourAt(CanvasWidth, 0);
    EXPECT_EQ(r.sampledColour, 0);
    EXPECT_EQ(r.PixelAt(628, 423), 0x654321u);
    EXPECT_EQ(r.PixelAt(-1, 0), 0u);
    EXPECT_EQ(r.PixelAt(0, CanvasHeight), 0u);
}

TEST(Sampling, CaptureCopiesTheSimulationArea)
{
    RenderScene scene;
    scene.canvas.pixels[0] = 0x010203;
    scene.canvas.pixels[383 * CanvasWidth + 611] = 0x040506;
    // This pixel lies one column to the right of the area. Its white would turn up in the capture
    // if rows were copied at the wrong width.
    scene.canvas.pixels[383 * CanvasWidth + 612] = 0xFFFFFF;
    const std::unique_ptr<ImageBuffer> frame = scene.renderer.CaptureSimArea();
    ASSERT_EQ(frame->width, SimWidth);
    ASSERT_EQ(frame->height, SimHeight);
    EXPECT_EQ(frame->pixels[0], 0x010203u);
    EXPECT_EQ(frame->pixels.back(), 0x040506u);
    EXPECT_EQ(std::count(frame->pixels.begin(), frame->pixels.end(), 0xFFFFFFu), 0);
}
