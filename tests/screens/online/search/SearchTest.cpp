#include "screens/online/search/SearchFixture.h"

#include "client/OnlineSave.h"
#include "saves/GameSave.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "support/HostileTexts.h"
#include "ui/Keys.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/tasks/TaskWindow.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/RichLabel.h"
#include "ui/widgets/SaveButton.h"
#include "ui/widgets/Textbox.h"

#include <algorithm>
#include <array>

namespace {

// A list reply of saves numbered from the first id, each with that id plus 100 as its version.
std::string ListReply(int count, int firstId, int total)
{
    std::string saves;
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        // A comma goes before each record except the first, as JSON allows none after the last.
        if (!saves.empty())
            saves += ",";
        saves += R"({"ID":)" + std::to_string(id) + R"(,"Date":5,"ScoreUp":1,"ScoreDown":0,"Username":"maker",)" +
                 R"("Name":"save )" + std::to_string(id) + R"(","Version":)" + std::to_string(id + 100) +
                 R"(,"Published":true})";
    }
    // The total is independent of the number of records listed, so a reply with a single save can
    // claim any count.
    return R"({"Count":)" + std::to_string(total) + R"(,"Saves":[)" + saves + "]}";
}

} // namespace

TEST_F(SearchTest, OpeningAsksForTheFrontPageAndThePopularTags)
{
    for (int i = 0; i < 20; ++i)
        AddSave("maker", "save " + std::to_string(i));
    Open();
    // The page may count as arrived before the tag request has been logged, so this is waited for
    // separately.
    ASSERT_TRUE(driver.RunUntil([this] { return !TargetsOn("/Browse/Tags.json").empty(); }));
    EXPECT_EQ(TargetsOn("/Browse.json"), std::vector<std::string>{"/Browse.json?Start=0&Count=20&Search_Query="});
    EXPECT_EQ(TargetsOn("/Browse/Tags.json"), std::vector<std::string>{"/Browse/Tags.json?Start=0&Count=24"});

    // The front page: 15 of the 20 records under the tag strip, and one page more than the records fill.
    ASSERT_EQ(View().Tiles().size(), 15u);
    // The three rows of five can be read from the corners: (502 - 2) / 4 gives a column step of
    // 125, and (311 - 121) / 2 a row step of 95, which is the tile size plus a gap of 2 each way.
    EXPECT_EQ(View().Tiles()[0]->position, (ui::Vec2{2, 121}));
    EXPECT_EQ(View().Tiles()[0]->size, (ui::Vec2{123, 93}));
    EXPECT_EQ(View().Tiles()[14]->position, (ui::Vec2{502, 311}));
    EXPECT_EQ(View().TagsCaption()->ParentWindow(), &View());
    EXPECT_EQ(View().TagsCaption()->position.y, 44);
    EXPECT_EQ(View().MotdLabel()->position.y, 30);
    // Twenty records fill one page of 20, and the shortened front page adds another.
    EXPECT_EQ(View().PageCountLabel()->Content(), "of 2");
    EXPECT_EQ(View().OrderButton()->Caption(), "By votes");

    // Page 2 has the whole grid and no strip.
    View().NextButton()->FireAction();
    EXPECT_EQ(View().MessageLabel()->Content(), "Loading...");
    // The button stays off while a page is loading, so a second press cannot skip ahead.
    EXPECT_FALSE(View().NextButton()->enabled);
    WaitForPage();
    EXPECT_EQ(TargetsOn("/Browse.json").back(), "/Browse.json?Start=20&Count=20&Search_Query=");
    EXPECT_TRUE(View().Tiles().empty());
    EXPECT_EQ(View().MessageLabel()->Content(), "\boNo saves found");
    // The caption object still exists but no longer belongs to a window, which is how the strip is
    // hidden.
    EXPECT_EQ(View().TagsCaption()->ParentWindow(), nullptr);
    EXPECT_EQ(TargetsOn("/Browse/Tags.json").size(), 1u);
}

