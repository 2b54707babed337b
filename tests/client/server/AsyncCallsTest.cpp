#include <atomic>

#include "client/ReplyParsers.h"
#include "client/requests/APIRequest.h"
#include "client/requests/BrokerTesting.h"
#include "client/requests/WebRequest.h"
#include "client/server/SaveServerFixture.h"

using namespace brokertest;

namespace {
// The broker's requests read the user of the process-wide client; this logs one in there for the test's length.
class LoggedInEverywhere
{
public:
    explicit LoggedInEverywhere(const User& user) { Client::Instance().SetLoggedInUser(user); }
    ~LoggedInEverywhere() { Client::Instance().SetLoggedInUser(User{}); }
    // Copying is ruled out because the destructor of a copy would log the user out while the
    // original is still in scope.
    LoggedInEverywhere(const LoggedInEverywhere&) = delete;
    LoggedInEverywhere& operator=(const LoggedInEverywhere&) = delete;
};

// Receives the profile save's token, which is no object to delete.
class StatusListener : public RequestListener
{
public:
    // Unregistering here keeps the broker from calling a listener whose counters are already gone.
    ~StatusListener() override { RequestBroker::Instance().UnregisterListener(this); }
    // Adds one for a non-null result and nothing for null. The pointer is only compared, never
    // followed or freed.
    void OnRequestDone(void* result, int) override { accepted += result != nullptr; }
    void OnRequestFailed(int) override { failed++; }

    int accepted = 0; // main thread only
    // Atomic because failures are reported on the worker while the test reads the count on its own
    // thread.
    std::atomic<int> failed{0};
};

class AsyncCallsThreads : public SaveServerTest
{
protected:
    AsyncCallsThreads() { ResetBroker(); }
    // The worker has to stop before the base fixture is torn down, since its requests talk to the
    // fixture's server.
    ~AsyncCallsThreads() override { Broker().StopWorker(); }

    // Authenticate returns 0 on success. A failed login marks the test as failed with the client's
    // error text but still returns the user as it stands.
    User Session(const std::string& name)
    {
        User user;
        EXPECT_EQ(client.Authenticate(name, "pw", user), 0) << client.LastErrorText();
        return user;
    }
};
} // namespace

TEST_F(AsyncCallsThreads, ProfileIsReadAndSaved)
{
    const int ann = server.AddAccount("Ann Lee", "pw");
    const LoggedInEverywhere login(Session("Ann Lee"));

    StatusListener saved;
    UserInfo info;
    info.Biography = "Builds bridges";
    info.Location = "Harbour";
    Broker().Submit(client.SaveUserInfoAsync(info), &saved, 1);
    ASSERT_TRUE(DeliverUntil([&] { return saved.accepted != 0 || saved.failed != 0; }));
    EXPECT_EQ(saved.accepted, 1);
    const standin::Request request = Last();
    EXPECT_EQ(request.target, "/Profile.json");
    EXPECT_EQ(request.Header("X-Auth-User-Id"), std::to_string(ann));
    // Fields are sent in name order, so Biography comes before Location in the body.
    EXPECT_LT(request.body.find("name=\"Biography\""), request.body.find("name=\"Location\""));
    EXPECT_EQ(server.FindAccount(ann)->biography, "Builds bridges");

    RecordingListener<UserInfo> profile;
    Broker().Submit(client.GetUserInfoAsync("Ann Lee"), &profile, 2);
    ASSERT_TRUE(DeliverUntil([&] { return !profile.results.empty() || profile.Failures() != 0; }));
    ASSERT_EQ(profile.results.size(), 1u);
    // The space in the name has to be escaped as %20 in the query.
    EXPECT_EQ(Last().target, "/User.json?Name=Ann%20Lee");
    EXPECT_EQ(profile.results[0]->ID, ann);
    EXPECT_EQ(profile.results[0]->Biography, "Builds bridges");
    EXPECT_EQ(profile.results[0]->Location, "Harbour");

    // An unknown user is a refusal, not an empty profile.
    Broker().Submit(client.GetUserInfoAsync("Nobody"), &profile, 3);
    // The listener still holds the result of the earlier call, so only the failure count can tell
    // that this one has ended.
    ASSERT_TRUE(DeliverUntil([&] { return profile.Failures() != 0; }));
    EXPECT_EQ(profile.FailedIdentifiers(), std::vector<int>{3});
}

TEST_F(AsyncCallsThreads, ProfileSaveWithoutALoginIsRefused)
{
    StatusListener saved;
    Broker().Submit(client.SaveUserInfoAsync(UserInfo{}), &saved, 1);
    // Failures come from the worker without a delivery step, so waiting is enough.
    ASSERT_TRUE(WaitUntil([&] { return saved.failed != 0; }));
    EXPECT_FALSE(Last().HasHeader("X-Auth-User-Id"));
}

