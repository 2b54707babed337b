#include "GameControllerFixture.h"

#include "base/Clock.h"
#include "base/File.h"
#include "client/http/HttpClient.h"
#include "game/Notification.h"
#include "screens/online/update/SignedUpdate.h"
#include "screens/online/upload/ServerSaveActivity.h"
#include "support/ScratchDirectory.h"
#include "support/servers/StandInSaveServer.h"
#include "ui/Panel.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/SaveIDMessage.h"
#include "ui/tasks/TaskWindow.h"
#include "ui/widgets/Textbox.h"

using namespace ElementId;

namespace {

// Bounds the waits given to RunUntil, so that a window that never comes fails the test instead of
// hanging it.
constexpr int FrameLimit = 2000000;
// The right part of the save button, which uploads a new save.
constexpr ui::Vec2 UploadPart{120, 415};
constexpr ui::Vec2 ReuploadPart{45, 415};

// Walks the component tree depth first and appends label texts in the order met. Panels are
// entered recursively, so a label nested in several panels is found too; a component that is
// neither label nor panel adds nothing.
void CollectTexts(const ui::Component* component, std::vector<std::string>& texts)
{
    if (const auto* label = dynamic_cast<const ui::Label*>(component))
        texts.push_back(label->Content());
    if (const auto* panel = dynamic_cast<const ui::Panel*>(component))
        for (int i = 0; i < panel->CountChildren(); ++i)
            CollectTexts(panel->ChildAt(i), texts);
}

std::vector<std::string> AllTexts(const ui::Window* window)
{
    std::vector<std::string> texts;
    // A null window gives an empty list, so Shows answers false for it and the test fails without
    // a crash.
    for (int i = 0; window && i < window->CountComponents(); ++i)
        CollectTexts(window->ComponentAt(i), texts);
    return texts;
}

// Matches a label's whole text, not a part of it. Where just the beginning is known, as with the
// upload error, the test searches AllTexts itself.
bool Shows(const ui::Window* window, const std::string& text)
{
    const std::vector<std::string> texts = AllTexts(window);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The game screen with its client pointed at a stand-in save server, which also serves the updates.
class OnlineGameScreen : public GameControllerTest
{
protected:
    OnlineGameScreen()
    {
        HttpStartup(nullptr);
        server.AddAccount("ann", "secret");
        Reconnect("");
    }
    ~OnlineGameScreen() override
    {
        // The controller goes first, while the server it talks to still exists: the server is a
        // member of this class and is destroyed right after this body. Clearing the process
        // client's user keeps one test's login out of the next.
        controller.reset();
        Client::Instance().SetLoggedInUser(User{});
    }

    // Builds a fresh client and controller, so notices, the current save and the login of the
    // former pair are gone afterwards. Tests that need a login call LogIn after this.
    void Reconnect(const std::string& updateKey)
    {
        Settings settings = GetSettings();
        settings.saveServerHost = server.Address();
        settings.staticServerHost = server.Address();
        settings.updateServerHost = server.Address();
        settings.updateKey = updateKey;
        // The controller was built on a reference to the client, so it must be gone before the
        // assignment below destroys the old client.
        controller.reset();
        client = std::make_unique<Client>(settings);
        controller = std::make_unique<GameController>(*client, driver.Surface());
        driver.Push(controller->View());
    }

    void LogIn()
    {
        User user;
        ASSERT_EQ(client->Authenticate("ann", "secret", user), 0) << client->LastErrorText();
        client->SetLoggedInUser(user);
        ASSERT_EQ(Model().LoggedUser().Username, "ann");
        // The view's buttons ask the process's client who is logged in.
        Client::Instance().SetLoggedInUser(user);
    }

    // The bar's buttons take a press once the pointer has rested on them for a frame.
    void ClickSavePart(ui::Vec2 at)
    {
        driver.MoveTo(at.x, at.y);
        driver.Frame();
        driver.Click(at.x, at.y);
    }

    void OfferSnapshot() { Offer(R"({"Updates": {"Snapshot": {"Snapshot": 5, "File": "/builds/5"}}})"); }

    // The update server's start-up reply.
    void Offer(const std::string& reply)
    {
        // The handler captures the reply by value because it stays registered after this call has
        // returned.
        server.Http().Route("GET", "/startup",
                            [reply](const standin::Request&) { return standin::Reply::Text(reply); });
        HttpRequestContext* request =
            HttpBeginRequest(nullptr, server.Http().Url("/startup").c_str(), nullptr, 0, false);
        // The client is offered the request again and again until it reports the reply as
        // processed; by then the notice is in the model and the caller can read it at once.
        while (!client->ProcessStartupReply(request, false))
            SleepMilliseconds(1);
    }

    standin::StandInSaveServer server;
};

TEST_F(OnlineGameScreen, UploadingNeedsALoggedInUser)
{
    // Nobody has logged in, so both ways to upload, the save window and the direct save, must end
    // in the same message.
    controller->OpenSaveWindow();
    EXPECT_NE(dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()), nullptr);
    EXPECT_TRUE(Shows(driver.Manager().TopWindow(), "You need to login to upload saves."));
    driver.Key(ui::Key::Return);
    controller->SaveAsCurrent();
    EXPECT_TRUE(Shows(driver.Manager().TopWindow(), "You need to login to upload saves."));
}

TEST_F(OnlineGameScreen, AnUploadedSaveBecomesTheCurrentOneWithTheUsersVote)
{
    LogIn();
    Sim().PlaceParticle(-1, 100, 200, DUST, -1);
    ClickSavePart(UploadPart);
    auto* form = dynamic_cast<ServerSaveActivity*>(driver.Manager().TopWindow());
    ASSERT_NE(form, nullptr);
    // ID 0 marks a save the server does not know yet; after the upload the current save must carry
    // another number.
    EXPECT_EQ(form->Record().GetID(), 0);
    EXPECT_EQ(form->Record().GetUsername(), "ann");
    // Typed without a click first, so the form must open with the name box focused.
    driver.Type("Dust pile");
    driver.Key(ui::Key::Return);

    // There is no wait here: the upload has to be finished when the Return key has been handled.
    // The reupload in the next test instead shows a progress window and needs frames to run.
    EXPECT_NE(dynamic_cast<SaveIDMessage*>(driver.Manager().TopWindow()), nullptr);
    const OnlineSave* current = Model().CurrentOnlineSave();
    ASSERT_NE(current, nullptr);
    EXPECT_NE(current->GetID(), 0);
    EXPECT_EQ(current->GetName(), "Dust pile");
    EXPECT_EQ(current->GetScoreMine(), 1);
    EXPECT_EQ(current->GetScoreUp(), 1);
    const auto stored = server.FindSave(current->GetID());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->owner, "ann");
    bool posted = false;
    for (const standin::Request& request : server.Http().Received())
        posted = posted || (request.method == "POST" && request.path == "/Save.api");
    EXPECT_TRUE(posted);
}