TEST_F(SearchTest, ATypedQueryRunsOnce600MillisecondsAfterTheLastEdit)
{
    Open();
    driver.Type("lav");
    Advance(5000);
    EXPECT_EQ(TargetsOn("/Browse.json").size(), 1u) << "three letters start nothing";

    driver.Type("a");
    // Two steps of 300 reach exactly 600, which is not yet enough; the search runs only once more
    // than 600 has passed, at 601.
    Advance(300);
    Advance(300);
    EXPECT_EQ(TargetsOn("/Browse.json").size(), 1u);
    Advance(1);
    WaitForPage();
    // A long pause after the search shows that the same text is not searched a second time.
    Advance(5000);
    EXPECT_EQ(TargetsOn("/Browse.json"), (std::vector<std::string>{"/Browse.json?Start=0&Count=20&Search_Query=",
                                                                   "/Browse.json?Start=0&Count=20&Search_Query=lava"}));

    // Return runs it at once.
    driver.Type("s");
    driver.Key(ui::Key::Return);
    // The clock has not moved since the key press, so the third request can only come from Return.
    ASSERT_TRUE(driver.RunUntil([this] { return TargetsOn("/Browse.json").size() == 3; }));
    EXPECT_EQ(TargetsOn("/Browse.json").back(), "/Browse.json?Start=0&Count=20&Search_Query=lavas");
}

TEST_F(SearchTest, ATileOpensThePreviewOfItsSaveWithTheVersionAsDate)
{
    // Date and Version differ on purpose, so the request checked below shows which of the two was
    // passed on.
    server.Http().Route("GET", "/Browse.json", [](const standin::Request&) {
        standin::Reply reply = standin::Reply::Text(
            R"({"Count":1,"Saves":[{"ID":42,"Date":99,"ScoreUp":0,"ScoreDown":0,"Username":"a","Name":"Lava",)"
            R"("Version":7,"Published":true}]})");
        reply.headers = {{"Content-Type", "application/json"}};
        return reply;
    });
    // The save's record and data never come, so the preview stays loading: an answer, even a refusal, would let it
    // put its error message over itself in whichever frame the reply happens to arrive.
    for (const char* path : {"/Browse/View.json", "/42_7.kvb"})
        server.Http().Route("GET", path, [](const standin::Request&) {
            standin::Reply reply;
            reply.misbehave = standin::Misbehaviour::Stall;
            return reply;
        });
    Open();
    ASSERT_EQ(View().Tiles().size(), 1u);
    // The position is copied, since the clicks further down use it again. The offset of 60 and 40
    // lands well inside a tile of 123 x 93.
    const ui::Vec2 at = View().Tiles()[0]->position;
    driver.Click(at.x + 60, at.y + 40);

    ASSERT_NE(controller->Preview(), nullptr);
    EXPECT_EQ(controller->Preview()->SaveId(), 42);
    EXPECT_EQ(driver.Manager().TopWindow(), static_cast<ui::Window*>(controller->Preview()->View()));
    ASSERT_TRUE(driver.RunUntil([this] { return !TargetsOn("/Browse/View.json").empty(); }));
    EXPECT_EQ(TargetsOn("/Browse/View.json").front(), "/Browse/View.json?ID=42&Date=7");

    // Closed without opening, the preview goes at the browser's next tick and the browser stays.
    controller->Preview()->Close();
    driver.Frame();
    EXPECT_EQ(controller->Preview(), nullptr);
    EXPECT_EQ(controller->ChosenSave(), nullptr);
    EXPECT_EQ(driver.Manager().TopWindow(), &View());
    EXPECT_EQ(closedCount, 0);

    // With Ctrl held, the preview opens the save as soon as it has it (here it never gets it).
    driver.KeyDown(306);
    driver.Click(at.x + 60, at.y + 40);
    ASSERT_NE(controller->Preview(), nullptr);
    EXPECT_TRUE(controller->Preview()->OpenRequested());
    driver.KeyUp(306);

    // That release went to the preview; once the preview has gone without a save, a plain click previews again.
    controller->Preview()->Close();
    driver.Frame();
    ASSERT_EQ(controller->ChosenSave(), nullptr);
    driver.Click(at.x + 60, at.y + 40);
    ASSERT_NE(controller->Preview(), nullptr);
    EXPECT_FALSE(controller->Preview()->OpenRequested());
}

