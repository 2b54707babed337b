/*
 * Checks how the controller turns presses, releases and key events into actions on signs, stick
 * figures and display switches. The tests call the controller's handlers directly and then read
 * the simulation, view or renderer, so no frame has to run in between. For the mouse handlers a
 * true answer leaves the gesture to the view for drawing, and false means a sign link has taken
 * it. A link needs both halves in order: the press is remembered and the release acts on it.
 */
#include "screens/game/GameControllerFixture.h"

#include "base/Settings.h"
#include "elements/StickmanState.h"
#include "particles/AirField.h"
#include "particles/SignRecord.h"
#include "rendering/Renderer.h"

using namespace ElementId;

namespace {

constexpr int KeyUp = 273;
constexpr int KeyDown = 274;
constexpr int KeyRight = 275;

} // namespace

// Keeps a plain drawing tool in the left slot, because with the sign tool there the left button
// would not follow links at all.
class SignLinkTest : public GameControllerTest
{
protected:
    SignLinkTest()
    {
        Model().SetPausedState(true);
        // Drawing with the left button would otherwise place signs.
        controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_PT_DUST"));
    }

    // A left-aligned sign; its box lies over its anchor, from 18 to 3 pixels above it.
    void AddSign(const std::string& text, int x, int y) { Sim().signs.emplace_back(text, x, y, SignRecord::Left); }
    // Press and release at a field point, as the view hands them on; the two answers.
    std::pair<bool, bool> ClickAt(int x, int y, int releaseX = -1, int releaseY = -1)
    {
        // The press must reach the controller first, since a release acts on a link only while a
        // press is pending.
        const bool pressed = controller->OnButtonDown(x, y, ui::MouseButton::Left);
        // A negative release coordinate means "where it was pressed", so ClickAt(202, 140) also
        // releases at 202, 140. The final 0 marks a finished gesture; a 1 there marks one that was
        // broken off.
        const bool released =
            controller->OnButtonUp(releaseX < 0 ? x : releaseX, releaseY < 0 ? y : releaseY, ui::MouseButton::Left, 0);
        return {pressed, released};
    }
};

TEST_F(SignLinkTest, ASparkSignSparksTheWireAtItsAnchorOnRelease)
{
    // The wire lies at the sign's anchor, not under the pointer. The click at 202, 140 falls in
    // the box, which spans y 132 to 147 for an anchor at y 150, and the spark must still land on
    // 200, 150.
    Sim().PlaceParticle(-1, 200, 150, METL, -1);
    AddSign("{b|Spark}", 200, 150);
    const bool pressed = controller->OnButtonDown(202, 140, ui::MouseButton::Left);
    EXPECT_FALSE(pressed) << "a press on a link is swallowed";
    // The press alone must not spark anything; the link acts on release.
    EXPECT_EQ(CountOf(SPRK), 0);
    EXPECT_FALSE(controller->OnButtonUp(202, 140, ui::MouseButton::Left, 0));
    EXPECT_EQ(CountOf(SPRK), 1);
    // The map is indexed row first, then column, and its low byte holds the particle type. It has
    // to follow the change from METL to SPRK as the particle itself does.
    EXPECT_EQ(Sim().particleMap[150][200] & 0xFF, SPRK);
}

TEST_F(SignLinkTest, APlainSignLetsTheViewDraw)
{
    AddSign("Just text", 200, 150);
    EXPECT_EQ(ClickAt(202, 140), std::make_pair(true, true));
    EXPECT_EQ(ClickAt(20, 20), std::make_pair(true, true)) << "no sign there";
}

