#include "screens/online/preview/PreviewFixture.h"

#include "client/SaveServerRequests.h"
#include "graphics/ImageBuffer.h"
#include "support/Gate.h"
#include "ui/ScrollPanel.h"
#include "ui/WindowManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Textbox.h"

#include <json/json.h>

#include <algorithm>

namespace {

std::vector<std::string> Targets(const standin::Server& server)
{
    std::vector<std::string> targets;
    for (const standin::Request& request : server.Received())
        targets.push_back(request.target);
    return targets;
}

bool Contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string RecordJson(int comments)
{
    Json::Value record;
    record["ID"] = 42;
    record["Date"] = 1700000000;
    record["Version"] = 7;
    record["ScoreUp"] = 5;
    record["ScoreDown"] = 0;
    record["Username"] = "ann";
    record["Name"] = "bridge";
    record["Description"] = "over lava";
    record["Comments"] = comments;
    record["Views"] = 12;
    return Json::writeString(Json::StreamWriterBuilder(), record);
}

} // namespace

TEST_F(PreviewTest, DataComesFromTheStaticServerAndTheRecordFromTheSaveServerInEitherOrder)
{
    for (const bool dataFirst : {true, false}) {
        SCOPED_TRACE(dataFirst ? "data first" : "record first");
        standin::Server saveServer;
        standin::Server staticServer;
        Gate held;
        const std::string data = EncodedSave();
        staticServer.Route("GET", "/42_7.kvb", [&](const standin::Request&) {
            if (!dataFirst)
                held.Wait();
            return standin::Reply::Text(data);
        });
        saveServer.Route("GET", "/Browse/View.json", [&](const standin::Request&) {
            if (dataFirst)
                held.Wait();
            return standin::Reply::Text(RecordJson(-3));
        });
        saveServer.Route("GET", "/Browse/Comments.json", [](const standin::Request&) {
            return standin::Reply::Text(
                R"([{"UserID":"12abc","Username":"bob","FormattedUsername":"Staff","Text":"hi"}])");
        });
        UseServers(saveServer.Address(), staticServer.Address());

        Open(42, 7);
        held.WaitEntered();
        if (dataFirst)
            ASSERT_TRUE(WaitFor([&] { return Model().HasData(); }));
        else
            ASSERT_TRUE(WaitFor([&] { return Model().CurrentRecord() != nullptr; }));
        EXPECT_EQ(Model().CurrentRecord() == nullptr, dataFirst) << "nothing is decoded before both are in";
        held.Open();
        ASSERT_TRUE(WaitForSave());
        ASSERT_TRUE(WaitForPage());

        EXPECT_EQ(Targets(staticServer), std::vector<std::string>{"/42_7.kvb"});
        const std::vector<std::string> asked = Targets(saveServer);
        EXPECT_EQ(asked.size(), 2u);
        EXPECT_TRUE(Contains(asked, "/Browse/View.json?ID=42&Date=7"));
        EXPECT_TRUE(Contains(asked, "/Browse/Comments.json?ID=42&Start=0&Count=20"));
        for (const standin::Request& request : saveServer.Received())
            EXPECT_FALSE(request.HasHeader("X-Auth-User-Id")) << "nobody is logged in";

        // An 8 x 6 save renders at 32 x 24 and is fitted into the thumbnail area with its proportions.
        ASSERT_NE(View().Thumbnail(), nullptr);
        EXPECT_EQ(View().Thumbnail()->width, 256);
        EXPECT_EQ(View().Thumbnail()->height, 192);
        EXPECT_EQ(View().NameLabel()->Content(), "bridge");
        EXPECT_EQ(View().ViewsLabel()->Content(), "\bgViews:\bw 12");
        EXPECT_EQ(View().PageLabel()->Content(), "Page 1 of 1") << "a negative comment count counts as none";
        ASSERT_NE(Model().CommentList(), nullptr);
        ASSERT_EQ(Model().CommentList()->size(), 1u);
        EXPECT_EQ(Model().CommentList()->front().UserID, 12);
        EXPECT_EQ(Model().CommentList()->front().FormattedUsername, "\btStaff");
        EXPECT_TRUE(View().OpenButton()->enabled);
        EXPECT_FALSE(View().FavButton()->enabled) << "favouring needs a login";
        preview.reset();
    }
}

