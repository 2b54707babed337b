#include <gtest/gtest.h>

#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "graphics/ThumbImage.h"
#include "saves/GameSave.h"

namespace {
std::unique_ptr<GameSave> SmallSave()
{
    return std::make_unique<GameSave>(4, 3);
}
} // namespace

TEST(OnlineSave, KeepsItsTagsSortedByBytesWithDuplicates)
{
    OnlineSave save(7, 100, 3, 1, 5, "ann", "bridge", "", true, {"zeta", "Alpha", "alpha", "al"});
    EXPECT_EQ(save.GetTags(), (std::vector<std::string>{"Alpha", "al", "alpha", "zeta"}));

    save.SetTags({"b", "a", "b"});
    EXPECT_EQ(save.GetTags(), (std::vector<std::string>{"a", "b", "b"}));
}

TEST(OnlineSave, ListReplyLeavesTheFullRecordFieldsEmpty)
{
    const OnlineSave save(7, 100, 3, 1, "ann", "bridge");
    EXPECT_EQ(save.GetID(), 7);
    EXPECT_EQ(save.Date, 100);
    EXPECT_EQ(save.GetScoreMine(), 0);
    EXPECT_EQ(save.GetVersion(), 0);
    EXPECT_FALSE(save.GetPublished());
    EXPECT_FALSE(save.Favourite);
    EXPECT_TRUE(save.GetDescription().empty());
    EXPECT_TRUE(save.GetTags().empty());
    EXPECT_EQ(save.GetContent(), nullptr);
}

TEST(OnlineSave, CopiesOwnTheirContent)
{
    auto original = std::make_unique<OnlineSave>(1, 2, 3, 4, "ann", "bridge");
    original->SetContent(SmallSave());
    original->Favourite = true;
    const OnlineSave copy(*original);
    OnlineSave assigned(9, 9, 9, 9, "x", "y");
    assigned = *original;
    original.reset();

    for (const OnlineSave* save : {&copy, static_cast<const OnlineSave*>(&assigned)}) {
        ASSERT_NE(save->GetContent(), nullptr);
        EXPECT_EQ(save->GetContent()->cellWidth, 4u);
        EXPECT_TRUE(save->Favourite);
        EXPECT_EQ(save->GetName(), "bridge");
    }
    EXPECT_NE(copy.GetContent(), assigned.GetContent());

    OnlineSave cleared(copy);
    cleared.SetContent(nullptr);
    EXPECT_EQ(cleared.GetContent(), nullptr);
    EXPECT_NE(copy.GetContent(), nullptr);
}

TEST(SaveFile, StartsTitledByItsWholePathAndCopiesDeeply)
{
    auto file = std::make_unique<SaveFile>("saves/My bridge.kvs");
    EXPECT_EQ(file->GetTitle(), "saves/My bridge.kvs");
    EXPECT_EQ(file->GetFilePath(), "saves/My bridge.kvs");
    EXPECT_TRUE(file->GetLoadError().empty());
    EXPECT_EQ(file->GetContent(), nullptr);
    EXPECT_EQ(file->GetPreview(), nullptr);

    const uint32_t pixels[2] = {0x112233, 0x445566};
    file->SetContent(SmallSave());
    file->SetPreview(std::make_unique<ThumbImage>(0, 0, pixels, 2, 1));
    file->SetTitle("My bridge");
    const SaveFile copy(*file);
    file.reset();

    EXPECT_EQ(copy.GetTitle(), "My bridge");
    ASSERT_NE(copy.GetContent(), nullptr);
    EXPECT_EQ(copy.GetContent()->cellHeight, 3u);
    ASSERT_NE(copy.GetPreview(), nullptr);
    EXPECT_EQ(*copy.GetPreview()->pixels, (std::vector<uint32_t>{0x112233, 0x445566}));
}
