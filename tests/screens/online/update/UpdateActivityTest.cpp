#include "screens/online/update/UpdateActivity.h"

#include "base/Clock.h"
#include "base/File.h"
#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "screens/online/update/SignedUpdate.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "support/servers/StandInServer.h"
#include "ui/Panel.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/tasks/TaskWindow.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sys/stat.h>

namespace {

using namespace signed_update;

// An upper bound on frames, so that an update which never finishes makes RunUntil give up instead
// of hanging the test.
constexpr int FrameLimit = 2000000;
constexpr const char* OldProgram = "the program that runs now";
// The offer names only "/builds/snapshot-5"; the request that reaches the server has "/KLV" in
// front of it.
constexpr const char* PackagePath = "/KLV/builds/snapshot-5";

// Goes down through nested panels depth first, so texts come out in child order. A null component
// fails both casts and adds nothing.
void CollectTexts(const ui::Component* component, std::vector<std::string>& texts)
{
    if (const auto* label = dynamic_cast<const ui::Label*>(component))
        texts.push_back(label->Content());
    if (const auto* panel = dynamic_cast<const ui::Panel*>(component))
        for (int i = 0; i < panel->CountChildren(); ++i)
            CollectTexts(panel->ChildAt(i), texts);
}

// Accepts a null window and returns an empty list for it, which lets FailureText be called when no
// prompt is open.
std::vector<std::string> LabelTexts(const ui::Window* window)
{
    std::vector<std::string> texts;
    for (int i = 0; window && i < window->CountComponents(); ++i)
        CollectTexts(window->ComponentAt(i), texts);
    return texts;
}

class UpdateDownload : public testing::Test
{
protected:
    UpdateDownload()
    {
        HttpStartup(nullptr);
        // The members are initialised before this body runs, so the scratch folder exists and both
        // paths are complete.
        mkdir(folder.c_str(), 0755);
        WriteText(target, OldProgram);
        chmod(target.c_str(), 0755);
    }

    // A client whose start-up reply offered snapshot 5 from the stand-in.
    void MakeClient(const std::string& key, const std::string& host = "")
    {
        Settings settings = GetSettings();
        settings.updateServerHost = host.empty() ? server.Address() : host;
        settings.updateKey = key;
        client = std::make_unique<Client>(settings);
        server.Route("GET", "/startup", [](const standin::Request&) {
            return standin::Reply::Text(R"({"Updates": {"Snapshot": {"Snapshot": 5, "File": "/builds/snapshot-5"}}})");
        });
        HttpRequestContext* request = HttpBeginRequest(nullptr, server.Url("/startup").c_str(), nullptr, 0, false);
        // Polls until the client reports the reply as processed; the offer can be read only after
        // that.
        while (!client->ProcessStartupReply(request, false))
            SleepMilliseconds(1);
        // A failed ASSERT leaves only this helper and not the calling test, which carries on with
        // its next line.
        ASSERT_EQ(client->GetUpdateOffer().File, "/builds/snapshot-5");
    }

    void Serve(const std::string& body, int status = 200)
    {
        // The body and status are copied into the handler because it is called after Serve has
        // returned.
        server.Route("GET", PackagePath, [body, status](const standin::Request&) {
            standin::Reply reply = standin::Reply::Text(body, status);
            return reply;
        });
    }

    // The install step over the copy in the scratch folder; it writes the bytes but starts nothing.
    UpdateInstallStep InstallToCopy()
    {
        return [this](const char* bytes, int length) {
            // Counted before the file is written, so an attempt that fails shows up as well. The
            // step returns 0 for success and 1 for failure.
            ++installs;
            return ReplaceFile(target, std::string_view(bytes, static_cast<std::size_t>(length)), 0755) ? 0 : 1;
        };
    }

    // One driver at a time: the old one goes, with its windows, before the next is made.
    void NewDriver()
    {
        // The reset is needed: a plain assignment would build the new driver while the old one
        // still existed. In the loops this also runs before MakeClient, so the old windows and
        // their task are gone before the client they refer to is replaced.
        driver.reset();
        driver = std::make_unique<Driver>();
    }

