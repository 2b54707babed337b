/*
 * Tests the screen that chooses how the simulation is drawn. A test opens it on the renderer of a
 * real game model, clicks or presses keys on a simulated desktop, and compares the ticked captions
 * with the modes the renderer keeps. The renderer decides: a press changes its modes, and the
 * boxes then follow, even where choosing one mode drops another. The remaining tests cover
 * closing, the tool tip's rise and fall, the pixels drawn, and a restart in which client and game
 * are built anew.
 */
#include "screens/local/render/RenderController.h"
#include "support/ScratchDirectory.h"

#include "client/Client.h"
#include "elements/ElementIds.h"
#include "game/GameModel.h"
#include "game/ScreenCallbacks.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "screens/local/render/RenderModel.h"
#include "screens/local/render/RenderView.h"
#include "support/CountingCallback.h"
#include "support/driver/Driver.h"
#include "ui/Keys.h"
#include "ui/widgets/Checkbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class RenderScreenTest : public testing::Test
{
protected:
    // Built first and destroyed last, so the client and game have their folder for their whole
    // life. The game goes before the client it was given.
    ScratchDirectory folder;
    Driver driver;
    std::unique_ptr<Client> client = std::make_unique<Client>();
    std::unique_ptr<GameModel> game = std::make_unique<GameModel>(*client, driver.Surface());

    // Asked of the game on each call, because the restart test replaces the game and with it the
    // renderer.
    Renderer& Scene() { return *game->SceneRenderer(); }

    // Opens the screen over a game window, as the game does.
    std::unique_ptr<RenderController> Open(std::unique_ptr<ControllerCallback> callback = nullptr)
    {
        if (!driver.Manager().TopWindow())
            driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{CanvasWidth, CanvasHeight});
        auto controller = std::make_unique<RenderController>(&Scene(), std::move(callback));
        driver.Push(controller->View());
        return controller;
    }

    // The captions of the ticked boxes, all groups together.
    static std::set<std::string> Ticked(const RenderView& view)
    {
        // A set ignores the order of the boxes. Captions have to be unique over the three groups,
        // or two ticked boxes would count as one.
        std::set<std::string> ticked;
        for (const auto* group : {&view.RenderModeBoxes(), &view.DisplayModeBoxes(), &view.ColourModeBoxes()}) {
            for (const RenderView::ModeBox& entry : *group) {
                if (entry.box->IsChecked())
                    ticked.insert(entry.box->Caption());
            }
        }
        return ticked;
    }

    static ui::Checkbox& Box(const RenderView& view, const std::string& caption)
    {
        for (const auto* group : {&view.RenderModeBoxes(), &view.DisplayModeBoxes(), &view.ColourModeBoxes()}) {
            for (const RenderView::ModeBox& entry : *group) {
                if (entry.box->Caption() == caption)
                    return *entry.box;
            }
        }
        // An unknown caption stops the test here and is named in the message, so callers need no
        // null check.
        throw std::runtime_error("no box " + caption);
    }

    void ClickBox(const RenderView& view, const std::string& caption)
    {
        const ui::Checkbox& box = Box(view, caption);
        // The view's own position is left out because the screen lies at 0, 0, which the first
        // test checks.
        driver.Click(box.position.x + 8, box.position.y + 8);
    }
};

using Modes = std::vector<uint32_t>;

} // namespace

TEST_F(RenderScreenTest, OpensShowingTheRenderersModes)
{
    Scene().ReplaceRenderModes({RenderFire, RenderPoint});
    Scene().ReplaceDisplayModes({DisplayPressure, DisplayPersistent});
    Scene().SelectColourMode(ColourLife);
    auto render = Open();
    const RenderView& view = *render->View();
    EXPECT_EQ(view.position, (ui::Vec2{0, 0}));
    EXPECT_EQ(view.size, (ui::Vec2{612, 424}));
    EXPECT_EQ(view.RenderModeBoxes().size(), 7u);
    EXPECT_EQ(view.DisplayModeBoxes().size(), 7u);
    EXPECT_EQ(view.ColourModeBoxes().size(), 4u);
    EXPECT_EQ(Ticked(view), (std::set<std::string>{"Fire", "Point", "Pressure", "Persistent", "Life"}));
}

