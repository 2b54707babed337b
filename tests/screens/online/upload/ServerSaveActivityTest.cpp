#include "screens/online/upload/ServerSaveActivity.h"

#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "client/requests/RequestBroker.h"
#include "elements/ElementIds.h"
#include "graphics/ImageBuffer.h"
#include "saves/GameSave.h"
#include "screens/online/upload/UploadHelpTexts.h"
#include "support/Scene.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "support/servers/StandInSaveServer.h"
#include "ui/Panel.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"
#include "ui/dialogues/SaveIDMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Checkbox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

constexpr int FrameLimit = 2000000;

// Walks depth first, so a label nested in panels at whatever depth is found. Components that are
// neither label nor panel add nothing.
void CollectTexts(const ui::Component* component, std::vector<std::string>& texts)
{
    if (const auto* label = dynamic_cast<const ui::Label*>(component))
        texts.push_back(label->Content());
    if (const auto* panel = dynamic_cast<const ui::Panel*>(component))
        for (int i = 0; i < panel->CountChildren(); ++i)
            CollectTexts(panel->ChildAt(i), texts);
}

// Compares whole label texts, not parts: a label with a heading line above "Not authenticated"
// does not match "Not authenticated" alone. A null window shows nothing, so the result is false.
bool Shows(const ui::Window* window, const std::string& text)
{
    std::vector<std::string> texts;
    for (int i = 0; window && i < window->CountComponents(); ++i)
        CollectTexts(window->ComponentAt(i), texts);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Outlives the windows and their callbacks, so a test can still read it when both are gone. The
// deleted count is how a test sees that a window released its callback.
struct Uploads
{
    std::vector<OnlineSave> finished;
    int deleted = 0;
};

class RecordingUploaded final : public ServerSaveActivity::SaveUploadedCallback
{
public:
    explicit RecordingUploaded(Uploads& uploads) : uploads(uploads) {}
    // Counting here also covers uploads that were refused or dropped, where the callback is
    // deleted without being told anything.
    ~RecordingUploaded() override { ++uploads.deleted; }
    void UploadFinished(OnlineSave save) override { uploads.finished.push_back(std::move(save)); }

private:
    Uploads& uploads;
};

class UploadWindow : public testing::Test
{
protected:
    UploadWindow()
    {
        HttpStartup(nullptr);
        Settings settings = GetSettings();
        settings.saveServerHost = server.Address();
        settings.staticServerHost = server.Address();
        client = std::make_unique<Client>(settings);
        server.AddAccount("ann", "secret");
    }

    // ASSERT_EQ returns from this helper only; after a failed login the test itself carries on
    // without a user.
    void LogIn()
    {
        User user;
        ASSERT_EQ(client->Authenticate("ann", "secret", user), 0) << client->LastErrorText();
        client->SetLoggedInUser(user);
    }

    // A record as the game screen hands it in: its content is a small simulation, running unless said otherwise.
    static OnlineSave Record(int id, const std::string& author, const std::string& name, bool published,
                             bool paused = false)
    {
        OnlineSave record(id, 0, 0, 0, 0, author, name, "a description", published, {});
        Scene scene;
        scene.Place(ElementId::DUST, 100, 100);
        std::unique_ptr<GameSave> content = scene.sim.ExportSave();
        content->paused = paused;
        record.SetContent(std::move(content));
        return record;
    }

    ServerSaveActivity* OpenForm(OnlineSave record)
    {
        // The test gets a pointer to look through, not to delete: the window goes after it closes
        // and takes the callback along.
        return new ServerSaveActivity(std::move(record), std::make_unique<RecordingUploaded>(uploads), *client);
    }
    ServerSaveActivity* UploadAtOnce(OnlineSave record)
    {
        return new ServerSaveActivity(std::move(record), true, std::make_unique<RecordingUploaded>(uploads), *client);
    }

    void ClickButton(const std::string& caption)
    {
        ui::Window* top = driver->Manager().TopWindow();
        ASSERT_NE(top, nullptr);
        for (int i = 0; i < top->CountComponents(); ++i) {
            auto* button = dynamic_cast<ui::Button*>(top->ComponentAt(i));
            if (button && button->Caption() == caption) {
                // The button's position is relative to its window. A button at (10, 170) of size
                // (80, 20) in a window at (100, 100) is clicked at (150, 280), its centre.
                const ui::Vec2 at = top->position + button->position + ui::Vec2{button->size.x / 2, button->size.y / 2};
                driver->Click(at.x, at.y);
                // Leaves the loop at once, because the click may have closed the window being
                // searched.
                return;
            }
        }
        FAIL() << "no button " << caption;
    }

    void ClickBox(ServerSaveActivity* window, ui::Checkbox* box)
    {
        const ui::Vec2 at = window->position + box->position + ui::Vec2{6, box->size.y / 2};
        driver->Click(at.x, at.y);
    }

    int Uploaded() const
    {
        // Counts requests by path whatever the reply was, so zero means that nothing was sent, not
        // just that nothing was stored.
        int count = 0;
        for (const standin::Request& request : server.Http().Received())
            count += request.path == "/Save.api" ? 1 : 0;
        return count;
    }

    ScratchDirectory scratch;
    standin::StandInSaveServer server;
    std::unique_ptr<Client> client;
    // Has to be declared before the driver: tearing the driver down deletes open windows, and
    // their callbacks still count into this.
    Uploads uploads;
    std::unique_ptr<Driver> driver = std::make_unique<Driver>(); // goes first: its windows use the client
};

TEST_F(UploadWindow, TheFormUploadsANewSaveUnderTheUsersName)
{
    LogIn();
    ServerSaveActivity* window = OpenForm(Record(0, "ann", "", false));
    EXPECT_EQ(window->size, (ui::Vec2{440, 200}));
    EXPECT_EQ(window->Heading()->Content(), "Upload new simulation:");
    EXPECT_FALSE(window->PublishBox()->IsChecked());
    EXPECT_FALSE(window->PausedBox()->IsChecked());
    EXPECT_TRUE(window->HasFocus(window->NameBox()));

    driver->Type("Bridge");
    ClickBox(window, window->PausedBox());
    EXPECT_TRUE(window->PausedBox()->IsChecked());
    // Return submits the form like the Save button. The upload is over when the call returns, so
    // the result is checked without a wait.
    driver->Key(ui::Key::Return);

    ASSERT_EQ(uploads.finished.size(), 1u);
    const OnlineSave& uploaded = uploads.finished[0];
    auto* message = dynamic_cast<SaveIDMessage*>(driver->Manager().TopWindow());
    ASSERT_NE(message, nullptr) << "the new id is shown";
    // The record went out with id 0; the lookup succeeds only if the callback got the id under
    // which the server stored it.
    const auto stored = server.FindSave(uploaded.GetID());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->name, "Bridge");
    EXPECT_EQ(stored->description, "a description");
    EXPECT_EQ(stored->owner, "ann");
    EXPECT_FALSE(stored->published);
    EXPECT_EQ(uploaded.GetUsername(), "ann");
    EXPECT_EQ(uploaded.GetName(), "Bridge");
    EXPECT_TRUE(uploaded.GetContent()->paused) << "the box decides, not the simulation";
    EXPECT_EQ(Uploaded(), 1);
    // Gives the closed form a frame in which to be deleted before the count is read.
    driver->Frame();
    EXPECT_EQ(uploads.deleted, 1) << "the form has gone with its callback";
}

