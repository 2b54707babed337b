#include "screens/online/login/AccountFixture.h"

#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginModel.h"
#include "screens/online/login/LoginView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <memory>
#include <string>

namespace {

class LoginScreenTest : public AccountScreenTest
{
protected:
    // Counts the changes of the logged-in user that the client announces.
    class LoginCounter : public ClientListener
    {
    public:
        void NotifyLoginChanged(Client*) override { ++changes; }
        int changes = 0;
    };

    LoginScreenTest() { client.AttachListener(&counter); }
    ~LoginScreenTest() override { client.DetachListener(&counter); }

    LoginView& Open()
    {
        screen = std::make_unique<LoginController>(nullptr, client);
        driver.Push(screen->View());
        return *screen->View();
    }

    void Press(const ui::Button* button)
    {
        const ui::Window& window = *screen->View();
        driver.Click(window.position.x + button->position.x + button->size.x / 2,
                     window.position.y + button->position.y + button->size.y / 2);
    }

    LoginCounter counter;
    std::unique_ptr<LoginController> screen;
};

TEST_F(LoginScreenTest, SignInTakesTheRepliedUserAndSignOutLogsOut)
{
    const int ann = server.AddAccount("Ann Lee", "secret", "Mod");
    LoginView& view = Open();
    ASSERT_TRUE(view.HasFocus(view.UserBox()));
    driver.Type("Ann Lee");
    driver.Key(ui::Key::Tab);
    EXPECT_TRUE(view.HasFocus(view.PasswordBox()));
    driver.Type("secret");
    driver.Key(ui::Key::Return);

    // The screen closes during the press, and hands the reply's user to the client.
    EXPECT_TRUE(screen->closed);
    EXPECT_NE(driver.Manager().TopWindow(), &view);
    const User user = client.GetLoggedInUser();
    EXPECT_EQ(user.UserID, ann);
    EXPECT_EQ(user.Username, "Ann Lee");
    EXPECT_EQ(user.SessionID, server.FindAccount(ann)->sessionId);
    EXPECT_EQ(user.Elevation, ElevationLevel::Mod);
    EXPECT_EQ(counter.changes, 1);
    const auto logins = RequestsTo("/Login.json");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].FormFields().at("Username"), "Ann Lee");
    EXPECT_EQ(logins[0].FormFields().count("Password"), 0u);

    // Opened again while logged in: the name is filled in, the password is not, and "Sign Out" logs out at once.
    LoginView& again = Open();
    EXPECT_EQ(again.UserBox()->Content(), "Ann Lee");
    EXPECT_EQ(again.PasswordBox()->Content(), "");
    Press(again.SignOutButton());
    EXPECT_TRUE(screen->closed);
    EXPECT_EQ(client.GetLoggedInUser().UserID, 0);
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(RequestsTo("/Login.json").size(), 1u);
}

TEST_F(LoginScreenTest, FailedAttemptsShowTheLastReasonAndSignOutStillLogsOut)
{
    server.AddAccount("Ann Lee", "secret");
    LogIn("Ann Lee", "secret");
    LoginView& view = Open();
    view.PasswordBox()->SetContent("wrong");
    Press(view.SignInButton());

    EXPECT_FALSE(screen->closed);
    EXPECT_TRUE(view.StatusLabel()->visible);
    EXPECT_EQ(view.StatusLabel()->Content(), "Username or Password incorrect");
    EXPECT_EQ(view.PasswordBox()->Content(), "wrong");
    const int shortHeight = view.StatusLabel()->size.y;
    EXPECT_EQ(view.GoalSize().y, LoginView::StartSize.y + shortHeight + 2);

    // A longer reason replaces the share of the shorter one rather than adding to it.
    server.Http().Route("POST", "/Login.json", [](const standin::Request&) {
        return standin::Reply::Text(R"({"Status":0,"Error":"You are banned for spreading lava over every public )"
                                    R"(save you could find. Ban expire in 3 days"})");
    });
    Press(view.SignInButton());
    const std::string shown = view.StatusLabel()->Content();
    EXPECT_NE(shown.find(". Login at http://" + server.Address() +
                         " in order to see the full ban reason. Ban expires in 3 days"),
              std::string::npos)
        << shown;
    EXPECT_GT(view.StatusLabel()->size.y, shortHeight);
    EXPECT_EQ(view.GoalSize().y, LoginView::StartSize.y + view.StatusLabel()->size.y + 2);

    // The window grows towards its goal, the buttons riding on its bottom edge every tick.
    for (int frame = 0; frame < 60; ++frame) {
        driver.Frame();
        ASSERT_EQ(view.SignInButton()->position.y, view.size.y - 17);
        ASSERT_EQ(view.SignOutButton()->position.y, view.size.y - 17);
    }
    EXPECT_EQ(view.size.y, view.GoalSize().y);

    // The failed attempt emptied the candidate, so even the user logged in before is logged out.
    Press(view.SignOutButton());
    EXPECT_EQ(client.GetLoggedInUser().UserID, 0);
}

TEST_F(LoginScreenTest, EscapeHidesTheScreenAndForgetsThePassword)
{
    server.AddAccount("Ann Lee", "secret");
    const User before = LogIn("Ann Lee", "secret");
    LoginView& view = Open();
    view.PasswordBox()->SetContent("half typed");
    driver.Key(ui::Key::Escape);

    EXPECT_NE(driver.Manager().TopWindow(), &view);
    EXPECT_FALSE(screen->closed);
    EXPECT_EQ(view.PasswordBox()->Content(), "");
    EXPECT_EQ(client.GetLoggedInUser().UserID, before.UserID);
    EXPECT_EQ(counter.changes, 1);
}

TEST_F(LoginScreenTest, TabFromAnywhereButTheUserBoxGoesToTheUserBox)
{
    LoginView& view = Open();
    view.SetFocus(view.PasswordBox());
    driver.Key(ui::Key::Tab);
    EXPECT_TRUE(view.HasFocus(view.UserBox()));
    view.SetFocus(nullptr);
    driver.Key(ui::Key::Tab);
    EXPECT_TRUE(view.HasFocus(view.UserBox()));
}

TEST(LoginBanText, OnlyTheFirstBanSentenceIsRewritten)
{
    const struct
    {
        std::string reply;
        std::string shown;
    } cases[] = {
        {"Username or Password incorrect", "Username or Password incorrect"},
        {"Banned. Ban expire in 2 days. Ban expire in never",
         "Banned. Login at http://h in order to see the full ban reason. Ban expires in 2 days. Ban expire in never"},
        {". Ban expire in", ". Login at http://h in order to see the full ban reason. Ban expires in"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ExplainBan(row.reply, "http://h"), row.shown) << row.reply;
}

TEST(LoginScreenOffline, NoServerShowsTheReasonAndKeepsTheScreenOpen)
{
    ScratchDirectory folder;
    Driver driver;
    Settings settings = GetSettings();
    // A port that nothing listens on: a server that has gone away.
    settings.saveServerHost = "127.0.0.1:1";
    Client client(settings);
    HttpStartup(nullptr);
    LoginController screen(nullptr, client);
    driver.Push(screen.View());
    screen.SignIn("Ann Lee", "secret");
    EXPECT_FALSE(screen.closed);
    EXPECT_EQ(screen.View()->StatusLabel()->Content(), client.LastErrorText());
    EXPECT_EQ(client.LastErrorText().rfind("HTTP Error ", 0), 0u) << client.LastErrorText();
    driver.Frames(3);
    EXPECT_EQ(driver.Manager().TopWindow(), screen.View());
}

} // namespace
