#include <functional>

#include "client/server/SaveServerFixture.h"
#include "saves/GameSave.h"

namespace {
class SaveActions : public SaveServerTest
{
protected:
    SaveActions()
    {
        ann = server.AddAccount("Ann", "pw");
        bob = server.AddAccount("Bob", "pw");
        standin::StandInSaveServer::StoredSave save;
        save.owner = "Ann";
        save.name = "bridge";
        save.published = false;
        save.tags = {"steel"};
        bridge = server.AddSave(save);
    }

    standin::StandInSaveServer::StoredSave Bridge() const { return *server.FindSave(bridge); }

    std::string Id() const { return std::to_string(bridge); }

    int ann = 0;
    int bob = 0;
    int bridge = 0;
};

OnlineSave Upload(const std::string& name, bool published)
{
    OnlineSave save(0, 0, 0, 0, "", name);
    save.SetDescription("made for the test");
    save.SetPublished(published);
    save.SetContent(std::make_unique<GameSave>(4, 3));
    return save;
}
} // namespace

TEST_F(SaveActions, EachNeedsALoginAndSendsNothingWithout)
{
    OnlineSave upload = Upload("x", true);
    const std::pair<const char*, std::function<bool()>> actions[] = {
        {"publish", [&] { return client.SetSavePublic(bridge) == 1; }},
        {"unpublish", [&] { return client.SetSavePrivate(bridge) == 1; }},
        {"delete", [&] { return client.RemoveSave(bridge) == 1; }},
        {"report", [&] { return client.SendSaveReport(bridge, "spam") == 1; }},
        {"favourite", [&] { return client.SetSaveFavourite(bridge, true) == 1; }},
        {"comment", [&] { return client.PostComment(bridge, "hi") == 1; }},
        {"vote", [&] { return client.CastVote(bridge, 1) == 1; }},
        {"tag", [&] { return !client.TagSave(bridge, "a").has_value(); }},
        {"untag", [&] { return !client.UntagSave(bridge, "a").has_value(); }},
        {"upload", [&] { return client.SubmitSave(upload) == 1; }},
    };
    for (const auto& [name, action] : actions) {
        EXPECT_TRUE(action()) << name;
        EXPECT_EQ(client.LastErrorText(), "Not authenticated") << name;
    }
    EXPECT_EQ(Requests(), 0);
}

TEST_F(SaveActions, OwnerPublishesUnpublishesAndDeletes)
{
    LogIn("Ann", "pw");
    ASSERT_EQ(client.SetSavePublic(bridge), 0) << client.LastErrorText();
    EXPECT_TRUE(Bridge().published);
    const standin::Request publish = Last();
    EXPECT_EQ(publish.method, "POST");
    EXPECT_EQ(publish.target, "/Browse/View.json?ID=" + Id() + "&Key=key-" + std::to_string(ann));
    EXPECT_EQ(publish.FormFields(), (std::map<std::string, std::string>{{"ActionPublish", std::string(1, '\0')}}));
    EXPECT_EQ(publish.Header("X-Auth-User-Id"), std::to_string(ann));
    EXPECT_EQ(publish.Header("X-Auth-Session-Key"), "sid-" + std::to_string(ann));

    ASSERT_EQ(client.SetSavePrivate(bridge), 0) << client.LastErrorText();
    EXPECT_FALSE(Bridge().published);
    EXPECT_EQ(Last().target, "/Browse/Delete.json?ID=" + Id() + "&Mode=Unpublish&Key=key-" + std::to_string(ann));

    ASSERT_EQ(client.RemoveSave(bridge), 0) << client.LastErrorText();
    EXPECT_EQ(Last().target, "/Browse/Delete.json?ID=" + Id() + "&Mode=Delete&Key=key-" + std::to_string(ann));
    EXPECT_FALSE(server.FindSave(bridge).has_value());
    EXPECT_EQ(client.RemoveSave(bridge), 1);
    EXPECT_EQ(client.LastErrorText(), "You cannot change this save");
}

