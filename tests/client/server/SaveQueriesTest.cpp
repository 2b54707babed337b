#include "client/server/SaveServerFixture.h"

#include "client/SaveServerRequests.h"
#include "saves/GameSave.h"

namespace {
class SaveQueries : public SaveServerTest
{
protected:
    int AddSave(const std::string& owner, const std::string& name, std::vector<std::string> tags = {},
                bool published = true)
    {
        standin::StandInSaveServer::StoredSave save;
        save.owner = owner;
        save.name = name;
        save.description = name + " described";
        save.tags = std::move(tags);
        save.published = published;
        save.data = "KVS\x91" + name;
        return server.AddSave(save);
    }

    std::string BrowseTarget(const std::string& query, const std::string& sort, const std::string& category)
    {
        int total = -1;
        client.BrowseSaves(0, 20, query, sort, category, total);
        return Last().target;
    }
};
} // namespace

TEST_F(SaveQueries, BrowseAsksForTheEncodedSearch)
{
    const struct
    {
        const char* query;
        const char* sort;
        const char* category;
        const char* target;
    } cases[] = {
        {"", "", "", "/Browse.json?Start=0&Count=20"},
        {"a b", "date", "", "/Browse.json?Start=0&Count=20&Search_Query=a%20b%20sort%3Adate"},
        {"", "date", "", "/Browse.json?Start=0&Count=20&Search_Query=sort%3Adate"},
        {"abc", "votes", "", "/Browse.json?Start=0&Count=20&Search_Query=abc"},
        {"", "votes", "", "/Browse.json?Start=0&Count=20&Search_Query="},
        {"", "", "by:Ann Lee", "/Browse.json?Start=0&Count=20&Category=by%3AAnn%20Lee"},
        {"x&y", "", "Favourites", "/Browse.json?Start=0&Count=20&Search_Query=x%26y&Category=Favourites"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowseTarget(c.query, c.sort, c.category), c.target) << c.query << "|" << c.sort;
}

TEST_F(SaveQueries, BrowseListsTheServersSavesAndTotal)
{
    server.AddAccount("Ann", "pw");
    const int bridge = AddSave("Ann", "bridge");
    AddSave("Ann", "tower", {}, false);
    const int dam = AddSave("Bob", "dam");
    for (int i = 0; i < 3; i++)
        AddSave("Cy", "filler");

    int total = 0;
    const std::vector<OnlineSave> page = client.BrowseSaves(1, 2, "", "date", "", total);
    EXPECT_EQ(total, 5) << "the unpublished one is not listed";
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].GetName(), "filler");
    EXPECT_TRUE(client.LastErrorText().empty());

    const std::vector<OnlineSave> bob = client.BrowseSaves(0, 20, "", "", "by:Bob", total);
    ASSERT_EQ(bob.size(), 1u);
    EXPECT_EQ(bob[0].GetID(), dam);
    EXPECT_EQ(bob[0].GetUsername(), "Bob");
    EXPECT_TRUE(bob[0].GetPublished());
    EXPECT_EQ(bob[0].GetVersion(), server.FindSave(dam)->version);
    EXPECT_EQ(bob[0].Date, server.FindSave(dam)->date);
    EXPECT_FALSE(Last().HasHeader("X-Auth-User-Id"));

    // Logged in, the user's own list also holds the unpublished save.
    LogIn("Ann", "pw");
    const std::vector<OnlineSave> own = client.BrowseSaves(0, 20, "", "", "by:Ann", total);
    EXPECT_EQ(own.size(), 2u);
    EXPECT_EQ(Last().Header("X-Auth-User-Id"), std::to_string(client.GetLoggedInUser().UserID));
    EXPECT_EQ(client.BrowseSaves(0, 20, "bridge", "", "", total).at(0).GetID(), bridge);
}

