#include "screens/game/GameControllerFixture.h"
#include "screens/game/OnlineGameFixture.h"

#include "client/OnlineSave.h"
#include "client/http/HttpClient.h"
#include "particles/SignRecord.h"
#include "saves/GameSave.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "screens/online/search/SearchModel.h"
#include "screens/online/search/SearchView.h"
#include "support/servers/StandInSaveServer.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/SaveButton.h"
#include "ui/widgets/Spinner.h"
#include "ui/widgets/Textbox.h"

using namespace ElementId;

namespace {

class SearchOpenerTest : public OnlineGameTest
{
protected:
    // Gives null when the top window is something else, so the tests assert on the result before
    // they use it.
    SearchView* ShownSearch() { return dynamic_cast<SearchView*>(driver.Manager().TopWindow()); }

    // Counts requests by path alone, so a browse is counted whatever its start, count or query
    // text.
    int Browses() const
    {
        int count = 0;
        for (const standin::Request& request : server.Http().Received())
            count += request.path == "/Browse.json";
        return count;
    }

    // Runs frames until the search shows a finished page. Its tiles take input from the next event on, although the
    // tick that built them (or one in which the popular tags came in) has just changed the window's list.
    bool PageShown(SearchView* search)
    {
        // The first wait ends with tiles or with a message, so a page without results counts as
        // finished too. The spinner is checked second because a page can have its tiles while the
        // spinner still shows.
        return driver.RunUntil([&] { return !search->Tiles().empty() || search->MessageLabel(); }, 5000) &&
               driver.RunUntil([&] { return search->BusySpinner()->visible == false; }, 5000);
    }

    // Places 30 stone particles (x from 200 to 229), stores them on the server as ann's save and
    // returns the server's ID for it.
    int AddStoneSave()
    {
        for (int x = 200; x < 230; ++x)
            Sim().PlaceParticle(-1, x, 300, STNE, -1);
        const std::vector<char> bytes = Sim().ExportSave()->Encode();
        // Erasing comes after the export. With the simulation empty again, a later count of 30
        // stones can only come from a save that was opened.
        controller->EraseAll();
        standin::StandInSaveServer::StoredSave save;
        save.owner = "ann";
        save.name = "stone row";
        save.data.assign(bytes.begin(), bytes.end());
        return server.AddSave(save);
    }
};

} // namespace

TEST_F(SearchOpenerTest, TheSearchButtonOpensOneSearchThatKeepsItsPage)
{
    AddStoneSave();
    driver.Frame();
    driver.Click(5, 412);
    SearchView* search = ShownSearch();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(PageShown(search));
    EXPECT_EQ(search->Tiles().size(), 1u);

    driver.Key(ui::Key::Escape);
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    driver.Frames(2);
    driver.Click(5, 412);
    EXPECT_EQ(ShownSearch(), search) << "the same search, kept";
    EXPECT_EQ(search->Tiles().size(), 1u);
    // Still one browse request after two openings: the second click showed the kept page without
    // asking the server again.
    EXPECT_EQ(Browses(), 1);
}

TEST_F(SearchOpenerTest, ASearchLinkSearchesForItsText)
{
    // The part between "s:" and the bar is what gets searched for; the part after the bar must not
    // reach the query box.
    Sim().signs.emplace_back("{s:lava|Find lava}", 200, 150, SignRecord::Left);
    controller->SelectTool(Slot::Left, controller->Model()->FindTool("DEFAULT_PT_DUST"));
    EXPECT_FALSE(controller->OnButtonDown(202, 140, ui::MouseButton::Left));
    EXPECT_FALSE(controller->OnButtonUp(202, 140, ui::MouseButton::Left, 0));
    SearchView* search = ShownSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->QueryBox()->Content(), "lava");
    // The box is filled at once, but the request reaches the server later, hence the wait. The
    // target is compared whole, query included, so this also pins the first page's start of 0 and
    // its size of 20.
    ASSERT_TRUE(driver.RunUntil([&] {
        const auto received = server.Http().Received();
        return std::any_of(received.begin(), received.end(), [](const standin::Request& request) {
            return request.target == "/Browse.json?Start=0&Count=20&Search_Query=lava";
        });
    }));
}

TEST_F(SearchOpenerTest, ASaveOpenedFromTheSearchsPreviewGoesIntoTheGame)
{
    const int id = AddStoneSave();
    controller->OpenSaveSearch("");
    SearchView* search = ShownSearch();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(PageShown(search));
    ASSERT_EQ(search->Tiles().size(), 1u);
    const ui::Vec2 at = search->Tiles()[0]->position;
    // The offset moves the click from the tile's corner to a point inside it.
    driver.Click(at.x + 60, at.y + 40);
    auto* preview = dynamic_cast<PreviewView*>(driver.Manager().TopWindow());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(driver.RunUntil([&] { return preview->Thumbnail() != nullptr; }, 5000));
    preview->OpenButton()->FireAction();

    ASSERT_TRUE(driver.RunUntil([&] { return driver.Manager().TopWindow() == controller->View(); }, 5000));
    ASSERT_NE(controller->Model()->CurrentOnlineSave(), nullptr);
    EXPECT_EQ(controller->Model()->CurrentOnlineSave()->GetID(), id);
    int stone = 0;
    for (const ParticleRecord& particle : Sim().particles)
        stone += particle.type == STNE;
    EXPECT_EQ(stone, 30);
}

TEST_F(SearchOpenerTest, ASaveThatFailedToDecodeIsNotOpenedFromTheSearch)
{
    const int kept = AddStoneSave();
    // Puts a good save into the game first, so that the failed opening below has something it
    // could wrongly replace.
    controller->OpenPreview(kept, 0, true);
    ASSERT_TRUE(driver.RunUntil([&] { return controller->Model()->CurrentOnlineSave() != nullptr; }, 5000));
    standin::StandInSaveServer::StoredSave broken;
    broken.owner = "bob";
    broken.name = "broken";
    broken.data = "no save in here";
    server.AddSave(broken);

    controller->OpenSaveSearch("broken");
    SearchView* search = ShownSearch();
    ASSERT_NE(search, nullptr);
    // The server now holds two saves, so exactly one tile shows that the query "broken" has
    // narrowed the list.
    ASSERT_TRUE(driver.RunUntil([&] { return search->Tiles().size() == 1; }, 5000));
    ASSERT_TRUE(PageShown(search));
    const ui::Vec2 at = search->Tiles()[0]->position;
    driver.Click(at.x + 60, at.y + 40);
    auto* preview = dynamic_cast<PreviewView*>(driver.Manager().TopWindow());
    ASSERT_NE(preview, nullptr);
    preview->OpenButton()->FireAction();
    ASSERT_TRUE(
        driver.RunUntil([&] { return dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()) != nullptr; }, 5000));
    driver.Key(ui::Key::Escape); // the message
    driver.Key(ui::Key::Escape); // the preview
    driver.Frames(2);

    EXPECT_EQ(driver.Manager().TopWindow(), search) << "the browser stays open with nothing chosen";
    ASSERT_NE(controller->Model()->CurrentOnlineSave(), nullptr);
    // The failed opening must leave both the current save's record and its 30 stones as they were.
    EXPECT_EQ(controller->Model()->CurrentOnlineSave()->GetID(), kept);
    int stone = 0;
    for (const ParticleRecord& particle : Sim().particles)
        stone += particle.type == STNE;
    EXPECT_EQ(stone, 30);
}