TEST_F(SignLinkTest, ABrokenOffGestureKeepsThePressForTheNextRelease)
{
    Sim().PlaceParticle(-1, 100, 100, METL, -1);
    Sim().PlaceParticle(-1, 300, 100, METL, -1);
    AddSign("{b|One}", 100, 100);
    AddSign("{b|Two}", 300, 100);
    EXPECT_FALSE(controller->OnButtonDown(102, 90, ui::MouseButton::Left));
    // The 1 marks the gesture as broken off: the answer is true and nothing sparks, yet the press
    // from the line before stays pending.
    EXPECT_TRUE(controller->OnButtonUp(102, 90, ui::MouseButton::Left, 1));
    EXPECT_EQ(CountOf(SPRK), 0);
    // The release follows the sign under its own point.
    EXPECT_FALSE(controller->OnButtonUp(302, 90, ui::MouseButton::Left, 0));
    // With a total of one spark, finding it at x 300 proves that the wire of the first sign, where
    // the press was made, stayed untouched.
    EXPECT_EQ(Sim().particleMap[100][300] & 0xFF, SPRK);
    EXPECT_EQ(CountOf(SPRK), 1);

    EXPECT_TRUE(controller->OnButtonUp(302, 90, ui::MouseButton::Left, 0)) << "no press since the last release";
    EXPECT_EQ(CountOf(SPRK), 1);
}

TEST_F(SignLinkTest, PressesOutsideTheFieldOrWithTheSignToolAreNotLinks)
{
    AddSign("{b|Edge}", 590, 370);
    // The field's columns run from 0 to 611, so x 612 is the first one outside it.
    EXPECT_TRUE(controller->OnButtonDown(612, 362, ui::MouseButton::Left));
    EXPECT_TRUE(controller->OnButtonUp(612, 362, ui::MouseButton::Left, 0));

    controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_UI_SIGN"));
    EXPECT_TRUE(controller->OnButtonDown(592, 362, ui::MouseButton::Left));
    EXPECT_TRUE(controller->OnButtonUp(592, 362, ui::MouseButton::Left, 0));
    EXPECT_EQ(CountOf(SPRK), 0);
    // The sign tool was put in the left slot only, so a right press on the same point is still
    // swallowed as a link.
    EXPECT_FALSE(controller->OnButtonDown(592, 362, ui::MouseButton::Right)) << "other buttons still follow links";
}

TEST_F(SignLinkTest, AThreadSignOpensTheForumThreadInTheBrowser)
{
    FakeBrowserOpener opener;
    AddSign("{t:1234|Thread}", 200, 150);
    EXPECT_EQ(ClickAt(202, 140), std::make_pair(false, false));
    const std::string site = "https://" + GetSettings().webAddress;
    // The whole log is compared, including the line end that the script's echo adds.
    EXPECT_EQ(opener.Opened(1), site + "/Discussions/Thread/View.html?Thread=1234\n");
}

TEST_F(GameControllerTest, ArrowKeysSteerTheFirstStickFigure)
{
    StickmanState& player1 = Sim().stickman1;
    player1.controls = 0;
    controller->OnKeyDown(KeyRight, 0, false, false, false);
    controller->OnKeyDown(KeyUp, 0, false, false, false);
    // Right sets 0x2 and up adds 0x4, so keys held together add up in one mask.
    EXPECT_EQ(player1.controls, 0x2 | 0x4);
    controller->OnKeyUp(KeyRight, 0, false, false, false);
    // A release first copies the mask to previousControls and then clears its own bit: 0x6 is kept
    // as the previous state and 0x4 remains.
    EXPECT_EQ(player1.previousControls, 0x2 | 0x4);
    EXPECT_EQ(player1.controls, 0x4);

    // The second figure gets the up bit by hand, so that a release of the arrow key reaching it by
    // mistake would show.
    Sim().stickman2.controls = 0x4;
    controller->OnKeyDown(KeyDown, 0, false, false, false);
    controller->OnKeyUp(KeyUp, 0, false, false, false);
    // Down made the mask 0x4 | 0x8, and releasing up leaves 0x8.
    EXPECT_EQ(player1.controls, 0x8);
    EXPECT_EQ(Sim().stickman2.controls, 0x4) << "releasing up does not reach player 2";
}

