/*
 * Clicks through the account screens from the running game: login, profile and tag editor, with a
 * test server answering the client's requests. The fixture puts a GameController's view on the
 * driver's window stack; tests click fixed points on its bottom bar, fill in the screen that opens
 * and check the top window, the button captions and what the server received. Later tests hold a
 * reply back while the game is destroyed, or make the server answer with errors. Closed screens
 * need further frames to go, so the order of keys and frames matters.
 */
#include "screens/online/login/AccountFixture.h"

#include "client/OnlineSave.h"
#include "game/FavoritesStore.h"
#include "game/GameModel.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "screens/online/login/LoginView.h"
#include "screens/online/profile/ProfileActivity.h"
#include "screens/online/tags/TagsView.h"
#include "support/Gate.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Textbox.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

// The game screen over a client whose servers are the stand-in.
class AccountScreensThreads : public AccountScreenTest
{
protected:
    // The bottom bar's tag button, and the two parts of its login button.
    static constexpr ui::Vec2 TagButton{242 + 100, 408 + 7};
    static constexpr ui::Vec2 LoginPart{488 + 8, 408 + 7};
    static constexpr ui::Vec2 ProfilePart{488 + 50, 408 + 7};

    AccountScreensThreads()
    {
        // The favorites store is shared by the whole process, so it is emptied before the
        // controller exists and again after it has gone, keeping one test's list out of the next.
        FavoritesStore::Instance().SetList({});
        controller = std::make_unique<GameController>(client, driver.Surface());
        driver.Push(controller->View());
    }
    ~AccountScreensThreads() override
    {
        // The controller goes first, while the client, the driver and the favorites it may use are
        // still there.
        controller.reset();
        FavoritesStore::Instance().SetList({});
    }

    // Forwards to the base fixture's click at a window position.
    void Click(ui::Vec2 at) { ClickAt(at); }

    // The caption of the game view's button at the point.
    std::string CaptionAt(ui::Vec2 at) const
    {
        const GameView& view = *controller->View();
        // Goes from the last component to the first, so where buttons overlap the one added later
        // wins. Components that are not buttons are passed over, and a point with no button gives
        // an empty string.
        for (int i = view.CountComponents() - 1; i >= 0; --i) {
            const ui::Component* component = view.ComponentAt(i);
            const auto* button = dynamic_cast<const ui::Button*>(component);
            // Contains takes a point relative to the component's own corner, hence the
            // subtraction.
            if (button && component->Contains(at - component->position))
                return button->Caption();
        }
        return "";
    }

    // Gives null when the top window is of another type, so a null check on the result also proves
    // which screen has opened.
    template <typename T> T* Top() { return dynamic_cast<T*>(driver.Manager().TopWindow()); }

    // Runs the whole sign-in as a user would and leaves the game view on top when the server
    // accepts it. The account has to be added to the server first.
    void SignInThroughTheButton(const std::string& name, const std::string& password)
    {
        Click(LoginPart);
        auto* login = Top<LoginView>();
        ASSERT_NE(login, nullptr);
        login->UserBox()->SetContent(name);
        login->PasswordBox()->SetContent(password);
        driver.Key(ui::Key::Return);
        // The closed screen goes on the game's next frame.
        driver.Frames(2);
    }

    std::unique_ptr<GameController> controller;
};

TEST_F(AccountScreensThreads, SignInShowsTheNameOnTheLoginButtonAndSignOutTakesItAway)
{
    const int ann = server.AddAccount("Ann Lee", "secret");
    EXPECT_EQ(CaptionAt(LoginPart), "[sign in]");
    SignInThroughTheButton("Ann Lee", "secret");
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    EXPECT_EQ(client.GetLoggedInUser().UserID, ann);
    EXPECT_EQ(CaptionAt(LoginPart), "Ann Lee");
    // One sign-in must cost exactly one request.
    EXPECT_EQ(RequestsTo("/Login.json").size(), 1u);

    Click(LoginPart);
    auto* login = Top<LoginView>();
    ASSERT_NE(login, nullptr);
    ClickOn(*login, *login->SignOutButton());
    driver.Frames(2);
    // User ID 0 stands for nobody being logged in.
    EXPECT_EQ(client.GetLoggedInUser().UserID, 0);
    EXPECT_EQ(CaptionAt(LoginPart), "[sign in]");
}

