/*
 * Applies the game's tools to a fresh Scene and checks the particles, walls, air, gravity and
 * decoration they leave behind. Each tool is built directly, given a brush and called through its
 * point, line, box, fill or click method, and the result is read from the simulation's own arrays.
 * Brush arguments are radii, so DrawingBrush(1, 1) covers 3 x 3 pixels. Tool positions are in
 * pixels, while the wall, fan, air and gravity maps are indexed [row][column] in cells of four
 * pixels. The last argument of ApplyLine separates a freehand stroke (true) from a straight line
 * (false), and several tools act differently on the two.
 */
#include "game/tools/Tool.h"
#include "elements/ElementIds.h"
#include "elements/SimTool.h"
#include "game/brushes/DrawingBrush.h"
#include "game/brushes/EllipseBrush.h"
#include "game/tools/DecorationTool.h"
#include "game/tools/ElementTool.h"
#include "game/tools/WallTool.h"
#include "game/tools/WindTool.h"
#include "graphics/Canvas.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// The element's menu visibility, which the menus set from its discovered flag.
void Show(Simulation& sim, int element, bool shown)
{
    sim.elementTable[element].MenuVisible = shown ? 1 : 0;
}

ElementTool MakeElementTool(int packed)
{
    // The names and colours are left blank because these tests depend only on the packed number:
    // the element id, with any extra value above the low eight bits.
    return ElementTool(packed, "", "", 0, 0, 0, "DEFAULT_PT_TEST");
}

Tool MakeSimulationTool(int number)
{
    return Tool(number, "", "", 0, 0, 0, "DEFAULT_TOOL_TEST");
}

int CountDecorated(Scene& scene)
{
    // The last index is included in the walk. Slots of type 0 hold no particle and are skipped, so
    // a colour left in one is not counted; a dcolour of 0 means undecorated.
    int decorated = 0;
    for (int i = 0; i <= scene.sim.lastParticleIndex; i++)
        if (scene.sim.particles[i].type && scene.sim.particles[i].dcolour)
            decorated++;
    return decorated;
}

} // namespace

TEST(ElementTools, DrawOnlyShownElements)
{
    DrawingBrush brush(1, 1);
    // The 3 x 3 brush gives 9 particles for a point. The line has 21 centres, widened by one pixel
    // at both ends to 23 columns, in 3 rows. The box ignores the brush and fills 5 x 2 = 10.
    for (const bool shown : {true, false}) {
        Scene scene;
        Show(scene.sim, DUST, shown);
        ElementTool dust = MakeElementTool(DUST);
        dust.ApplyPoint(scene.sim, &brush, {50, 50});
        // The counts accumulate in one scene, so each step is judged by its difference from the
        // one before. The three shapes lie far apart and cannot overlap.
        const int afterPoint = scene.Count(DUST);
        dust.ApplyLine(scene.sim, &brush, {100, 100}, {120, 100}, true);
        const int afterLine = scene.Count(DUST);
        dust.ApplyBox(scene.sim, &brush, {200, 200}, {204, 201});
        const int afterBox = scene.Count(DUST);
        EXPECT_EQ(afterPoint, shown ? 9 : 0);
        EXPECT_EQ(afterLine - afterPoint, shown ? 3 * 23 : 0);
        EXPECT_EQ(afterBox - afterLine, shown ? 10 : 0);
    }
}

// The eraser is the tool of element 0, which is always shown.
TEST(ElementTools, EraserRemovesUnderTheBrush)
{
    Scene scene;
    // The row holds 20 particles, x 40 to 59. The 5 pixel wide brush at x = 50 removes 48 to 52
    // and leaves 15. The line then reaches from 38 to 46, where 40 to 46 are occupied, so 7 more
    // go and 8 remain.
    for (int x = 40; x < 60; x++)
        scene.Place(STNE, x, 50);
    DrawingBrush brush(2, 2);
    ElementTool eraser = MakeElementTool(NONE);
    eraser.ApplyPoint(scene.sim, &brush, {50, 50});
    EXPECT_EQ(scene.Count(STNE), 15);
    eraser.ApplyLine(scene.sim, &brush, {40, 50}, {44, 50}, true);
    EXPECT_EQ(scene.Count(STNE), 8);
}

