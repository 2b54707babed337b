/*
 * Drives the stamp browser through simulated clicks, keys and wheel turns, then checks the page
 * model, the view's widgets and the stamp files and index on disk. StampsFolderTest supplies each
 * test with an empty folder, a client and a driver. StoreStamps returns ids newest first, so
 * ids[i] lines up with the i-th tile counted across pages. Stamps are stored before Open, which
 * builds the controller and pushes its view. A test that opens the browser again resets the old
 * one first, while the client and its stamps carry over.
 */
#include "screens/local/stamps/StampsFolder.h"
#include "ui/Keys.h"

#include "client/SaveFile.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Textbox.h"

#include <algorithm>

namespace {

constexpr int RightCtrl = ui::Key::RightCtrl;
constexpr int LeftCtrl = ui::Key::LeftCtrl;

// The page box's clock, moved by hand.
int fakeNow = 0;
// Handed to the page box through SetClock as a plain function, which is why the time it returns
// lives at namespace scope rather than in the fixture.
int FakeClock()
{
    return fakeNow;
}

} // namespace

using StampsBrowser = StampsFolderTest;

TEST_F(StampsBrowser, PagesHoldTwentyStampsInRowsOfFive)
{
    const struct
    {
        // Totals, not additions: the rows must ascend, because stamps are only ever added between
        // them.
        int stamps;
        int pages;
        int lastPageTiles;
    } cases[] = {{0, 1, 0}, {20, 1, 20}, {21, 2, 1}, {40, 2, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamps);
        // The client keeps its stamps from row to row, so only the difference is stored: 0, 20, 1
        // and then 19 new stamps reach 0, 20, 21 and 40.
        const int have = client->StampCount();
        StoreStamps(c.stamps - have);
        Open();
        EXPECT_EQ(Model().PageCount(), c.pages);
        // For the one-page rows this asks for the page already open and changes nothing. An empty
        // folder still counts as one page, with no tiles.
        browser->JumpToPage(c.pages);
        EXPECT_EQ(Model().PageNumber(), c.pages);
        EXPECT_EQ(static_cast<int>(Tiles().size()), c.lastPageTiles);
        browser->PageForward();
        EXPECT_EQ(Model().PageNumber(), c.pages) << "no page past the last";
        browser.reset();
    }
}

TEST_F(StampsBrowser, PageControlsFollowThePage)
{
    Open();
    EXPECT_TRUE(Tiles().empty());
    EXPECT_FALSE(View().PageBox()->visible);
    EXPECT_FALSE(View().PageLabel()->visible);
    EXPECT_FALSE(View().PageCountLabel()->visible);
    EXPECT_FALSE(View().PrevButton()->visible);
    EXPECT_FALSE(View().NextButton()->visible);
    browser.reset();

    const std::vector<std::string> ids = StoreStamps(21);
    Open();
    driver->Frame();
    ASSERT_EQ(Tiles().size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // Columns are 125 apart and rows 89, which leaves 4 pixels between tiles of 121 by 85.
        // Tile 7 is column 2 of row 1, so it sits at x = 125 * 2 + 2 = 252 and y = 89 + 52 = 141.
        EXPECT_EQ(Tiles()[i]->position, (ui::Vec2{125 * (i % 5) + 2, 89 * (i / 5) + 52})) << i;
        EXPECT_EQ(Tiles()[i]->size, (ui::Vec2{121, 85}));
        EXPECT_EQ(Tiles()[i]->GetSaveFile()->GetFilePath(), ids[i]) << "newest first";
    }
    EXPECT_EQ(View().PageCountLabel()->Content(), "of 2");
    EXPECT_EQ(View().PageBox()->Content(), "1");
    EXPECT_TRUE(View().PageBox()->visible);
    EXPECT_FALSE(View().PrevButton()->visible);
    EXPECT_TRUE(View().NextButton()->visible);

    ClickOn(*View().NextButton());
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0]->position, (ui::Vec2{2, 52}));
    // The twenty-first id is the oldest stamp, since the newest come first.
    EXPECT_EQ(Tiles()[0]->GetSaveFile()->GetFilePath(), ids[20]);
    EXPECT_EQ(View().PageBox()->Content(), "2");
    EXPECT_TRUE(View().PrevButton()->visible);
    EXPECT_FALSE(View().NextButton()->visible);

    // The wheel turned away pages back, towards pages on; nothing beyond either end.
    driver->Wheel(300, 200, ui::WheelDown);
    EXPECT_EQ(Model().PageNumber(), 2);
    driver->Wheel(300, 200, ui::WheelUp);
    EXPECT_EQ(Model().PageNumber(), 1);
    driver->Wheel(300, 200, ui::WheelUp);
    EXPECT_EQ(Model().PageNumber(), 1);
    driver->Wheel(300, 200, ui::WheelDown);
    EXPECT_EQ(Model().PageNumber(), 2);

    // With one page the count is "of 1", 18 pixels wide, and the label and the box close up to it.
    ClickOn(*View().PrevButton());
    browser.reset();
    // Dropping one of the 21 stamps leaves exactly 20, so the reopened browser has a single full
    // page.
    client->RemoveStamp(ids[20]);
    Open();
    EXPECT_EQ(View().PageCountLabel()->Content(), "of 1");
    EXPECT_EQ(View().PageLabel()->position.x, 276);
    EXPECT_EQ(View().PageBox()->position.x, 307);
    EXPECT_EQ(View().PageBox()->size.x, 14);
}