TEST_F(PreviewTest, CommentPagesAreTurnedTwentyAtATime)
{
    const int id = AddSave(25);
    Open(id);
    ASSERT_TRUE(WaitForSave());
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(View().PageLabel()->Content(), "Page 1 of 2");
    std::vector<std::string> texts = CommentTexts();
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_EQ(texts.front(), "comment 24") << "newest first";
    EXPECT_FALSE(preview->CommentPageBack()) << "no page before the first";

    ASSERT_TRUE(preview->CommentPageForward());
    EXPECT_FALSE(preview->CommentPageForward()) << "refused while the page is fetched";
    EXPECT_EQ(Model().CurrentPage(), 2);
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(View().PageLabel()->Content(), "Page 2 of 2");
    texts = CommentTexts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts.back(), "comment 0");
    EXPECT_EQ(server.Http().Received().back().target,
              "/Browse/Comments.json?ID=" + std::to_string(id) + "&Start=20&Count=20");
    EXPECT_FALSE(preview->CommentPageForward()) << "no page after the last";

    ASSERT_TRUE(preview->CommentPageBack());
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(CommentTexts().size(), 20u);
}

TEST_F(PreviewTest, ALoggedInUserCommentsFavoursAndReports)
{
    const int userId = server.AddAccount("carl", "secret");
    const int id = AddSave(1);
    LogIn("carl", "secret");
    Open(id);
    ASSERT_TRUE(WaitForSave());
    ASSERT_TRUE(WaitForPage());
    ASSERT_NE(View().CommentEntry(), nullptr);
    EXPECT_EQ(View().CommentButton()->Caption(), "Submit");
    EXPECT_TRUE(View().ReportButton()->enabled);

    // Three characters are too few; the text stays in the entry and nothing is sent.
    const std::size_t requestsBefore = server.Http().Received().size();
    View().CommentEntry()->SetContent("abc");
    View().SubmitEntry();
    EXPECT_EQ(View().CommentEntry()->Content(), "abc");
    EXPECT_EQ(server.Http().Received().size(), requestsBefore);
    ASSERT_NE(driver.Manager().TopWindow(), View().OpenButton()->ParentWindow());
    driver.Key(13);

    View().CommentEntry()->SetContent("nice bridge");
    View().SubmitEntry();
    EXPECT_EQ(View().CommentEntry()->Content(), "");
    ASSERT_TRUE(WaitForPage());
    ASSERT_EQ(server.FindSave(id)->comments.size(), 2u);
    EXPECT_EQ(server.FindSave(id)->comments.back().text, "nice bridge");
    EXPECT_EQ(CommentTexts().front(), "nice bridge");
    EXPECT_EQ(View().PageLabel()->Content(), "Page 1 of 1");

    preview->ToggleFavourite();
    EXPECT_EQ(server.FindSave(id)->favouredBy.count(userId), 1u);
    EXPECT_EQ(View().FavButton()->Caption(), "Unfav");
    preview->ToggleFavourite();
    EXPECT_EQ(server.FindSave(id)->favouredBy.count(userId), 0u);
    EXPECT_EQ(View().FavButton()->Caption(), "Fav");

    preview->SendReport("copied from save 12");
    EXPECT_TRUE(preview->isClosed);
    EXPECT_EQ(closing.count, 1);
    EXPECT_FALSE(closing.openRequested);
    EXPECT_EQ(server.FindSave(id)->reports, std::vector<std::string>{"copied from save 12"});
    EXPECT_EQ(TopWindowTexts(), (std::vector<std::string>{"Information", "Report submitted"}));
}

