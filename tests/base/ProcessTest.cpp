#include "base/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(Process, ExecutablePathNamesThisProgram)
{
    const std::optional<std::string> path = ExecutablePath();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->front(), '/');
    EXPECT_TRUE(std::filesystem::equivalent(*path, "/proc/self/exe"));
}

// The argument must arrive as one, untouched: a shell would split it at the semicolon and expand the rest.
TEST(Process, ProgramsGetTheirArgumentAsItStands)
{
    std::string folder = testing::TempDir() + "kelvane_process_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string name = folder + "/a b;touch c 'd' \"e\" $(f) `g` *";

    EXPECT_EQ(RunProgram("touch", name), 0);
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}

TEST(Process, ExitStatusAndMissingProgramsAreReported)
{
    EXPECT_EQ(RunProgram("false", "ignored"), 1);
    EXPECT_EQ(RunProgram("kelvane-no-such-program", "x"), -1);
}