TEST_F(SaveActions, OthersCannotPublishAndAStaleKeyIsRefused)
{
    LogIn("Bob", "pw");
    EXPECT_EQ(client.SetSavePublic(bridge), 1);
    EXPECT_EQ(client.LastErrorText(), "You cannot publish this save");
    EXPECT_FALSE(Bridge().published);

    User stale = client.GetLoggedInUser();
    stale.SessionKey = "stale";
    client.SetLoggedInUser(stale);
    EXPECT_EQ(client.SetSaveFavourite(bridge, true), 1);
    EXPECT_EQ(client.LastErrorText(), "Not authenticated");
}

// The key goes into the query whole, however the server made it.
TEST_F(SaveActions, TheKeyIsEncodedIntoOneParameter)
{
    server.SetSessionKey(ann, "k&y=1%/ +~");
    LogIn("Ann", "pw");
    ASSERT_EQ(client.SetSaveFavourite(bridge, true), 0) << client.LastErrorText();
    EXPECT_EQ(Last().target, "/Browse/Favourite.json?ID=" + Id() + "&Key=k%26y%3D1%25%2F%20%2B~");
    EXPECT_EQ(Bridge().favouredBy, std::set<int>{ann});
}

TEST_F(SaveActions, FavouritesReportsAndComments)
{
    LogIn("Bob", "pw");
    const std::string key = "&Key=key-" + std::to_string(bob);
    ASSERT_EQ(client.SetSaveFavourite(bridge, true), 0) << client.LastErrorText();
    EXPECT_EQ(Last().target, "/Browse/Favourite.json?ID=" + Id() + key);
    EXPECT_EQ(Bridge().favouredBy, std::set<int>{bob});
    ASSERT_EQ(client.SetSaveFavourite(bridge, false), 0);
    EXPECT_EQ(Last().target, "/Browse/Favourite.json?ID=" + Id() + key + "&Mode=Remove");
    EXPECT_TRUE(Bridge().favouredBy.empty());

    ASSERT_EQ(client.SendSaveReport(bridge, "Copied from\nsomeone"), 0) << client.LastErrorText();
    EXPECT_EQ(Last().target, "/Browse/Report.json?ID=" + Id() + key);
    EXPECT_EQ(Bridge().reports, std::vector<std::string>{"Copied from\nsomeone"});
    EXPECT_EQ(client.SendSaveReport(bridge, ""), 1);
    EXPECT_EQ(client.LastErrorText(), "A report needs a reason");

    ASSERT_EQ(client.PostComment(bridge, "Nice & tidy"), 0) << client.LastErrorText();
    EXPECT_EQ(Last().target, "/Browse/Comments.json?ID=" + Id());
    ASSERT_EQ(Bridge().comments.size(), 1u);
    EXPECT_EQ(Bridge().comments[0].text, "Nice & tidy");
    EXPECT_EQ(Bridge().comments[0].userId, bob);
}

TEST_F(SaveActions, VotesGoUpOnlyForOne)
{
    LogIn("Bob", "pw");
    const struct
    {
        int direction;
        const char* action;
    } cases[] = {{1, "Up"}, {0, "Down"}, {-1, "Down"}, {2, "Down"}};
    for (const auto& c : cases) {
        ASSERT_EQ(client.CastVote(bridge, c.direction), 0) << client.LastErrorText();
        const standin::Request vote = Last();
        EXPECT_EQ(vote.target, "/Vote.api");
        EXPECT_EQ(vote.FormFields(), (std::map<std::string, std::string>{{"ID", Id()}, {"Action", c.action}}));
        EXPECT_EQ(Bridge().upVoters.count(bob), c.direction == 1 ? 1u : 0u);
    }

    client.SetLoggedInUser(User{});
    LogIn("Ann", "pw");
    EXPECT_EQ(client.CastVote(bridge, 1), 1);
    EXPECT_EQ(client.LastErrorText(), "You cannot vote on your own save");
}

