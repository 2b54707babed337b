/*
 * Drives the game controller as the view would, and checks the effect in the model, the simulation
 * and the renderer. Strokes, lines, fills and clicks go through the tool in a slot, while undo,
 * the clipboard and stamps work on saves and snapshots of the field. Other tests cover zoom and
 * brush geometry, where the interest lies in clamping and rounding. The fixture supplies the
 * controller, the model, the simulation and lookups by tool name.
 */
#include "screens/game/GameControllerFixture.h"

#include "client/SaveFile.h"
#include "game/Menu.h"
#include "game/PropertyWindow.h"
#include "game/brushes/DrawingBrush.h"
#include "game/tools/PropertyTool.h"
#include "particles/Snapshot.h"
#include "rendering/Renderer.h"
#include "saves/GameSave.h"

using namespace ElementId;

// Undo puts back the one snapshot that is held and keeps it, so a second undo gives the same state
// again.
TEST_F(GameControllerTest, APointOfWaterWithTheDefaultBrushAndItsUndo)
{
    Model().SetPausedState(true);
    controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_PT_WATR"));
    controller->RecordHistory();

    // One patch of 49 particles appears and no line from (0, 0), so with the last argument false
    // the first pair of coordinates adds nothing.
    controller->ApplyToolStroke(Slot::Left, 0, 0, 200, 150, false);
    EXPECT_EQ(CountOf(WATR), 49);
    EXPECT_EQ(Model().RecentTool(), ToolNamed("DEFAULT_PT_WATR"));

    controller->RestoreHistory();
    EXPECT_EQ(CountOf(WATR), 0);
    controller->ApplyToolStroke(Slot::Left, 0, 0, 300, 150, false);
    controller->RestoreHistory();
    controller->RestoreHistory();
    EXPECT_EQ(CountOf(WATR), 0) << "the snapshot stays for a second undo";
    EXPECT_EQ(Model().UndoHistory().size(), 1u);

    controller->ApplyToolStroke(Slot::Left, 0, 0, 300, 150, false);
    controller->RecordHistory();
    controller->ApplyToolStroke(Slot::Left, 0, 0, 100, 150, false);
    controller->RestoreHistory();
    // The newest snapshot holds the patch at x = 300. Without the undo there would be 98
    // particles, and with the older, empty snapshot there would be 0.
    EXPECT_EQ(CountOf(WATR), 49) << "only the newest snapshot is kept";
    EXPECT_EQ(Model().UndoHistory().size(), 1u);
}

TEST_F(GameControllerTest, UndoWithoutASnapshotDoesNothing)
{
    // Empties the history explicitly, so the test does not depend on what the setup has recorded.
    Model().ReplaceUndoHistory({});
    Sim().PlaceParticle(-1, 10, 10, DUST, -1);
    controller->RestoreHistory();
    EXPECT_EQ(CountOf(DUST), 1);
}

// A stroke uses the strength set by SetStrokeStrength. Lines, boxes and fills put the tool back to
// 1.0, and a click changes nothing.
TEST_F(GameControllerTest, LinesBoxesAndFillsDrawAtFullStrengthAndClicksLeaveItAlone)
{
    Tool* heat = ToolNamed("DEFAULT_TOOL_HEAT");
    controller->SelectTool(Slot::Left, heat);
    controller->SetStrokeStrength(10.0f);
    controller->ApplyToolStroke(Slot::Left, 5, 5, 5, 5, false);
    EXPECT_EQ(heat->strength, 10.0f);
    controller->ApplyToolLine(Slot::Left, 5, 5, 20, 5);
    EXPECT_EQ(heat->strength, 1.0f);
    // A value other than 1.0 is set before each call, so that a result left by the previous call
    // can't pass the check.
    heat->strength = 0.5f;
    controller->ApplyToolBox(Slot::Left, 5, 5, 20, 20);
    EXPECT_EQ(heat->strength, 1.0f);
    heat->strength = 0.5f;
    controller->ApplyToolFill(Slot::Left, 5, 5);
    EXPECT_EQ(heat->strength, 1.0f);
    heat->strength = 0.5f;
    controller->ApplyToolClick(Slot::Left, 5, 5);
    EXPECT_EQ(heat->strength, 0.5f);

    Model().AssignSlot(Slot::Middle, nullptr);
    controller->ApplyToolStroke(Slot::Middle, 5, 5, 5, 5, false);
    EXPECT_EQ(Model().RecentTool(), nullptr) << "an empty slot is noted too";
}

