#pragma once

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "game/ScreenCallbacks.h"
#include "saves/GameSave.h"
#include "screens/local/stamps/LocalBrowserController.h"
#include "screens/local/stamps/LocalBrowserModel.h"
#include "screens/local/stamps/LocalBrowserView.h"
#include "support/CountingCallback.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "ui/Panel.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/SaveButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Each test runs in a fresh working folder with a client of its own, whose stamps live in "stamps" there, and a
// driver that runs the windows. The browser is opened as the game screen opens it: built, then its view pushed.
class StampsFolderTest : public testing::Test
{
protected:
    // Enough frames for any background work to end: the removal syncs the index file once per stamp.
    static constexpr int WorkFrames = 100000000;

    void SetUp() override
    {
        scratch = std::make_unique<ScratchDirectory>();
        folder = scratch->Path();
        client = std::make_unique<Client>();
        driver = std::make_unique<Driver>();
    }

    void TearDown() override
    {
        browser.reset();
        driver.reset();
        // Thumbnails still being drawn for tiles that have gone are dropped.
        RequestBroker::Instance().StopWorker();
        RequestBroker::Instance().DeliverCompleted();
        client.reset();
        scratch.reset();
    }

    // Stores that many small stamps; the index lists the last one first.
    std::vector<std::string> StoreStamps(int count)
    {
        std::vector<std::string> ids;
        const GameSave save(4, 3);
        for (int i = 0; i < count; ++i)
            ids.insert(ids.begin(), client->StoreStamp(&save));
        return ids;
    }

    void Open()
    {
        browser = std::make_unique<LocalBrowserController>(std::make_unique<CountingCallback>(closedCount), *client);
        driver->Push(browser->View());
    }

    LocalBrowserView& View() { return *browser->View(); }
    const LocalBrowserModel& Model() { return browser->Model(); }
    const std::vector<ui::SaveButton*>& Tiles() { return View().Tiles(); }

    static ui::Vec2 Centre(const ui::Component& component)
    {
        return component.ScreenPosition() + ui::Vec2{component.size.x / 2, component.size.y / 2};
    }
    // Each runs a frame first, as a player's input always comes between frames: a page change holds the window's
    // input until its next tick.
    void ClickOn(const ui::Component& component)
    {
        driver->Frame();
        const ui::Vec2 at = Centre(component);
        driver->Click(at.x, at.y);
    }
    // A click in the tile's tick box at its top right corner.
    void ToggleMark(const ui::SaveButton& tile)
    {
        driver->Frame();
        const ui::Vec2 at = tile.ScreenPosition();
        driver->Click(at.x + tile.size.x - 12, at.y + 12);
    }

    // Whether a label of the top window, or of a panel in it, holds the text.
    bool TopWindowShows(const std::string& text)
    {
        ui::Window* top = driver->Manager().TopWindow();
        for (int i = 0; top && i < top->CountComponents(); ++i) {
            const ui::Component* component = top->ComponentAt(i);
            if (const auto* label = dynamic_cast<const ui::Label*>(component); label && label->Content() == text)
                return true;
            if (const auto* panel = dynamic_cast<const ui::Panel*>(component))
                for (int j = 0; j < panel->CountChildren(); ++j)
                    if (const auto* label = dynamic_cast<const ui::Label*>(panel->ChildAt(j));
                        label && label->Content() == text)
                        return true;
        }
        return false;
    }

    // Answers the prompt on top with "Continue" and runs frames until the removal's window has gone.
    void ConfirmAndFinish()
    {
        ASSERT_NE(driver->Manager().TopWindow(), browser->View());
        driver->Key(ui::Key::Return);
        ASSERT_TRUE(driver->RunUntil([&] { return driver->Manager().TopWindow() == browser->View(); }, WorkFrames));
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static bool StampFileExists(const std::string& id) { return std::filesystem::exists("stamps/" + id + ".stm"); }

    std::unique_ptr<ScratchDirectory> scratch;
    std::filesystem::path folder;
    std::unique_ptr<Client> client;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<LocalBrowserController> browser;
    int closedCount = 0;
};
