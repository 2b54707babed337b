/*
 * Feeds synthetic pointer and key events into the game view and checks what they change: draw
 * modes, zoom, selections, pasted saves, tool tips and commands. Input goes in through the
 * fixture's driver, and results are read back from View(), Model() and Sim(). The fixture starts
 * with water in the left slot, so several tests judge a stroke by counting water or measuring its
 * extent. Order matters inside a test: a modifier held before the press picks the shape of the
 * stroke, one pressed later does not.
 */
#include "GameControllerFixture.h"

#include "game/ToolButton.h"
#include "particles/SignRecord.h"
#include "rendering/Renderer.h"
#include "saves/GameSave.h"
#include "ui/Keys.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int LeftCtrlKey = ui::Key::LeftCtrl;
constexpr int LeftShiftKey = ui::Key::LeftShift;
constexpr int LeftAltKey = ui::Key::LeftAlt;

class GameViewInputTest : public GameControllerTest
{
protected:
    GameViewInputTest()
    {
        // Particles must stay where a stroke puts them; in a running simulation the exact counts
        // and coordinates expected below could change between frames.
        controller->ApplyPause(true);
        controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_PT_WATR"));
    }

    // A modifier key held down as the desktop reports it: its own key event first, then the flag on later events.
    void Hold(int key) { driver.KeyDown(key); }
    void Let(int key) { driver.KeyUp(key); }
    struct Extent
    {
        // Starts inside out, so the first matching particle sets all four sides. If none matches,
        // left stays greater than right, which cannot be mistaken for a box at 0,0.
        int left = SimWidth, right = -1, top = SimHeight, bottom = -1;
    };
    Extent ExtentOf(int type)
    {
        Extent extent;
        for (const ParticleRecord& particle : Sim().particles) {
            if (particle.type != type)
                continue;
            const int x = static_cast<int>(particle.x);
            const int y = static_cast<int>(particle.y);
            // The braces are evaluated in full before the assignment, so each min and max still
            // sees the old extent.
            extent = {std::min(extent.left, x), std::max(extent.right, x), std::min(extent.top, y),
                      std::max(extent.bottom, y)};
        }
        return extent;
    }
    void Drag(ui::Vec2 from, ui::Vec2 to, int button = ui::MouseButton::Left)
    {
        driver.MoveTo(from.x, from.y);
        driver.Press(from.x, from.y, button);
        driver.MoveTo(to.x, to.y);
        driver.Release(to.x, to.y, button);
    }
};

} // namespace

TEST_F(GameViewInputTest, EachBrushDrawsItsShapeAndUndoTakesBackOnlyTheLastStroke)
{
    // The clicks lie 100 apart so no brush covers another's water, and Tab steps to the next
    // shape. The counts add up: 49, then 130, then 171.
    driver.Click(100, 100);
    EXPECT_EQ(CountOf(WATR), 49);
    driver.Key(ui::Key::Tab);
    driver.Click(200, 100);
    EXPECT_EQ(CountOf(WATR), 49 + 81);
    driver.Key(ui::Key::Tab);
    driver.Click(300, 100);
    EXPECT_EQ(CountOf(WATR), 49 + 81 + 41);
    driver.Frames(3);

    // Undo must take back just the third stroke, from 171 to 130. Plain 'z' is the zoom key, hence
    // the check that the ctrl form does not zoom.
    driver.Key('z', 'z', {.ctrl = true});
    EXPECT_EQ(CountOf(WATR), 49 + 81);
    EXPECT_FALSE(View().zoomEnabled);
}

TEST_F(GameViewInputTest, PressesDrawOnlyInsideTheField)
{
    // The field is 612 by 384, so 611,383 is its last point. At the corners part of the brush
    // falls outside, which is why the check asks for some water and not for 49.
    const struct
    {
        int x, y;
        bool draws;
    } cases[] = {{611, 383, true}, {612, 200, false}, {300, 384, false}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Sim().ClearAll();
        driver.MoveTo(c.x, c.y);
        driver.Press(c.x, c.y);
        driver.Release(c.x, c.y);
        EXPECT_EQ(CountOf(WATR) > 0, c.draws);
    }
}