TEST_F(OnlineGameScreen, TheLeftPartReuploadsTheUsersOwnSaveAtOnce)
{
    LogIn();
    // The save belongs to the logged-in user, which lets the left part send it without opening the
    // form. Its ID of 600 and up score of 4 are the values looked for after the upload.
    OnlineSave own(600, 0, 4, 0, "ann", "Mine");
    controller->LoadOnlineSave(&own);
    ClickSavePart(ReuploadPart);
    ASSERT_TRUE(Shows(driver.Manager().TopWindow(), "Saving to server..."));
    ASSERT_TRUE(driver.RunUntil([this] { return driver.Manager().TopWindow() == controller->View(); }, FrameLimit));
    EXPECT_EQ(Model().CurrentOnlineSave()->GetID(), 600) << "the record as it was handed in";
    EXPECT_EQ(Model().CurrentOnlineSave()->GetScoreUp(), 4);

    // Somebody else's save, even by letter case: the form opens for a copy.
    OnlineSave theirs(601, 0, 0, 0, "Ann", "Theirs");
    controller->LoadOnlineSave(&theirs);
    controller->SaveAsCurrent();
    auto* form = dynamic_cast<ServerSaveActivity*>(driver.Manager().TopWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Record().GetID(), 601);
}

TEST_F(OnlineGameScreen, AnUploadTheServerRefusesIsReportedAndTheGameGoesOn)
{
    LogIn();
    // Replaces the server's own handling of uploads with a plain status 500.
    server.Http().Route("POST", "/Save.api",
                        [](const standin::Request&) { return standin::Reply::Text("Internal error", 500); });
    controller->OpenSaveWindow();
    driver.Type("Bridge");
    driver.Key(ui::Key::Return);
    auto* error = dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow());
    ASSERT_NE(error, nullptr);
    bool reported = false;
    // Just the beginning is compared, since what follows the line break is the error's own text.
    for (const std::string& text : AllTexts(error))
        reported = reported || text.rfind("Upload failed with error:\n", 0) == 0;
    EXPECT_TRUE(reported);
    driver.Key(ui::Key::Return);
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    driver.Frames(2);
    EXPECT_EQ(Model().CurrentOnlineSave(), nullptr);
}