// Points outside the field are clamped to its last pixel, (611, 383). Snapping then rounds down to
// a multiple of 4: y = 7 becomes 4, and 611 becomes 608.
TEST_F(GameControllerTest, WindowPointsMapIntoTheFieldThroughTheZoom)
{
    EXPECT_EQ(controller->MapToSimulation(700, 500), (ui::Vec2{611, 383}));
    EXPECT_EQ(controller->MapToSimulation(-5, -5), (ui::Vec2{0, 0}));
    EXPECT_EQ(controller->SnapToCell(-3, 7), (ui::Vec2{0, 4}));
    EXPECT_EQ(controller->SnapToCell(611, 383), (ui::Vec2{608, 380}));

    // The zoom window's far edge maps one pixel past the scope, which here is past the field's bottom.
    Model().SetZoomScopeSize(32);
    Model().SetZoomMagnification(8);
    Model().PlaceZoomScope(580, 352);
    Model().PlaceZoomWindow(356, 0);
    controller->SetZoomOn(true);
    ASSERT_TRUE(controller->PointInZoom(400, 256));
    ASSERT_EQ(Model().ZoomToSimulation(400, 256).y, 384);
    // The window starts at x = 356 with 8 screen pixels per field pixel, so (400 - 356) / 8 gives
    // 5 and x is 580 + 5 = 585. For y, 256 / 8 = 32 gives 352 + 32 = 384, which is clamped to 383,
    // so clamping has to come after the zoom mapping.
    EXPECT_EQ(controller->MapToSimulation(400, 256), (ui::Vec2{585, 383}));
}

TEST_F(GameControllerTest, ZoomAndBrushSizesStepAndStayInRange)
{
    const struct
    {
        int side, d;
        bool logarithmic;
        int newSide, magnification;
    } zooms[] = {
        {5, -1, false, 5, 51}, {60, 1, true, 64, 4}, {32, 1, false, 33, 7}, {32, -1, true, 29, 8}, {9, 1, true, 10, 25},
    };
    for (const auto& z : zooms) {
        Model().SetZoomScopeSize(z.side);
        controller->ResizeZoom(z.d, z.logarithmic);
        EXPECT_EQ(Model().ZoomScopeSize(), z.newSide) << z.side;
        EXPECT_EQ(Model().ZoomMagnification(), z.magnification) << z.side;
    }

    const struct
    {
        int rx, ry, d;
        bool logarithmic, xOnly, yOnly;
        // A logarithmic brush step is about a fifth but at least one: 10 becomes 12, 3 becomes 4
        // and 25 becomes 20. With both xOnly and yOnly set, neither radius changes. Radii stay
        // within 0 and 200 in these cases.
        int newX, newY;
    } brushes[] = {
        {10, 3, 1, true, false, false, 12, 4},    {10, 3, -1, false, true, true, 10, 3},
        {0, 0, -1, false, false, false, 0, 0},    {200, 200, 1, false, false, false, 200, 200},
        {10, 3, 1, false, true, false, 11, 3},    {10, 3, 1, false, false, true, 10, 4},
        {25, 25, -1, true, false, false, 20, 20},
    };
    // The reference is kept across all cases, so ResizeBrush has to change this brush in place.
    DrawingBrush& brush = *Model().CurrentBrush();
    for (const auto& b : brushes) {
        brush.Resize(b.rx, b.ry);
        controller->ResizeBrush(b.d, b.logarithmic, b.xOnly, b.yOnly);
        EXPECT_EQ(brush.radiusX, b.newX) << b.rx << "," << b.ry << " d " << b.d;
        EXPECT_EQ(brush.radiusY, b.newY) << b.rx << "," << b.ry << " d " << b.d;
    }
}

// The field is 612 wide, so a pointer at x = 306 or beyond puts the window at the left edge, and
// one at 305 puts it at the right. The scope is centred on the pointer, 306 - 16 = 290, and then
// clamped to stay wholly inside the field.
TEST_F(GameControllerTest, TheZoomWindowSitsAwayFromThePointer)
{
    Model().SetZoomScopeSize(32);
    Model().SetZoomMagnification(8);
    controller->MoveZoomTo(306, 0);
    EXPECT_EQ(Model().ZoomWindowPosition(), (ui::Vec2{0, 0}));
    EXPECT_EQ(Model().ZoomScopePosition(), (ui::Vec2{290, 0}));
    controller->MoveZoomTo(305, 0);
    EXPECT_EQ(Model().ZoomWindowPosition(), (ui::Vec2{612 - 32 * 8, 0}));
    controller->MoveZoomTo(611, 383);
    EXPECT_EQ(Model().ZoomScopePosition(), (ui::Vec2{612 - 32, 384 - 32}));
}