TEST_F(UploadWindow, TheHeadingFollowsWhetherTheUsersOwnSaveIsKept)
{
    LogIn();
    ServerSaveActivity* window = OpenForm(Record(40, "ann", "Tower", true));
    EXPECT_TRUE(window->PublishBox()->IsChecked());
    // The match is exact and case-sensitive: one letter less or a lower-case t already makes it a
    // new save. Tower comes twice to show that the heading also changes back.
    const struct
    {
        const char* name;
        const char* heading;
    } steps[] = {
        {"Tower", "Modify simulation properties:"},
        {"Towe", "Upload new simulation:"},
        {"tower", "Upload new simulation:"},
        {"Tower", "Modify simulation properties:"},
        {"", "Upload new simulation:"},
    };
    EXPECT_EQ(window->Heading()->Content(), steps[0].heading);
    for (const auto& step : steps) {
        window->NameBox()->SetContent("");
        driver->Type(step.name);
        // Typing an empty string presses no key, so the empty name is reached by an edit: x is put
        // in and deleted with Backspace.
        if (std::string(step.name).empty()) {
            window->NameBox()->SetContent("x");
            driver->Key(ui::Key::Backspace);
        }
        EXPECT_EQ(window->Heading()->Content(), step.heading) << step.name;
    }

    // Someone else's published save: the box starts unchecked.
    ServerSaveActivity* other = OpenForm(Record(41, "bob", "Tower", true, true));
    // The name matches the record here too, but the author is bob while ann is logged in, so it
    // counts as a new save.
    EXPECT_EQ(other->Heading()->Content(), "Upload new simulation:");
    EXPECT_FALSE(other->PublishBox()->IsChecked());
    EXPECT_TRUE(other->PausedBox()->IsChecked());
}

