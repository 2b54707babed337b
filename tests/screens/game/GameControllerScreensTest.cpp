/*
 * Checks the screens the controller opens over the game: that the right window lands on the stack,
 * that closing it returns to the game view, and that its result reaches the model. The driver
 * supplies keys, clicks and frames, and the tests recognise each window by a dynamic_cast of the
 * one on top. Some screens appear or close only after several frames, so those tests run the
 * driver until a condition holds. Closed screens are cleared away during a frame of the game,
 * which is why some tests advance one explicitly.
 */
#include "screens/game/GameControllerFixture.h"

#include "console/ConsoleView.h"
#include "game/Menu.h"
#include "saves/GameSave.h"
#include "screens/local/colourpicker/ColourPickerActivity.h"
#include "screens/local/elementsearch/ElementSearchActivity.h"
#include "screens/local/filebrowser/FileBrowserActivity.h"
#include "screens/local/options/OptionsView.h"
#include "screens/local/render/RenderView.h"
#include "screens/local/stamps/LocalBrowserView.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/SaveButton.h"

TEST_F(GameControllerTest, TheConsoleIsMadeOnceAndPushedOnlyWhenItIsNotOnTop)
{
    controller->OpenConsole();
    auto* console = dynamic_cast<ConsoleView*>(driver.Manager().TopWindow());
    ASSERT_NE(console, nullptr);
    // The game view and the console make two; a second push would make three.
    EXPECT_EQ(driver.Manager().StackDepth(), 2);
    controller->OpenConsole();
    EXPECT_EQ(driver.Manager().StackDepth(), 2);

    driver.Key(ui::Key::Escape, 27);
    driver.Frame();
    ASSERT_EQ(driver.Manager().TopWindow(), controller->View());
    controller->OpenConsole();
    // The pointer was taken before the console was closed, so this holds only if closing takes the
    // window off the stack without destroying it.
    EXPECT_EQ(driver.Manager().TopWindow(), console) << "the same console comes back";
}

TEST_F(GameControllerTest, ReopeningTheOptionsReplacesTheOldScreen)
{
    controller->OpenSimulationOptions();
    auto* first = dynamic_cast<OptionsView*>(driver.Manager().TopWindow());
    ASSERT_NE(first, nullptr);
    controller->OpenSimulationOptions();
    auto* second = dynamic_cast<OptionsView*>(driver.Manager().TopWindow());
    ASSERT_NE(second, nullptr);
    // The first screen may already be destroyed and its address used again, so the two pointers
    // are not compared. A depth of 2 instead of 3 shows that the old one has gone.
    EXPECT_EQ(driver.Manager().StackDepth(), 2) << "the old screen left the stack with its controller";
}

TEST_F(GameControllerTest, ClosedScreensGoAtTheNextFrameOfTheGame)
{
    controller->OpenRenderSettings();
    ASSERT_NE(dynamic_cast<RenderView*>(driver.Manager().TopWindow()), nullptr);
    driver.Key(ui::Key::Escape, 27);
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());

    controller->OpenStampBrowser();
    ASSERT_NE(dynamic_cast<LocalBrowserView*>(driver.Manager().TopWindow()), nullptr);
    driver.Key(ui::Key::Escape, 27);
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    EXPECT_EQ(Model().PasteSave(), nullptr) << "closed without a stamp";
    // Gives the controller the game frame in which it drops the closed browser, before the browser
    // is opened afresh.
    controller->AdvanceFrame();
    controller->OpenStampBrowser();
    EXPECT_NE(dynamic_cast<LocalBrowserView*>(driver.Manager().TopWindow()), nullptr);
}

TEST_F(GameControllerTest, TheElementFinderChoosesThroughTheController)
{
    // A tool whose name no other tool shares, from a menu other than the first.
    std::vector<Tool*> all;
    // Tools of all menus are gathered first, because a name has to be unique across them and not
    // just within its own menu.
    for (const Menu* menu : Model().Menus())
        for (Tool* tool : menu->Tools())
            all.push_back(tool);
    Tool* wanted = nullptr;
    for (Tool* tool : Model().Menus()[MenuIndex::Powders]->Tools()) {
        const auto sameName = [&](const Tool* other) { return other->Name() == tool->Name(); };
        // The tool already in the left slot is passed over, since choosing it again would prove
        // nothing. A count of 1 is the tool itself; with a second match, Return might pick the
        // other tool of that name.
        if (tool != Model().SlotTool(Slot::Left) && std::count_if(all.begin(), all.end(), sameName) == 1) {
            wanted = tool;
            break;
        }
    }
    ASSERT_NE(wanted, nullptr);
    controller->OpenElementFinder();
    // The cast gives null until the finder is on top, which keeps the driver running frames.
    ASSERT_TRUE(driver.RunUntil([&] { return dynamic_cast<ElementSearchActivity*>(driver.Manager().TopWindow()); }));
    driver.Type(wanted->Name());
    driver.Key(ui::Key::Return, '\r');
    // The slot is read only after the game view is back on top, when the choice has been handed
    // over.
    ASSERT_TRUE(driver.RunUntil([&] { return driver.Manager().TopWindow() == controller->View(); }));
    EXPECT_EQ(Model().SlotTool(Slot::Left), wanted);
}

