#include <atomic>
#include <thread>

#include "client/MD5.h"
#include "client/server/SaveServerFixture.h"

namespace {
std::string Digest(const std::string& text)
{
    char digest[33];
    MD5HexDigest(digest, text.c_str(), text.size());
    return digest;
}

struct NoticeRecorder : ClientListener
{
    std::vector<ServerNotice> notices;
    void NotifyNewNotification(Client*, ServerNotice notice) override { notices.push_back(notice); }
};
} // namespace

using ServerReplies = SaveServerTest;
using Login = SaveServerTest;

// Every reply the save server can give is judged into 0 or 1 and a reason, and nothing throws.
TEST_F(ServerReplies, AreJudgedWithReadableReasons)
{
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    const std::string notFound = std::string("HTTP Error 404: ") + HttpStatusText(404);
    const struct
    {
        const char* body;
        int status;
        bool json;
        int result;
        std::string error;
    } cases[] = {
        {"OK", 200, false, 0, ""},
        {"OK 1234", 200, false, 0, ""},
        {"O", 200, false, 1, "O"},
        {"ok", 200, false, 1, "ok"},
        {"You cannot vote on your own save", 200, false, 1, "You cannot vote on your own save"},
        {"{}", 200, true, 0, ""},
        {"[]", 200, true, 0, ""},
        {"12", 200, true, 0, ""},
        {R"({"Saves":[]})", 200, true, 0, ""},
        {R"({"Status":1})", 200, true, 0, ""},
        {R"({"Status":0})", 200, true, 1, "Unspecified Error"},
        {R"({"Status":null})", 200, true, 1, "Unspecified Error"},
        {R"({"Status":0,"Error":"Save not found"})", 200, true, 1, "Save not found"},
        {"Error: 404", 200, true, 1, notFound},
        {"Error: ", 200, true, 1, std::string("HTTP Error 0: ") + HttpStatusText(0)},
        {"<html>moved</html>", 302, true, 0, ""},
        {nullptr, 302, false, 0, ""},
        {nullptr, 200, true, 1, std::string("HTTP Error 603: ") + HttpStatusText(603)},
        {"{}", 500, true, 1, std::string("HTTP Error 500: ") + HttpStatusText(500)},
        {nullptr, 602, true, 1, std::string("HTTP Error 602: ") + HttpStatusText(602)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client.EvaluateServerReply(c.body, c.status, c.json), c.result) << (c.body ? c.body : "(none)");
        EXPECT_EQ(client.LastErrorText(), c.error) << (c.body ? c.body : "(none)");
    }

    const char* const unreadable[] = {
        "[1]",      R"({"Status":"1"})", R"({"Status":0,"Error":[1]})", R"({"Status":1} junk)", "{\"Status\":",
        "\x01\xfe", deep.c_str(),
    };
    for (const char* body : unreadable) {
        int result = 0;
        EXPECT_NO_THROW(result = client.EvaluateServerReply(body, 200, true));
        EXPECT_EQ(result, 1) << body;
        EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0), 0u) << client.LastErrorText();
    }
}

TEST_F(Login, SendsTheHashAndReturnsTheSession)
{
    const int id = server.AddAccount("Ann", "s3cret", "Mod");
    server.AddLoginNotice("Welcome back", "http://example/news");
    NoticeRecorder recorder;
    client.AttachListener(&recorder);

    User user;
    user.Elevation = ElevationLevel::Admin;
    ASSERT_EQ(client.Authenticate("Ann", "s3cret", user), 0) << client.LastErrorText();
    client.DetachListener(&recorder);

    EXPECT_EQ(user.UserID, id);
    EXPECT_EQ(user.Username, "Ann");
    EXPECT_EQ(user.SessionID, "sid-" + std::to_string(id));
    EXPECT_EQ(user.SessionKey, "key-" + std::to_string(id));
    EXPECT_EQ(user.Elevation, ElevationLevel::Mod);
    EXPECT_EQ(client.GetLoggedInUser().UserID, 0) << "the caller decides whether to log in";
    ASSERT_EQ(recorder.notices.size(), 1u);
    EXPECT_EQ(recorder.notices[0], ServerNotice("Welcome back", "http://example/news"));

    const standin::Request request = Last();
    EXPECT_EQ(request.target, "/Login.json");
    EXPECT_EQ(request.FormFields().at("Hash"), Digest("Ann-" + Digest("s3cret")));
    EXPECT_FALSE(request.HasHeader("X-Auth-User-Id"));
    EXPECT_FALSE(request.HasHeader("X-Auth-User"));
    const auto hashAt = request.body.find("name=\"Hash\"");
    EXPECT_LT(request.body.find("name=\"Username\""), hashAt);
    EXPECT_NE(hashAt, std::string::npos);
}

