#include "screens/game/GameControllerFixture.h"

#include "base/Settings.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "game/Notification.h"
#include "saves/GameSave.h"
#include "screens/local/localsave/LocalSaveActivity.h"
#include "support/servers/StandInSaveServer.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"

using namespace ElementId;

namespace {

// Reads the raw bytes, white space included. A file that cannot be opened gives an empty vector,
// so callers check for that where it matters.
std::vector<char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

class LocalSavingTest : public GameControllerTest
{
protected:
    // Makes the file the current local save, as opening it would.
    void OpenLocalFile(const std::string& path, const std::string& title)
    {
        // This object is gone when the helper returns, so the tests that read CurrentLocalSave()
        // afterwards rely on the model not holding on to this address. Only a path and a title are
        // given, no content.
        SaveFile file(path);
        file.SetTitle(title);
        controller->LoadLocalSave(&file);
    }
};

TEST_F(LocalSavingTest, SavingOverTheCurrentFileWritesItUnderItsPath)
{
    OpenLocalFile("Saves/reactor.kvb", "reactor");
    // The grains are placed after the file has been made current, so loading it cannot disturb
    // them. X runs from 100 to 109, which gives the ten particles counted below.
    for (int x = 100; x < 110; ++x)
        Sim().PlaceParticle(-1, x, 200, DUST, -1);
    // Set before saving, since the pause state is written into the save and checked there.
    Model().SetPausedState(true);

    // True asks to save over the current file. With one open it is written at once; without one,
    // the same call opens the window that asks for a name.
    controller->OpenLocalSaveWindow(true);
    EXPECT_EQ(Model().InfoTipText(), "Saved Successfully");
    const std::vector<char> bytes = ReadBytes("Saves/reactor.kvb");
    ASSERT_FALSE(bytes.empty());
    // Parsing the bytes again shows that the file holds a readable save and not merely some data.
    GameSave written(bytes);
    EXPECT_EQ(written.particleCount, 10);
    EXPECT_TRUE(written.paused);
    ASSERT_NE(Model().CurrentLocalSave(), nullptr);
    EXPECT_EQ(Model().CurrentLocalSave()->GetFilePath(), "Saves/reactor.kvb");
    EXPECT_EQ(Model().CurrentLocalSave()->GetTitle(), "reactor");
    EXPECT_EQ(CountOf(DUST), 10) << "the simulation is loaded again from the save just made";
    EXPECT_FALSE(Sim().loadedFromSave) << "a local save does not stop discoveries";
}

TEST_F(LocalSavingTest, AFileThatCannotBeWrittenKeepsItsOldContent)
{
    // A name at the length limit: the file exists, but nothing can be written beside it to replace it.
    std::filesystem::create_directory("Saves");
    // 250 letters and the ending make 254 characters, just within the 255 that common Linux file
    // systems allow, so any longer name beside it is refused. Unlike a read-only folder, this
    // limit also stops a test run as root.
    const std::string path = "Saves/" + std::string(250, 'n') + ".kvb";
    const std::vector<char> old = {'o', 'l', 'd'};
    // The unnamed stream is closed at the end of this statement, so the bytes are on file before
    // the next line reads them.
    std::ofstream(path, std::ios::binary).write(old.data(), static_cast<std::streamsize>(old.size()));
    ASSERT_EQ(ReadBytes(path), old);
    OpenLocalFile(path, "long");
    Sim().PlaceParticle(-1, 100, 200, DUST, -1);

    controller->OpenLocalSaveWindow(true);
    EXPECT_NE(dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()), nullptr);
    EXPECT_TRUE(TopWindowSays("Unable to write save file."));
    EXPECT_NE(Model().InfoTipText(), "Saved Successfully");
    // The replacement must be complete before the old file is touched; a failure on the way leaves
    // the three old bytes as they were.
    EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(LocalSavingTest, WithoutACurrentFileTheSaveWindowAsksForAName)
{
    controller->OpenLocalSaveWindow(true);
    auto* window = dynamic_cast<LocalSaveActivity*>(driver.Manager().TopWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->Record().GetContent(), nullptr);
    EXPECT_FALSE(std::filesystem::exists("Saves")) << "nothing is written before the name is given";
}

TEST_F(GameControllerTest, VotesNeedAUserAndASaveNotVotedOn)
{
    OnlineSave save(77, 0, 3, 1, "author", "A save");
    controller->LoadOnlineSave(&save);
    // The save has no vote yet, so only the missing user can stop this one.
    controller->CastVote(1);
    EXPECT_EQ(Model().CurrentOnlineSave()->GetScoreMine(), 0) << "nobody is logged in";
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());