TEST_F(GameViewInputTest, ModifiersChooseLineBoxAndFill)
{
    Hold(LeftShiftKey);
    EXPECT_EQ(View().drawMode, GameView::DrawLine);
    // The map is indexed row first: [100][150] is y 100, x 150, halfway along this line.
    Drag({100, 100}, {200, 100});
    Let(LeftShiftKey);
    EXPECT_EQ(View().drawMode, GameView::DrawPoints);
    // A line lays water all along its length, not only at its ends.
    EXPECT_NE(Sim().particleMap[100][150], 0);

    Sim().ClearAll();
    Hold(LeftCtrlKey);
    EXPECT_EQ(View().drawMode, GameView::DrawBox);
    // 110,110 is the middle of the box, so water there shows it is filled and not just outlined;
    // 130,130 lies 10 beyond its corner.
    Drag({100, 100}, {120, 120});
    Let(LeftCtrlKey);
    EXPECT_NE(Sim().particleMap[110][110], 0);
    EXPECT_EQ(Sim().particleMap[130][130], 0);

    Hold(LeftCtrlKey);
    Hold(LeftShiftKey);
    EXPECT_EQ(View().drawMode, GameView::DrawFill);
    Let(LeftShiftKey);
    Let(LeftCtrlKey);

    // With a simulation tool last used, ctrl and shift give a freehand point instead of a fill.
    controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_TOOL_HEAT"));
    driver.Click(300, 300);
    Hold(LeftCtrlKey);
    Hold(LeftShiftKey);
    EXPECT_EQ(View().drawMode, GameView::DrawPoints);
}

TEST_F(GameViewInputTest, AShiftPressedDuringAStrokeChangesOnlyTheStrength)
{
    driver.MoveTo(100, 100);
    // The press comes before the shift, so the draw mode is already settled. Shift then acts on
    // strength instead: 10 while held, 1 again once let go.
    driver.Press(100, 100);
    Hold(LeftShiftKey);
    EXPECT_EQ(View().drawMode, GameView::DrawPoints);
    EXPECT_FLOAT_EQ(Model().Strength(), 10.0f);
    driver.Release(100, 100);
    Let(LeftShiftKey);
    EXPECT_FLOAT_EQ(Model().Strength(), 1.0f);
}

TEST_F(GameViewInputTest, AltClickSamplesUnlessCtrlIsHeld)
{
    Hold(LeftAltKey);
    driver.Click(100, 100);
    EXPECT_EQ(View().activeSlot, Slot::Middle);
    Hold(LeftCtrlKey);
    driver.Click(100, 100);
    EXPECT_EQ(View().activeSlot, Slot::Left);
}

TEST_F(GameViewInputTest, ZoomFollowsThePointerUntilAClickPinsIt)
{
    // The history size is kept because a stroke could take a snapshot even if it drew nothing.
    const int before = static_cast<int>(Model().UndoHistory().size());
    driver.KeyDown('z', 'z');
    EXPECT_TRUE(View().zoomEnabled);
    EXPECT_TRUE(View().IsZoomFollowingPointer());
    driver.MoveTo(200, 200);
    driver.Frame();

    // The first click only pins the zoom: nothing is drawn and no undo snapshot is taken.
    driver.Click(200, 200);
    EXPECT_EQ(CountOf(WATR), 0);
    EXPECT_EQ(static_cast<int>(Model().UndoHistory().size()), before);
    EXPECT_TRUE(View().zoomCursorFixed);
    // Pinned by the click, the zoom survives the release of 'z'. The next press makes it follow
    // the pointer again, so that release ends it.
    driver.KeyUp('z', 'z');
    EXPECT_TRUE(View().zoomEnabled);

    // A 'z' released while the zoom still follows switches it off.
    driver.KeyDown('z', 'z');
    driver.KeyUp('z', 'z');
    EXPECT_FALSE(View().zoomEnabled);
}