TEST_F(UploadWindow, AnEmptyNameIsRefusedAndTheFormStays)
{
    LogIn();
    ServerSaveActivity* window = OpenForm(Record(0, "ann", "", false));
    ClickButton("Save");
    auto* error = dynamic_cast<ErrorMessage*>(driver->Manager().TopWindow());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(Shows(error, "You must specify a save name."));
    driver->Key(ui::Key::Return);
    EXPECT_EQ(driver->Manager().TopWindow(), window);
    EXPECT_EQ(Uploaded(), 0);
}

TEST_F(UploadWindow, PublishingSomeoneElsesSaveAsksFirst)
{
    LogIn();
    ServerSaveActivity* window = OpenForm(Record(41, "bob", "Their tower", true));
    ClickBox(window, window->PublishBox());
    window->DescriptionBox()->SetContent("my words");
    ClickButton("Save");
    auto* prompt = dynamic_cast<ConfirmPrompt*>(driver->Manager().TopWindow());
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(Shows(prompt, "Publish"));
    ClickButton("Cancel");
    EXPECT_EQ(driver->Manager().TopWindow(), window) << "cancelling keeps the form as it was";
    EXPECT_EQ(window->DescriptionBox()->Content(), "my words");
    EXPECT_EQ(Uploaded(), 0);

    // The cancelled answer is not remembered: Save asks again, and only Continue sends the save.
    ClickButton("Save");
    ClickButton("Continue");
    ASSERT_EQ(uploads.finished.size(), 1u);
    EXPECT_TRUE(server.FindSave(uploads.finished[0].GetID())->published);
    EXPECT_EQ(uploads.finished[0].GetUsername(), "ann");

    // Unchecked, it uploads as private without asking.
    OpenForm(Record(42, "bob", "Another", true));
    driver->Key(ui::Key::Return);
    ASSERT_EQ(uploads.finished.size(), 2u);
    EXPECT_FALSE(server.FindSave(uploads.finished[1].GetID())->published);
}

TEST_F(UploadWindow, AFailedUploadFromTheFormShowsTheServersReason)
{
    // Nobody is logged in.
    OpenForm(Record(0, "", "Bridge", false));
    driver->Key(ui::Key::Return);
    auto* error = dynamic_cast<ErrorMessage*>(driver->Manager().TopWindow());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(Shows(error, "Upload failed with error:\nNot authenticated"));
    EXPECT_TRUE(uploads.finished.empty());
}