    void Start()
    {
        new UpdateActivity(*client, InstallToCopy());
        ASSERT_NE(dynamic_cast<TaskWindow*>(driver->Manager().TopWindow()), nullptr);
    }

    // Null unless a ConfirmPrompt is the top window, so it serves both as the test for a failure
    // and as access to the prompt.
    ConfirmPrompt* FailurePrompt() { return dynamic_cast<ConfirmPrompt*>(driver->Manager().TopWindow()); }

    // Runs until the updater has stopped the program or asks what to do after a failure.
    bool RunToTheEnd()
    {
        // True for either ending, success or failure, so callers must check which one came. False
        // means that the frame limit was reached.
        return driver->RunUntil([this] { return !driver->Manager().IsRunning() || FailurePrompt(); }, FrameLimit);
    }

    std::string FailureText()
    {
        for (const std::string& text : LabelTexts(FailurePrompt()))
            if (text.find("Error: ") != std::string::npos)
                return text;
        return "";
    }

    ScratchDirectory scratch;
    standin::Server server;
    KeyPair release;
    // Built from scratch, and target from folder, so these three must stay declared in this order.
    std::string folder = scratch.Path() + "/bin";
    std::string target = folder + "/kelvane";
    std::atomic<int> installs = 0;
    std::unique_ptr<Client> client;
    std::unique_ptr<Driver> driver = std::make_unique<Driver>(); // goes first: its windows hold the task
};

TEST_F(UpdateDownload, ASignedUpdateIsMarkedPendingAndReplacesTheProgram)
{
    MakeClient(release.PublicHex());
    // The literal is split because a hexadecimal escape takes every hex digit that follows; joined
    // up, the E of "ELF" would be read as part of it.
    const std::string program = std::string("\x7f"
                                            "ELF new program ") +
                                std::string(20000, 'n');
    Serve(Pack(release.Sign(program)));
    Start();
    EXPECT_TRUE(RunToTheEnd());

    EXPECT_FALSE(driver->Manager().IsRunning()) << "after the update the program ends";
    EXPECT_EQ(FailurePrompt(), nullptr);
    EXPECT_EQ(ReadText(target), program) << "the signature is not part of the program";
    EXPECT_EQ(PermissionsOf(target), 0755);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"kelvane"});
    EXPECT_TRUE(client->ReadPrefBool(UpdateActivity::PendingPreference, false));
    // A newly made client has to read the preference from storage, whereas the check above could
    // be met from memory.
    EXPECT_TRUE(Client().ReadPrefBool(UpdateActivity::PendingPreference, false)) << "the file says so too";
    const std::vector<standin::Request> received = server.Received();
    EXPECT_EQ(received.back().target, PackagePath);
}

TEST_F(UpdateDownload, AnUpdateThatFailsTheCheckInstallsNothing)
{
    const KeyPair other;
    const std::string program = "new program";
    std::string tampered = release.Sign(program);
    // Flips the case bit of the third byte, turning "new" into "neW" while the signature stays
    // that of the original. Packing happens afterwards, so the package still decompresses and
    // fails only at the signature.
    tampered[2] ^= 0x20;
    const struct
    {
        const char* what;
        std::string key;
        std::string package;
        std::string reason;
    } cases[] = {
        {"one byte changed", release.PublicHex(), Pack(tampered), "The update's signature does not match"},
        {"signed with another key", release.PublicHex(), Pack(other.Sign(program)),
         "The update's signature does not match"},
        {"no key set", "", Pack(release.Sign(program)), "No update key is set"},
        {"short body", release.PublicHex(), "BuTT1234", "Unsufficient data, got 8 bytes"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        NewDriver();
        MakeClient(row.key);
        Serve(row.package);
        Start();
        ASSERT_TRUE(RunToTheEnd());
        ASSERT_NE(FailurePrompt(), nullptr);
        EXPECT_EQ(FailureText(), "Please go online to manually download a newer version.\nError: Downloaded update is "
                                 "corrupted\n" +
                                     row.reason);
        // The counter runs over all the cases, so it must still be zero after each of them.
        EXPECT_EQ(installs, 0);
        EXPECT_EQ(ReadText(target), OldProgram);
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"kelvane"}) << "no -update file is left";
        EXPECT_FALSE(client->ReadPrefBool(UpdateActivity::PendingPreference, false));
        driver->Key(ui::Key::Return);
        // The key only answers the prompt; a frame is run before the manager is asked whether it
        // has stopped.
        driver->Frame();
        EXPECT_FALSE(driver->Manager().IsRunning()) << "a failed update ends the program";
    }
}

