#include "base/File.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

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