TEST(ElementTools, FillTheEnclosedSpace)
{
    Scene scene;
    Show(scene.sim, WATR, true);
    DrawingBrush brush(0, 0);
    // The four walls take up cells 10 and 20 in both directions. Cells 11 to 19 stay open, pixels
    // 44 to 79, which gives the 36 x 36 particles expected below.
    scene.sim.DrawWallBox(40, 40, 80, 40, WallId::Wall);
    scene.sim.DrawWallBox(40, 80, 80, 80, WallId::Wall);
    scene.sim.DrawWallBox(40, 40, 40, 80, WallId::Wall);
    scene.sim.DrawWallBox(80, 40, 80, 80, WallId::Wall);
    ElementTool water = MakeElementTool(WATR);
    water.ApplyFill(scene.sim, &brush, {60, 60});
    EXPECT_EQ(scene.Count(WATR), 36 * 36);
    // A point outside the walls is still empty, so the fill did not leak.
    EXPECT_EQ(scene.TypeAt(30, 30), 0);
}

// A Game-of-Life tool packs its rule above the element id: visibility is that of LIFE itself.
TEST(ElementTools, LifeToolChecksLife)
{
    Scene scene;
    DrawingBrush brush(0, 0);
    // The shift binds before the or, so this is rule 3 above the id of LIFE. The rule later turns
    // up as the particle's ctype.
    ElementTool rule = MakeElementTool(3 << 8 | LIFE);
    Show(scene.sim, LIFE, false);
    rule.ApplyPoint(scene.sim, &brush, {60, 60});
    EXPECT_EQ(scene.Count(LIFE), 0);
    Show(scene.sim, LIFE, true);
    rule.ApplyPoint(scene.sim, &brush, {60, 60});
    ASSERT_EQ(scene.Count(LIFE), 1);
    EXPECT_EQ(scene.Particle(scene.At(60, 60)).ctype, 3);
}

TEST(ElementTools, TeslaBoxAndPlopIgnoreVisibility)
{
    Scene scene;
    Show(scene.sim, TESC, false);
    Show(scene.sim, STKM, false);
    DrawingBrush brush(2, 1);
    Element_TESC_Tool tesla(TESC, "", "", 0, 0, 0, "DEFAULT_PT_TESC");
    // A point still obeys visibility and places nothing, unlike the box and the fill that follow.
    tesla.ApplyPoint(scene.sim, &brush, {50, 50});
    EXPECT_EQ(scene.Count(TESC), 0);
    tesla.ApplyBox(scene.sim, &brush, {100, 100}, {101, 100});
    ASSERT_EQ(scene.Count(TESC), 2);
    // The simulation's box gives every coil the smallest reach, whatever the brush.
    EXPECT_EQ(scene.Particle(scene.At(100, 100)).tmp, 7);
    // The walls cover cells 75 to 78 across and 75 to 77 down. Only cells 76 and 77 of row 76 are
    // open, so the fill adds 8 x 4 coils to the two from the box.
    scene.sim.DrawWallBox(300, 300, 312, 300, WallId::Wall);
    scene.sim.DrawWallBox(300, 308, 312, 308, WallId::Wall);
    scene.sim.DrawWallBox(300, 300, 300, 308, WallId::Wall);
    scene.sim.DrawWallBox(312, 300, 312, 308, WallId::Wall);
    tesla.ApplyFill(scene.sim, &brush, {306, 306});
    EXPECT_EQ(scene.Count(TESC), 2 + 8 * 4);

    PlopTool figure(STKM, "", "", 0, 0, 0, "DEFAULT_PT_STKM");
    // Points do nothing for this tool; only a click places the figure, and it does so although
    // STKM is hidden.
    figure.ApplyPoint(scene.sim, &brush, {200, 200});
    EXPECT_EQ(scene.Count(STKM), 0);
    figure.ApplyClick(scene.sim, &brush, {200, 200});
    EXPECT_EQ(scene.Count(STKM), 1);
}

TEST(ElementTools, LightningOnlyAtTheStartOfAFreehandStroke)
{
    Scene scene;
    Show(scene.sim, LIGH, true);
    DrawingBrush brush(3, 2);
    Element_LIGH_Tool lightning(LIGH, "", "", 0, 0, 0, "DEFAULT_PT_LIGH");
    // A straight line makes no lightning at all. The freehand call makes a single particle at the
    // start point, however far away the end is.
    lightning.ApplyLine(scene.sim, &brush, {100, 100}, {300, 100}, false);
    EXPECT_EQ(scene.Count(LIGH), 0);
    lightning.ApplyLine(scene.sim, &brush, {100, 100}, {300, 100}, true);
    ASSERT_EQ(scene.Count(LIGH), 1);
    EXPECT_EQ(scene.TypeAt(100, 100), LIGH);
    EXPECT_EQ(scene.Particle(scene.At(100, 100)).life, 5);
}

