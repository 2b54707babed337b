/*
 * Drives save tiles and avatar buttons through a test driver and checks what they compute, report
 * and request. A recording action turns a tile's callbacks into strings in one log, so a test can
 * compare a whole sequence of events at once. The thumbnail tests run a frame so that the tile
 * asks for its picture, then poll the request broker from the test itself to hand over finished
 * results. Tiles that are clicked or make requests sit in a shown window, while the vote and
 * naming checks build bare tiles without a driver.
 */
#include "ui/widgets/SaveButton.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "client/requests/RequestBroker.h"
#include "saves/GameSave.h"
#include "support/driver/Driver.h"
#include "ui/widgets/AvatarButton.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ContextMenu.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Log = std::vector<std::string>;

class RecordingTileAction : public ui::SaveButtonAction
{
public:
    // Holds a reference, so entries land in the test's own vector and stay readable after the
    // action has been moved into a tile.
    explicit RecordingTileAction(Log& log) : log(log) {}
    void Opened(ui::SaveButton*) override { log.push_back("Opened"); }
    void AlternatePressed(ui::SaveButton*) override { log.push_back("Alternate"); }
    void SecondAlternatePressed(ui::SaveButton*) override { log.push_back("SecondAlternate"); }
    void SelectionToggled(ui::SaveButton* tile) override
    {
        // Reads the flag back from the tile, so the entry tells the state after the toggle, not
        // the one before it.
        log.push_back(tile->GetSelected() ? "Selected" : "Deselected");
    }
    Log& log;
};

std::unique_ptr<OnlineSave> Save(int id, int up, int down)
{
    return std::make_unique<OnlineSave>(id, 0, up, down, "maker", "Reactor");
}

// A 120 x 100 tile at (20, 20) in a window at (0, 0).
struct Browser
{
    explicit Browser(std::unique_ptr<OnlineSave> save)
    {
        // The window takes the tile over and hands back a plain pointer, which is good only while
        // the tile stays in the window.
        tile = window->InsertComponent(
            std::make_unique<ui::SaveButton>(ui::Vec2{20, 20}, ui::Vec2{120, 100}, std::move(save)));
        tile->SetAction(std::make_unique<RecordingTileAction>(log));
        tile->BuildMenu(ui::SaveButton::OnlineMenu);
    }
    // Takes coordinates relative to the tile and adds its corner: Click(60, 40) lands at (80, 60)
    // on the screen. The pointer moves there and a frame runs before the button is pressed.
    void Click(int x, int y, int button = ui::MouseButton::Left)
    {
        driver.MoveTo(20 + x, 20 + y);
        driver.Frame();
        driver.Click(20 + x, 20 + y, button);
    }

    // Must stay declared before the window pointer, whose initializer calls Show on it.
    Driver driver;
    ui::Window* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 424});
    ui::SaveButton* tile = nullptr;
    Log log;
};

} // namespace

TEST(SaveButton, ScoreBadgeAndVoteBarsFollowTheVotes)
{
    // Both bars stop at 32: 40 votes alone and 33 against 33 each reach it. A single vote gives 3,
    // so a few votes do not fill the bar. With 7 against 3 the smaller side gets 13, about 3/7 of
    // 32. A side without votes reads -1 when the other has some, but both read 0 when nobody has
    // voted.
    const struct
    {
        int up;
        int down;
        int upBar;
        int downBar;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 3, -1}, {40, 0, 32, -1}, {33, 33, 32, 32}, {7, 3, 32, 13}};
    for (const auto& c : cases) {
        ui::SaveButton tile({0, 0}, {120, 100}, Save(1, c.up, c.down));
        EXPECT_EQ(tile.UpBar(), c.upBar) << c.up << " " << c.down;
        EXPECT_EQ(tile.DownBar(), c.downBar) << c.up << " " << c.down;
    }

    // Two votes up and fourteen down leave -12, so the expected glyphs start with a minus sign.
    // Each badge layer has five glyphs for these three.
    ui::SaveButton negative({0, 0}, {100, 100}, Save(1, 2, 14));
    EXPECT_EQ(negative.ScoreGlyphs(), "-\xB0\xB1");
    EXPECT_EQ(negative.BadgeLayerA(), "\xBB\xBC\xBC\xB9\xBA");
    EXPECT_EQ(negative.BadgeLayerB(), "\xAD\xAE\xAE\xAB\xAC");
    EXPECT_EQ(negative.ThumbnailSize(), (ui::Vec2{119, 75}));

    auto named = Save(1, 0, 0);
    // The name has to be set before the save is moved into the tile, as the pointer is empty
    // afterwards.
    named->SetName("A name far too long to fit under a small tile");
    ui::SaveButton cut({0, 0}, {80, 60}, std::move(named));
    // Needs a name of at least three characters: size() - 3 is unsigned and would wrap round,
    // making substr throw.
    EXPECT_EQ(cut.Name().substr(cut.Name().size() - 3), "...");
    EXPECT_LE(Font::MeasureWidth(cut.Name()), 80);
}