TEST_F(UploadWindow, TheFormKeepsItsLimitsAndHelp)
{
    LogIn();
    ServerSaveActivity* window = OpenForm(Record(0, "ann", "", false));
    window->DescriptionBox()->SetContent("");
    ClickButton("Publishing Info"); // puts the help on top; the description is typed below
    auto* help = dynamic_cast<InformationMessage*>(driver->Manager().TopWindow());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(Shows(help, "Publishing Info"));
    driver->Key(ui::Key::Escape);
    EXPECT_EQ(driver->Manager().TopWindow(), window);
    ClickButton("Save Uploading Rules");
    EXPECT_TRUE(Shows(driver->Manager().TopWindow(), "Save Uploading Rules"));
    driver->Key(ui::Key::Escape);

    const ui::Vec2 description = window->position + window->DescriptionBox()->position + ui::Vec2{10, 10};
    driver->Click(description.x, description.y);
    driver->Type(std::string(260, 'd'));
    EXPECT_EQ(window->DescriptionBox()->Content(), std::string(254, 'd'));

    const auto lines = [](const std::string& text) {
        // Starting with one empty piece makes a text that ends in a break give a last empty piece:
        // nine lines, nine breaks, ten pieces.
        std::vector<std::string> split{""};
        for (char c : text)
            if (c == '\n')
                split.emplace_back();
            else
                split.back() += c;
        return split;
    };
    const std::vector<std::string> publishing = lines(PublishingInfoText());
    ASSERT_EQ(publishing.size(), 10u) << "nine lines, each ended by a break";
    EXPECT_TRUE(publishing[1].empty() && publishing[4].empty() && publishing[9].empty());
    const std::vector<std::string> rules = lines(SaveUploadingRulesText());
    ASSERT_EQ(rules.size(), 21u);
    EXPECT_TRUE(rules[1].empty() && rules[19].empty());
    EXPECT_EQ(rules[9].back(), ' ');
    EXPECT_EQ(rules[18].rfind("\bt10. Don't make laggy saves.\bw", 0), 0u);
}

TEST_F(UploadWindow, ThePreviewIsDrawnInTheRightHalf)
{
    LogIn();
    ServerSaveActivity* window = OpenForm(Record(0, "ann", "", false));
    ASSERT_TRUE(driver->RunUntil(
        [window] {
            RequestBroker::Instance().DeliverCompleted();
            return window->Preview() != nullptr;
        },
        FrameLimit));
    EXPECT_EQ(window->Preview()->width, 204);
    EXPECT_EQ(window->Preview()->height, 128);
    driver->Frame();
    // The right half begins at 220 and is 220 wide; the 204 wide preview leaves 16, split evenly,
    // so its frame starts at column 228.
    const int frameX = window->position.x + 220 + (220 - 204) / 2;
    EXPECT_EQ(driver->PixelAt(frameX, window->position.y + 60) & 0xffffff, 0xb4b4b4u) << "the preview's frame";
    EXPECT_EQ(driver->PixelAt(window->position.x + 219, window->position.y + 150) & 0xffffff, 0xffffffu)
        << "the divider";
}

TEST_F(UploadWindow, TheUploadAtOnceHandsOnTheRecordAsItCame)
{
    LogIn();
    ServerSaveActivity* window = UploadAtOnce(Record(77, "ann", "Tower", true));
    EXPECT_EQ(window->size, (ui::Vec2{200, 50}));
    EXPECT_TRUE(Shows(window, "Saving to server..."));
    ASSERT_TRUE(driver->RunUntil([this] { return !uploads.finished.empty(); }, FrameLimit));
    EXPECT_EQ(uploads.finished[0].GetID(), 77);
    EXPECT_EQ(uploads.finished[0].GetName(), "Tower");
    EXPECT_EQ(Uploaded(), 1);
    driver->Frame();
    EXPECT_EQ(driver->Manager().TopWindow(), nullptr) << "no id is shown";
}

