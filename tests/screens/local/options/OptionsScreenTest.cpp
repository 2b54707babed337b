/*
 * Exercises the options screen against a real game model, a client and a simulated desktop, partly
 * by clicks and keys and partly by calling the controller. A press goes through the controller to
 * the simulation, the window manager or the stored preferences, and Live gathers the results from
 * those places, so a test need not rely on what the boxes show. Switches act at once, whereas the
 * anaglyph depth is held back until the screen closes. The controller belongs to the test and
 * outlasts its closed window. For a restart, the client is rebuilt first and the game on top of
 * it.
 */
#include "screens/local/options/OptionsController.h"
#include "support/ScratchDirectory.h"

#include "client/Client.h"
#include "game/GameModel.h"
#include "game/ScreenCallbacks.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "screens/local/options/OptionsModel.h"
#include "screens/local/options/OptionsView.h"
#include "support/CountingCallback.h"
#include "support/driver/Driver.h"
#include "ui/Keys.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Checkbox.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Everything a player can see change on the options screen, read from where it takes effect.
struct LiveOptions
{
    // Runs against the box on the screen: 1 means that heat simulation is off and the box is
    // unticked.
    int legacyHeat;
    int ambientHeat;
    bool newtonianGravity;
    int waterEqualisation;
    int airMode;
    int gravityMode;
    int edgeMode;
    int scale;
    bool fullscreen;
    bool fastQuit;
    bool avatars;

    // Comparing all eleven fields at once lets a test notice a control that also disturbs a
    // setting other than its own.
    bool operator==(const LiveOptions&) const = default;
};

// gtest prints the values with this when a comparison fails; without it the message would show raw
// bytes.
std::ostream& operator<<(std::ostream& out, const LiveOptions& o)
{
    return out << "heat " << o.legacyHeat << " ambient " << o.ambientHeat << " newtonian " << o.newtonianGravity
               << " water " << o.waterEqualisation << " air " << o.airMode << " gravity " << o.gravityMode << " edge "
               << o.edgeMode << " scale " << o.scale << " fullscreen " << o.fullscreen << " fast quit " << o.fastQuit
               << " avatars " << o.avatars;
}

class OptionsScreenTest : public testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse. The scratch folder therefore
    // exists before the client and game start and goes last, and the game, which is given a
    // reference to the client, is gone before the client.
    ScratchDirectory folder;
    Driver driver;
    std::unique_ptr<Client> client = std::make_unique<Client>();
    std::unique_ptr<GameModel> game = std::make_unique<GameModel>(*client, driver.Surface());
    int closings = 0;

    OptionsScreenTest() { driver.Manager().SetDesktopSize(1920, 1080); }

    ~OptionsScreenTest() override
    {
        // A test that ends after dropping its game leaves a null pointer here. Otherwise the
        // gravity worker is stopped while the game and its simulation still exist.
        if (game)
            game->Sim()->newtonianGravity->StopWorker();
        driver.Manager().SetDesktopSize(0, 0);
    }

    // Opens the screen over a game window, as the game does.
    std::unique_ptr<OptionsController> Open()
    {
        if (!driver.Manager().TopWindow())
            driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{CanvasWidth, CanvasHeight});
        // The caller owns the controller and has to keep it for as long as the screen is used,
        // because deleting it takes the window away. The callback adds to closings, which the
        // fixture holds.
        auto controller =
            std::make_unique<OptionsController>(game.get(), std::make_unique<CountingCallback>(closings), *client);
        driver.Push(controller->View());
        return controller;
    }

    Simulation& Sim() { return *game->Sim(); }

    LiveOptions Live()
    {
        ui::WindowManager& manager = driver.Manager();
        // The values follow the order of the struct's fields, so a field added or moved there has
        // to be added or moved here as well. Many are plain int, and the compiler would not notice
        // two of them swapped.
        return {Sim().legacyEnable,
                Sim().aheat_enable,
                Sim().newtonianGravity->gravityEnable,
                Sim().waterEEnabled,
                Sim().airField->airMode,
                Sim().gravityMode,
                Sim().edgeMode,
                manager.PixelScale(),
                manager.FullscreenMode(),
                manager.QuitAtOnce(),
                client->ReadPrefBool("ShowAvatars", true)};
    }

    void ClickOn(const ui::Window& window, const ui::Component& component, ui::Vec2 offset = {4, 8})
    {
        driver.Click(window.position.x + component.position.x + offset.x,
                     window.position.y + component.position.y + offset.y);
    }

    // Opens the list and picks the option by its text, as a player does.
    void Choose(OptionsView& view, ui::DropDown& list, const std::string& text)
    {
        // The first click opens the list as a window of its own, whose rows are buttons. The
        // second click has to start from that window's position, not from that of the options
        // window.
        ClickOn(view, list);
        ui::Window* open = driver.Manager().TopWindow();
        ASSERT_NE(open, &view) << "the list did not open";
        for (int i = 0; i < open->CountComponents(); i++) {
            auto* row = dynamic_cast<ui::Button*>(open->ComponentAt(i));
            if (row && row->Caption() == text) {
                ClickOn(*open, *row);
                return;
            }
        }
        FAIL() << "no option " << text;
    }
};