// Notes when the window that holds it is deleted.
class DeletionWitness : public ui::Component
{
public:
    // The flag is held by reference and must outlive the window that owns this component.
    explicit DeletionWitness(bool& deleted) : Component(ui::Vec2{0, 0}, ui::Vec2{1, 1}), deleted(deleted) {}
    // A window destroys its components along with itself, so this runs at the moment the preview
    // is really freed, which may be later than the moment it leaves the screen.
    ~DeletionWitness() override { deleted = true; }

private:
    bool& deleted;
};

TEST_F(SearchTest, APreviewClosedWhileAPasteWaitsInItsCommentBoxGoesOnlyOnceThePasteHasReturned)
{
    server.AddAccount("maker", "pw");
    // The save loads, so that no message of a failed load comes over the comment box's menu, whenever it ends.
    const std::vector<char> data = GameSave(8, 6).Encode();
    AddSave("maker", "a", true, std::string(data.begin(), data.end()));
    LogIn("maker", "pw");
    Open();
    ASSERT_EQ(View().Tiles().size(), 1u);
    const ui::Vec2 at = View().Tiles()[0]->position;
    driver.Click(at.x + 60, at.y + 40);
    ASSERT_NE(controller->Preview(), nullptr);
    PreviewView& preview = *controller->Preview()->View();
    ASSERT_TRUE(driver.RunUntil([&] { return preview.CommentEntry() != nullptr; }));
    driver.Frame();
    bool previewDeleted = false;
    // From here on the flag tells whether the window still exists, without touching the window
    // itself.
    preview.InsertComponent(std::make_unique<DeletionWitness>(previewDeleted));

    ui::Textbox& entry = *preview.CommentEntry();
    const ui::Vec2 box = entry.ScreenPosition();
    driver.Click(box.x + 5, box.y + 5, ui::MouseButton::Right);
    const ui::Window* menu = driver.Manager().TopWindow();
    ASSERT_NE(menu, static_cast<ui::Window*>(&preview));
    // The menu entry is found by its caption and not by a fixed place. A value of -1 means that it
    // was not found, and the check after the loop stops the test then.
    ui::Vec2 paste{-1, -1};
    for (int i = 0; i < menu->CountComponents(); ++i) {
        const auto* button = dynamic_cast<const ui::Button*>(menu->ComponentAt(i));
        if (button && button->Caption() == "Paste")
            paste = menu->position + button->position + ui::Vec2{5, 5};
    }
    ASSERT_NE(paste.x, -1);

    // While the clipboard owner is slow to answer, a click outside closes the preview and the browser ticks.
    driver.Desktop().clipboard = "pasted";
    // The queued step runs inside the paste, while the text box's own code is still on the call
    // stack. The controller has dropped the preview by the end of it, but freeing the window there
    // would pull the box out from under the running paste.
    driver.Desktop().QueueDuringPaste([&] {
        driver.Click(2, 2);
        driver.Frame();
        EXPECT_EQ(controller->Preview(), nullptr);
        EXPECT_EQ(driver.Manager().TopWindow(), &View());
        EXPECT_FALSE(previewDeleted);
    });
    // This one click runs the paste and the queued step within it. Afterwards the preview is gone,
    // so the references to it and to its comment box must not be used any more.
    driver.Click(paste.x, paste.y);
    EXPECT_TRUE(previewDeleted);
    EXPECT_EQ(driver.Manager().TopWindow(), &View());
    driver.Frame();
    EXPECT_EQ(controller->ChosenSave(), nullptr);
}