TEST_F(AccountScreensThreads, ALoginScreenLeftWithEscapeIsReplacedByTheNextOne)
{
    Click(LoginPart);
    const LoginView* first = Top<LoginView>();
    ASSERT_NE(first, nullptr);
    driver.Key(ui::Key::Escape);
    // The game view is on top as soon as the key is handled, before another frame has run.
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    driver.Frames(2);
    // Logged out, the profile part opens the login screen too.
    Click(ProfilePart);
    ASSERT_NE(Top<LoginView>(), nullptr);
    driver.Key(ui::Key::Escape);
}

TEST_F(AccountScreensThreads, ProfilePartOpensTheOwnProfileOnceLoggedIn)
{
    server.AddAccount("Ann Lee", "secret");
    SignInThroughTheButton("Ann Lee", "secret");
    // The sign-in went through the fixture's client. This gives the process-wide client the same
    // user before the profile screen opens.
    Client::Instance().SetLoggedInUser(client.GetLoggedInUser());
    Click(ProfilePart);
    auto* profile = Top<ProfileActivity>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->IsOwnProfile());
    // The detail panel appears once the user data has arrived, so frames are run until then. The
    // request list is read afterwards, when it can't be empty.
    ASSERT_TRUE(FramesUntil([&] { return profile->DetailPanel() != nullptr; }));
    // The space in the name must reach the server percent-encoded.
    EXPECT_EQ(RequestsTo("/User.json").back().target, "/User.json?Name=Ann%20Lee");
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
}

TEST_F(AccountScreensThreads, EditedTagsShowOnTheSaveBarAfterClosing)
{
    server.AddAccount("Ann Lee", "secret");
    standin::StandInSaveServer::StoredSave stored;
    stored.owner = "Ann Lee";
    stored.tags = {"bridge"};
    // The save needs to exist on the server under this ID, because the tag is really added there
    // further down.
    const int id = server.AddSave(stored);
    SignInThroughTheButton("Ann Lee", "secret");

    // Without a save the button is off; the editor's opener refuses too.
    controller->OpenTagEditor();
    EXPECT_TRUE(TopSays("No save open"));
    // Closes the message, so that the following clicks reach the game view again.
    driver.Key(ui::Key::Return);

    const OnlineSave save(id, 0, 0, 0, 0, "Ann Lee", "Span", "", true, {"bridge"});
    controller->Model()->ApplyOnlineSave(&save);
    // The caption follows the save given to the model, without a request for its tags being
    // checked here.
    EXPECT_EQ(CaptionAt(TagButton), "bridge");
    Click(TagButton);
    const TagsView* first = Top<TagsView>();
    ASSERT_NE(first, nullptr);
    driver.Key(ui::Key::Escape);
    driver.Frames(1);

    // Opened again, the editor is a new one; the old one has gone with the new opening.
    Click(TagButton);
    auto* tags = Top<TagsView>();
    ASSERT_NE(tags, nullptr);
    tags->TagBox()->SetContent("arch");
    ClickOn(*tags, *tags->AddButton());
    // The server keeps the tags in the order they were added, while the caption below shows arch
    // before bridge.
    EXPECT_EQ(server.FindSave(id)->tags, (std::vector<std::string>{"bridge", "arch"}));
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    EXPECT_EQ(CaptionAt(TagButton), "arch bridge");
}