TEST_F(StampsBrowser, JumpsOnlyToAnotherPageInRange)
{
    StoreStamps(41);
    Open();
    // 41 stamps make three pages of 20, 20 and 1. So 0 and -1 lie below the range, 4 is the first
    // page above it, and 1 is the page already open.
    for (const int page : {0, -1, 4, 1}) {
        browser->JumpToPage(page);
        EXPECT_EQ(Model().PageNumber(), 1) << page;
    }
    browser->JumpToPage(3);
    EXPECT_EQ(Model().PageNumber(), 3);
    EXPECT_EQ(Tiles().size(), 1u);
}

TEST_F(StampsBrowser, ATypedPageNumberLoadsOnceTheTypingHasPaused)
{
    // Set explicitly because the variable outlives a test. The checks below depend only on the
    // differences from this start.
    fakeNow = 1000;
    StoreStamps(41);
    Open();
    // The clock is replaced before the first edit, so the time of an edit and the time it is
    // compared with come from the same source.
    View().SetClock(FakeClock);
    ASSERT_EQ(driver->Manager().TopWindow(), browser->View());
    ClickOn(*View().PageBox());
    // The box shows "1" at this point. Moving to the end and deleting it makes the next digit
    // stand alone instead of being joined to it.
    driver->Key(ui::Key::End);
    driver->Key(ui::Key::Backspace);
    driver->Type("9");
    EXPECT_EQ(View().PageBox()->Content(), "3") << "clamped to the page count at once";
    driver->Key(ui::Key::Backspace);
    driver->Type("2");
    fakeNow += 400;
    driver->Frame();
    EXPECT_EQ(Model().PageNumber(), 1);
    // Each edit starts the wait anew.
    driver->Key(ui::Key::Backspace);
    driver->Type("3");
    // The clock now reads 1800: 800 after the "2" was typed but only 400 after the "3". A wait
    // that was not restarted by the later edit could have run out here.
    fakeNow += 400;
    driver->Frame();
    EXPECT_EQ(Model().PageNumber(), 1);
    // Now 601 have passed since the last edit, at 1400. The test therefore holds for a wait longer
    // than 400 and at most 601.
    fakeNow += 201;
    driver->Frame();
    EXPECT_EQ(Model().PageNumber(), 3);

    // An empty box reads as 0, which changes no page.
    driver->Key(ui::Key::Backspace);
    EXPECT_EQ(View().PageBox()->Content(), "");
    // The full wait has to pass again, otherwise the page would stay at 3 merely because the box
    // had not been read yet.
    fakeNow += 601;
    driver->Frame();
    EXPECT_EQ(Model().PageNumber(), 3);
}

