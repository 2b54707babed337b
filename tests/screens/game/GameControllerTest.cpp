/*
 * Checks the controller's frame step and its lifetime: what runs while paused, what the pointer
 * probe reports, what stick figures are offered, and what survives a restart. AdvanceFrame is
 * called directly where a single step matters, while driver.Frame goes through the view and
 * reaches the same step at the end of its tick. Ticks and particle counts are compared with values
 * taken just before, so the starting state does not matter. The restart tests destroy the
 * controller but keep the client, whose preferences carry settings over to the next controller.
 */
#include "screens/game/GameControllerFixture.h"

#include "particles/AirField.h"
#include "particles/SimulationTables.h"
#include "rendering/Renderer.h"

using namespace ElementId;

TEST_F(GameControllerTest, PausedFramesProbeButMoveNothingAndOneStepRunsOnce)
{
    Model().SetPausedState(true);
    // Water differs from the dust offered as a fallback, so finding it below shows that the choice
    // really ran.
    controller->SelectTool(Slot::Right, ToolNamed("DEFAULT_PT_WATR"));
    const int dust = Sim().PlaceParticle(-1, 300, 100, DUST, -1);
    ASSERT_GE(dust, 0);
    // The pointer rests on the grain, so the probe has a particle to report.
    driver.MoveTo(300, 100);
    const int startTick = Sim().tickCount;

    for (int frame = 0; frame < 5; ++frame)
        controller->AdvanceFrame();
    EXPECT_EQ(Sim().tickCount, startTick);
    // An exact comparison is right here: a paused frame must not move the grain at all.
    EXPECT_EQ(Sim().particles[dust].y, 100.0f);
    EXPECT_TRUE(View().probe.valid);
    EXPECT_EQ(View().probe.particle.type, DUST);
    EXPECT_EQ(Sim().stickman1.heldElement, WATR) << "the element choice runs while paused";

    // This only asks for a step. The next AdvanceFrame carries it out and counts framesToStep back
    // to 0, so the frames after it stand still again.
    controller->StepOneFrame();
    EXPECT_EQ(Sim().framesToStep, 1);
    controller->AdvanceFrame();
    EXPECT_EQ(Sim().tickCount, startTick + 1);
    EXPECT_EQ(Sim().framesToStep, 0);
    const float afterStep = Sim().particles[dust].y;
    for (int frame = 0; frame < 5; ++frame)
        controller->AdvanceFrame();
    EXPECT_EQ(Sim().tickCount, startTick + 1);
    EXPECT_EQ(Sim().particles[dust].y, afterStep);
    // Stepping must not lift the pause.
    EXPECT_TRUE(Model().PausedState());
}

TEST_F(GameControllerTest, RunningFramesStepEveryFrame)
{
    Model().SetPausedState(false);
    const int startTick = Sim().tickCount;
    for (int frame = 0; frame < 3; ++frame)
        controller->AdvanceFrame();
    EXPECT_EQ(Sim().tickCount, startTick + 3);
    driver.Frame();
    // Three direct steps and one through the view make four; a view that stepped twice in a tick
    // would give five.
    EXPECT_EQ(Sim().tickCount, startTick + 4) << "the view's tick ends in the frame step";
}

TEST_F(GameControllerTest, PointerInTheMenuColumnIsProbedUnmapped)
{
    driver.MoveTo(620, 100);
    controller->AdvanceFrame();
    EXPECT_FALSE(View().probe.valid);
    const Renderer& renderer = *Model().SceneRenderer();
    // X 620 lies right of the field and is held at its last column, 611, for the renderer, while y
    // passes unchanged. The probe is judged by the real position and stays invalid.
    EXPECT_EQ(renderer.mouseX, 611);
    EXPECT_EQ(renderer.mouseY, 100);
}