// The cases that start the gravity worker.
class OptionsScreenThreads : public OptionsScreenTest
{};

std::string ErrorTexts(ui::Window* window)
{
    std::string texts;
    // dynamic_cast gives null for a null window as well as for one of another kind, so both yield
    // an empty text.
    if (!dynamic_cast<ErrorMessage*>(window))
        return texts;
    for (int i = 0; i < window->CountComponents(); i++) {
        if (auto* label = dynamic_cast<ui::Label*>(window->ComponentAt(i)))
            texts += label->Content() + "|";
    }
    return texts;
}

} // namespace

TEST_F(OptionsScreenTest, OpensShowingTheCurrentState)
{
    // All of this happens before Open, because it is the opening that has to read the state. The 1
    // here must show as an unticked heat box.
    Sim().legacyEnable = 1;
    Sim().aheat_enable = 1;
    Sim().waterEEnabled = 1;
    Sim().airField->airMode = 4;
    Sim().gravityMode = 2;
    game->ApplyEdgeMode(2);
    driver.Manager().SetPixelScale(2);
    driver.Manager().SetQuitAtOnce(false);
    driver.Manager().SetAnaglyphDepth(3);

    auto options = Open();
    OptionsView& view = *options->View();
    EXPECT_EQ(view.position, (ui::Vec2{164, 38}));
    EXPECT_FALSE(view.heatSimulationBox->IsChecked());
    EXPECT_TRUE(view.ambientHeatBox->IsChecked());
    EXPECT_FALSE(view.newtonianGravityBox->IsChecked());
    EXPECT_TRUE(view.waterEqualisationBox->IsChecked());
    EXPECT_EQ(view.airModeList->CurrentOption(), (ui::DropDown::Option{"No Update", 4}));
    EXPECT_EQ(view.gravityModeList->CurrentOption(), (ui::DropDown::Option{"Radial", 2}));
    EXPECT_EQ(view.edgeModeList->CurrentOption(), (ui::DropDown::Option{"Loop", 2}));
    EXPECT_TRUE(view.largeScreenBox->IsChecked());
    EXPECT_FALSE(view.fullscreenBox->IsChecked());
    EXPECT_FALSE(view.fastQuitBox->IsChecked());
    // No stored choice means avatars are shown.
    EXPECT_TRUE(view.showAvatarsBox->IsChecked());
    EXPECT_EQ(view.depthField->Content(), "3");
}