TEST_F(SaveActions, TagsComeBackInTheServersOrder)
{
    LogIn("Ann", "pw");
    const auto added = client.TagSave(bridge, "big arch");
    ASSERT_TRUE(added.has_value()) << client.LastErrorText();
    EXPECT_EQ(*added, (std::vector<std::string>{"steel", "big arch"}));
    EXPECT_EQ(Last().target,
              "/Browse/EditTag.json?Op=add&ID=" + Id() + "&Tag=big%20arch&Key=key-" + std::to_string(ann));

    const auto removed = client.UntagSave(bridge, "steel");
    ASSERT_TRUE(removed.has_value()) << client.LastErrorText();
    EXPECT_EQ(*removed, std::vector<std::string>{"big arch"});
    EXPECT_EQ(Bridge().tags, std::vector<std::string>{"big arch"});

    EXPECT_FALSE(client.TagSave(bridge, "").has_value());
    EXPECT_EQ(client.LastErrorText(), "Invalid tag");

    // A redirect passes the judgement but carries no tags.
    Answer("GET", "/Browse/EditTag.json", standin::Reply::Text("", 302));
    EXPECT_FALSE(client.TagSave(bridge, "x").has_value());
    EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0), 0u) << client.LastErrorText();
    Answer("GET", "/Browse/EditTag.json", standin::Reply::Text(R"({"Status":1,"Tags":[1,[2]]})"));
    EXPECT_FALSE(client.TagSave(bridge, "x").has_value());
    EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0), 0u) << client.LastErrorText();
}

TEST_F(SaveActions, UploadStoresTheEncodedSaveAndTakesTheNewId)
{
    LogIn("Ann", "pw");
    for (const bool published : {false, true}) {
        OnlineSave save = Upload("tower", published);
        ASSERT_EQ(client.SubmitSave(save), 0) << client.LastErrorText();
        ASSERT_NE(save.GetID(), 0);
        const standin::Request request = Last();
        EXPECT_EQ(request.target, "/Save.api");
        EXPECT_EQ(request.FormFileName("Data"), "save.bin");
        EXPECT_EQ(request.FormFields().at("Publish"), published ? "Public" : "Private");
        const auto body = request.body;
        EXPECT_LT(body.find("name=\"Name\""), body.find("name=\"Description\""));
        EXPECT_LT(body.find("name=\"Description\""), body.find("name=\"Data\""));
        EXPECT_LT(body.find("name=\"Data\""), body.find("name=\"Publish\""));

        const auto stored = server.FindSave(save.GetID());
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->name, "tower");
        EXPECT_EQ(stored->description, "made for the test");
        EXPECT_EQ(stored->published, published);
        const std::vector<char> encoded = save.GetContent()->Encode();
        EXPECT_EQ(stored->data, std::string(encoded.begin(), encoded.end()));
        EXPECT_EQ(client.DownloadSaveData(save.GetID(), 0), encoded);
    }
}

TEST_F(SaveActions, UploadFailuresLeaveNoId)
{
    LogIn("Ann", "pw");
    OnlineSave empty(77, 0, 0, 0, "", "nothing");
    EXPECT_EQ(client.SubmitSave(empty), 1);
    EXPECT_EQ(client.LastErrorText(), "Empty game save");
    EXPECT_EQ(Requests(), 1) << "only the login";

    const struct
    {
        standin::Reply reply;
        int result;
        int id;
        std::string error;
    } cases[] = {
        {standin::Reply::Text("OK 1234"), 0, 1234, ""},
        {standin::Reply::Text("OK"), 1, 0, "Server did not return Save ID"},
        {standin::Reply::Text("OK x"), 1, 0, "Server did not return Save ID"},
        {standin::Reply::Text("", 302), 1, 0, "Server did not return Save ID"},
        {standin::Reply::Text("Save too large"), 1, 0, "Save too large"},
        {standin::Reply::Text("", 503), 1, 0, std::string("HTTP Error 503: ") + HttpStatusText(503)},
    };
    for (const auto& c : cases) {
        Answer("POST", "/Save.api", c.reply);
        OnlineSave save = Upload("tower", true);
        save.SetID(55);
        EXPECT_EQ(client.SubmitSave(save), c.result) << c.reply.body;
        EXPECT_EQ(save.GetID(), c.id) << c.reply.body;
        EXPECT_EQ(client.LastErrorText(), c.error) << c.reply.body;
    }
}