TEST_F(SearchTest, AFailedSearchShowsTheServersReason)
{
    const struct
    {
        // The rows differ in where the message comes from: the HTTP status, the error text in an
        // otherwise successful reply, or an empty list, which is no failure but uses the same
        // label.
        int status;
        std::string body;
        std::string message;
    } cases[] = {
        {503, "", "\boHTTP Error 503: Service Unavailable"},
        {200, R"({"Status":0,"Error":"Search is down"})", "\boSearch is down"},
        {200, R"({"Count":0,"Saves":[]})", "\boNo saves found"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.message);
        AnswerBrowse(row.body, row.status);
        // The browser keeps its page between openings, so a new controller is needed for each row
        // to get its own reply.
        controller.reset();
        Open();
        ASSERT_NE(View().MessageLabel(), nullptr);
        EXPECT_EQ(View().MessageLabel()->Content(), row.message);
    }
}

TEST_F(SearchTest, PageCountsAndTagShades)
{
    const struct
    {
        // With a query the pages are the total divided by 20, rounded up, and at least 1: 41 gives
        // 3 and -7 gives 1. Without one, a total above 0 adds the short front page: 21 gives 2 + 1
        // = 3. The largest int gives 107374183, so the rounding must not overflow, as adding 19 to
        // the total first would.
        int total;
        std::string query;
        int pages;
    } counts[] = {
        {0, "", 1},   {20, "", 2},  {21, "", 3},  {40, "", 3},  {0, "x", 1},
        {20, "x", 1}, {21, "x", 2}, {41, "x", 3}, {-7, "x", 1}, {2147483647, "x", 107374183},
    };
    Open();
    for (const auto& row : counts) {
        SCOPED_TRACE(std::to_string(row.total) + " " + row.query);
        AnswerBrowse(ListReply(1, 1, row.total));
        View().SearchFor(row.query);
        WaitForPage();
        EXPECT_EQ(Model().PageCount(), row.pages);
    }

    // The most used tag is white, the rest scale from it, and none is brighter; a strip whose first count is 0 is
    // even.
    server.Http().Route("GET", "/Browse/Tags.json", [](const standin::Request&) {
        standin::Reply reply = standin::Reply::Text(R"({"TagTotal":4,"Tags":[{"Tag":"lava","Count":10},)"
                                                    R"({"Tag":"fire","Count":5},{"Tag":"odd","Count":40},)"
                                                    R"({"Tag":"neg","Count":-3}]})");
        reply.headers = {{"Content-Type", "application/json"}};
        return reply;
    });
    // Tags are asked for on opening and not again on paging, so the new reply needs a new browser.
    controller.reset();
    Open();
    ASSERT_TRUE(driver.RunUntil([this] { return View().TagButtons().size() == 4; }));
    // The shades fit 127 + 128 * count / first count. The first tag has 10 and gets 255, and 5
    // gives 127 + 64 = 191. A count of 40 is held at 255 and -3 at 127.
    const int shades[] = {255, 191, 255, 127};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(View().TagButtons()[static_cast<size_t>(i)]->style.textIdle.r, shades[i]) << i;
    EXPECT_EQ(View().TagButtons()[1]->position, (ui::Vec2{106, 61}));
    EXPECT_EQ(View().TagButtons()[1]->size, (ui::Vec2{102, 12}));

    // A tag button searches for its tag, and its own strip goes with the search.
    const ui::Vec2 at = View().TagButtons()[1]->position;
    driver.Click(at.x + 5, at.y + 5);
    EXPECT_EQ(View().QueryBox()->Content(), "fire");
    EXPECT_TRUE(View().TagButtons().empty());
    WaitForPage();
    EXPECT_EQ(TargetsOn("/Browse.json").back(), "/Browse.json?Start=0&Count=20&Search_Query=fire");
}