TEST(SaveButton, ReleaseZonesOpenTheSaveItsAuthorOrItsHistory)
{
    Browser browser(Save(5, 1, 0));
    browser.Click(60, 40);
    browser.Click(60, 95);
    browser.Click(4, 75); // the history zone, only with the votes shown
    // The same spot is clicked before and after this call. Without votes it opens the save like
    // the rest of the picture; with them it reports the history, which the log shows as
    // "Alternate". The author zone near the bottom gives "SecondAlternate".
    browser.tile->SetShowVotes(true);
    browser.Click(4, 75);
    EXPECT_EQ(browser.log, (Log{"Opened", "SecondAlternate", "Opened", "Alternate"}));
}

TEST(SaveButton, SelectionBoxMiddleButtonAndMenuToggleTheSelection)
{
    Browser browser(Save(5, 1, 0));
    browser.Click(60, 40, ui::MouseButton::Middle);
    EXPECT_FALSE(browser.tile->GetSelected()) << "a tile that is not selectable ignores the middle button";

    browser.tile->SetSelectable(true);
    browser.Click(110, 12); // the selection box at the top right
    EXPECT_TRUE(browser.tile->GetSelected());
    browser.Click(60, 40, ui::MouseButton::Middle);
    EXPECT_FALSE(browser.tile->GetSelected());
    EXPECT_EQ(browser.log, (Log{"Selected", "Deselected"}));

    // The menu's "Select" flips the flag and renames itself, telling the action only while selectable.
    browser.log.clear();
    // The tile is deselected at this point, so the menu's second entry will turn the selection on
    // even though the tile is no longer selectable.
    browser.tile->SetSelectable(false);
    browser.Click(60, 40, ui::MouseButton::Right);
    ui::ContextMenu* menu = ui::MenuOf(*browser.tile);
    ASSERT_EQ(browser.driver.Manager().TopWindow(), menu);
    // The count is asserted before entries 1 and 3 are indexed, so a shorter menu ends the test
    // instead of reading past the vector.
    ASSERT_EQ(menu->EntryButtons().size(), 4u);
    EXPECT_EQ(menu->EntryButtons()[3]->Caption(), "More by this user");
    browser.driver.Frame();
    // The entry's position is relative to the menu, so both are added; the last term moves the
    // point from the entry's corner to its inside.
    const ui::Vec2 select = menu->position + menu->EntryButtons()[1]->position + ui::Vec2{10, 8};
    browser.driver.Click(select.x, select.y);
    EXPECT_TRUE(browser.tile->GetSelected());
    EXPECT_EQ(menu->Entries()[1].text, "Deselect");
    EXPECT_TRUE(browser.log.empty());
}