// Each control changes exactly its own setting, at once, and the screen shows the result.
TEST_F(OptionsScreenThreads, EveryControlTakesEffectAtOnce)
{
    auto options = Open();
    OptionsView& view = *options->View();
    // Each step has an action, the change it should make to the settings, and a check of the
    // control. The steps share one screen and build on each other: Newtonian gravity goes off only
    // because the step before turned it on, and radial gravity is chosen with the mode at 1 from
    // the step before.
    const struct
    {
        const char* name;
        std::function<void()> use;
        std::function<void(LiveOptions&)> expect;
        std::function<bool()> shown;
    } cases[] = {
        {"heat off", [&] { ClickOn(view, *view.heatSimulationBox); }, [](LiveOptions& o) { o.legacyHeat = 1; },
         [&] { return !view.heatSimulationBox->IsChecked(); }},
        {"ambient heat on", [&] { ClickOn(view, *view.ambientHeatBox); }, [](LiveOptions& o) { o.ambientHeat = 1; },
         [&] { return view.ambientHeatBox->IsChecked(); }},
        {"newtonian gravity on", [&] { ClickOn(view, *view.newtonianGravityBox); },
         [](LiveOptions& o) { o.newtonianGravity = true; }, [&] { return view.newtonianGravityBox->IsChecked(); }},
        {"newtonian gravity off", [&] { ClickOn(view, *view.newtonianGravityBox); },
         [](LiveOptions& o) { o.newtonianGravity = false; }, [&] { return !view.newtonianGravityBox->IsChecked(); }},
        {"water equalisation on", [&] { ClickOn(view, *view.waterEqualisationBox); },
         [](LiveOptions& o) { o.waterEqualisation = 1; }, [&] { return view.waterEqualisationBox->IsChecked(); }},
        {"air off", [&] { Choose(view, *view.airModeList, "Off"); }, [](LiveOptions& o) { o.airMode = 3; },
         [&] { return view.airModeList->CurrentOption().second == 3; }},
        {"gravity off", [&] { Choose(view, *view.gravityModeList, "Off"); }, [](LiveOptions& o) { o.gravityMode = 1; },
         [&] { return view.gravityModeList->CurrentOption().second == 1; }},
        {"gravity radial", [&] { Choose(view, *view.gravityModeList, "Radial"); },
         [](LiveOptions& o) { o.gravityMode = 2; }, [&] { return view.gravityModeList->CurrentOption().second == 2; }},
        {"edge loop", [&] { Choose(view, *view.edgeModeList, "Loop"); }, [](LiveOptions& o) { o.edgeMode = 2; },
         [&] { return view.edgeModeList->CurrentOption().second == 2; }},
        {"large screen", [&] { ClickOn(view, *view.largeScreenBox); }, [](LiveOptions& o) { o.scale = 2; },
         [&] { return view.largeScreenBox->IsChecked(); }},
        {"fullscreen", [&] { ClickOn(view, *view.fullscreenBox); }, [](LiveOptions& o) { o.fullscreen = true; },
         [&] { return view.fullscreenBox->IsChecked(); }},
        {"fast quit off", [&] { ClickOn(view, *view.fastQuitBox); }, [](LiveOptions& o) { o.fastQuit = false; },
         [&] { return !view.fastQuitBox->IsChecked(); }},
        {"avatars off", [&] { ClickOn(view, *view.showAvatarsBox); }, [](LiveOptions& o) { o.avatars = false; },
         [&] { return !view.showAvatarsBox->IsChecked(); }},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.name);
        // The expectation is the state just before the action with one field changed. For the
        // large screen, scale becomes 2 and the other ten fields must stay as they were, including
        // what earlier steps left there.
        LiveOptions expected = Live();
        step.expect(expected);
        step.use();
        EXPECT_EQ(Live(), expected);
        EXPECT_TRUE(step.shown());
        EXPECT_EQ(driver.Manager().TopWindow(), &view);
    }

    // The window follows the scale and full-screen switches without waiting for the frame loop.
    EXPECT_EQ(driver.Desktop().displayScale, 2);
    EXPECT_TRUE(driver.Desktop().displayFullscreen);
    // Each fallback differs from the value expected, so a preference that was never stored fails
    // the check instead of passing by default.
    EXPECT_EQ(client->ReadPrefInt("Scale", 0), 2);
    EXPECT_TRUE(client->ReadPrefBool("Fullscreen", false));
    EXPECT_FALSE(client->ReadPrefBool("FastQuit", true));
    EXPECT_FALSE(client->ReadPrefBool("ShowAvatars", true));
    EXPECT_EQ(closings, 0);
}