TEST_F(Login, RefusedOrUnreadableLeavesNobody)
{
    server.AddAccount("Ann", "s3cret");
    User user;
    user.UserID = 9;
    user.SessionKey = "old";
    EXPECT_EQ(client.Authenticate("Ann", "wrong", user), 1);
    EXPECT_EQ(client.LastErrorText(), "Username or Password incorrect");
    EXPECT_EQ(user.UserID, 0);
    EXPECT_TRUE(user.SessionKey.empty());

    Answer("POST", "/Login.json", standin::Reply::Text(R"({"Status":1,"UserID":"nine","SessionID":"s"})"));
    EXPECT_EQ(client.Authenticate("Ann", "s3cret", user), 1);
    EXPECT_EQ(client.LastErrorText().rfind("Could not read response: ", 0), 0u) << client.LastErrorText();
    EXPECT_EQ(user.UserID, 0);
    EXPECT_TRUE(user.SessionID.empty());
}

TEST_F(Login, ReadsElevationNoticesAndMissingFieldsLeniently)
{
    const struct
    {
        const char* reply;
        int userId;
        ElevationLevel elevation;
        std::size_t notices;
    } cases[] = {
        {R"({"Status":1,"UserID":3,"SessionID":"s","SessionKey":"k","Elevation":"Admin"})", 3, ElevationLevel::Admin,
         0},
        {R"({"Status":1,"UserID":3,"Elevation":"Moderator","Notifications":[]})", 3, ElevationLevel::None, 0},
        {R"({"UserID":0,"Notifications":[{"Text":"a","Link":"b"},{"Text":"c"}]})", 0, ElevationLevel::None, 2},
        {R"({"Status":1})", 0, ElevationLevel::None, 0},
    };
    for (const auto& c : cases) {
        Answer("POST", "/Login.json", standin::Reply::Text(c.reply));
        NoticeRecorder recorder;
        client.AttachListener(&recorder);
        User user;
        EXPECT_EQ(client.Authenticate("Ann", "", user), 0) << c.reply;
        client.DetachListener(&recorder);
        EXPECT_EQ(user.UserID, c.userId) << c.reply;
        EXPECT_EQ(user.Elevation, c.elevation) << c.reply;
        EXPECT_EQ(recorder.notices.size(), c.notices) << c.reply;
    }
    EXPECT_EQ(Last().FormFields().at("Hash"), Digest("Ann-" + Digest("")));
}

using ServerRepliesThreads = SaveServerTest;

// Calls on several threads at once: each thread reads the reason its own last call left.
TEST_F(ServerRepliesThreads, EachThreadKeepsItsOwnReason)
{
    constexpr int Rounds = 20;
    Answer("GET", "/Browse/View.json", standin::Reply::Text(R"({"Status":0,"Error":"Save is private"})"));
    std::atomic<int> mismatches{0};
    std::thread records([&] {
        for (int i = 0; i < Rounds; i++)
            if (client.FetchSaveInfo(1, 0) != nullptr || client.LastErrorText() != "Save is private")
                mismatches++;
    });
    std::thread actions([&] {
        for (int i = 0; i < Rounds; i++)
            if (client.CastVote(1, 1) != 1 || client.LastErrorText() != "Not authenticated")
                mismatches++;
    });
    std::thread tags([&] {
        int total = 0;
        for (int i = 0; i < Rounds; i++)
            if (!client.ListTags(0, 1, "", total).empty() || !client.LastErrorText().empty())
                mismatches++;
    });
    records.join();
    actions.join();
    tags.join();
    EXPECT_EQ(mismatches, 0);
}