    User user;
    user.UserID = 5;
    user.Username = "voter";
    Model().StoreUser(user);
    OnlineSave voted(77, 0, 3, 1, "author", "A save");
    // Now a user is present and the save already carries a vote, so the earlier vote is the only
    // thing left to stop the next one, even one the other way.
    voted.SetScoreMine(1);
    controller->LoadOnlineSave(&voted);
    controller->CastVote(-1);
    EXPECT_EQ(Model().CurrentOnlineSave()->GetScoreMine(), 1) << "a second vote sends nothing";
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
}

TEST_F(GameControllerTest, AVoteTheServerDoesNotTakeIsReported)
{
    // A save server that knows no save 77.
    standin::StandInSaveServer server;
    Settings settings = GetSettings();
    settings.saveServerHost = server.Address();
    // The controller holds a reference to the client, so it has to go before the client is
    // replaced. Its view leaves the window stack with it, which is why the new view is pushed
    // below.
    controller.reset();
    client = std::make_unique<Client>(settings);
    controller = std::make_unique<GameController>(*client, driver.Surface());
    driver.Push(controller->View());

    User user;
    user.UserID = 5;
    user.Username = "voter";
    Model().StoreUser(user);
    OnlineSave save(77, 0, 3, 1, "author", "A save");
    controller->LoadOnlineSave(&save);
    controller->CastVote(1);
    EXPECT_NE(dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()), nullptr);
    EXPECT_TRUE(TopWindowSays("Error while voting"));
    // The user's own score may change only once the server has taken the vote.
    EXPECT_EQ(Model().CurrentOnlineSave()->GetScoreMine(), 0);
}

TEST_F(GameControllerTest, ReloadAndErase)
{
    Sim().PlaceParticle(-1, 100, 200, DUST, -1);
    OnlineSave empty(12, 0, 0, 0, "author", "No content");
    controller->LoadOnlineSave(&empty);
    // This grain is added after the load, so a reload that did take place would change the count.
    // The count is compared with the one just before and does not depend on what loading the empty
    // save did to the first grain.
    Sim().PlaceParticle(-1, 120, 200, DUST, -1);
    const int before = CountOf(DUST);
    controller->ReloadSave();
    EXPECT_EQ(CountOf(DUST), before) << "a save without content is not loaded again";

    controller->EraseAll();
    EXPECT_EQ(Model().CurrentOnlineSave(), nullptr);
    EXPECT_EQ(Model().CurrentLocalSave(), nullptr);
    EXPECT_EQ(CountOf(DUST), 0);
}

TEST_F(GameControllerTest, ServerNoticesOpenOnlyWebAddresses)
{
    FakeBrowserOpener opener;
    client->BroadcastNotification({"Read the news", "https://kelvane.example/news"});
    client->BroadcastNotification({"Plain", "http://kelvane.example/plain"});
    client->BroadcastNotification({"Not a page", "file:///etc/passwd"});
    client->BroadcastNotification({"No scheme", "--help"});
    const std::vector<Notification*> notices = Model().Notifications();
    ASSERT_EQ(notices.size(), 4u);
    for (Notification* notice : notices)
        notice->Activate();
    const std::string opened = opener.Opened(2);
    EXPECT_NE(opened.find("https://kelvane.example/news\n"), std::string::npos);
    EXPECT_NE(opened.find("http://kelvane.example/plain\n"), std::string::npos);
    EXPECT_EQ(opened.find("passwd"), std::string::npos);
    EXPECT_EQ(opened.find("--help"), std::string::npos);
    EXPECT_EQ(Model().Notifications().size(), 4u) << "a notice stays until it is closed";

    controller->DismissNotification(notices[0]);
    EXPECT_EQ(Model().Notifications().size(), 3u);
}

TEST_F(GameControllerTest, ALoginReachesTheModel)
{
    User user;
    user.UserID = 9;
    user.Username = "someone";
    client->SetLoggedInUser(user);
    // The broadcast carries no user, so the client must already hold the new one when its
    // listeners are told.
    client->BroadcastLoginChanged();
    EXPECT_EQ(Model().LoggedUser().Username, "someone");
}

TEST_F(GameControllerTest, CancellingTheInstallationDoesNothing)
{
    controller->Install();
    auto* prompt = dynamic_cast<ConfirmPrompt*>(driver.Manager().TopWindow());
    ASSERT_NE(prompt, nullptr);
    driver.Key(ui::Key::Escape, 27);
    // A frame runs after the key so that the prompt can leave the stack before the top window is
    // checked.
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
}