TEST(WallTools, DrawWallsOnCells)
{
    Scene scene;
    DrawingBrush brush(0, 0);
    WallTool wall(WallId::Wall, "", "", 0, 0, 0, "DEFAULT_WL_WALL");
    EXPECT_EQ(wall.resolution, 4);
    // Pixel (41, 42) divided by 4 falls in cell (10, 10). The box below spans x 80 to 91, cells 20
    // to 22, and y 80 to 83, which is row 20 alone.
    wall.ApplyPoint(scene.sim, &brush, {41, 42});
    EXPECT_EQ(scene.sim.wallMap[10][10], WallId::Wall);
    wall.ApplyBox(scene.sim, &brush, {80, 80}, {91, 83});
    for (int column = 20; column <= 22; column++)
        EXPECT_EQ(scene.sim.wallMap[20][column], WallId::Wall);

    // A streamline fill leaves the map unchanged, while the same fill with absorb writes cell 300
    // / 4 = 75. The wall drawn earlier at (10, 10) must survive it.
    WallTool streamline(WallId::Streamline, "", "", 0, 0, 0, "DEFAULT_WL_STRM");
    streamline.ApplyFill(scene.sim, &brush, {300, 300});
    EXPECT_EQ(scene.sim.wallMap[75][75], 0);
    WallTool absorb(WallId::Absorb, "", "", 0, 0, 0, "DEFAULT_WL_ABSB");
    absorb.ApplyFill(scene.sim, &brush, {300, 300});
    EXPECT_EQ(scene.sim.wallMap[75][75], WallId::Absorb);
    EXPECT_EQ(scene.sim.wallMap[10][10], WallId::Wall);
}

TEST(WallTools, StraightLineFromAFanAimsTheWholeFan)
{
    Scene scene;
    DrawingBrush brush(0, 0);
    WallTool fan(WallId::Fan, "", "", 0, 0, 0, "DEFAULT_WL_FAN");
    fan.strength = 2.0f;
    fan.ApplyBox(scene.sim, &brush, {100, 100}, {111, 103}); // cells 25..27 of row 25
    fan.ApplyBox(scene.sim, &brush, {200, 100}, {203, 103}); // a separate fan at cell 50
    // A straight line that starts on a fan sets its velocity from the line's offset, (100, -50),
    // times 0.005 and the strength 2: (1.0, -0.5). The start lies in cell 25, and the connected
    // cells 26 and 27 get the same values.
    fan.ApplyLine(scene.sim, &brush, {101, 101}, {201, 51}, false);
    for (int column = 25; column <= 27; column++) {
        EXPECT_EQ(scene.sim.wallMap[25][column], WallId::Fan);
        EXPECT_FLOAT_EQ(scene.sim.fanVelocityX[25][column], 100 * 0.005f * 2);
        EXPECT_FLOAT_EQ(scene.sim.fanVelocityY[25][column], -50 * 0.005f * 2);
    }
    // The fan at cell 50 does not touch the first one, so it keeps zero velocity.
    EXPECT_EQ(scene.sim.fanVelocityX[25][50], 0.0f);
    EXPECT_EQ(scene.sim.wallMap[12][40], 0); // no wall drawn along the line

    // Dragging, or starting off a fan, draws fan walls.
    fan.ApplyLine(scene.sim, &brush, {101, 201}, {141, 201}, false);
    EXPECT_EQ(scene.sim.wallMap[50][30], WallId::Fan);
    fan.ApplyLine(scene.sim, &brush, {101, 101}, {101, 141}, true);
    EXPECT_EQ(scene.sim.wallMap[30][25], WallId::Fan);
}

TEST(SimulationTools, ActOnWhatLiesUnderTheBrush)
{
    Scene scene;
    DrawingBrush brush(1, 1);
    const int hot = scene.Place(STNE, 100, 100);
    const int cold = scene.Place(STNE, 200, 100);
    // Both particles are freshly placed STNE, so one starting temperature serves for both
    // comparisons.
    const float start = scene.Particle(hot).temp;
    Tool heat = MakeSimulationTool(ToolHeat), cool = MakeSimulationTool(ToolCool);
    heat.ApplyPoint(scene.sim, &brush, {100, 100});
    // The line passes over the particle at x = 200 between its ends, so this also checks that a
    // line acts along its length and not just at its start.
    cool.ApplyLine(scene.sim, &brush, {190, 100}, {210, 100}, true);
    EXPECT_GT(scene.Particle(hot).temp, start);
    EXPECT_LT(scene.Particle(cold).temp, start);

    Tool air = MakeSimulationTool(ToolAir), vacuum = MakeSimulationTool(ToolVacuum);
    air.ApplyBox(scene.sim, &brush, {300, 300}, {303, 303});
    vacuum.ApplyPoint(scene.sim, &brush, {400, 300});
    EXPECT_GT(scene.sim.PressureAt(300, 300), 0.0f);
    EXPECT_LT(scene.sim.PressureAt(400, 300), 0.0f);

    Tool pull = MakeSimulationTool(ToolPositiveGravity), push = MakeSimulationTool(ToolNegativeGravity);
    // The mass written is 5 times the strength: 10 for strength 2, and -5 for the opposite tool
    // with its strength left as constructed. Pixel (80, 40) is row 10, column 20.
    pull.strength = 2.0f;
    pull.ApplyPoint(scene.sim, &brush, {40, 40});
    push.ApplyPoint(scene.sim, &brush, {80, 40});
    EXPECT_FLOAT_EQ(scene.sim.massMap[10][10], 10.0f);
    EXPECT_FLOAT_EQ(scene.sim.massMap[10][20], -5.0f);

    // The base tool has no click and no fill.
    heat.ApplyFill(scene.sim, &brush, {100, 100});
    heat.ApplyClick(scene.sim, &brush, {100, 100});
}