TEST_F(UploadWindow, AFailedUploadAtOnceShowsTheWorkersReason)
{
    // Nobody is logged in: the reason is left on the worker's thread, not on this one.
    UploadAtOnce(Record(77, "ann", "Tower", true));
    ASSERT_TRUE(
        driver->RunUntil([this] { return dynamic_cast<ErrorMessage*>(driver->Manager().TopWindow()); }, FrameLimit));
    EXPECT_TRUE(Shows(driver->Manager().TopWindow(), "Not authenticated"));
    EXPECT_TRUE(uploads.finished.empty());

    // A server that fails: the message is the reason the client gives for that reply.
    LogIn();
    server.Http().Route("POST", "/Save.api", [](const standin::Request&) { return standin::Reply::Text("", 500); });
    // Sending once from this thread yields the reason to expect, so the test does not have to
    // spell out the client's wording.
    OnlineSave direct = Record(77, "ann", "Tower", true);
    ASSERT_NE(client->SubmitSave(direct), 0);
    const std::string reason = client->LastErrorText();
    ASSERT_FALSE(reason.empty());
    // Wiped so that the reason shown below has to come from the window's own upload and not from
    // this direct one.
    client->SetLastError("");
    driver->Key(ui::Key::Return);
    UploadAtOnce(Record(77, "ann", "Tower", true));
    ASSERT_TRUE(
        driver->RunUntil([this] { return dynamic_cast<ErrorMessage*>(driver->Manager().TopWindow()); }, FrameLimit));
    EXPECT_TRUE(Shows(driver->Manager().TopWindow(), reason)) << reason;
    EXPECT_TRUE(uploads.finished.empty());
}

using UploadWindowThreads = UploadWindow;

// The handler holds back the reply until the test releases it, so the keys, the click and the
// frame are known to fall within a running upload.
TEST_F(UploadWindowThreads, KeysDoNotCloseTheUploadAtOnceAndQuittingWaitsForIt)
{
    LogIn();
    std::mutex mutex;
    std::condition_variable changed;
    bool arrived = false;
    bool release = false;
    server.Http().Route("POST", "/Save.api", [&](const standin::Request&) {
        std::unique_lock lock(mutex);
        arrived = true;
        changed.notify_all();
        // Waiting gives up the mutex, so the test can take it to set release. The predicate copes
        // with early wake-ups and with a release set beforehand.
        changed.wait(lock, [&] { return release; });
        return standin::Reply::Text("OK 5000");
    });
    ServerSaveActivity* window = UploadAtOnce(Record(77, "ann", "Tower", true));
    {
        std::unique_lock lock(mutex);
        // Once arrived is set, the request is with the server; pressing keys earlier could test a
        // window whose upload had not started.
        changed.wait(lock, [&] { return arrived; });
    }
    driver->Key(ui::Key::Escape);
    driver->Key(ui::Key::Return);
    driver->Click(2, 2);
    driver->Frame();
    EXPECT_EQ(driver->Manager().TopWindow(), window);
    {
        std::lock_guard lock(mutex);
        // Must happen before the driver is reset: quitting waits for the worker, and the worker
        // waits for this reply.
        release = true;
        changed.notify_all();
    }
    driver.reset(); // quits with the upload still under way
    // The reply is a success, yet a window that goes down with the program deletes its callback
    // without reporting.
    EXPECT_TRUE(uploads.finished.empty());
    EXPECT_EQ(uploads.deleted, 1);
}

TEST_F(UploadWindowThreads, ClosingTheFormBeforeItsPreviewArrivesLeavesNothing)
{
    LogIn();
    OpenForm(Record(0, "ann", "", false));
    driver->Key(ui::Key::Escape);
    driver->Frame();
    EXPECT_EQ(driver->Manager().TopWindow(), nullptr);
    EXPECT_EQ(uploads.deleted, 1);
    OpenForm(Record(0, "ann", "", false));
    driver.reset();
    // Both forms are gone. A preview that is delivered only now must find no receiver, rather than
    // write into a deleted window.
    RequestBroker::Instance().DeliverCompleted();
    EXPECT_TRUE(uploads.finished.empty());
}

} // namespace