TEST_F(AsyncCallsThreads, RecordCommentsAndDataOfASave)
{
    server.AddAccount("Ann", "pw");
    const int bob = server.AddAccount("Bob", "pw");
    standin::StandInSaveServer::StoredSave stored;
    stored.owner = "Ann";
    stored.name = "bridge";
    // The byte 0x91 lies outside ASCII and must come back unchanged. The space after it also ends
    // the hex escape, which would otherwise take in any hex digits that follow.
    stored.data = "KVS\x91 bytes";
    stored.comments = {{bob, "Bob", "first"}, {bob, "Bob", "second"}};
    const int id = server.AddSave(stored);

    RecordingListener<OnlineSave> record;
    Broker().Submit(client.GetSaveAsync(id, 0), &record, 1);
    RecordingListener<CommentList> comments;
    Broker().Submit(client.GetCommentsAsync(id, 0, 1), &comments, 2);
    RecordingListener<WebRequest::Bytes> data;
    Broker().Submit(client.FetchSaveDataAsync(id, 0), &data, 3);
    ASSERT_TRUE(DeliverUntil([&] {
        // A generic lambda, because the three listeners have different types. Each one counts as
        // settled after a result or a failure.
        const auto settled = [](auto& listener) { return !listener.results.empty() || listener.Failures() != 0; };
        return settled(record) && settled(comments) && settled(data);
    }));

    ASSERT_EQ(record.results.size(), 1u);
    EXPECT_EQ(record.results[0]->GetName(), "bridge");
    // The record counts both stored comments, although only one is asked for in the comment
    // request.
    EXPECT_EQ(record.results[0]->Comments, 2);
    ASSERT_EQ(comments.results.size(), 1u);
    ASSERT_EQ(comments.results[0]->size(), 1u);
    // Start 0 with a count of 1 gives the comment that was stored last, so the list runs from
    // newest to oldest.
    EXPECT_EQ((*comments.results[0])[0]->Text, "second");
    EXPECT_EQ((*comments.results[0])[0]->UserID, bob);
    ASSERT_EQ(data.results.size(), 1u);
    EXPECT_EQ(std::string(data.results[0]->begin(), data.results[0]->end()), stored.data);

    // Three requests were under way together and may have arrived in any order, so the target is
    // searched for among all of them instead of taken from the last.
    std::vector<std::string> targets;
    for (const standin::Request& request : server.Http().Received())
        targets.push_back(request.target);
    EXPECT_NE(std::find(targets.begin(), targets.end(),
                        "/Browse/Comments.json?ID=" + std::to_string(id) + "&Start=0&Count=1"),
              targets.end());
}

TEST_F(AsyncCallsThreads, ThumbnailsComeFromTheStaticServer)
{
    standin::StandInSaveServer::StoredSave save;
    save.owner = "Ann";
    save.name = "bridge";
    const int id = server.AddSave(save);
    // Read back from the server because the version and the thumbnail, which the expectations
    // need, are not set above.
    const standin::StandInSaveServer::StoredSave stored = *server.FindSave(id);

    ImageListener listener;
    Broker().FetchImage(SaveThumbnailUrl(server.Address(), id, stored.version), stored.thumbnailWidth,
                        stored.thumbnailHeight, &listener);
    ASSERT_TRUE(DeliverUntil([&] { return !listener.results.empty() || listener.Failures() != 0; }));
    ASSERT_EQ(listener.results.size(), 1u);
    const ImageBuffer& picture = *listener.results[0];
    EXPECT_EQ(picture.width, stored.thumbnailWidth);
    EXPECT_EQ(picture.height, stored.thumbnailHeight);
    // The picture was asked for at its stored size, so the pixels can be compared one for one.
    EXPECT_EQ(picture.pixels, stored.thumbnail);
    // The name is built from id and version: save 7 in version 3 would be /7_3_small.kvi.
    EXPECT_EQ(Last().target, "/" + std::to_string(id) + "_" + std::to_string(stored.version) + "_small.kvi");
}

TEST_F(AsyncCallsThreads, AvatarsComeFromTheStaticServer)
{
    const int ann = server.AddAccount("Ann Lee", "pw");
    ImageListener listener;
    Broker().FetchImage(AvatarUrl(server.Address(), "Ann Lee"), 8, 8, &listener);
    Broker().FetchImage(AvatarUrl(server.Address(), "Nobody"), 8, 8, &listener);
    // One avatar exists and the other does not, so one result and one failure together make the 2,
    // in whichever order they come.
    ASSERT_TRUE(DeliverUntil([&] { return listener.results.size() + listener.Failures() == 2; }));
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0]->width, 8);
    // The expected colour is worked out from the account's id, which ties the picture to Ann Lee
    // and not just to some avatar.
    EXPECT_EQ(listener.results[0]->pixels.front(), standin::StandInSaveServer::AvatarColour(ann));
    EXPECT_EQ(listener.Failures(), 1u);
}