TEST_F(GameControllerTest, TheLetterKeysSteerASecondFigureOrActOnTheScreen)
{
    // The tally of STKM2 decides what the letters do. At zero they act on the screen, while 's'
    // also sets the second figure's down bit.
    ASSERT_EQ(Sim().elementTally[STKM2], 0);
    const bool debugHud = View().IsDebugHudVisible();
    controller->OnKeyDown('d', 'd', false, false, false);
    EXPECT_NE(View().IsDebugHudVisible(), debugHud);
    const int gravity = Sim().gravityMode;
    controller->OnKeyDown('w', 'w', false, false, false);
    EXPECT_EQ(Sim().gravityMode, (gravity + 1) % 3);
    controller->OnKeyDown('s', 's', false, false, false);
    EXPECT_TRUE(View().IsSelectingArea());
    EXPECT_EQ(Sim().stickman2.controls & 0x8, 0x8);

    // Ends the selection begun above; otherwise the next check could not tell whether 's' had
    // started a new one.
    View().selectMode = GameView::SelectNone;
    Sim().elementTally[STKM2] = 1;
    controller->OnKeyDown('s', 's', false, false, false);
    EXPECT_FALSE(View().IsSelectingArea()) << "with a second figure alive 's' only steers it";
    // With the second modifier flag set, 's' selects an area even while a second figure is alive.
    controller->OnKeyDown('s', 's', false, true, false);
    EXPECT_TRUE(View().IsSelectingArea());
    Sim().elementTally[STKM2] = 0;
}

TEST_F(GameControllerTest, SwitchesShowTheirInfoTexts)
{
    Sim().airField->airMode = 0;
    // The texts follow the order of the cycle from mode 0, so the first step shows mode 1 and the
    // fifth comes round to "Air: On" and mode 0 again.
    const char* const airTexts[] = {"Air: Pressure Off", "Air: Velocity Off", "Air: Off", "Air: No Update", "Air: On"};
    for (const char* text : airTexts) {
        controller->CycleAirMode();
        EXPECT_EQ(Model().InfoTipText(), text);
    }
    EXPECT_EQ(Sim().airField->airMode, 0);

    Renderer& renderer = *Model().SceneRenderer();
    renderer.gridSize = 0;
    // Argument 0 steps down and 1 steps up, wrapping at both ends: 0 goes to 9, and 9 goes back to
    // 0.
    controller->StepGridSize(0);
    EXPECT_EQ(renderer.gridSize, 9);
    controller->StepGridSize(1);
    EXPECT_EQ(renderer.gridSize, 0);

    controller->SelectViewPreset(3);
    EXPECT_EQ(Model().InfoTipText(), renderer.presets[3].Name);
    EXPECT_EQ(renderer.RenderModeList(), renderer.presets[3].RenderModes);
}

TEST_F(GameControllerTest, RevertingSparksRestoresConductorsAndDropsTheRest)
{
    const int metal = Sim().PlaceParticle(-1, 50, 50, METL, -1);
    const int stray = Sim().PlaceParticle(-1, 60, 50, DUST, -1);
    // A negative result means no particle was placed, and both results are used as indices below.
    ASSERT_GE(metal, 0);
    ASSERT_GE(stray, 0);
    // The sparks are made by writing the fields directly. A spark keeps the conductor it came from
    // in ctype, and that is what reverting reads.
    Sim().particles[metal].type = SPRK;
    Sim().particles[metal].ctype = METL;
    Sim().particles[metal].life = 4;
    Sim().particles[stray].type = SPRK;
    // 300 is no element number, since types fit in one byte, so this spark has nothing to turn
    // back into and is removed, leaving type 0.
    Sim().particles[stray].ctype = 300;
    // Reverting must also clear the wireless channels, or a channel would stay switched on without
    // a spark behind it.
    Sim().wirelessChannels[5][0] = 1;

    controller->RevertSparks();
    EXPECT_EQ(Sim().particles[metal].type, METL);
    EXPECT_EQ(Sim().particles[metal].life, 0);
    EXPECT_EQ(Sim().particles[stray].type, 0);
    EXPECT_EQ(Sim().wirelessChannels[5][0], 0);
}