TEST_F(PreviewTest, RefusedActionsAreShownAndChangeNothing)
{
    server.AddAccount("carl", "secret");
    const int id = AddSave();
    LogIn("carl", "secret");
    Open(id);
    ASSERT_TRUE(WaitForSave());
    server.Http().Route("GET", "/Browse/Favourite.json",
                        [](const standin::Request&) { return standin::Reply::Text("Forbidden", 403); });
    server.Http().Route("POST", "/Browse/Report.json",
                        [](const standin::Request&) { return standin::Reply::Text("Forbidden", 403); });
    server.Http().Route("POST", "/Browse/Comments.json",
                        [](const standin::Request&) { return standin::Reply::Text("Forbidden", 403); });

    preview->ToggleFavourite();
    EXPECT_FALSE(Model().CurrentRecord()->Favourite);
    std::vector<std::string> said = TopWindowTexts();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().rfind("Error, could not fav. the save: HTTP Error 403", 0), 0u) << said.back();
    driver.Key(13);

    preview->SendReport("reason");
    EXPECT_FALSE(preview->isClosed);
    said = TopWindowTexts();
    EXPECT_EQ(said.back().rfind("Unable file report: ", 0), 0u) << said.back();
    driver.Key(13);

    View().CommentEntry()->SetContent("a long enough comment");
    View().SubmitEntry();
    EXPECT_EQ(View().CommentEntry()->Content(), "a long enough comment");
    EXPECT_TRUE(View().CommentButton()->enabled);
    driver.Key(13);
    EXPECT_EQ(driver.Manager().TopWindow(), View().OpenButton()->ParentWindow());
}

TEST_F(PreviewTest, OpeningAtOnceFetchesNoCommentsAndClosesWhenTheSaveIsComplete)
{
    const int id = AddSave(3);
    Open(id, 0, true);
    EXPECT_TRUE(preview->OpenRequested());
    ASSERT_TRUE(WaitFor([&] { return preview->isClosed; }));
    EXPECT_EQ(closing.count, 1);
    EXPECT_TRUE(closing.openRequested);
    EXPECT_TRUE(closing.hadContent);
    for (const standin::Request& request : server.Http().Received())
        EXPECT_NE(request.path, "/Browse/Comments.json");
    EXPECT_FALSE(Model().PageReady());
    // The view is off the stack, so later ticks of whatever is on top do not close it again.
    preview->Tick();
    EXPECT_EQ(closing.count, 1);
}

TEST_F(PreviewTest, AFailedDownloadIsShownAndThePreviewCloses)
{
    // A reply that announces more than what it fetches can be is refused before any of it is read.
    const auto announcing = [](std::size_t length) {
        standin::Reply reply;
        reply.raw = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n{}";
        return reply;
    };
    std::string manyValues = R"({"ID": 5, "Padding": [0)";
    for (int i = 0; i < 300000; ++i)
        manyValues += ",0";
    manyValues += "]}";
    const struct
    {
        const char* name;
        bool dataFile; // the failure is the data file's, else the record's
        standin::Reply reply;
        const char* shown;
    } cases[] = {
        {"unreadable record", false, standin::Reply::Text("{not json"), "Could not parse save info"},
        {"record of the wrong kind", false, standin::Reply::Text(R"({"ID":"forty"})"), "Could not parse save info"},
        {"record of more values than any", false, standin::Reply::Text(manyValues), "Could not parse save info"},
        {"broken record", false, standin::Reply::Text("oops", 500), "HTTP Error 500: Internal Server Error"},
        {"record larger than a document", false, announcing(HttpDocumentReplyBytes + 1),
         "HTTP Error 603: Malformed Response"},
        {"missing data", true, standin::Reply::Text("Not Found", 404), "HTTP Error 404: Not Found"},
        {"data larger than a save", true, announcing(saveserver::LargestSaveBytes + 1),
         "HTTP Error 603: Malformed Response"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standin::StandInSaveServer failing;
        standin::StandInSaveServer::StoredSave save;
        save.owner = "ann";
        save.data = EncodedSave();
        const int id = failing.AddSave(save);
        const standin::Reply reply = c.reply;
        failing.Http().Route("GET", c.dataFile ? "/" + std::to_string(id) + ".kvb" : "/Browse/View.json",
                             [reply](const standin::Request&) { return reply; });
        UseServers(failing.Address(), failing.Address());

        std::vector<std::string> said;
        Open(id);
        ASSERT_TRUE(DismissMessage(said));
        ASSERT_TRUE(WaitFor([&] { return preview->isClosed; }));
        EXPECT_EQ(closing.count, 1);
        EXPECT_FALSE(closing.openRequested);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), c.shown);
        EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
        preview.reset();
    }
}

