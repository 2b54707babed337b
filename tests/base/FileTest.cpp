/*
 * Exercises ReadFileToBuffer and ReplaceFile on real files, each test in a scratch folder of its
 * own. Reading must return the exact bytes of a regular file, and no value for folders, pipes or
 * devices. Replacing must swap the contents whole, follow links to the file they name, and clear
 * the folder of temporaries whose writer has died. Two tests count the folder's entries at the
 * end, so a stray temporary fails them whatever its name.
 */
#include "base/File.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(File, ReadsAWholeFileAndRefusesWhatIsNotOne)
{
    const ScratchDirectory scratch;
    const std::string path = scratch.Path() + "/whole.bin";
    // The length is given because the text holds a zero byte, which would otherwise end it after
    // "ab". The 0xFF and the line break would show up a reader that treats the file as text.
    const std::string contents("ab\0\xFF\ncd", 7);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(contents.data(), 1, contents.size(), file);
    std::fclose(file);

    const std::optional<std::vector<char>> read = ReadFileToBuffer(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), contents);
    std::remove(path.c_str());

    // The path has just been removed, so this is the missing file; the next one is a folder.
    EXPECT_FALSE(ReadFileToBuffer(path).has_value());
    EXPECT_FALSE(ReadFileToBuffer(scratch.Path()).has_value());
}

TEST(File, ReplacesAFileWholeOrNotAtAll)
{
    const ScratchDirectory scratch;
    const std::string& folder = scratch.Path();
    const std::string path = folder + "/settings";

    ASSERT_TRUE(ReplaceFile(path, "first", 0600));
    // Six letters and a zero byte: the data is measured by its length, not by a terminator. The
    // file already exists by now, so this call replaces where the first one created.
    ASSERT_TRUE(ReplaceFile(path, std::string_view("second\0", 7), 0600));
    const std::optional<std::vector<char>> read = ReadFileToBuffer(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), std::string("second\0", 7));
    // The mask keeps the nine read, write and execute bits, which must be exactly the 0600 asked
    // for.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A folder in the way cannot be replaced, and nothing is left beside it; nor can a file in a missing folder.
    std::filesystem::create_directory(folder + "/taken");
    EXPECT_FALSE(ReplaceFile(folder + "/taken", "data"));
    EXPECT_FALSE(ReplaceFile(folder + "/missing/file", "data"));
    // The two entries are "settings" and "taken"; a temporary left by a failed call would make a
    // third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

TEST(File, ReplacingRemovesOnlyWhatKilledWritersOfItsOwnLeftInTheFolder)
{
    const ScratchDirectory scratch;
    const std::string& folder = scratch.Path();
    // Yields the id of a process that has certainly ended. The child leaves through _exit, so it
    // neither runs the test program's exit handlers nor flushes output buffers copied from the
    // parent.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    // Until it is waited for, an ended child stays a zombie and its id still counts as an existing
    // process.
    waitpid(gone, nullptr, 0);
    // Builds the name of a temporary: for "settings" and writer 4321 it is
    // "settings.kelvane-new-4321-a1B2c3".
    const auto name = [](const std::string& file, pid_t writer) {
        return file + ".kelvane-new-" + std::to_string(writer) + "-a1B2c3";
    };
    const std::string dead = std::to_string(gone);
    // The second name belongs to another file than the one replaced below: the clearing covers the
    // folder, not just the target.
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
    // Both names fit the pattern and carry the dead writer's id, so only the kind of entry can
    // spare them: this one is a symbolic link, the next shares its file with kept[2] and so has a
    // link count of two.
    std::filesystem::create_symlink("settings", folder + "/" + others[0]);
    std::filesystem::create_hard_link(folder + "/" + kept[2], folder + "/" + others[1]);

    ASSERT_TRUE(ReplaceFile(folder + "/settings", "data"));
    for (const std::string& file : abandoned)
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + file)) << file;
    // symlink_status looks at the entry itself, so a link counts as present whatever its target.
    for (const std::vector<std::string>* names : {&kept, &others})
        for (const std::string& file : *names)
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder + "/" + file))) << file;
    // Eight kept, two others and the new "settings" make 11; the temporary of this very call must
    // be gone too.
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
    // A relative link is resolved from the folder it lies in, so the chain runs settings,
    // real/middle, real/target. Resolving the second link from the scratch folder would put the
    // file beside "real".
    std::filesystem::create_symlink("target", folder + "/real/middle");

    // The first call has to create the target through the dangling chain, the second to replace a
    // target that exists.
    ASSERT_TRUE(ReplaceFile(folder + "/settings", "first"));
    ASSERT_TRUE(ReplaceFile(folder + "/settings", "second"));
    // Renaming a new file straight onto the link's path would have turned the link into a regular
    // file.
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
    // A device that reports its end at once: reading it would succeed with no bytes, so the
    // missing value shows that the kind of file is checked.
    EXPECT_FALSE(ReadFileToBuffer("/dev/null").has_value());
}
