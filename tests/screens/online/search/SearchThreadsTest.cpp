/*
 * Holds server replies back with gates and destroys the search controller while requests are still
 * unanswered, once during the opening queries and once during a deletion. Each route handler
 * blocks in Wait, and the test goes on only after WaitEntered, so the request is known to have
 * reached the server before the screen goes away.
 */
#include "screens/online/search/SearchFixture.h"

#include "support/Gate.h"
#include "ui/Keys.h"
#include "ui/tasks/TaskWindow.h"

#include <thread>

// The browser, and the game with it, may go while the server has not answered yet.
TEST_F(SearchThreads, ClosingAndQuittingDuringTheQueries)
{
    Gate listHeld;
    Gate tagsHeld;
    server.Http().Route("GET", "/Browse.json", [&listHeld](const standin::Request&) {
        listHeld.Wait();
        return standin::Reply::Text(R"({"Count":0,"Saves":[]})");
    });
    server.Http().Route("GET", "/Browse/Tags.json", [&tagsHeld](const standin::Request&) {
        tagsHeld.Wait();
        return standin::Reply::Text(R"({"TagTotal":0,"Tags":[]})");
    });
    Open(false);
    listHeld.WaitEntered();
    tagsHeld.WaitEntered();
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(closedCount, 1);

    // The gates are opened from a second thread because destroying the controller may wait for the
    // held queries; opened after the reset on this thread, they could then never open.
    std::thread answer([&] {
        listHeld.Open();
        tagsHeld.Open();
    });
    controller.reset();
    answer.join();
}

TEST_F(SearchThreads, QuittingWhileADeletionRuns)
{
    Gate deleteHeld;
    server.AddAccount("maker", "pw");
    const int id = AddSave("maker", "mine");
    server.Http().Route("GET", "/Browse/Delete.json", [&deleteHeld](const standin::Request&) {
        deleteHeld.Wait();
        return standin::Reply::Text(R"({"Status":1})");
    });
    LogIn("maker", "pw");
    Open();
    controller->MarkSave(id, true);
    controller->removeSelectedC();
    deleteHeld.WaitEntered();

    // The task window, and its task, outlive the browser.
    controller.reset();
    deleteHeld.Open();
    ASSERT_TRUE(driver.RunUntil([this] { return driver.Manager().TopWindow() == nullptr; }));
}