TEST(WindTool, PushesOncePerBrushPixel)
{
    Scene scene;
    WindTool wind(0, "WIND", "Creates air movement.", 64, 64, 64, "DEFAULT_UI_WIND");
    DrawingBrush dot(0, 0);
    // With a single pixel brush there is one push, at the start point in cell (25, 25). It is the
    // line's offset (10, -5) times 0.01, the freehand factor; straight lines use 0.002.
    wind.ApplyLine(scene.sim, &dot, {101, 101}, {111, 96}, true);
    EXPECT_FLOAT_EQ(scene.sim.velocityX[25][25], 10 * 0.01f);
    EXPECT_FLOAT_EQ(scene.sim.velocityY[25][25], -5 * 0.01f);

    // A 5 x 5 square centred on (202, 202) covers cell (50, 50) wholly: sixteen pushes, in line mode.
    DrawingBrush square(2, 2);
    // The square covers pixels 200 to 204. Cell 50 holds 200 to 203 in both directions, 16 pushes,
    // while cell 51 gets only column 204 over four rows, 4 pushes.
    wind.ApplyLine(scene.sim, &square, {202, 202}, {212, 202}, false);
    EXPECT_FLOAT_EQ(scene.sim.velocityX[50][50], 16 * 10 * 0.002f);
    EXPECT_FLOAT_EQ(scene.sim.velocityX[50][51], 4 * 10 * 0.002f);

    // Off the field edge nothing is touched.
    wind.ApplyLine(scene.sim, &square, {-1, -1}, {9, -1}, true);
    EXPECT_FLOAT_EQ(scene.sim.velocityX[0][0], 4 * 10 * 0.01f);
}

TEST(DecorationTools, PaintAndClearDecoration)
{
    Scene scene;
    Canvas canvas;
    Renderer renderer(&canvas, &scene.sim);
    EllipseBrush brush(2, 2);
    for (int x = 50; x < 60; x++)
        for (int y = 50; y < 60; y++)
            scene.Place(DMND, x, y);
    DecorationTool set(&renderer, Simulation::DecoDraw, "SET", "Draw decoration (No blending).", 0, 0, 0,
                       "DEFAULT_DECOR_SET");
    // Only red and alpha are set. The expected 0xFFFF0000 therefore also relies on green and blue
    // starting at 0, and shows the order alpha, red, green, blue.
    set.decoRed = 255;
    set.decoAlpha = 255;
    set.ApplyPoint(scene.sim, &brush, {52, 52});
    // An ellipse of radii 2 has rows of 1, 3, 5, 3 and 1 pixels, 13 in all. The box below adds 10
    // x 2 = 20 in rows 58 and 59, clear of the circle's rows 50 to 54.
    EXPECT_EQ(CountDecorated(scene), 13);
    EXPECT_EQ(scene.Particle(scene.At(52, 52)).dcolour, 0xFFFF0000u);
    set.ApplyBox(scene.sim, &brush, {50, 58}, {59, 59});
    EXPECT_EQ(CountDecorated(scene), 33);

    // The clear fill follows the drawn colour of the start pixel: the red area only.
    renderer.ClearView();
    renderer.DrawScene();
    DecorationTool clear(&renderer, Simulation::DecoClear, "CLR", "Erase any set decoration.", 0, 0, 0,
                         "DEFAULT_DECOR_CLR");
    clear.ApplyFill(scene.sim, &brush, {52, 52});
    EXPECT_EQ(scene.Particle(scene.At(52, 52)).dcolour, 0u);
    // The 20 pixels of the box have the same red but are cut off by the undecorated rows 55 to 57,
    // so the fill does not reach them.
    EXPECT_EQ(CountDecorated(scene), 20);
}
