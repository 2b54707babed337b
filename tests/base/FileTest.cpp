#include "base/File.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/Processes.h"
#include "support/ScratchDirectory.h"

TEST(File, ReadsAWholeFileAndRefusesWhatIsNotOne)
{
    const ScratchDirectory scratch;
    const std::string path = scratch.Path() + "/whole.bin";
    const std::string contents("ab\0\xFF\ncd", 7);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(contents.data(), 1, contents.size(), file);
    std::fclose(file);

    const std::optional<std::vector<char>> read = ReadFileToBuffer(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), contents);
    std::remove(path.c_str());

    EXPECT_FALSE(ReadFileToBuffer(path).has_value());
    EXPECT_FALSE(ReadFileToBuffer(scratch.Path()).has_value());
}

TEST(File, ReplacesAFileWholeOrNotAtAll)
{
    const ScratchDirectory scratch;
    const std::string& folder = scratch.Path();
    const std::string path = folder + "/settings";

    ASSERT_TRUE(ReplaceFile(path, "first", 0600));
    ASSERT_TRUE(ReplaceFile(path, std::string_view("second\0", 7), 0600));
    const std::optional<std::vector<char>> read = ReadFileToBuffer(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), std::string("second\0", 7));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A folder in the way cannot be replaced, and nothing is left beside it; nor can a file in a missing folder.
    std::filesystem::create_directory(folder + "/taken");
    EXPECT_FALSE(ReplaceFile(folder + "/taken", "data"));
    EXPECT_FALSE(ReplaceFile(folder + "/missing/file", "data"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

TEST(File, ReplacingRemovesOnlyWhatKilledWritersOfItsOwnLeftInTheFolder)
{
    const ScratchDirectory scratch;
    const std::string& folder = scratch.Path();
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const auto name = [](const std::string& file, pid_t writer) {
        return file + ".kelvane-new-" + std::to_string(writer) + "-a1B2c3";
    };
    const std::string dead = std::to_string(gone);
    const std::vector<std::string> abandoned = {name("settings", gone), name("other.stm", gone)};
    // Written right now by this process or a live one; made by the player or another program, however alike the name
    // looks; or left by an older game, whose names were less distinct.
    const std::vector<std::string> kept = {name("settings", getpid()),
                                           name("settings", getppid()),
                                           "notes.new-" + dead + "-backup",
                                           "notes.new-2024-backup",
                                           "settings.new-" + dead + "-a1B2c3",
                                           name("", gone),
                                           "settings.kelvane-new-" + dead + "-a1.2c3",
                                           "settings.kelvane-new-x12-a1B2c3"};
    for (const std::vector<std::string>* names : {&abandoned, &kept})
        for (const std::string& file : *names)
            std::fclose(std::fopen((folder + "/" + file).c_str(), "wb"));
    // A link and a second name of a file are no leftovers either.
    const std::vector<std::string> others = {name("link", gone), name("hard", gone)};
    std::filesystem::create_symlink("settings", folder + "/" + others[0]);
    std::filesystem::create_hard_link(folder + "/" + kept[2], folder + "/" + others[1]);

    ASSERT_TRUE(ReplaceFile(folder + "/settings", "data"));
    for (const std::string& file : abandoned)
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + file)) << file;
    for (const std::vector<std::string>* names : {&kept, &others})
        for (const std::string& file : *names)
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder + "/" + file))) << file;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
              static_cast<std::ptrdiff_t>(kept.size() + others.size() + 1));
}

TEST(File, ReplacingALinkReplacesWhatItNames)
{
    const ScratchDirectory scratch;
    const std::string& folder = scratch.Path();
    std::filesystem::create_directories(folder + "/real");
    // A relative link to a relative link; the last one names a file not made yet.
    std::filesystem::create_symlink("real/middle", folder + "/settings");
    std::filesystem::create_symlink("target", folder + "/real/middle");

    ASSERT_TRUE(ReplaceFile(folder + "/settings", "first"));
    ASSERT_TRUE(ReplaceFile(folder + "/settings", "second"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/settings"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/real/middle"));
    const std::optional<std::vector<char>> read = ReadFileToBuffer(folder + "/real/target");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), "second");
}

TEST(File, ReadingTakesRegularFilesOnlyAndNeverWaitsOnAPipe)
{
    const ScratchDirectory scratch;
    const std::string& folder = scratch.Path();
    // No one ever writes to the pipe: a read that opened it as a file would wait for ever.
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("pipe", folder + "/link");
    EXPECT_FALSE(ReadFileToBuffer(folder + "/pipe").has_value());
    EXPECT_FALSE(ReadFileToBuffer(folder + "/link").has_value());
    EXPECT_FALSE(ReadFileToBuffer("/dev/null").has_value());
}

namespace {

// Writes the bytes over the file in place, as in a folder where no new file can be made, in a child process whose
// file-size limit is the given one; the child's exit status: 0 when ReplaceFile succeeded, the error number when
// it failed, 255 when the child could not be set up.
int ReplaceInPlaceWithin(const std::string& path, const std::string& bytes, rlim_t sizeLimit)
{
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{sizeLimit, sizeLimit};
        // Past the limit a write also raises SIGXFSZ, which would end the child.
        if (!DropCapabilities() || setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
            _exit(255);
        _exit(ReplaceFile(path, bytes, 0600, WhenNoNewFile::WriteInPlace) ? 0 : errno);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 255;
    return WEXITSTATUS(status);
}

} // namespace

// A write in place that could not finish would leave the one copy cut short, so it starts only once the new length
// is sure to fit; here the process's file-size limit stands for a full disk.
TEST(File, WritingInPlaceLeavesTheOldFileOrTheWholeNewOne)
{
    const std::string old(4000, 'o');
    const struct
    {
        const char* name;
        std::size_t newLength;
        int result;
    } cases[] = {
        {"past the limit", 8000, EFBIG},
        {"longer, within the limit", 5000, 0},
        {"shorter", 100, 0},
        {"empty", 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ScratchDirectory scratch;
        ASSERT_EQ(mkdir("locked", 0755), 0);
        WriteText("locked/settings", old);
        ASSERT_EQ(chmod("locked", 0555), 0);
        const std::string replacement(test.newLength, 'n');
        EXPECT_EQ(ReplaceInPlaceWithin(scratch.Path() + "/locked/settings", replacement, 6000), test.result);
        const std::string left = ReadText("locked/settings");
        EXPECT_EQ(left.size(), test.result == 0 ? replacement.size() : old.size());
        EXPECT_TRUE(left == (test.result == 0 ? replacement : old));
        EXPECT_EQ(FolderNames("locked"), std::vector<std::string>{"settings"});
        chmod("locked", 0755);
    }
}