TEST_F(StampsBrowser, OpeningAStampClosesTheBrowserWithItAndTheMoveToFrontWish)
{
    const std::vector<std::string> ids = StoreStamps(3);
    const struct
    {
        bool ctrlHeld;
        int ctrlKey;
        bool moveToFront;
    } cases[] = {{false, LeftCtrl, true}, {true, LeftCtrl, false}, {true, RightCtrl, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ctrlHeld);
        // The counter belongs to the fixture and is shared by the rows, so the close counted for
        // the previous row is cleared.
        closedCount = 0;
        Open();
        driver->Frame();
        // A Ctrl key pressed and let go before the click leaves the wish as it was.
        driver->Key(c.ctrlKey);
        // KeyDown sends no release, so Ctrl is still down when the click lands. It is let go only
        // after the frame in which the browser closes, and the next row starts with the key up.
        if (c.ctrlHeld)
            driver->KeyDown(c.ctrlKey);
        ClickOn(*Tiles()[1]);
        EXPECT_EQ(closedCount, 0) << "the browser closes on its next tick";
        driver->Frame();
        if (c.ctrlHeld)
            driver->KeyUp(c.ctrlKey);
        EXPECT_EQ(closedCount, 1);
        EXPECT_TRUE(browser->HasExited());
        EXPECT_NE(driver->Manager().TopWindow(), browser->View());
        // The test still owns the controller after its window has gone, so the choice can be read
        // until the reset below.
        ASSERT_NE(browser->ChosenStamp(), nullptr);
        EXPECT_EQ(browser->ChosenStamp()->GetFilePath(), ids[1]);
        EXPECT_NE(browser->ChosenStamp()->GetContent(), nullptr);
        EXPECT_EQ(browser->MoveToFrontRequested(), c.moveToFront);
        // Further frames give a repeated close callback the chance to show up in the count.
        driver->Frames(2);
        EXPECT_EQ(closedCount, 1) << "told once";
        browser.reset();
    }
    EXPECT_EQ(client->ListStamps(0, 3), ids) << "the browser itself reorders nothing";
}

TEST_F(StampsBrowser, EscapeClosesWithNoStampEvenFromThePageBox)
{
    StoreStamps(2);
    Open();
    ClickOn(*View().PageBox());
    // Without the focus in the box, the Escape below would not test the case where a text field
    // sees the key first.
    ASSERT_TRUE(View().HasFocus(View().PageBox()));
    driver->Key(ui::Key::Escape);
    // No frame is run by the test before this check, unlike after a click on a stamp, where the
    // close waits for the next tick.
    EXPECT_EQ(closedCount, 1);
    EXPECT_TRUE(browser->HasExited());
    EXPECT_EQ(browser->ChosenStamp(), nullptr);
    EXPECT_NE(driver->Manager().TopWindow(), browser->View());
}

TEST_F(StampsBrowser, AStampThatCannotBeReadIsATileAllTheSame)
{
    const std::vector<std::string> ids = StoreStamps(2);
    {
        // The inner scope closes the stream, so the damaged bytes are written out before the
        // browser opens. The index is left alone and still lists the id.
        std::ofstream damaged("stamps/" + ids[0] + ".stm", std::ios::binary | std::ios::trunc);
        damaged << "not a stamp";
    }
    Open();
    ASSERT_EQ(Tiles().size(), 2u);
    ClickOn(*Tiles()[0]);
    driver->Frame();
    ASSERT_NE(browser->ChosenStamp(), nullptr);
    // A chosen stamp can come without content, so code that receives one has to check for null;
    // the load error then holds the reason.
    EXPECT_EQ(browser->ChosenStamp()->GetContent(), nullptr);
    EXPECT_NE(browser->ChosenStamp()->GetLoadError(), "");
}

