#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "base/File.h"
#include "client/Client.h"
#include "client/UpdateInstaller.h"
#include "support/ScratchDirectory.h"

TEST(UpdateInstaller, TheNewProgramTakesThePlaceOfTheOldAndRuns)
{
    ScratchDirectory scratch;
    const std::string program = scratch.Path() + "/kelvane";
    WriteText(program, "the old program");
    // The new program is a shell, which runs the commands it reads and knows the name it was started with.
    const std::optional<std::vector<char>> shell = ReadFileToBuffer("/bin/sh");
    ASSERT_TRUE(shell);
    int commands[2];
    ASSERT_EQ(pipe(commands), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(commands[0], 0);
        close(commands[1]);
        InstallUpdateAt(program, shell->data(), static_cast<int>(shell->size()));
        _exit(3);
    }
    close(commands[0]);
    const std::string script = "echo \"$0 $#\" > '" + scratch.Path() + "/started'\n";
    ASSERT_EQ(write(commands[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(commands[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadText(scratch.Path() + "/started"), "kelvane-update 0\n");
    EXPECT_EQ(PermissionsOf(program), 0755);
    EXPECT_EQ(Client::ReadWholeFile(program).size(), shell->size());
    EXPECT_EQ(FolderNames(scratch.Path()), (std::vector<std::string>{"kelvane", "started"}));
}

TEST(UpdateInstaller, AFailedInstallLeavesTheOldProgramAndNoTemporaryFile)
{
    ScratchDirectory scratch;
    const std::string bytes = "#!/bin/sh\n";
    EXPECT_EQ(InstallUpdateAt(scratch.Path() + "/missing/kelvane", bytes.data(), static_cast<int>(bytes.size())), 1);
    WriteText("kelvane", "the old program");
    EXPECT_EQ(InstallUpdateAt(scratch.Path() + "/kelvane", bytes.data(), 0), 1);
    EXPECT_EQ(ReadText("kelvane"), "the old program");
    EXPECT_EQ(FolderNames("."), std::vector<std::string>{"kelvane"});
    EXPECT_EQ(CompleteUpdateOnStart(), 0);
}