TEST_F(RenderScreenTest, BoxesChangeTheRendererAndFollowWhatItKeeps)
{
    Scene().ReplaceRenderModes({RenderPoint});
    Scene().ReplaceDisplayModes({});
    Scene().SelectColourMode(0);
    auto render = Open();
    const RenderView& view = *render->View();

    ClickBox(view, "Fire");
    // The click has already enabled this mode. Enabling it again must not list it twice, so the
    // list stays at point and fire.
    render->EnableRenderMode(RenderFire);
    EXPECT_EQ(Scene().RenderModeList(), (Modes{RenderPoint, RenderFire}));
    EXPECT_TRUE(Box(view, "Fire").IsChecked());
    ClickBox(view, "Fire");
    EXPECT_EQ(Scene().RenderModeList(), (Modes{RenderPoint}));
    EXPECT_FALSE(Box(view, "Fire").IsChecked());

    // One air display at a time, and any other display mode drops it too.
    ClickBox(view, "Velocity");
    ClickBox(view, "Pressure");
    EXPECT_EQ(Scene().DisplayModeList(), (Modes{DisplayPressure}));
    EXPECT_EQ(Ticked(view), (std::set<std::string>{"Point", "Pressure"}));
    ClickBox(view, "Alt. Air");
    EXPECT_EQ(Ticked(view), (std::set<std::string>{"Point", "Alt. Air"}));
    ClickBox(view, "Warp");
    EXPECT_EQ(Scene().DisplayModeList(), (Modes{DisplayWarp}));
    EXPECT_EQ(Ticked(view), (std::set<std::string>{"Point", "Warp"}));
    // Persistent joins Warp without replacing it, and the second press on Warp removes Warp alone.
    ClickBox(view, "Persistent");
    ClickBox(view, "Warp");
    EXPECT_EQ(Scene().DisplayModeList(), (Modes{DisplayPersistent}));

    // One colour mode at a time; unticking the ticked one leaves the elements' own colours.
    ClickBox(view, "Life");
    ClickBox(view, "Heat");
    EXPECT_EQ(Scene().CurrentColourMode(), ColourHeat);
    EXPECT_TRUE(Box(view, "Heat").IsChecked());
    EXPECT_FALSE(Box(view, "Life").IsChecked());
    ClickBox(view, "Heat");
    EXPECT_EQ(Scene().CurrentColourMode(), 0u);
    for (const RenderView::ModeBox& entry : view.ColourModeBoxes())
        EXPECT_FALSE(entry.box->IsChecked()) << entry.box->Caption();
    EXPECT_EQ(driver.Manager().TopWindow(), &view);
}

TEST_F(RenderScreenTest, DigitKeysApplyThePresets)
{
    const struct
    {
        int key;
        bool shift;
        std::set<std::string> ticked;
    } cases[] = {
        {'7', false, {"Fire", "Spark", "Glow", "Blur", "Effects", "Point", "Warp"}},
        {'6', false, {"Point", "Air-heat", "Heat"}},
        {'1', true, {"Point", "Life"}},
        {'2', true, {"Effects", "Point", "Pressure"}},
        {'0', false, {"Effects", "Point", "Alt. Air"}},
        {'9', false, {"Point", "H-Gradient"}},
    };
    auto render = Open();
    const RenderView& view = *render->View();
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(entry.key) << (entry.shift ? " with shift" : ""));
        // Before each key the renderer gets modes that no expected set names, so anything a preset
        // fails to replace shows up as a difference.
        Scene().ReplaceRenderModes({RenderBlob});
        Scene().ReplaceDisplayModes({DisplayVelocity});
        Scene().SelectColourMode(ColourBasic);
        driver.Key(entry.key, entry.key, {.shift = entry.shift});
        EXPECT_EQ(Ticked(view), entry.ticked);
    }
    // Preset 7 is the one behind the key 7. Here the mode lists themselves are compared, order
    // included, which the set of captions cannot show.
    const ViewPreset& fancy = Scene().presets[7];
    driver.Key('7', '7');
    EXPECT_EQ(Scene().RenderModeList(), fancy.RenderModes);
    EXPECT_EQ(Scene().DisplayModeList(), fancy.DisplayModes);
    EXPECT_EQ(Scene().CurrentColourMode(), fancy.ColourMode);

    // A key without a preset must neither change the modes nor close the screen.
    driver.Key('a', 'a');
    EXPECT_EQ(Scene().RenderModeList(), fancy.RenderModes);
    EXPECT_EQ(driver.Manager().TopWindow(), &view);
}

