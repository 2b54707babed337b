#include "base/File.h"

#include <gtest/gtest.h>

#include <cstdio>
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