TEST_F(StampsBrowser, MarkingSwapsThePageControlsForDelete)
{
    StoreStamps(3);
    Open();
    ToggleMark(*Tiles()[0]);
    EXPECT_TRUE(Tiles()[0]->GetSelected());
    EXPECT_TRUE(View().DeleteButton()->visible);
    EXPECT_FALSE(View().PageBox()->visible);
    EXPECT_FALSE(View().PageLabel()->visible);
    EXPECT_FALSE(View().PageCountLabel()->visible);

    // A middle press marks too.
    const ui::Vec2 second = Centre(*Tiles()[1]);
    // The press lands in the middle of the tile, where a left click would open the stamp, so it is
    // the button and not the place that marks it.
    driver->Click(second.x, second.y, ui::MouseButton::Middle);
    EXPECT_TRUE(Tiles()[1]->GetSelected());
    EXPECT_EQ(Model().SelectedStamps().size(), 2u);
    EXPECT_EQ(closedCount, 0) << "marking opens nothing";

    // Taking off the last mark is what brings the page controls back; with one mark left, "Delete"
    // would stay.
    ToggleMark(*Tiles()[0]);
    ToggleMark(*Tiles()[1]);
    EXPECT_TRUE(Model().SelectedStamps().empty());
    EXPECT_FALSE(View().DeleteButton()->visible);
    EXPECT_TRUE(View().PageBox()->visible);
    EXPECT_TRUE(View().PageCountLabel()->visible);
}

TEST_F(StampsBrowser, DeletingTheOneStampOfPageTwoLeavesTwentyInTheIndex)
{
    const std::vector<std::string> ids = StoreStamps(21);
    Open();
    ClickOn(*View().NextButton());
    ASSERT_EQ(Tiles().size(), 1u);
    ToggleMark(*Tiles()[0]);
    ClickOn(*View().DeleteButton());
    EXPECT_TRUE(TopWindowShows("Are you sure you want to delete 1 stamp?"));
    ConfirmAndFinish();

    // The index holds ten characters per id and one closing zero byte: 20 * 10 + 1 = 201.
    EXPECT_EQ(ReadFile("stamps/stamps.def").size(), 201u);
    EXPECT_FALSE(StampFileExists(ids[20]));
    EXPECT_TRUE(StampFileExists(ids[19]));
    // Asking for 30 leaves room for a surplus entry to appear, where asking for 20 would hide it.
    EXPECT_EQ(client->ListStamps(0, 30), std::vector<std::string>(ids.begin(), ids.begin() + 20));
    EXPECT_TRUE(Model().SelectedStamps().empty());
    EXPECT_FALSE(View().DeleteButton()->visible);

    // The page number stays on the emptied page until the player pages back.
    EXPECT_EQ(Model().PageNumber(), 2);
    EXPECT_EQ(Model().PageCount(), 1);
    EXPECT_TRUE(Tiles().empty());
    // The current page, 2, is already above the count of 1. Paging forward must hold in that state
    // too, not only when the two are equal.
    browser->PageForward();
    EXPECT_EQ(Model().PageNumber(), 2);
    browser->PageBack();
    EXPECT_EQ(Model().PageNumber(), 1);
    EXPECT_EQ(Tiles().size(), 20u);
}

