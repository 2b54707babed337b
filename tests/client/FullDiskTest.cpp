#include <gtest/gtest.h>

#include <fcntl.h>
#include <json/json.h>
#include <memory>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "client/Client.h"
#include "client/UpdateInstaller.h"
#include "client/requests/RequestBroker.h"
#include "saves/GameSave.h"
#include "support/Processes.h"
#include "support/ScratchDirectory.h"

namespace {

constexpr int CannotMount = 77;
constexpr uid_t AnotherUser = 65534;

bool WriteProcFile(const char* path, const std::string& text)
{
    const int file = open(path, O_WRONLY);
    if (file < 0)
        return false;
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(file);
    return written;
}

// A mount namespace of this process alone, so that the small file system is seen by nobody else and goes with it.
bool EnterPrivateMounts()
{
    if (unshare(CLONE_NEWNS) != 0) {
        const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", uid + " " + uid + " 1") ||
            !WriteProcFile("/proc/self/gid_map", gid + " " + gid + " 1"))
            return false;
    }
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// The document, or null when the text is none.
Json::Value ParseJson(const std::string& text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value document;
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &document, &errors) ? document : Json::Value();
}

void FillUp()
{
    const int filler = open("filler", O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'f');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
}

// Runs in a child process on a small file system that is full; 0 when every old file survived, else the number of
// the first check that failed.
int ReplaceOnAFullFileSystem(const std::string& folder, int errors)
{
    if (!EnterPrivateMounts() || mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0 ||
        chdir(folder.c_str()) != 0)
        return CannotMount;
    const std::string oldPreferences = "{\"Scale\": 2}";
    WriteText("kelvane.pref", oldPreferences);
    // The player's own preferences in a folder the player may not change: no new file can be made beside them.
    const std::string lockedPreferences =
        "{\"Scale\": 2, \"Notes\": \"" + std::string(4000, 'n') + "\", \"User\": {\"ID\": 9, \"SessionKey\": \"k\"}}";
    if (mkdir("locked", 0755) != 0)
        return CannotMount;
    WriteText("locked/kelvane.pref", lockedPreferences);
    WriteText("save.kvb", "old save");
    WriteText("kelvane", "old program");
    Client client;
    GameSave save(8, 8);
    const std::string stamp = client.StoreStamp(&save);
    const std::string oldIndex = ReadText("stamps/stamps.def");
    FillUp();

    const std::string large(100000, 'x');
    client.StorePref("Scale", 3);
    client.StorePref("Large", large);
    client.SavePreferences();
    const std::vector<std::pair<int, bool>> checks = {
        {1, stamp.size() == 10},
        {2, ReadText("kelvane.pref") == oldPreferences},
        {3, Client::WriteWholeFile(std::vector<char>(large.begin(), large.end()), "save.kvb") == 1},
        {4, ReadText("save.kvb") == "old save"},
        {5, client.StoreStamp(&save).empty()},
        {6, client.StampCount() == 1 && ReadText("stamps/stamps.def") == oldIndex},
        {7, InstallUpdateAt(folder + "/kelvane", large.data(), static_cast<int>(large.size())) == 1},
        {8, ReadText("kelvane") == "old program"},
        {9, FolderNames(".") ==
                std::vector<std::string>{"filler", "kelvane", "kelvane.pref", "locked", "save.kvb", "stamps"}},
        {10, FolderNames("stamps") == std::vector<std::string>{stamp + ".stm", "stamps.def"}},
    };
    for (const auto& [number, passed] : checks)
        if (!passed)
            return number;

    // As root the folder goes to another user; in any case it is closed to writers, and no capability is left that
    // would let the player past that.
    if (chown("locked", AnotherUser, AnotherUser) != 0) {
        // Only root may give a file away; the permissions alone keep the player out.
    }
    if (chmod("locked", 0555) != 0 || !DropCapabilities() || chdir("locked") != 0 || dup2(errors, STDERR_FILENO) < 0)
        return CannotMount;
    {
        Client grown;
        grown.StorePref("Large", large);
        grown.SavePreferences();
    }
    const bool keptWhole = ReadText("kelvane.pref") == lockedPreferences;
    {
        Client shrunk;
        shrunk.StorePref("Notes", "short");
        shrunk.StorePref("Scale", 4);
        shrunk.SavePreferences();
    }
    const Json::Value written = ParseJson(ReadText("kelvane.pref"));
    const std::vector<std::pair<int, bool>> lockedChecks = {
        {11, keptWhole},
        {12, written["Scale"] == 4 && written["Notes"] == "short" && written["User"]["SessionKey"] == "k"},
        {13, FolderNames(".") == std::vector<std::string>{"kelvane.pref"}},
    };
    for (const auto& [number, passed] : lockedChecks)
        if (!passed)
            return number;
    return 0;
}

} // namespace

TEST(FullDisk, AFullFileSystemLosesNoOldFile)
{
    ScratchDirectory scratch;
    const std::string folder = scratch.Path() + "/small";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // What the child prints once the small file system is full has to go somewhere else.
    const int errors = open((scratch.Path() + "/errors").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(errors, 0);
    // The child is to inherit no other thread: a broker worker an earlier test left behind, running or ended and not
    // yet joined, would hold locks the child needs or be reported by the sanitizers as leaked when the child exits.
    RequestBroker::Instance().StopWorker();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(ReplaceOnAFullFileSystem(folder, errors));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == CannotMount)
        GTEST_SKIP() << "no private small file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check that failed";
    close(errors);
    EXPECT_NE(ReadText("errors").find("could not write kelvane.pref"), std::string::npos) << ReadText("errors");
}