TEST_F(PreviewTest, WithNoServerThePreviewSaysSoAndCloses)
{
    std::string address;
    {
        standin::Server gone;
        address = gone.Address();
    }
    UseServers(address, address);
    std::vector<std::string> said;
    Open(5);
    ASSERT_TRUE(DismissMessage(said));
    ASSERT_TRUE(WaitFor([&] { return preview->isClosed; }));
    EXPECT_EQ(closing.count, 1);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().rfind("HTTP Error 6", 0), 0u) << said.back();
}

TEST_F(PreviewTest, RepliesOfTheWrongShapeGiveNothing)
{
    PreviewModel model(*client);
    EXPECT_FALSE(model.ReadCommentPage(R"({"UserID":"1","Text":"an object"})"));
    ASSERT_NE(model.CommentList(), nullptr);
    EXPECT_TRUE(model.CommentList()->empty());

    EXPECT_TRUE(model.ReadCommentPage(R"([{"UserID":"x1","Username":"bob","Text":"a"},{"UserID":" 34 ","Text":"b"}])"));
    ASSERT_EQ(model.CommentList()->size(), 2u);
    EXPECT_EQ((*model.CommentList())[0].UserID, 0);
    EXPECT_EQ((*model.CommentList())[1].UserID, 34);

    EXPECT_TRUE(model.ReadRecord(R"({"ID":9,"Comments":-5})"));
    ASSERT_NE(model.CurrentRecord(), nullptr);
    EXPECT_EQ(model.CurrentRecord()->Comments, 0);
    EXPECT_FALSE(model.CurrentRecord()->Favourite);
    EXPECT_TRUE(model.CurrentRecord()->GetTags().empty());
    EXPECT_FALSE(model.ReadRecord("[1, 2]"));
    EXPECT_EQ(model.CurrentRecord(), nullptr);
}

TEST_F(PreviewTest, DataThatDoesNotDecodeKeepsThePreviewOpenWithoutOpen)
{
    standin::StandInSaveServer::StoredSave save;
    save.owner = "ann";
    save.name = "broken";
    save.data = "not a save at all";
    const int id = server.AddSave(save);
    Open(id, 0, true);
    ASSERT_TRUE(WaitFor([&] { return Model().CurrentRecord() && Model().HasData(); }));
    EXPECT_EQ(TopWindowTexts().front(), "Error");
    driver.Key(13);
    driver.Frames(3);
    EXPECT_FALSE(preview->isClosed) << "a save that cannot open leaves the preview to the user";
    EXPECT_EQ(driver.Manager().TopWindow(), preview->View());
    EXPECT_FALSE(Model().Openable());
    EXPECT_FALSE(View().OpenButton()->enabled);
    EXPECT_EQ(Model().CurrentRecord()->GetContent(), nullptr);
    EXPECT_EQ(View().NameLabel()->Content(), "broken");
    EXPECT_EQ(View().Thumbnail(), nullptr);
}