// The two buttons are pressed at 395, 396 and 512, 414. They must give the same ticks as shift
// with 1 and plain 6 in the key test.
TEST_F(RenderScreenTest, PresetButtonsApplyTheirPresets)
{
    auto render = Open();
    const RenderView& view = *render->View();
    // "Life display mode preset" and "Heat display mode preset".
    driver.Click(380 + 15, 390 + 6);
    EXPECT_EQ(Scene().CurrentColourMode(), ColourLife);
    EXPECT_EQ(Ticked(view), (std::set<std::string>{"Point", "Life"}));
    driver.Click(497 + 15, 408 + 6);
    EXPECT_EQ(Ticked(view), (std::set<std::string>{"Point", "Air-heat", "Heat"}));
}

TEST_F(RenderScreenTest, PressesAboveOrRightOfTheBarAndEscapeClose)
{
    // A row with a key of 0 is a click at its position; the others press the key and leave the
    // position unused. The point 355, 395 lies inside the bar, whose top edge is at 384, and 620
    // lies beyond the view's width of 612.
    const struct
    {
        const char* name;
        int x;
        int y;
        int key;
        bool closes;
    } cases[] = {
        {"in the simulation", 300, 100, 0, true},   {"between the colour boxes and the presets", 355, 395, 0, false},
        {"right of the bar", 620, 400, 0, true},    {"escape", -1, -1, ui::Key::Escape, true},
        {"return", -1, -1, ui::Key::Return, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Declared before the screen, so it outlives the callback that counts into it.
        int closings = 0;
        auto render = Open(std::make_unique<CountingCallback>(closings));
        const RenderView* view = render->View();
        if (entry.key)
            driver.Key(entry.key, entry.key);
        else
            driver.Click(entry.x, entry.y);
        EXPECT_EQ(render->closed, entry.closes);
        EXPECT_EQ(driver.Manager().TopWindow() == view, !entry.closes);
        EXPECT_GE(closings, entry.closes ? 1 : 0);
        EXPECT_NE(driver.Manager().TopWindow(), nullptr) << "only the screen itself goes";
    }
}

TEST_F(RenderScreenTest, ToolTipRisesWhileHoveredAndFadesAfterwards)
{
    auto render = Open();
    const RenderView& view = *render->View();
    const ui::Checkbox& point = Box(view, "Point");
    driver.MoveTo(point.position.x + 5, point.position.y + 5);
    int frames = 0;
    // The limit of 200 frames ends the loop if the tip never rises. Reaching 51 in 51 frames means
    // one step for each frame.
    while (view.ToolTipAlpha() < 51 && frames < 200) {
        driver.Frame();
        frames++;
    }
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(view.ToolTipText(), "Basic rendering, without this, most things will be invisible");
    // Full white in the first glyph's box at (6, 372).
    bool fullWhite = false;
    for (int y = 372; y < 382; y++) {
        for (int x = 6; x < 12; x++)
            fullWhite = fullWhite || driver.PixelAt(x, y) == 0xFFFFFFu;
    }
    EXPECT_TRUE(fullWhite);

    driver.Frames(200);
    // At one step a frame the value would be 51 + 200 = 251 by now, yet the fade below takes 68 +
    // 51 = 119 frames, so the rise must have stopped near there.
    EXPECT_GE(view.ToolTipAlpha(), 119);
    driver.MoveTo(300, 200);
    int fullFrames = 0;
    while (view.ToolTipAlpha() > 51) {
        driver.Frame();
        fullFrames++;
    }
    int fadingFrames = 0;
    while (view.ToolTipAlpha() > 0) {
        driver.Frame();
        fadingFrames++;
    }
    EXPECT_EQ(fullFrames, 68);
    EXPECT_EQ(fadingFrames, 51);
    // The strip where the tip stood must be black again. ASSERT stops at the first lit pixel,
    // where EXPECT could report up to 294 * 10 = 2940 of them.
    for (int y = 372; y < 382; y++) {
        for (int x = 6; x < 300; x++)
            ASSERT_EQ(driver.PixelAt(x, y), 0u) << x << ", " << y;
    }
}

TEST_F(RenderScreenTest, DrawsTheSimulationUnderTheBar)
{
    game->Sim()->PlaceParticle(-1, 100, 100, ElementId::DUST, -1);
    Scene().ReplaceRenderModes({RenderPoint});
    Scene().ReplaceDisplayModes({});
    Scene().SelectColourMode(0);
    auto render = Open();
    driver.Frame();
    EXPECT_NE(driver.PixelAt(100, 100), 0u) << "the dust";
    EXPECT_EQ(driver.PixelAt(300, 100), 0u);
    EXPECT_EQ(driver.PixelAt(300, 384), 0xC8C8C8u) << "the bar's top edge";
    for (const int x : {130, 200, 270, 340})
        EXPECT_EQ(driver.PixelAt(x, 420), 0xC8C8C8u) << "separator at " << x;
    EXPECT_EQ(driver.PixelAt(612, 10), 0xFFFFFFu) << "the right edge";
    EXPECT_EQ(driver.PixelAt(620, 10), 0u) << "the menu column is blacked out";

    // The next frame already shows a change.
    const uint32_t dust = driver.PixelAt(100, 100);
    ClickBox(*render->View(), "Heat");
    driver.Frame();
    EXPECT_NE(driver.PixelAt(100, 100), dust) << "the dust in heat colours";

    // Without a renderer only the bar and its controls are drawn.
    render->CloseScreen();
    // The dust is still in the simulation, so black at 100, 100 shows that it is not drawn without
    // a renderer. This controller lives on the stack and goes at the end of the test, before the
    // fixture's driver.
    RenderController bare(nullptr);
    driver.Push(bare.View());
    driver.Frame();
    EXPECT_EQ(driver.PixelAt(100, 100), 0u);
    EXPECT_EQ(driver.PixelAt(300, 384), 0xC8C8C8u);
    EXPECT_TRUE(Ticked(*bare.View()).empty());
}

TEST_F(RenderScreenTest, ChosenModesSurviveARestart)
{
    {
        auto render = Open();
        // The colour is chosen after the preset, which would otherwise replace it. The boxes
        // expected at the end are thus those of preset 7 plus H-Gradient.
        render->ApplyPreset(7);
        render->SelectColourMode(ColourHeatGradient);
        render->CloseScreen();
    }
    // Copies, because the renderer that holds the lists goes with the game.
    const Modes renderModes = Scene().RenderModeList();
    const Modes displayModes = Scene().DisplayModeList();
    game.reset();
    // Nothing here asks the game to store its settings, so the modes must have reached the client
    // by the time the game is gone. The save comes after that, so that it includes them.
    client->SavePreferences();
    client = std::make_unique<Client>();
    game = std::make_unique<GameModel>(*client, driver.Surface());
    EXPECT_EQ(Scene().RenderModeList(), renderModes);
    EXPECT_EQ(Scene().DisplayModeList(), displayModes);
    EXPECT_EQ(Scene().CurrentColourMode(), ColourHeatGradient);
    auto render = Open();
    EXPECT_EQ(Ticked(*render->View()),
              (std::set<std::string>{"Fire", "Spark", "Glow", "Blur", "Effects", "Point", "Warp", "H-Gradient"}));
}