TEST_F(OptionsScreenTest, SolidEdgeBuildsTheBorderWallsAtOnce)
{
    auto options = Open();
    OptionsView& view = *options->View();
    Choose(view, *view.edgeModeList, "Solid");
    EXPECT_EQ(game->EdgeMode(), 1);
    EXPECT_EQ(Sim().wallMap[0][0], WallId::Wall);
    EXPECT_EQ(Sim().wallMap[CellRows - 1][CellColumns - 1], WallId::Wall);
    EXPECT_EQ(view.edgeModeList->CurrentOption().first, "Solid");

    Choose(view, *view.edgeModeList, "Void");
    EXPECT_EQ(Sim().wallMap[0][0], WallId::Erase);
}

TEST_F(OptionsScreenThreads, NewtonianGravityOnAgainRestartsFromEmptyFields)
{
    auto options = Open();
    options->SwitchNewtonianGravity(true);
    ASSERT_TRUE(Sim().newtonianGravity->gravityEnable);
    // Marks planted by hand: switching on a second time is more than a repeat, and it has to turn
    // the 5 and the 1 back into 0.
    Sim().newtonianGravity->massMap[10][20] = 5.0f;
    Sim().newtonianGravity->gravityX[10][20] = 1.0f;
    options->SwitchNewtonianGravity(true);
    EXPECT_TRUE(Sim().newtonianGravity->gravityEnable);
    EXPECT_EQ(Sim().newtonianGravity->massMap[10][20], 0.0f);
    EXPECT_EQ(Sim().newtonianGravity->gravityX[10][20], 0.0f);
    EXPECT_TRUE(options->View()->newtonianGravityBox->IsChecked());
}

TEST_F(OptionsScreenTest, DoubleScaleNeedsTwiceTheWindowOnTheDesktop)
{
    // Double scale is allowed from 1258 by 848, twice 629 by 424. The second and third rows are
    // one pixel short in one direction each, so both width and height have to fit.
    const struct
    {
        int width;
        int height;
        bool allowed;
    } cases[] = {{1258, 848, true}, {1257, 848, false}, {1258, 847, false}};
    for (const auto& desktop : cases) {
        SCOPED_TRACE(testing::Message() << desktop.width << " x " << desktop.height);
        driver.Manager().SetPixelScale(1);
        driver.Manager().SetDesktopSize(desktop.width, desktop.height);
        // A stored value that is neither answer, so reading 1 back after a refusal shows that the
        // scale was written then too.
        client->StorePref("Scale", 7);
        auto options = Open();
        OptionsView& view = *options->View();
        ClickOn(view, *view.largeScreenBox);

        const int scale = desktop.allowed ? 2 : 1;
        EXPECT_EQ(driver.Manager().PixelScale(), scale);
        EXPECT_EQ(client->ReadPrefInt("Scale", 0), scale);
        EXPECT_EQ(driver.Desktop().displayScale, scale);
        EXPECT_EQ(view.largeScreenBox->IsChecked(), desktop.allowed);
        ui::Window* top = driver.Manager().TopWindow();
        if (desktop.allowed) {
            EXPECT_EQ(top, &view);
        } else {
            EXPECT_EQ(ErrorTexts(top),
                      "Screen resolution error|Your screen size is too small to use this scale mode.|");
            driver.Key(ui::Key::Return, '\r');
            EXPECT_EQ(driver.Manager().TopWindow(), &view);
        }
        options->CloseScreen();
    }
}

TEST_F(OptionsScreenTest, SingleScaleNeedsNoRoom)
{
    driver.Manager().SetDesktopSize(100, 100);
    for (const int from : {2, 1}) {
        driver.Manager().SetPixelScale(from);
        client->StorePref("Scale", from);
        auto options = Open();
        options->SwitchDoubleScale(false);
        EXPECT_EQ(driver.Manager().PixelScale(), 1);
        EXPECT_EQ(client->ReadPrefInt("Scale", 0), 1);
        EXPECT_EQ(driver.Manager().TopWindow(), options->View()) << "no message for single scale";
        EXPECT_FALSE(options->View()->largeScreenBox->IsChecked());
        options->CloseScreen();
    }
}