TEST_F(SaveQueries, BrowseKeepsWhatItReadBeforeABadRecord)
{
    Answer("GET", "/Browse.json",
           standin::Reply::Text(R"({"Count":9,"Saves":[{"ID":1,"Name":"a"},{"ID":2,"Name":"b"},{"ID":"three"}]})"));
    int total = 0;
    const std::vector<OnlineSave> saves = client.BrowseSaves(0, 20, "", "", "", total);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].GetID(), 2);
    EXPECT_EQ(total, 9);
    EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0), 0u) << client.LastErrorText();

    const struct
    {
        standin::Reply reply;
        std::string error;
    } failures[] = {
        {standin::Reply::Text(R"({"Status":0,"Error":"Search is down"})"), "Search is down"},
        {standin::Reply::Text("Oops", 500), std::string("HTTP Error 500: ") + HttpStatusText(500)},
    };
    for (const auto& failure : failures) {
        Answer("GET", "/Browse.json", failure.reply);
        EXPECT_TRUE(client.BrowseSaves(0, 20, "", "", "", total).empty());
        EXPECT_EQ(total, 0);
        EXPECT_EQ(client.LastErrorText(), failure.error);
    }

    standin::Reply garbage;
    garbage.misbehave = standin::Misbehaviour::Garbage;
    Answer("GET", "/Browse.json", garbage);
    EXPECT_TRUE(client.BrowseSaves(0, 20, "", "", "", total).empty());
    EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0), 0u) << client.LastErrorText();
}

TEST_F(SaveQueries, TagsAreListedWithTheirUses)
{
    AddSave("Ann", "one", {"water", "fire"});
    AddSave("Ann", "two", {"water"});
    int total = 0;
    const auto tags = client.ListTags(0, 10, "", total);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(tags, (std::vector<std::pair<std::string, int>>{{"water", 2}, {"fire", 1}}));
    EXPECT_EQ(Last().target, "/Browse/Tags.json?Start=0&Count=10");

    client.ListTags(5, 10, "wa ter", total);
    EXPECT_EQ(Last().target, "/Browse/Tags.json?Start=5&Count=10&Search_Query=wa%20ter");

    Answer("GET", "/Browse/Tags.json", standin::Reply::Text("<html>"));
    EXPECT_TRUE(client.ListTags(0, 10, "", total).empty());
    EXPECT_EQ(total, 0);
    EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0), 0u);

    Answer("GET", "/Browse/Tags.json", standin::Reply::Text("gone", 404));
    EXPECT_TRUE(client.ListTags(0, 10, "", total).empty());
    EXPECT_EQ(client.LastErrorText(), HttpStatusText(404));
}

TEST_F(SaveQueries, RecordOfOneSave)
{
    const int id = AddSave("Ann", "bridge", {"zeta", "alpha"});
    const int version = server.FindSave(id)->version;

    const std::unique_ptr<OnlineSave> save = client.FetchSaveInfo(id, 0);
    ASSERT_NE(save, nullptr) << client.LastErrorText();
    EXPECT_EQ(Last().target, "/Browse/View.json?ID=" + std::to_string(id));
    EXPECT_EQ(save->GetName(), "bridge");
    EXPECT_EQ(save->GetDescription(), "bridge described");
    EXPECT_EQ(save->GetTags(), (std::vector<std::string>{"alpha", "zeta"}));
    EXPECT_EQ(save->GetVersion(), version);
    EXPECT_EQ(save->Views, 1);
    EXPECT_EQ(save->GetContent(), nullptr);

    ASSERT_NE(client.FetchSaveInfo(id, version), nullptr);
    EXPECT_EQ(Last().target, "/Browse/View.json?ID=" + std::to_string(id) + "&Date=" + std::to_string(version));

    EXPECT_EQ(client.FetchSaveInfo(id + 1, 0), nullptr);
    EXPECT_EQ(client.LastErrorText(), HttpStatusText(404));

    const struct
    {
        const char* reply;
        std::string error;
    } failures[] = {
        {R"({"Status":0,"Error":"Save is private"})", "Save is private"},
        {R"({"Status":2})", "Unspecified Error"},
        {R"({"ID":5,"Tags":"zeta"})", ""},
        {"{\"ID\":5", ""},
    };
    for (const auto& failure : failures) {
        Answer("GET", "/Browse/View.json", standin::Reply::Text(failure.reply));
        EXPECT_EQ(client.FetchSaveInfo(id, 0), nullptr) << failure.reply;
        if (failure.error.empty())
            EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0), 0u) << failure.reply;
        else
            EXPECT_EQ(client.LastErrorText(), failure.error);
    }
}