TEST_F(GameControllerTest, StickFiguresAreOfferedOnlyAvailableElementToolsOfTheRightSlot)
{
    // Tools the menus hold only once found, or never: a Game-of-Life rule and an element this build lacks.
    Tool lifeRule(1 << 8 | LIFE, "GOL", "", 0, 0, 0, "DEFAULT_PT_LIFE_GOL");
    // The search starts at 1, because 0 stands for no element, and stops at the first entry that
    // is not available.
    int missing = 1;
    while (missing < TableSize && Sim().elementTable[missing].Available)
        ++missing;
    // Without a gap in the table, missing would equal TableSize and name no entry.
    ASSERT_LT(missing, TableSize);
    Tool unavailable(missing, "GONE", "", 0, 0, 0, "DEFAULT_PT_GONE");
    const struct
    {
        // Only an available element is offered as it is. The empty element, walls, tools, life
        // rules and missing elements all fall back to dust. A life rule carries its number above
        // the low byte, so its identifier, 1 << 8 | LIFE, is no plain element number.
        Tool* rightTool;
        int offered;
    } cases[] = {
        {ToolNamed("DEFAULT_PT_WATR"), WATR},
        {ToolNamed("DEFAULT_PT_NONE"), DUST},
        {ToolNamed(Sim().wallTypes[1].identifier), DUST},
        {ToolNamed("DEFAULT_TOOL_HEAT"), DUST},
        {&lifeRule, DUST},
        {&unavailable, DUST},
    };
    for (const auto& c : cases) {
        Model().AssignSlot(Slot::Right, c.rightTool);
        // Reset for each case, since most of them expect dust and a value left from the case
        // before would pass unnoticed.
        Sim().stickman1.heldElement = -1;
        Sim().stickman2.heldElement = -1;
        controller->AdvanceFrame();
        EXPECT_EQ(Sim().stickman1.heldElement, c.offered) << c.rightTool->Identifier();
        EXPECT_EQ(Sim().stickman2.heldElement, c.offered) << c.rightTool->Identifier();
    }

    // The last case left the address of a local tool in the slot. It is taken out here, before
    // that tool goes out of scope.
    Model().AssignSlot(Slot::Right, nullptr);
    Sim().stickman1.heldElement = -1;
    controller->AdvanceFrame();
    EXPECT_EQ(Sim().stickman1.heldElement, DUST) << "an empty right slot offers dust";

    // A figure in the field may have picked up something itself, so the choice of the right slot
    // must not overwrite it.
    Sim().stickman1.present = 1;
    Sim().stickman2.present = 1;
    Sim().stickman1.heldElement = -1;
    controller->AdvanceFrame();
    EXPECT_EQ(Sim().stickman1.heldElement, -1) << "figures in the field keep what they hold";
    Model().AssignSlot(Slot::Right, ToolNamed("DEFAULT_PT_NONE"));
}

TEST_F(GameControllerTest, NamesForTheHud)
{
    const Simulation& sim = Sim();
    EXPECT_EQ(controller->ElementDisplayName(LIFE, 0), sim.lifeTypes[0].name);
    // The life rules are numbered 0 to 23. From 24 on, the name of the element itself is used.
    EXPECT_EQ(controller->ElementDisplayName(LIFE, 23), sim.lifeTypes[23].name);
    EXPECT_EQ(controller->ElementDisplayName(LIFE, 24), sim.elementTable[LIFE].Name);
    EXPECT_EQ(controller->ElementDisplayName(WATR, 0), "WATR");
    // Numbers run from 0 to 255, so -1 and 256 are the nearest ones outside. They give an empty
    // name and no read beyond the table.
    EXPECT_EQ(controller->ElementDisplayName(-1, 0), "");
    EXPECT_EQ(controller->ElementDisplayName(256, 0), "");

    EXPECT_EQ(controller->WallDisplayName(1), sim.wallTypes[1].name);
    EXPECT_EQ(controller->WallDisplayName(WallId::Count - 1), sim.wallTypes[WallId::Count - 1].name);
    EXPECT_EQ(controller->WallDisplayName(WallId::Count), "");
    EXPECT_EQ(controller->WallDisplayName(-1), "");

    EXPECT_TRUE(controller->IsElementAvailable(WATR));
    EXPECT_FALSE(controller->IsElementAvailable(0));
    EXPECT_FALSE(controller->IsElementAvailable(256));
}

TEST_F(GameControllerTest, TheDebugModeIsOffAndStaysOff)
{
    EXPECT_EQ(controller->DebugOverlayMask(), 0u);
    // The braces turn the letters into int, since the elements of a braced list in a range for
    // must share one type. A true answer means that no debug mode has taken the key.
    for (int key : {int{'d'}, int{'f'}, 273})
        EXPECT_TRUE(controller->OnKeyDown(key, key, false, false, false));
    controller->PaintOverlays();
    EXPECT_EQ(controller->DebugOverlayMask(), 0u);
}