TEST_F(SearchTest, MarksChooseTheBulkButtonsAndFollowTheLogin)
{
    server.AddAccount("maker", "pw");
    AddSave("maker", "a", true);
    AddSave("maker", "b", true);
    AddSave("maker", "c", false);
    LogIn("maker", "pw");
    Open();
    controller->SetMineOnly(true);
    WaitForPage();
    // The filter travels as a category made of "by:" and the user name, with the colon
    // percent-encoded.
    EXPECT_EQ(TargetsOn("/Browse.json").back(), "/Browse.json?Start=0&Count=20&Search_Query=&Category=by%3Amaker");
    ASSERT_EQ(View().Tiles().size(), 3u);

    std::vector<int> ids;
    for (ui::SaveButton* tile : View().Tiles())
        ids.push_back(tile->GetSave()->GetID());
    // Sorting gives the marks a known order, so that they can be compared as a whole list, and
    // puts a published save first.
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        controller->MarkSave(id, true);
    controller->MarkSave(ids[0], true);
    EXPECT_EQ(Model().MarkedIds(), ids) << "a save is marked once";
    EXPECT_TRUE(View().DeleteButton()->visible);
    EXPECT_FALSE(View().PageBox()->visible);
    // The caption follows the majority of the marked saves: it offers to unpublish only when more
    // than half are published. Two of three qualify, while the tie of one in two further down
    // reads "Publish".
    EXPECT_EQ(View().UnpublishButton()->Caption(), "Unpublish") << "two of three are published";

    controller->MarkSave(ids[0], false);
    EXPECT_EQ(View().UnpublishButton()->Caption(), "Publish") << "one of two is published";

    View().ClearMarksButton()->FireAction();
    EXPECT_FALSE(View().DeleteButton()->visible);
    EXPECT_TRUE(View().PageBox()->visible);

    // One save is marked again before the logout; with no marks left, their removal could not be
    // seen.
    controller->MarkSave(ids[1], true);
    client.SetLoggedInUser(User{});
    EXPECT_TRUE(Model().MarkedIds().empty());
    EXPECT_FALSE(View().MineButton()->IsToggled()) << "the own-saves filter goes with the user";
    EXPECT_FALSE(View().MineButton()->enabled);
    EXPECT_FALSE(View().FavouritesButton()->enabled);
    // Dropping the filter runs the list again, so the tiles checked next are those of the new
    // page.
    WaitForPage();
    for (ui::SaveButton* tile : View().Tiles())
        EXPECT_FALSE(tile->GetSelectable());
    controller->MarkSave(ids[1], true);
    EXPECT_TRUE(Model().MarkedIds().empty()) << "nobody logged in marks nothing";
}

TEST_F(SearchTest, DeletingStopsAtTheFirstSaveTheServerRefuses)
{
    server.AddAccount("maker", "pw");
    const int first = AddSave("maker", "mine");
    const int second = AddSave("other", "theirs");
    const int third = AddSave("maker", "also mine");
    LogIn("maker", "pw");
    Open();
    controller->SetMineOnly(true);
    WaitForPage();
    // The refused save is put in the middle, so there is one deletion before it and one that must
    // not be tried after it. Marking goes by id, so it also takes a save that the filtered page
    // does not show.
    for (int id : {first, second, third})
        controller->MarkSave(id, true);

    View().DeleteButton()->FireAction();
    ASSERT_NE(dynamic_cast<ConfirmPrompt*>(driver.Manager().TopWindow()), nullptr);
    const std::vector<std::string> question = TopWindowTexts();
    EXPECT_NE(std::find(question.begin(), question.end(), "Are you sure you want to delete 3 saves?"), question.end());
    driver.Key(ui::Key::Return);

    // The deletions run in a task of their own, so the error appears some frames after the
    // confirmation.
    ASSERT_TRUE(driver.RunUntil([this] { return dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()); }));
    const std::string failure = "\boFailed to delete [" + std::to_string(second) + "]: You cannot change this save";
    const std::vector<std::string> shown = TopWindowTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), failure), shown.end());
    // Two requests for three marks: the third save was not asked about. The first stays deleted,
    // as nothing is rolled back after a failure.
    EXPECT_EQ(TargetsOn("/Browse/Delete.json").size(), 2u);
    EXPECT_FALSE(server.FindSave(first));
    EXPECT_TRUE(server.FindSave(second));
    EXPECT_TRUE(server.FindSave(third));

    // Dismissed, the task window closes and the page is run again.
    const size_t listed = TargetsOn("/Browse.json").size();
    driver.Key(ui::Key::Return);
    ASSERT_TRUE(driver.RunUntil([this] { return driver.Manager().TopWindow() == &View(); }));
    // ListArrived alone could still be true from the old page, so a new request must have been
    // logged as well.
    ASSERT_TRUE(driver.RunUntil([&] { return TargetsOn("/Browse.json").size() > listed && Model().ListArrived(); }));
    EXPECT_TRUE(Model().MarkedIds().empty());
}