TEST_F(SaveQueries, DataOfOneSave)
{
    const int id = AddSave("Ann", "bridge");
    const int version = server.FindSave(id)->version;

    const std::vector<char> data = client.DownloadSaveData(id, 0);
    EXPECT_EQ(std::string(data.begin(), data.end()), server.FindSave(id)->data);
    EXPECT_EQ(Last().target, "/" + std::to_string(id) + ".kvb");

    int length = 0;
    const std::unique_ptr<char[]> buffer = client.DownloadSaveData(id, version, length);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::string(buffer.get(), static_cast<std::size_t>(length)), server.FindSave(id)->data);
    EXPECT_EQ(Last().target, "/" + std::to_string(id) + "_" + std::to_string(version) + ".kvb");

    EXPECT_TRUE(client.DownloadSaveData(id, version + 1).empty());
    EXPECT_EQ(client.LastErrorText(), std::string("HTTP Error 404: ") + HttpStatusText(404));

    Answer("GET", "/" + std::to_string(id) + ".kvb", standin::Reply::Text("", 302));
    EXPECT_TRUE(client.DownloadSaveData(id, 0).empty());
    EXPECT_EQ(client.LastErrorText(), std::string("HTTP Error 302: ") + HttpStatusText(302));
}

// A reply that announces more than what the call fetches can be is refused before any of it is read: a save-server
// document is far smaller than a save, and a save may be larger than any document.
TEST_F(SaveQueries, EachCallRefusesARepliesLargerThanWhatItFetches)
{
    const int id = AddSave("Ann", "bridge");
    const auto announcing = [](std::size_t length) {
        standin::Reply reply;
        reply.raw = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n{}";
        return reply;
    };
    const std::string refused = std::string("HTTP Error 603: ") + HttpStatusText(HttpMalformedResponse);
    Answer("GET", "/Browse.json", announcing(HttpDocumentReplyBytes + 1));
    int total = -1;
    EXPECT_TRUE(client.BrowseSaves(0, 20, "", "", "", total).empty());
    EXPECT_EQ(client.LastErrorText(), refused);

    const std::string data = "/" + std::to_string(id) + ".kvb";
    Answer("GET", data, announcing(saveserver::LargestSaveBytes + 1));
    EXPECT_TRUE(client.DownloadSaveData(id, 0).empty());
    EXPECT_EQ(client.LastErrorText(), refused);
    Answer("GET", data, standin::Reply::Text(std::string(HttpDocumentReplyBytes + 1, 's')));
    EXPECT_EQ(client.DownloadSaveData(id, 0).size(), HttpDocumentReplyBytes + 1);
}

// The largest save the readers take: a document of the most they decompress, which packed may grow by a hundredth
// and 600 bytes. The readers take the bytes after the compressed stream as they come, so a save of that length is
// made from a small one without compressing 200 MiB.
TEST_F(SaveQueries, TheLargestSaveDownloadsAndOpens)
{
    GameSave small(4, 4);
    small.paused = true;
    std::vector<char> largest = small.Encode();
    ASSERT_FALSE(largest.empty());
    largest.resize(saveserver::LargestSaveBytes, 'p');
    standin::StandInSaveServer::StoredSave save;
    save.owner = "Ann";
    save.name = "largest";
    save.data.assign(largest.begin(), largest.end());
    const int id = server.AddSave(std::move(save));

    const std::vector<char> downloaded = client.DownloadSaveData(id, 0);
    ASSERT_EQ(downloaded.size(), largest.size());
    EXPECT_TRUE(downloaded == largest);
    GameSave opened(downloaded);
    opened.Unpack();
    EXPECT_TRUE(opened.paused);
    EXPECT_EQ(opened.cellWidth, 4);
}

// Each value read takes far more memory than its text: a reply of more values than any the server sends is refused
// unread, while a long text, whatever it holds, is one value.
TEST_F(SaveQueries, AReplyOfMoreValuesThanAnyTheServerSendsIsRefused)
{
    std::string numbers;
    for (int i = 0; i < 300000; ++i)
        numbers += "0,";
    const std::string save = R"({"ID": 5, "Username": "Ann", "Name": ")" + std::string(300000, ',') + R"(\",[:"})";
    const struct
    {
        const char* name;
        std::string reply;
        std::size_t saves;
    } cases[] = {
        {"numbers", R"({"Count": 1, "Saves": [], "Padding": [)" + numbers + "0]}", 0},
        {"a long text of separators", R"({"Count": 1, "Saves": [)" + save + "]}", 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Answer("GET", "/Browse.json", standin::Reply::Text(test.reply));
        int total = -1;
        const std::vector<OnlineSave> saves = client.BrowseSaves(0, 20, "", "", "", total);
        EXPECT_EQ(saves.size(), test.saves);
        EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0) == 0, test.saves == 0);
    }
}