TEST_F(GameViewInputTest, CopySelectionCopiesTheDraggedAreaAndRightClickCancels)
{
    // One brush of 49 particles gives the copy something to hold. The same count at the end shows
    // that neither the drags nor the abandoned cut changed the field.
    driver.Click(50, 50);
    driver.Key('c', 'c', {.ctrl = true});
    EXPECT_EQ(View().selectMode, GameView::SelectCopy);
    // A bottom-bar tool tip does not push the instruction aside.
    View().ShowToolTip({100, GameView::BottomBarY}, "Reload the simulation");
    EXPECT_NE(View().buttonTipText.find("area to copy"), std::string::npos);

    Drag({40, 40}, {60, 60});
    EXPECT_EQ(View().selectMode, GameView::SelectNone);
    ASSERT_NE(Model().CopiedSave(), nullptr);
    const GameSave* copied = Model().CopiedSave();

    driver.Key('c', 'c', {.ctrl = true});
    Drag({40, 40}, {60, 60}, ui::MouseButton::Right);
    EXPECT_EQ(View().selectMode, GameView::SelectNone);
    EXPECT_EQ(Model().CopiedSave(), copied);

    // A right release with no press in the window ends a selection too.
    driver.Key('x', 'x', {.ctrl = true});
    driver.Release(40, 40, ui::MouseButton::Right);
    EXPECT_EQ(View().selectMode, GameView::SelectNone);
    EXPECT_EQ(CountOf(WATR), 49);
}

TEST_F(GameViewInputTest, APastedSaveFollowsThePointerAndDropsInsideTheField)
{
    Hold(LeftCtrlKey);
    // The copied area below, 0 to 99 by 0 to 79 with both ends counted, is 100 by 80, so this box
    // leaves a margin of 2 on every side.
    Drag({2, 2}, {97, 77});
    Let(LeftCtrlKey);
    ASSERT_EQ(ExtentOf(WATR).left, 2);
    driver.Key('c', 'c', {.ctrl = true});
    Drag({0, 0}, {99, 79});
    Sim().ClearAll();

    // Near the top right corner the drop has to be shifted inside: a save 100 wide fits the 612
    // wide field only up to x 512.
    driver.MoveTo(600, 10);
    driver.Key('v', 'v', {.ctrl = true});
    ASSERT_EQ(View().selectMode, GameView::SelectPlace);
    ASSERT_NE(View().placeSaveThumb, nullptr);
    EXPECT_EQ(View().placeSaveThumb->width, 100);
    EXPECT_EQ(View().placeSaveThumb->height, 80);
    // 'r' turns the save a quarter; four turns bring it back.
    driver.Key('r', 'r');
    EXPECT_EQ(View().placeSaveThumb->width, 80);
    EXPECT_EQ(View().placeSaveThumb->height, 100);
    // Outside a placement 'r' is the recording key, so the turn must not set that off.
    EXPECT_FALSE(View().recording);
    for (int turn = 0; turn < 3; turn++)
        driver.Key('r', 'r');
    ASSERT_EQ(View().placeSaveThumb->width, 100);
    driver.Click(600, 10);

    // Dropped at x 512, y 0: the box keeps its place inside the copied area.
    const Extent dropped = ExtentOf(WATR);
    EXPECT_EQ(dropped.left, 512 + 2);
    EXPECT_EQ(dropped.right, 512 + 97);
    EXPECT_EQ(dropped.top, 2);
    EXPECT_EQ(dropped.bottom, 77);
    driver.Frame();
    EXPECT_EQ(View().selectMode, GameView::SelectNone);
}

TEST_F(GameViewInputTest, LinesSnapToTheNearestOfEightDirections)
{
    // An end goes to the nearest multiple of 45 degrees. From 0,0 to 6,5 is about 40 degrees, so
    // it becomes the diagonal 5,5.
    const struct
    {
        ui::Vec2 end, snapped;
    } lines[] = {{{10, 3}, {10, 0}}, {{3, 10}, {0, 10}}, {{6, 5}, {5, 5}}, {{6, -5}, {5, -5}}};
    for (const auto& c : lines)
        EXPECT_EQ(GameView::SnapLineEnd({0, 0}, c.end), c.snapped) << c.end.x << "," << c.end.y;

    // In these cases the corner becomes square by averaging the two distances: 10 and 4 give 14 /
    // 2 = 7. Signs survive, so -10,4 becomes -7,7.
    const struct
    {
        ui::Vec2 end, snapped;
    } boxes[] = {{{10, 4}, {7, 7}}, {{-10, 4}, {-7, 7}}, {{4, 4}, {4, 4}}};
    for (const auto& c : boxes)
        EXPECT_EQ(GameView::SnapBoxCorner({0, 0}, c.end), c.snapped) << c.end.x << "," << c.end.y;
}