TEST_F(GameControllerTest, TheGravityWallInADrawingSlotShowsTheGravityZones)
{
    // Picks the tool by its place in the wall menu, so a change to that menu's order would break
    // this test.
    Tool* gravityWall = Model().Menus()[MenuIndex::Walls]->Tools()[14];
    // Held by reference, so each check reads the flag as the latest selection left it.
    const Renderer& renderer = *Model().SceneRenderer();
    controller->SelectTool(Slot::Right, gravityWall);
    EXPECT_TRUE(renderer.showGravityZones);
    controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_PT_DUST"));
    EXPECT_TRUE(renderer.showGravityZones) << "the right slot still holds it";
    controller->SelectTool(Slot::Right, ToolNamed("DEFAULT_PT_WATR"));
    EXPECT_FALSE(renderer.showGravityZones);
    controller->SelectTool(Slot::Replace, gravityWall);
    EXPECT_FALSE(renderer.showGravityZones) << "the replace slot plays no part";
    // The replace slot instead passes the tool's ID to the simulation as the target to be
    // replaced.
    EXPECT_EQ(Sim().replaceTarget, gravityWall->toolId);
}

// The redirection depends on the open menu section, so the section has to be opened before the
// tool is selected.
TEST_F(GameControllerTest, WithTheDecorationMenuOpenAMiddleChoiceLandsInTheLeftSlot)
{
    controller->OpenMenuSection(MenuIndex::Decoration);
    EXPECT_TRUE(Model().ColourPanelShown());
    Tool* tool = Model().Menus()[MenuIndex::Decoration]->Tools()[0];
    controller->SelectTool(Slot::Middle, tool);
    EXPECT_EQ(Model().SlotTool(Slot::Left), tool);
    controller->OpenMenuSection(MenuIndex::Powders);
    EXPECT_FALSE(Model().ColourPanelShown());
}

TEST_F(GameControllerTest, CopyCutPasteAndDrop)
{
    Model().SetPausedState(true);
    EXPECT_FALSE(controller->PasteClipboard()) << "nothing copied";
    EXPECT_EQ(Model().PasteSave(), nullptr);

    for (int x = 10; x < 20; ++x)
        Sim().PlaceParticle(-1, x, 10, DUST, -1);
    controller->CutArea(0, 0, 40, 40);
    EXPECT_EQ(CountOf(DUST), 0);
    ASSERT_NE(Model().CopiedSave(), nullptr);
    // The copy takes over the paused state of the simulation, set at the start of the test.
    EXPECT_TRUE(Model().CopiedSave()->paused);

    ASSERT_TRUE(controller->PasteClipboard());
    ASSERT_NE(Model().PasteSave(), nullptr);
    controller->DropPlacedSave(100, 100);
    EXPECT_EQ(CountOf(DUST), 10);
    EXPECT_NE(Model().PasteSave(), nullptr) << "leaving placing mode is the view's";
    controller->ApplyToolStroke(Slot::Left, 0, 0, 300, 300, false);
    controller->RestoreHistory();
    // The cut had removed all dust, so a snapshot from before the drop would give 0 here instead
    // of 10.
    EXPECT_EQ(CountOf(DUST), 10) << "the drop recorded the state after it";
    EXPECT_EQ(CountOf(WATR), 0);
}

TEST_F(GameControllerTest, AMissingStampIsNeverPlaced)
{
    Sim().PlaceParticle(-1, 10, 10, DUST, -1);
    controller->CopyArea(0, 0, 20, 20);
    // Puts a valid save in place first, so the last check can show that a failed attempt clears
    // it.
    ASSERT_TRUE(controller->PasteClipboard());

    const std::unique_ptr<SaveFile> missing = client->LoadStamp("0123456789abcdef");
    // An unknown stamp still gives a SaveFile object; it is the content inside that is null.
    ASSERT_EQ(missing->GetContent(), nullptr);
    EXPECT_FALSE(controller->BeginPlacingSave(missing->GetContent()));
    EXPECT_EQ(Model().PasteSave(), nullptr) << "the earlier save to place is gone too";
}

TEST_F(GameControllerTest, ANewStampIsStoredFirstInTheList)
{
    Sim().PlaceParticle(-1, 10, 10, DUST, -1);
    const std::string id = controller->StampArea(0, 0, 20, 20);
    ASSERT_FALSE(id.empty());
    // Asking for one entry from position 0 gives the new stamp, whatever else is stored.
    EXPECT_EQ(client->ListStamps(0, 1), (std::vector<std::string>{id}));
}

TEST_F(GameControllerTest, ThePropertyToolIsInNoMenuButOpensItsWindowWhenSelected)
{
    for (const Menu* menu : Model().Menus())
        for (const Tool* tool : menu->Tools())
            EXPECT_NE(tool->Identifier(), "DEFAULT_UI_PROPERTY");

    PropertyTool property;
    Tool* previous = Model().SlotTool(Slot::Left);
    controller->SelectTool(Slot::Left, &property);
    EXPECT_NE(dynamic_cast<PropertyWindow*>(driver.Manager().TopWindow()), nullptr);
    driver.Key(ui::Key::Escape, 27);
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    // The slot holds a bare pointer to the local tool, which is destroyed when the test ends, so
    // the earlier tool is put back before that.
    controller->SelectTool(Slot::Left, previous);
}