TEST_F(OptionsScreenTest, PressingAWindowSwitchsNoteTicksTheSwitch)
{
    auto options = Open();
    OptionsView& view = *options->View();
    // Well right of the caption, on the grey note.
    ClickOn(view, *view.fastQuitBox, {200, 8});
    EXPECT_FALSE(view.fastQuitBox->IsChecked());
    EXPECT_FALSE(driver.Manager().QuitAtOnce());
}

TEST_F(OptionsScreenTest, DepthIsReadFromTheTypedTextAndAppliedOnClosing)
{
    // Text without a usable number counts as 0: an empty field, a lone minus sign, and
    // 12345678901, which is beyond the 2147483647 of a 32-bit int and is not cut down to it.
    // Leading zeros do no harm, so 007 is 7.
    const struct
    {
        const char* typed;
        int depth;
    } cases[] = {{"12", 12}, {"-5", -5}, {"", 0}, {"-", 0}, {"12345678901", 0}, {"007", 7}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        driver.Manager().SetAnaglyphDepth(9);
        auto options = Open();
        OptionsView& view = *options->View();
        // Wide enough for every text of the table.
        view.depthField->size.x = 150;
        view.SetFocus(view.depthField);
        view.depthField->SetContent("");
        const std::string typed = entry.typed;
        // There is nothing to type for an empty entry. Typing a character and deleting it still
        // makes the field change through the keyboard.
        if (typed.empty()) {
            driver.Type("1");
            driver.Key(ui::Key::Backspace);
        } else {
            driver.Type(typed);
        }
        EXPECT_EQ(view.depthField->Content(), typed);
        EXPECT_EQ(driver.Manager().AnaglyphDepth(), 9) << "the depth waits for the screen to close";

        options->CloseScreen();
        EXPECT_EQ(driver.Manager().AnaglyphDepth(), entry.depth);
        // A depth other than 0 hides the cursor, negative ones included: -5 hides it, while a lone
        // minus sign, read as 0, leaves it shown.
        EXPECT_EQ(driver.Desktop().cursorShown, entry.depth == 0);
    }
}