TEST_F(GameViewInputTest, KeysReachTheirCommands)
{
    const bool paused = Model().PausedState();
    driver.Key(ui::Key::Space, ' ');
    EXPECT_NE(Model().PausedState(), paused);

    driver.Key('h', 'h');
    EXPECT_FALSE(View().hudVisible);
    // The intro text is still up here, so the first Ctrl+H ends it and the second brings it back.
    driver.Key('h', 'h', {.ctrl = true});
    EXPECT_EQ(View().introTextPresence, 0);
    driver.Key('h', 'h', {.ctrl = true});
    EXPECT_EQ(View().introTextPresence, GameView::IntroRecall);

    driver.Key('p', 'p');
    EXPECT_TRUE(View().screenshotRequested);

    driver.Key(';', ';');
    // The flags are bits: ';' sets 1 and Delete adds 2, which makes 3.
    EXPECT_EQ(controller->ReplaceModeFlags(), 1);
    driver.Key(ui::Key::Delete);
    EXPECT_EQ(controller->ReplaceModeFlags(), 3);

    Renderer& renderer = *Model().SceneRenderer();
    driver.Key('f', 'f', {.ctrl = true});
    EXPECT_EQ(renderer.highlightedElement, WATR);
    // While the highlight is on it follows the left tool, so a new choice moves it without another
    // key.
    controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_PT_DUST"));
    EXPECT_EQ(renderer.highlightedElement, DUST);
    driver.Key('f', 'f', {.ctrl = true});
    EXPECT_EQ(renderer.highlightedElement, 0);
}

TEST_F(GameViewInputTest, ShiftOneSelectsTheDebugPresetOnlyWithTheDebugHud)
{
    driver.Key('1', '!', {.shift = true});
    EXPECT_EQ(Model().InfoTipText(), Model().SceneRenderer()->presets[1].Name);
    // The same keystroke picks preset 1 before this key and preset 10 after it.
    driver.Key(284);
    ASSERT_TRUE(View().debugHudVisible);
    driver.Key('1', '!', {.shift = true});
    EXPECT_EQ(Model().InfoTipText(), Model().SceneRenderer()->presets[10].Name);
}

TEST_F(GameViewInputTest, ALinkSignUnderThePointerShowsItsTarget)
{
    const struct
    {
        const char* text;
        const char* tip;
    } cases[] = {{"{c:1234|Rockets}", "Go to save ID:1234"},
                 {"{t:99|Thread}", "Open forum thread 99 in browser"},
                 {"{s:lava lamp|Find}", "Search for lava lamp"},
                 {"{b|Spark}", ""},
                 {"Plain words", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Sim().signs = {SignRecord(c.text, 300, 200, SignRecord::Left)};
        // A tip left by the case before could otherwise answer for the cases that expect none.
        View().buttonTipText.clear();
        driver.MoveTo(305, 190);
        driver.Frame();
        EXPECT_EQ(View().buttonTipText, c.tip);
    }
}

TEST_F(GameViewInputTest, ADamagedNewestStampLeavesTheGameAsItWas)
{
    GameSave save(4, 4);
    const std::string id = Client::Instance().StoreStamp(&save);
    ASSERT_FALSE(id.empty());
    // The temporary stream closes at the end of the statement, so the damaged bytes are written
    // before 'l' loads the stamp.
    std::ofstream("stamps/" + id + ".stm", std::ios::trunc) << "not a save";

    driver.Key('l', 'l');
    EXPECT_EQ(View().selectMode, GameView::SelectNone);
    EXPECT_EQ(Model().PasteSave(), nullptr);
}

TEST_F(GameViewInputTest, FocusLossEndsTheGestureAndReleasesTheModifiers)
{
    Hold(LeftShiftKey);
    driver.MoveTo(100, 100);
    driver.Press(100, 100);
    // No key-up or button release is sent, so the view itself has to clear the held button, the
    // shift flag and the mode that shift had chosen.
    View().HandleFocusLost();
    EXPECT_FALSE(View().isMouseDown);
    EXPECT_FALSE(View().shiftHeld);
    EXPECT_EQ(View().drawMode, GameView::DrawPoints);
}