TEST_F(GameControllerTest, TheColourPickerStartsAtTheDecorationColourAndSetsIt)
{
    Model().SetDecorationColour(ui::Colour{10, 20, 30, 255});
    controller->SelectColourPreset(0);
    controller->OpenColourPicker();
    ASSERT_TRUE(driver.RunUntil([&] { return dynamic_cast<ColourPickerActivity*>(driver.Manager().TopWindow()); }));
    // Return accepts the picker without any change, so the colour that comes back is the one it
    // started with.
    driver.Key(ui::Key::Return, '\r');
    ASSERT_TRUE(driver.RunUntil([&] { return driver.Manager().TopWindow() == controller->View(); }));
    // The extra brackets keep the macro from splitting the colour at its commas.
    EXPECT_EQ(Model().DecorationColour(), (ui::Colour{10, 20, 30, 255}));
    EXPECT_EQ(Model().PresetColours()[0], (ui::Colour{10, 20, 30, 255})) << "the picked preset takes the colour";
}

TEST_F(GameControllerTest, TheLocalBrowserOpensOverTheGame)
{
    controller->OpenLocalBrowse();
    EXPECT_TRUE(driver.RunUntil([&] { return dynamic_cast<FileBrowserActivity*>(driver.Manager().TopWindow()); }));
}

// Covers the way from a tile in the stamp browser back to the controller, which then either holds
// the stamp for placing or reports an error.
class StampsCallbackTest : public GameControllerTest
{
protected:
    // Stamps of a few dust grains each, newest first.
    std::vector<std::string> StoreStamps(int count)
    {
        for (int n = 0; n < count; ++n) {
            // The grains stay in the field, so the stamps differ: the first holds the grain at x
            // 10, the second those at x 10 and 11.
            Sim().PlaceParticle(-1, 10 + n, 10, ElementId::DUST, -1);
            controller->StampArea(0, 0, 30, 30);
        }
        return client->ListStamps(0, count);
    }
    // Opens the browser and the stamp of the tile.
    void OpenTile(int tile)
    {
        controller->OpenStampBrowser();
        auto* browser = dynamic_cast<LocalBrowserView*>(driver.Manager().TopWindow());
        // A failed ASSERT leaves only this helper, not the calling test, and it can be used here
        // because the helper returns nothing.
        ASSERT_NE(browser, nullptr);
        // The tiles are counted and clicked only after the browser has had a frame.
        driver.Frame();
        ASSERT_GT(static_cast<int>(browser->Tiles().size()), tile);
        const ui::Component& button = *browser->Tiles()[tile];
        // Half the size added to the screen position gives the middle of the tile, so the click
        // does not depend on the layout.
        const ui::Vec2 at = button.ScreenPosition() + ui::Vec2{button.size.x / 2, button.size.y / 2};
        driver.Click(at.x, at.y);
        driver.Frame();
        // The browser is compared by address only and not used again, as it may be gone by now.
        ASSERT_NE(driver.Manager().TopWindow(), browser);
    }
};

TEST_F(StampsCallbackTest, AnOpenedStampIsPromotedAndPlaced)
{
    const std::vector<std::string> ids = StoreStamps(2);
    // Tile 1 is the older stamp, ids[1]. Opening it moves it to the front, so the list turns from
    // 0, 1 into 1, 0.
    OpenTile(1);
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    ASSERT_NE(Model().PasteSave(), nullptr);
    // The stamp is already unpacked when the model gets it, ready to be placed.
    EXPECT_FALSE(Model().PasteSave()->IsPacked());
    EXPECT_EQ(client->ListStamps(0, 2), (std::vector<std::string>{ids[1], ids[0]}));
    controller->AdvanceFrame();
}

TEST_F(StampsCallbackTest, ADamagedStampShowsItsErrorAndIsNotPlaced)
{
    const std::vector<std::string> ids = StoreStamps(2);
    controller->CopyArea(0, 0, 30, 30);
    // Puts another save up for placing first, so the null check below shows that the failed stamp
    // cleared it and not that there never was one.
    ASSERT_TRUE(controller->PasteClipboard());
    // Replaces the content of the newest stamp, the one on tile 0. The stream closes with the
    // statement, before the browser reads the file.
    std::ofstream("stamps/" + ids[0] + ".stm", std::ios::binary | std::ios::trunc) << "not a stamp";
    OpenTile(0);
    EXPECT_NE(dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()), nullptr);
    EXPECT_EQ(Model().PasteSave(), nullptr);
    EXPECT_EQ(client->ListStamps(0, 2), ids) << "a damaged stamp keeps its place";
}