TEST_F(AccountScreensThreads, QuittingWhileTheProfileIsOnItsWayIsClean)
{
    server.AddAccount("Ann Lee", "secret");
    SignInThroughTheButton("Ann Lee", "secret");
    Client::Instance().SetLoggedInUser(client.GetLoggedInUser());
    // The handler runs on the server's thread and uses these two locals by reference, so neither
    // may go while it is still running. The flag is atomic because that thread sets it and the
    // test's thread reads it.
    Gate reply;
    std::atomic<bool> answered{false};
    server.Http().Route("GET", "/User.json", [&](const standin::Request&) {
        // Holds the reply back until the gate is opened, which keeps the profile request pending
        // for as long as the test needs.
        reply.Wait();
        answered = true;
        return standin::Reply::Text(R"({"User":{"Username":"Ann Lee"}})");
    });
    // A login screen left with Escape stays with the game until it goes.
    Click(LoginPart);
    ASSERT_NE(Top<LoginView>(), nullptr);
    driver.Key(ui::Key::Escape);
    Click(ProfilePart);
    ASSERT_NE(Top<ProfileActivity>(), nullptr);
    // Waits until the handler has reached the gate. Without this the controller might be destroyed
    // before the request had arrived, and the test would not cover a pending one.
    reply.WaitEntered();
    // The game goes with its screens open and the request unanswered.
    controller.reset();
    // Opened only after the controller has gone, so the answer comes to a game that no longer
    // exists.
    reply.Open();
    // The server's thread is done with the gate before the test's frame goes.
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            SleepMilliseconds(1);
            return answered.load();
        },
        FrameBound));
}

TEST_F(AccountScreensThreads, WithABrokenServerEachScreenShowsItsErrorAndTheGameGoesOn)
{
    server.AddAccount("Ann Lee", "secret");
    SignInThroughTheButton("Ann Lee", "secret");
    Client::Instance().SetLoggedInUser(client.GetLoggedInUser());
    const standin::Server::Handler broken = [](const standin::Request&) {
        standin::Reply reply;
        reply.misbehave = standin::Misbehaviour::Garbage;
        return reply;
    };
    // The routes are replaced after the sign-in above, which still needs a working login.
    server.Http().Route("POST", "/Login.json", broken);
    server.Http().Route("GET", "/Browse/EditTag.json", broken);
    server.Http().Route("GET", "/User.json", [](const standin::Request&) { return standin::Reply::Text("", 500); });

    Click(LoginPart);
    auto* login = Top<LoginView>();
    ASSERT_NE(login, nullptr);
    login->PasswordBox()->SetContent("secret");
    driver.Key(ui::Key::Return);
    EXPECT_FALSE(login->StatusLabel()->Content().empty());
    // A failed login leaves the same screen open with its status filled in, so the user can try
    // again.
    EXPECT_EQ(Top<LoginView>(), login);
    driver.Key(ui::Key::Escape);

    const OnlineSave save(77, 0, 0, 0, 0, "Ann Lee", "Span", "", true, {});
    controller->Model()->ApplyOnlineSave(&save);
    Click(TagButton);
    auto* tags = Top<TagsView>();
    ASSERT_NE(tags, nullptr);
    tags->TagBox()->SetContent("arch");
    ClickOn(*tags, *tags->AddButton());
    EXPECT_TRUE(TopSays("Could not add tag"));
    // Return closes the error message and Escape then closes the tag editor beneath it.
    driver.Key(ui::Key::Return);
    driver.Key(ui::Key::Escape);

    std::vector<std::string> shown;
    // Queued before the click so that it is ready when the error appears. It reads the texts first
    // and then presses Return, since that key closes the window they come from.
    driver.Desktop().QueueFrameStep([&] {
        shown = TopTexts();
        driver.Key(ui::Key::Return);
    });
    Click(ProfilePart);
    ASSERT_TRUE(FramesUntil([&] { return driver.Manager().TopWindow() == controller->View(); }));
    // Makes sure that the second text exists before it is read below.
    ASSERT_EQ(shown.size(), 2u);
    // rfind with position 0 tests for a prefix, so the reason after the colon may vary.
    EXPECT_EQ(shown[1].rfind("Could not load user info: ", 0), 0u) << shown[1];

    // The game still runs.
    driver.Frames(3);
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
}

} // namespace
