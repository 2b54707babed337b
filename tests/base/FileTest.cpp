#include "base/File.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(File, ReadsAWholeFileAndRefusesWhatIsNotOne)
{
    const std::string path = testing::TempDir() + "kelvane_read_file_test.bin";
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
    EXPECT_FALSE(ReadFileToBuffer(testing::TempDir()).has_value());
}

TEST(File, ReplacesAFileWholeOrNotAtAll)
{
    const std::string folder = testing::TempDir() + "kelvane_replace_file_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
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
    std::filesystem::remove_all(folder);
}

TEST(File, ReplacingRemovesWhatKilledWritersLeftInTheFolder)
{
    const std::string folder = testing::TempDir() + "kelvane_replace_leftovers_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const auto name = [](const std::string& file, pid_t writer) {
        return file + ".new-" + std::to_string(writer) + "-a1B2c3";
    };
    const std::vector<std::string> abandoned = {name("settings", gone), name("other.stm", gone)};
    // Written right now by this process or a live one, or not a new file at all.
    const std::vector<std::string> kept = {name("settings", getpid()), name("settings", getppid()),
                                           "settings.new-a1B2c3", "notes.new-12-ab", "notes.new-x12-a1B2c3"};
    for (const std::vector<std::string>* names : {&abandoned, &kept})
        for (const std::string& file : *names)
            std::fclose(std::fopen((folder + "/" + file).c_str(), "wb"));

    ASSERT_TRUE(ReplaceFile(folder + "/settings", "data"));
    for (const std::string& file : abandoned)
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + file)) << file;
    for (const std::string& file : kept)
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + file)) << file;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
              static_cast<std::ptrdiff_t>(kept.size() + 1));
    std::filesystem::remove_all(folder);
}