TEST_F(SearchTest, FavouringUnderTheFavouritesFilterRemovesFavouritesWithoutARefresh)
{
    server.AddAccount("fan", "pw");
    const int id = AddSave("maker", "liked");
    LogIn("fan", "pw");
    // The favourite is set directly through the client, so the filtered page has something to show
    // when it first loads.
    ASSERT_EQ(client.SetSaveFavourite(id, true), 0);
    Open();
    controller->SetFavouritesOnly(true);
    WaitForPage();
    ASSERT_EQ(View().Tiles().size(), 1u);
    EXPECT_EQ(View().FavouriteButton()->Caption(), "Unfavourite");
    controller->MarkSave(id, true);
    // Taken after the page has loaded and before the action, so a later increase could only mean a
    // refresh.
    const size_t listed = TargetsOn("/Browse.json").size();

    View().FavouriteButton()->FireAction();
    ASSERT_TRUE(driver.RunUntil([this] { return driver.Manager().TopWindow() == &View(); }));
    EXPECT_EQ(TargetsOn("/Browse/Favourite.json").back(), "/Browse/Favourite.json?ID=" + std::to_string(id) + "&Key=" +
                                                              client.GetLoggedInUser().SessionKey + "&Mode=Remove");
    EXPECT_TRUE(Model().MarkedIds().empty());
    // A few frames give an unwanted refresh time to show up in the log.
    driver.Frames(5);
    EXPECT_EQ(TargetsOn("/Browse.json").size(), listed);
}

// A page of saves whose names, authors and tags a server of its own sends, drawn with the pointer at rest; the boxes
// are those of the tiles and the tag buttons. Thumbnails never come (the static server knows none), so both pictures
// show the same frames.
hostile::Picture PageOf(Driver& driver, const std::vector<std::array<std::string, 3>>& saves,
                        std::vector<hostile::Box>& boxes)
{
    // The servers are declared before the client and the browser, so they are destroyed after them
    // and outlast their use.
    standin::StandInSaveServer server;
    standin::Server nothing;
    for (const auto& [name, owner, tag] : saves) {
        standin::StandInSaveServer::StoredSave save;
        save.name = name;
        save.owner = owner;
        save.tags = {tag};
        save.date = 5;
        save.version = 6;
        server.AddSave(save);
    }
    Settings settings = GetSettings();
    settings.saveServerHost = server.Address();
    settings.staticServerHost = nothing.Address();
    Client client(settings);
    // The callback counts into this local, which therefore has to live longer than the browser.
    int closed = 0;
    auto search = std::make_unique<SearchController>(std::make_unique<CountingCallback>(closed), client);
    driver.Push(search->View());
    const SearchModel& model = search->Model();
    EXPECT_TRUE(driver.RunUntil([&] { return model.ListArrived() && !model.TagsBusy(); }, 100000));
    driver.MoveTo(CanvasWidth - 1, 2);
    driver.Frames(3);
    boxes.clear();
    // Tiles come first and tag buttons second. The comparison takes the boxes as one list, so
    // their order matters less than having them all.
    for (const ui::SaveButton* tile : search->View()->Tiles())
        boxes.push_back({tile->ScreenPosition(), tile->size});
    for (const ui::Button* tag : search->View()->TagButtons())
        boxes.push_back({tag->ScreenPosition(), tag->size});
    const hostile::Picture picture = hostile::CopyOf(driver.Surface());
    // The browser is ended here, after the picture and boxes are copied, because the caller uses
    // the same driver for the next page.
    search.reset();
    return picture;
}

