#include "screens/local/stamps/StampsFolder.h"

#include "ui/tasks/TaskWindow.h"

using StampsBrowserThreads = StampsFolderTest;

namespace {

// Marks every stamp of the page and answers the removal prompt, which starts the removal.
void StartRemovingThePage(LocalBrowserController& browser, Driver& driver)
{
    for (const std::string& id : browser.Model().StampIds())
        browser.SetStampSelected(id, true);
    browser.RemoveSelected();
    driver.Key(ui::Key::Return);
}

} // namespace

TEST_F(StampsBrowserThreads, ClosingTheBrowserWhileItsRemovalRunsFinishesTheRemoval)
{
    const std::vector<std::string> ids = StoreStamps(25);
    for (const bool quitAtOnce : {false, true}) {
        SCOPED_TRACE(quitAtOnce);
        Open();
        StartRemovingThePage(*browser, *driver);
        ASSERT_NE(dynamic_cast<TaskWindow*>(driver->Manager().TopWindow()), nullptr);
        // The game screen goes while the removal's window is still up: the window stays and finishes alone, or the
        // program quits and takes the window with it.
        browser.reset();
        if (quitAtOnce) {
            driver.reset();
            driver = std::make_unique<Driver>();
        } else
            ASSERT_TRUE(driver->RunUntil([&] { return driver->Manager().TopWindow() == nullptr; }, WorkFrames));
        EXPECT_EQ(closedCount, 0) << "a browser that was never closed by the player reports nothing";
        // Either way the index matches the files left.
        std::string index;
        for (const std::string& id : client->ListStamps(0, 30))
            index += id;
        EXPECT_EQ(ReadFile("stamps/stamps.def"), index + std::string(1, '\0'));
    }
    EXPECT_EQ(client->ListStamps(0, 30), std::vector<std::string>()) << "all 25 removed, 20 then 5";
    for (const std::string& id : ids)
        EXPECT_FALSE(StampFileExists(id)) << id;
}

TEST_F(StampsBrowserThreads, ClosingTheBrowserWhileThumbnailsAreDrawnIsClean)
{
    const GameSave wide(153, 96);
    for (int i = 0; i < 20; ++i)
        client->StoreStamp(&wide);
    RequestBroker& broker = RequestBroker::Instance();
    for (int round = 0; round < 3; ++round) {
        Open();
        driver->Frame();
        ASSERT_TRUE(Tiles()[0]->IsRequested());
        // Paging drops the tiles whose pictures are on their way, then the whole browser goes.
        browser->PageForward();
        driver->Frame();
        browser.reset();
        broker.DeliverCompleted();
    }
    ASSERT_TRUE(driver->RunUntil(
        [&] {
            broker.DeliverCompleted();
            return !broker.WorkerRunning();
        },
        WorkFrames));
}