TEST_F(GameControllerTest, TheDebugHudReachesTheRendererAndIsKeptForTheNextStart)
{
    ASSERT_FALSE(View().IsDebugHudVisible());
    controller->OnKeyDown('d', 'd', false, false, false);
    ASSERT_TRUE(View().IsDebugHudVisible());
    EXPECT_TRUE(Model().SceneRenderer()->debugLines);

    controller.reset();
    // The fallback is the opposite of the expected value here and in the last check, so each
    // result can only come from what the closing controller stored.
    EXPECT_TRUE(client->ReadPrefBool("Renderer.DebugMode", false));
    // This view is not pushed on the stack; the test only reads the state it was built with.
    controller = std::make_unique<GameController>(*client, driver.Surface());
    EXPECT_TRUE(View().IsDebugHudVisible());
    EXPECT_TRUE(Model().SceneRenderer()->debugLines);

    View().SetDebugHudVisible(false);
    controller.reset();
    EXPECT_FALSE(client->ReadPrefBool("Renderer.DebugMode", true));
}

TEST_F(GameControllerTest, ModeCyclesFromAModeOutOfRangeStartAtTheFirst)
{
    // Plain counting would turn 7 into (7 + 1) % 3 = 2. A mode out of range must start again at
    // the first one instead.
    Sim().gravityMode = 7;
    controller->CycleGravityMode();
    EXPECT_EQ(Sim().gravityMode, GravityDown);
    EXPECT_EQ(Model().InfoTipText(), "Gravity: Vertical");

    // In C++ the remainder of a negative number is negative, so counting on from -4 would give no
    // usable mode.
    Sim().airField->airMode = -4;
    controller->CycleAirMode();
    EXPECT_EQ(Sim().airField->airMode, AirField::AirOn);
    EXPECT_EQ(Model().InfoTipText(), "Air: On");
}

TEST_F(GameControllerTest, ShutdownTakesTheViewOffTheStackAndLeavesTheClient)
{
    ASSERT_EQ(driver.Manager().TopWindow(), controller->View());
    controller.reset();
    // Only the game view was on the stack, and the controller takes it off before it goes.
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
    // A notice after shutdown reaches no controller.
    client->BroadcastNotification({"After shutdown", "https://kelvane.example/"});
    // The client outlives the controller and still tells its listeners, so the controller must
    // have signed off or this call would reach a destroyed object.
    client->BroadcastLoginChanged();
}

TEST_F(GameControllerTest, ADiscoveryInTheRunningGameIsLoggedStoredAndLeavesTheSlotsLive)
{
    Model().SetPausedState(false);
    ASSERT_FALSE(Sim().elementsAcquired[LAVA]);
    for (int x = 200; x < 230; ++x)
        for (int y = 300; y < 303; ++y) {
            const int i = Sim().PlaceParticle(-1, x, y, STNE, -1);
            ASSERT_GE(i, 0);
            // Hot enough for the stone to melt, which makes lava appear by the simulation's own
            // rules. Ninety grains, 30 by 3, are heated this way.
            Sim().particles[i].temp = 3000.0f;
        }
    // Stops at the first frame with lava and gives up after 20, so a failure ends in the check
    // below and not in an endless loop.
    for (int frame = 0; frame < 20 && !Sim().elementsAcquired[LAVA]; ++frame)
        driver.Frame();
    ASSERT_TRUE(Sim().elementsAcquired[LAVA]);
    EXPECT_EQ(Model().LogLines().front(), "New element found: LAVA!");
    // The stored list is indexed by element number, and at() throws if it is too short to hold
    // LAVA.
    EXPECT_EQ(client->ReadPrefUIntList("Simulation.ElementsAcquired").at(LAVA), 1u);

    // The tools were rebuilt: the slots hold the new ones, which still draw.
    Model().SetPausedState(true);
    ASSERT_NE(Model().SlotTool(Slot::Left), nullptr);
    EXPECT_EQ(Model().SlotTool(Slot::Left)->Identifier(), "DEFAULT_PT_WATR");
    const int before = CountOf(WATR);
    // Drawing through the slot shows that it does not point at a tool destroyed in the rebuild.
    // The count before the stroke is subtracted, leaving the 49 grains it adds.
    controller->ApplyToolStroke(Slot::Left, 0, 0, 100, 100, false);
    EXPECT_EQ(CountOf(WATR), before + 49);
}