TEST(SaveButton, ALocalFileThatFailedToLoadNeverAsksForAThumbnail)
{
    // The file gets no content, unlike the one in the rendering test below. Three frames give the
    // tile repeated chances to ask before the flag is checked.
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 424});
    auto* tile = window->InsertComponent(
        std::make_unique<ui::SaveButton>(ui::Vec2{20, 20}, ui::Vec2{120, 100}, std::make_unique<SaveFile>("broken")));
    Log log;
    tile->SetAction(std::make_unique<RecordingTileAction>(log));
    tile->BuildMenu(ui::SaveButton::LocalMenu);
    driver.Frames(3);
    EXPECT_FALSE(tile->IsRequested());
    EXPECT_FALSE(tile->HasThumbnail());
    EXPECT_EQ(tile->Name(), "broken");

    // The local menu's "Rename" and "Delete" are the two alternates.
    tile->HandleMenuItem(ui::SaveButton::HistoryEntry);
    tile->HandleMenuItem(ui::SaveButton::AuthorEntry);
    EXPECT_EQ(log, (Log{"Alternate", "SecondAlternate"}));
}

TEST(SaveButtonThreads, ALocalSaveGetsItsThumbnailRenderedOnce)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 424});
    auto file = std::make_unique<SaveFile>("Saves/bridge.kvs");
    file->SetContent(std::make_unique<GameSave>(16, 12));
    auto* tile = window->InsertComponent(
        std::make_unique<ui::SaveButton>(ui::Vec2{20, 20}, ui::Vec2{120, 100}, std::move(file)));
    driver.Frame();
    EXPECT_TRUE(tile->IsRequested());
    // The condition delivers finished results itself on every poll, then looks at the tile. The
    // later frames check that receiving the picture does not start a second request.
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            RequestBroker::Instance().DeliverCompleted();
            return tile->HasThumbnail();
        },
        1000000));
    EXPECT_FALSE(tile->IsRequested());
    driver.Frames(3);
    EXPECT_FALSE(tile->IsRequested()) << "a tile with its picture asks no more";
}

TEST(SaveButtonThreads, ATileDeletedWhileItsThumbnailIsRenderedGetsNothing)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 424});
    auto save = Save(0, 0, 0);
    save->SetContent(std::make_unique<GameSave>(16, 12));
    auto* tile = window->InsertComponent(
        std::make_unique<ui::SaveButton>(ui::Vec2{20, 20}, ui::Vec2{120, 100}, std::move(save)));
    driver.Frame();
    // Without a pending request the removal below would prove nothing, so this ends the test if
    // none was made.
    ASSERT_TRUE(tile->IsRequested());
    // The tile pointer must not be used from here on. The wait below keeps delivering until the
    // worker has stopped, so a result meant for the removed tile has its chance to arrive; the
    // test passes by getting through that.
    window->RemoveComponent(tile);
    driver.Frame();
    RequestBroker& broker = RequestBroker::Instance();
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            broker.DeliverCompleted();
            return !broker.WorkerRunning();
        },
        100000000));
}

TEST(AvatarButton, AsksOnceForItsPictureAndFiresOnALeftClick)
{
    struct Counting : ui::AvatarButtonAction
    {
        // Counts into the test's own variable, because the action itself is handed over to the
        // button.
        explicit Counting(int& count) : count(count) {}
        void Pressed(ui::AvatarButton*) override { ++count; }
        int& count;
    };
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 424});
    auto* nobody =
        window->InsertComponent(std::make_unique<ui::AvatarButton>(ui::Vec2{100, 20}, ui::Vec2{40, 40}, std::string()));
    auto* avatar =
        window->InsertComponent(std::make_unique<ui::AvatarButton>(ui::Vec2{20, 20}, ui::Vec2{40, 40}, "maker"));
    int count = 0;
    avatar->SetAction(std::make_unique<Counting>(count));
    driver.Frame();
    EXPECT_TRUE(avatar->IsRequested());
    EXPECT_FALSE(nobody->IsRequested());

    // The point lies inside the first avatar, which spans 20 to 60 both ways, and left of the
    // other one at 100. The left click counts and the right one does not, hence 1.
    driver.Click(30, 30);
    driver.Click(30, 30, ui::MouseButton::Right);
    EXPECT_EQ(count, 1);
    // The picture comes as a result of the broker, whose image the button takes over.
    avatar->OnRequestDone(new ImageBuffer(40, 40), 0);
    EXPECT_TRUE(avatar->HasAvatar());
    // A null result after a good one must leave the picture in place.
    avatar->OnRequestDone(nullptr, 0);
    EXPECT_TRUE(avatar->HasAvatar());
}