TEST_F(OptionsScreenTest, EveryWayOutClosesTheScreenOnce)
{
    const struct
    {
        const char* name;
        std::function<void(OptionsView&)> leave;
    } ways[] = {
        {"escape", [&](OptionsView&) { driver.Key(ui::Key::Escape, 27); }},
        {"return", [&](OptionsView&) { driver.Key(ui::Key::Return, '\r'); }},
        {"keypad enter", [&](OptionsView&) { driver.Key(ui::Key::KeypadEnter, '\r'); }},
        {"press outside", [&](OptionsView&) { driver.Click(5, 5); }},
        {"ok button", [&](OptionsView& view) { driver.Click(view.position.x + 150, view.position.y + 340); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        closings = 0;
        // Back to 0, so that the 4 found below comes from this way out and not from the one
        // before.
        driver.Manager().SetAnaglyphDepth(0);
        auto options = Open();
        OptionsView& view = *options->View();
        // A depth still waiting when the screen is left. Finding it applied afterwards shows that
        // this way out runs the full closing, not just the removal of the window.
        options->StoreAnaglyphDepth(4);
        way.leave(view);
        EXPECT_TRUE(options->closed);
        EXPECT_EQ(closings, 1) << "the opener refreshes its quick options even when nothing changed";
        EXPECT_NE(driver.Manager().TopWindow(), &view);
        EXPECT_NE(driver.Manager().TopWindow(), nullptr);
        EXPECT_EQ(driver.Manager().AnaglyphDepth(), 4);
        EXPECT_FALSE(driver.Desktop().cursorShown);
        driver.Frame();
    }
    driver.Manager().SetAnaglyphDepth(0);
}

TEST_F(OptionsScreenTest, DeletingTheScreenTakesItsWindowOffTheTop)
{
    auto options = Open();
    ui::Window* view = options->View();
    options.reset();
    EXPECT_NE(driver.Manager().TopWindow(), view);
    EXPECT_NE(driver.Manager().TopWindow(), nullptr);
    // Deleting the controller without closing the screen first does not tell the opener.
    EXPECT_EQ(closings, 0);
}

TEST_F(OptionsScreenTest, OpenDataFolderHandsTheWorkingFolderToTheOpener)
{
    // A stand-in opener on the search path writes down its arguments.
    const std::filesystem::path bin = std::filesystem::path(folder.Path()) / "bin";
    std::filesystem::create_directory(bin);
    const std::filesystem::path record = std::filesystem::path(folder.Path()) / "opened";
    {
        std::ofstream script(bin / "xdg-open");
        // Each argument is written with a bar after it, so a path with spaces still counts as one.
        // The text goes to a side file that is then renamed, so a reader waiting for the record
        // does not find half of it.
        script << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << record.string() << ".new'\n"
               << "echo >> '" << record.string() << ".new' && mv '" << record.string() << ".new' '" << record.string()
               << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // getenv may give null, and what it points at may change with setenv, so the value is copied
    // first.
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);

    auto options = Open();
    OptionsView& view = *options->View();
    driver.Click(view.position.x + 50, view.position.y + 318);
    setenv("PATH", savedPath.c_str(), 1);

    // The game does not wait for the opener.
    EXPECT_EQ(ReadTextOnceLines(record.string(), 1), folder.Path() + "|\n");
    EXPECT_FALSE(options->closed);
}

// What the screen changes survives a restart: the window settings through the preferences, the edge, Newtonian
// gravity and ambient heat through the game's own stored settings.
TEST_F(OptionsScreenThreads, StoredOptionsSurviveARestart)
{
    {
        auto options = Open();
        options->SwitchDoubleScale(true);
        options->SwitchFullscreen(true);
        options->SwitchFastQuit(false);
        options->SwitchAvatars(false);
        options->ChooseEdgeMode(1);
        options->SwitchNewtonianGravity(true);
        options->SwitchAmbientHeat(true);
        options->CloseScreen();
    }
    // The game first hands its settings to the client, which then writes them out; the other way
    // round, the game's latest choices would come too late for the save. The game is dropped
    // before the client it refers to.
    game->StorePreferences();
    client->SavePreferences();
    game.reset();
    client.reset();

    client = std::make_unique<Client>();
    EXPECT_EQ(client->ReadPrefInt("Scale", 0), 2);
    EXPECT_TRUE(client->ReadPrefBool("Fullscreen", false));
    EXPECT_FALSE(client->ReadPrefBool("FastQuit", true));
    EXPECT_FALSE(client->ReadPrefBool("ShowAvatars", true));
    game = std::make_unique<GameModel>(*client, driver.Surface());
    EXPECT_EQ(game->EdgeMode(), 1);
    EXPECT_EQ(Sim().wallMap[0][0], WallId::Wall);
    EXPECT_TRUE(Sim().newtonianGravity->gravityEnable);
    EXPECT_TRUE(game->AmbientHeatOn());
}

// The separator's B3 is 179, which is 255 * 180 / 256 rounded down; dividing by 255 would give
// 180, or B4. The pixel just left of the frame must stay black, which catches drawing past that
// edge.
TEST_F(OptionsScreenTest, PaintsTheFrameAndTheSeparator)
{
    auto options = Open();
    OptionsView& view = *options->View();
    driver.Frame();
    const int x = view.position.x;
    const int y = view.position.y;
    EXPECT_EQ(driver.PixelAt(x, y), 0xFFFFFFu);
    EXPECT_EQ(driver.PixelAt(x + 299, y + 100), 0xFFFFFFu);
    // White at alpha 180 over black.
    EXPECT_EQ(driver.PixelAt(x + 150, y + 206), 0xB3B3B3u);
    EXPECT_EQ(driver.PixelAt(x - 1, y + 100), 0u);
}
