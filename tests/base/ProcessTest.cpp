/*
 * Runs real programs to check how the process helpers find this executable, pass an argument,
 * report an exit status and open a browser. The browser test puts a script named xdg-open first in
 * PATH and talks to it through files in a temporary folder. The script holds itself open on a
 * named pipe, which lets the test look at the process tree while the opener is surely still
 * running.
 */
#include "base/Process.h"
#include "support/Processes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

TEST(Process, ExecutablePathNamesThisProgram)
{
    const std::optional<std::string> path = ExecutablePath();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->front(), '/');
    // Compares the files themselves, not the spelling of their paths.
    EXPECT_TRUE(std::filesystem::equivalent(*path, "/proc/self/exe"));
}

// The argument must arrive as one, untouched: a shell would split it at the semicolon and expand the rest.
TEST(Process, ProgramsGetTheirArgumentAsItStands)
{
    // mkdtemp writes the chosen name over the six X characters in place, so the string must be
    // modifiable.
    std::string folder = testing::TempDir() + "kelvane_process_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string name = folder + "/a b;touch c 'd' \"e\" $(f) `g` *";

    EXPECT_EQ(RunProgram("touch", name), 0);
    EXPECT_TRUE(std::filesystem::exists(name));
    // A split argument would have made touch create several files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}

TEST(Process, ExitStatusAndMissingProgramsAreReported)
{
    EXPECT_EQ(RunProgram("false", "ignored"), 1);
    // -1 stands apart from exit statuses, which run from 0 to 255.
    EXPECT_EQ(RunProgram("kelvane-no-such-program", "x"), -1);
}

namespace {

// Polls about once a millisecond for at least 20 seconds in all, then gives up, so a program that
// never starts fails the test instead of hanging it.
bool WaitForFile(const std::string& path)
{
    for (int pass = 0; pass < 20000; ++pass) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace

// Without a desktop the opener runs the browser in the foreground. The stand-in opener here does the same: it notes
// its argument and waits until the test lets it go. The game must not wait with it, nor keep it as a zombie.
TEST(Process, TheBrowserOpenerRunsOnItsOwn)
{
    std::string folder = testing::TempDir() + "kelvane_opener_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string release = folder + "/release";
    // Opening a pipe to read blocks until someone opens it to write; that is what keeps the script
    // alive.
    ASSERT_EQ(mkfifo(release.c_str(), 0600), 0);
    {
        // The block closes the stream, so the script is complete on disk before it is run.
        std::ofstream script(folder + "/xdg-open");
        // The argument is written before the process id, and the id is moved into place once
        // complete. Seeing "pid" therefore means that both files can be read whole.
        script << "#!/bin/sh\n"
               << "printf '%s' \"$1\" > '" << folder << "/argument'\n"
               << "echo $$ > '" << folder << "/pid.new' && mv '" << folder << "/pid.new' '" << folder << "/pid'\n"
               << "read line < '" << release << "'\n";
    }
    std::filesystem::permissions(folder + "/xdg-open", std::filesystem::perms::owner_all);
    const char* searchPath = std::getenv("PATH");
    // Copied because the setenv below may invalidate the pointer from getenv.
    const std::string oldPath = searchPath ? searchPath : "";
    setenv("PATH", (folder + ":" + oldPath).c_str(), 1);
    const std::string target = "http://example.test/Browse/View.html?ID=7&a b;c 'd'";

    // Called on another thread so that a blocking call shows up as a timeout.
    std::future<void> opened = std::async(std::launch::async, [&] { OpenInBrowser(target); });
    const bool returned = opened.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // The test goes on after a failure here, because the opener must still be released below.
    EXPECT_TRUE(returned) << "the caller waited for the opener";
    ASSERT_TRUE(WaitForFile(folder + "/pid"));
    std::ifstream pidFile(folder + "/pid");
    int opener = 0;
    pidFile >> opener;
    const std::vector<std::pair<pid_t, bool>> children = ChildrenOf(getpid());
    EXPECT_TRUE(std::none_of(children.begin(), children.end(), [&](const auto& child) {
        return child.first == opener || child.second;
    })) << "the opener is none of ours to reap, and nothing is left unreaped";

    // Gives the script the line it waits for, so it can end.
    std::ofstream(release) << "go\n";
    opened.wait();
    setenv("PATH", oldPath.c_str(), 1);
    std::ifstream argument(folder + "/argument");
    // The script prints its argument without a line break, so the file must match the address
    // exactly, quotes, spaces and semicolon included.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(argument), {}), target);
    std::filesystem::remove_all(folder);
}