TEST_F(OnlineGameScreen, ASignedUpdateKeepsWhatThisRunDiscovered)
{
    // The client is given the public half of this key pair, and the package is signed with the
    // same pair, so its signature can be checked on arrival.
    const signed_update::KeyPair release;
    Reconnect(release.PublicHex());
    // The program is 3012 bytes long, 12 of them the opening words. Comparing the installed file
    // with it shows that the whole payload arrives, without its signature wrapping.
    const std::string program = "new program " + std::string(3000, 'p');
    const std::string package = signed_update::Pack(release.Sign(program));
    // The offer names the file as "/builds/5", while the download is expected under
    // "/KLV/builds/5": the client adds the prefix.
    server.Http().Route("GET", "/KLV/builds/5",
                        [package](const standin::Request&) { return standin::Reply::Text(package); });
    const std::string target = folder.Path() + "/kelvane";
    WriteText(target, "old program");
    // Swaps the installing step for one that writes to a scratch file, so the test's own
    // executable is left alone. ReplaceFile's true becomes 0 and its false becomes 1.
    controller->updateInstallStep = [target](const char* bytes, int length) {
        return ReplaceFile(target, std::string_view(bytes, static_cast<std::size_t>(length)), 0755) ? 0 : 1;
    };
    OfferSnapshot();
    const std::vector<Notification*> notices = Model().Notifications();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->message, "A new snapshot is available - click here to update");

    ASSERT_FALSE(Sim().elementsAcquired[GOLD]);
    // Gold is checked as not acquired before and as acquired after, so the flag read back at the
    // end must stem from this run.
    Sim().elementTally[GOLD] = 100;
    Sim().NoteElementCreated(GOLD);
    ASSERT_TRUE(Sim().elementsAcquired[GOLD]);

    notices[0]->Activate();
    ASSERT_TRUE(Shows(driver.Manager().TopWindow(), "Are you sure you want to run the updater? Please save any changes "
                                                    "before updating.\n\nCurrent version:\n Mod version 1\nNew "
                                                    "version:\n Mod version 5"));
    driver.Key(ui::Key::Return);
    ASSERT_NE(dynamic_cast<TaskWindow*>(driver.Manager().TopWindow()), nullptr);
    // A finished update stops the window manager instead of returning to the game view, so this
    // waits for the end of the run.
    ASSERT_TRUE(driver.RunUntil([this] { return !driver.Manager().IsRunning(); }, FrameLimit));

    EXPECT_EQ(ReadText(target), program);
    // A second client reads the stored preferences as the restarted program would, which shows
    // they were written before the run ended.
    Client restarted;
    const std::vector<bool> acquired = restarted.ReadPrefBoolList("Simulation.ElementsAcquired");
    // The list is indexed by element, so its length is checked before gold's entry is read.
    ASSERT_GT(acquired.size(), static_cast<std::size_t>(GOLD));
    EXPECT_TRUE(acquired[GOLD]);
    EXPECT_TRUE(restarted.ReadPrefBool("version.update", false));
}

TEST_F(OnlineGameScreen, TheUpdateNoticeAndPromptNameTheOfferedBuild)
{
    // The part both prompts share; a row adds the offered version and, if the reply has one, the
    // changelog after a blank line. The beta row turns major 92, minor 1 and build 330 into "92 1
    // Beta, Build 330".
    const std::string asked = "Are you sure you want to run the updater? Please save any changes before updating.\n\n"
                              "Current version:\n Mod version 1\nNew version:\n ";
    const struct
    {
        const char* reply;
        const char* notice;
        std::string prompt;
    } cases[] = {
        {R"({"Updates": {"Snapshot": {"Snapshot": 5, "Changelog": "Faster fire"}}})",
         "A new snapshot is available - click here to update", asked + "Mod version 5\n\nChangelog:\nFaster fire"},
        {R"({"Updates": {"Beta": {"Major": 92, "Minor": 1, "Build": 330}}})",
         "A new beta is available - click here to update", asked + "92 1 Beta, Build 330"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.notice);
        // A new model for each row: notices outlive a cancelled prompt, so the first row's notice
        // would otherwise still be counted in the second.
        Reconnect("");
        Offer(row.reply);
        const std::vector<Notification*> notices = Model().Notifications();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0]->message, row.notice);
        notices[0]->Activate();
        EXPECT_TRUE(Shows(driver.Manager().TopWindow(), row.prompt));
        driver.Key(ui::Key::Escape);
        EXPECT_EQ(driver.Manager().TopWindow(), controller->View()) << "cancelling runs nothing";
        EXPECT_EQ(Model().Notifications().size(), 1u) << "the notice stays until it is closed";
    }
}

TEST_F(OnlineGameScreen, AnUpdateWithNoServerIsReported)
{
    Settings settings = GetSettings();
    settings.updateServerHost = "127.0.0.1:1";
    controller.reset();
    client = std::make_unique<Client>(settings);
    controller = std::make_unique<GameController>(*client, driver.Surface());
    driver.Push(controller->View());
    // With no server to make an offer, the notice is raised directly.
    controller->NotifyUpdateAvailable(client.get());
    ASSERT_EQ(Model().Notifications().size(), 1u);
    Model().Notifications()[0]->Activate();
    driver.Key(ui::Key::Return);
    ASSERT_TRUE(
        driver.RunUntil([this] { return dynamic_cast<ConfirmPrompt*>(driver.Manager().TopWindow()); }, FrameLimit));
    EXPECT_TRUE(Shows(driver.Manager().TopWindow(), "Please go online to manually download a newer version.\nError: "
                                                    "Could not download update: Server responded with Status 600"));
}

} // namespace