TEST_F(StampsBrowser, MarksShowAgainAfterPagingAndDeleteRemovesOnlyThem)
{
    const std::vector<std::string> ids = StoreStamps(25);
    Open();
    ToggleMark(*Tiles()[3]);
    ToggleMark(*Tiles()[7]);
    ClickOn(*View().NextButton());
    EXPECT_EQ(Model().PageNumber(), 2);
    for (const ui::SaveButton* tile : Tiles())
        EXPECT_FALSE(tile->GetSelected());
    EXPECT_TRUE(View().DeleteButton()->visible) << "the marks outlive the page";
    EXPECT_FALSE(View().PageBox()->visible) << "\"Delete\" keeps the place of the page controls";

    driver->Wheel(300, 200, ui::WheelUp);
    ASSERT_EQ(Model().PageNumber(), 1);
    // Paging builds new tiles, so the marks seen here have to come from the selection the model
    // keeps, not from the widgets that were clicked.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Tiles()[i]->GetSelected(), i == 3 || i == 7) << i;

    ClickOn(*View().DeleteButton());
    EXPECT_TRUE(TopWindowShows("Are you sure you want to delete 2 stamps?"));
    ConfirmAndFinish();

    std::vector<std::string> left = ids;
    // The higher position goes first. Erasing 3 first would shift the rest down, and position 7
    // would then hold ids[8].
    left.erase(left.begin() + 7);
    left.erase(left.begin() + 3);
    EXPECT_EQ(client->ListStamps(0, 30), left);
    EXPECT_EQ(ReadFile("stamps/stamps.def").size(), 23u * 10 + 1);
    for (const std::string& id : left)
        EXPECT_TRUE(StampFileExists(id)) << id;
    EXPECT_FALSE(StampFileExists(ids[3]));
    EXPECT_FALSE(StampFileExists(ids[7]));
    for (const ui::SaveButton* tile : Tiles())
        EXPECT_FALSE(tile->GetSelected());
}

TEST_F(StampsBrowser, CancelledPromptsChangeNothing)
{
    const std::vector<std::string> ids = StoreStamps(2);
    Open();
    ToggleMark(*Tiles()[0]);
    ClickOn(*View().DeleteButton());
    driver->Key(ui::Key::Escape);
    // The prompt has to be gone before the next click, which would otherwise go to it instead of
    // the browser.
    ASSERT_EQ(driver->Manager().TopWindow(), browser->View());
    ClickOn(*View().RescanButton());
    driver->Key(ui::Key::Escape);
    ASSERT_EQ(driver->Manager().TopWindow(), browser->View());
    EXPECT_EQ(client->ListStamps(0, 5), ids);
    EXPECT_TRUE(StampFileExists(ids[0]));
    // Cancelling keeps the mark, so the player can press "Delete" again without choosing anew.
    EXPECT_EQ(Model().SelectedStamps().size(), 1u);
    EXPECT_FALSE(browser->HasExited());
}

TEST_F(StampsBrowser, RescanFindsStampFilesTheIndexLost)
{
    const std::vector<std::string> ids = StoreStamps(3);
    std::filesystem::remove("stamps/stamps.def");
    // A new client starts from the folder as it now is, without the index. It must exist before
    // Open, because the controller is given a reference to it.
    client = std::make_unique<Client>();
    Open();
    EXPECT_TRUE(Tiles().empty());
    ClickOn(*View().RescanButton());
    EXPECT_TRUE(TopWindowShows("Rescan"));
    driver->Key(ui::Key::Return);
    ASSERT_EQ(driver->Manager().TopWindow(), browser->View());
    ASSERT_EQ(Tiles().size(), 3u);
    std::vector<std::string> shown;
    for (const ui::SaveButton* tile : Tiles())
        shown.push_back(tile->GetSaveFile()->GetFilePath());
    // Both lists are sorted because the test checks which stamps are found, not the order a rescan
    // puts them in.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> stored = ids;
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(shown, stored);
    // The rescan also writes the index file back: 3 * 10 + 1 bytes.
    EXPECT_EQ(ReadFile("stamps/stamps.def").size(), 31u);
}

TEST_F(StampsBrowser, APromptAnsweredAfterTheBrowserWentDoesNothing)
{
    const std::vector<std::string> ids = StoreStamps(2);
    Open();
    browser->SetStampSelected(ids[0], true);
    browser->RemoveSelected();
    // The prompt outlives the controller that raised it, so its answer arrives when there is no
    // browser left to act on it.
    browser.reset();
    driver->Key(ui::Key::Return);
    // Null means that the prompt closed and that no task window took its place; the browser's own
    // view has gone as well.
    EXPECT_EQ(driver->Manager().TopWindow(), nullptr) << "no removal starts";
    EXPECT_EQ(client->ListStamps(0, 5), ids);
    EXPECT_TRUE(StampFileExists(ids[0]));
}