TEST_F(UpdateDownload, ServersThatDoNotDeliverAreReported)
{
    // An error status is reported by its number, whatever the body says, and an empty body is an
    // error even with status 200.
    const struct
    {
        const char* what;
        int status;
        std::string body;
        std::string error;
    } cases[] = {
        {"not found", 404, "missing", "Could not download update: Server responded with Status 404"},
        {"no body", 200, "", "Server did not return any data"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        NewDriver();
        MakeClient(release.PublicHex());
        Serve(row.body, row.status);
        Start();
        ASSERT_TRUE(RunToTheEnd());
        EXPECT_EQ(FailureText(), "Please go online to manually download a newer version.\nError: " + row.error);
        // Escape gives the other answer to the prompt than Return in the test above, with the same
        // result.
        driver->Key(ui::Key::Escape);
        driver->Frame();
        EXPECT_FALSE(driver->Manager().IsRunning()) << "either answer ends the program";
    }

    // Nobody listens where the update server should be.
    NewDriver();
    MakeClient(release.PublicHex(), "127.0.0.1:1");
    Start();
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(FailureText(), "Please go online to manually download a newer version.\nError: Could not download "
                             "update: Server responded with Status 600");
    EXPECT_EQ(ReadText(target), OldProgram);
}

TEST_F(UpdateDownload, AFailedInstallStepIsReportedAndTheUpdateIsNoLongerPending)
{
    MakeClient(release.PublicHex());
    Serve(Pack(release.Sign("new program")));
    // Made directly instead of through Start, to pass an install step that fails without touching
    // the file.
    new UpdateActivity(*client, [](const char*, int) { return 1; });
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(FailureText(),
              "Please go online to manually download a newer version.\nError: Update failed - try downloading a new "
              "version.");
    // The default is true here, so the check passes only if false was really stored; a missing
    // entry would fail it.
    EXPECT_FALSE(client->ReadPrefBool(UpdateActivity::PendingPreference, true));
}

using UpdateDownloadThreads = UpdateDownload;

TEST_F(UpdateDownloadThreads, QuittingInTheMiddleOfTheDownloadEndsIt)
{
    MakeClient(release.PublicHex());
    // Atomic because the server's handler sets it while the test polls it between frames.
    std::atomic<bool> received = false;
    server.Route("GET", PackagePath, [&received](const standin::Request&) {
        received = true;
        standin::Reply reply;
        reply.misbehave = standin::Misbehaviour::Stall;
        return reply;
    });
    Start();
    // Waits until the request has arrived, so that the driver goes away during a download and not
    // before it.
    ASSERT_TRUE(driver->RunUntil([&received] { return received.load(); }, FrameLimit));
    driver->Frames(3);
    driver.reset(); // the window manager shuts down with the task window on the stack
    EXPECT_EQ(installs, 0);
    EXPECT_EQ(ReadText(target), OldProgram);
}

TEST_F(UpdateDownloadThreads, QuittingWithTheFailurePromptOpenIsClean)
{
    MakeClient(release.PublicHex());
    Serve("missing", 404);
    Start();
    ASSERT_TRUE(RunToTheEnd());
    ASSERT_NE(FailurePrompt(), nullptr);
    // There is nothing to check afterwards: the test passes if the shutdown with the prompt open
    // returns normally.
    driver.reset();
}

} // namespace