TEST_F(SearchTest, ServerTextsOfAnyLengthOrControlBytesStayOnTheirTilesAndTagButtons)
{
    const std::string overlong = hostile::OverlongText();
    const std::string controls = hostile::ControlText();
    std::vector<hostile::Box> plainBoxes;
    // The three tags start with different letters in both pictures, so they stay distinct and each
    // page has three tag buttons.
    const hostile::Picture plain = PageOf(
        driver, {{"name", "maker", "a tag"}, {"name", "maker", "b tag"}, {"name", "maker", "c tag"}}, plainBoxes);
    std::vector<hostile::Box> boxes;
    const hostile::Picture served = PageOf(
        driver,
        {{overlong, "maker", "a" + overlong}, {"name", overlong, "b" + controls}, {controls, controls, "c\nc\nc"}},
        boxes);

    // Three tiles and three tag buttons make six. With fewer boxes, part of the page would be
    // compared as background.
    ASSERT_EQ(boxes.size(), 6u);
    ASSERT_EQ(plainBoxes.size(), boxes.size());
    EXPECT_GT(hostile::Differences(plain, served, boxes, true), 0);
    EXPECT_EQ(hostile::Differences(plain, served, boxes, false), 0);
}

TEST_F(SearchTest, ClosingKeepsThePageForTheNextOpening)
{
    AddSave("maker", "kept");
    Open();
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(closedCount, 1);
    // Closing takes the view off the screen but does not destroy it; the controller still holds
    // it, which is why it can be pushed again.
    EXPECT_NE(driver.Manager().TopWindow(), &View());

    driver.Push(controller->View());
    // Checked before any frame has run, so the tile can only be the one kept from the first
    // opening.
    EXPECT_EQ(View().Tiles().size(), 1u);
    driver.Frames(3);
    EXPECT_EQ(TargetsOn("/Browse.json").size(), 1u);
}

TEST_F(SearchTest, TheWheelAndThePageBoxTurnPages)
{
    for (int i = 0; i < 45; ++i)
        AddSave("maker", "save " + std::to_string(i));
    Open();
    // 45 records need three pages of 20, and the front page makes it four.
    EXPECT_EQ(View().PageCountLabel()->Content(), "of 4");

    driver.Wheel(300, 200, -1);
    WaitForPage();
    EXPECT_EQ(Model().PageNumber(), 2);
    driver.Wheel(300, 200, 1);
    WaitForPage();
    EXPECT_EQ(Model().PageNumber(), 1);
    driver.Wheel(300, 200, 1);
    // No new page is requested here, so one frame is run to handle the wheel instead of waiting
    // for a list.
    driver.Frame();
    EXPECT_EQ(Model().PageNumber(), 1) << "there is no page before the first";

    View().SetFocus(View().PageBox());
    // The box already holds the current page number, "1", which has to be removed before typing or
    // the new digit would join it.
    driver.Key(ui::Key::Backspace);
    driver.Type("3");
    // The page box has the same delay as the query: 600 is not enough, 601 is.
    Advance(600);
    EXPECT_EQ(Model().PageNumber(), 1);
    Advance(1);
    WaitForPage();
    EXPECT_EQ(Model().PageNumber(), 3);
    // Page 3 starts after two pages of 20, at record 40.
    EXPECT_EQ(TargetsOn("/Browse.json").back(), "/Browse.json?Start=40&Count=20&Search_Query=");

    // A page beyond the last is read as the last.
    View().SetFocus(View().PageBox());
    driver.Key(ui::Key::Backspace);
    driver.Type("9");
    // The number is corrected in the box as it is typed, before the delay has passed and before a
    // page is requested.
    EXPECT_EQ(View().PageBox()->Content(), "4");
    Advance(601);
    WaitForPage();
    EXPECT_EQ(Model().PageNumber(), 4);
}
