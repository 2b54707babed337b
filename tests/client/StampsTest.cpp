/*
 * Drives the stamp store of Client through real files and checks both its answers and the bytes it
 * leaves on disk. Paths are relative, so every test sets up its ScratchDirectory before it touches
 * a file or builds a Client. StoreStamp yields an id of eight hexadecimal digits of time and two
 * of serial; that id is the list entry, the stem of the .stm file name and the key for LoadStamp,
 * PromoteStamp and RemoveStamp. The index file holds the list from the front, as ids joined
 * without separators and closed by one zero byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "saves/GameSave.h"
#include "support/ScratchDirectory.h"

namespace {

std::string Index()
{
    return ReadText("stamps/stamps.def");
}

std::unique_ptr<GameSave> SmallSave()
{
    return std::make_unique<GameSave>(4, 3);
}

// Four fixed characters and six hexadecimal digits make the ten of a real id: Id(19) is
// "5f00000013". A number above 0xffffff would lose its last digit to the buffer size.
std::string Id(int n)
{
    char id[11];
    std::snprintf(id, sizeof id, "5f00%06x", n);
    return id;
}

} // namespace

TEST(Stamps, StoredStampsAreNewestFirstWithTimeAndSerialInTheirIds)
{
    ScratchDirectory scratch;
    Client client;
    const auto save = SmallSave();
    // The clock is read before and after storing, so the time in each id must lie between the two
    // even if a second ticks over meanwhile.
    const long long before = std::time(nullptr);
    const std::string a = client.StoreStamp(save.get());
    const std::string b = client.StoreStamp(save.get());
    const std::string c = client.StoreStamp(save.get());
    const long long after = std::time(nullptr);

    for (const std::string& id : {a, b, c}) {
        ASSERT_EQ(id.size(), 10u);
        const long long second = std::stoll(id.substr(0, 8), nullptr, 16);
        EXPECT_GE(second, before);
        EXPECT_LE(second, after);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    // Within one second the serial counts up from 00; a new second starts again at 00.
    EXPECT_LT(a, b);
    // Ids have a fixed width and lower-case digits, so comparing them as text also compares time
    // first and serial second.
    EXPECT_LT(b, c);
    // If a and c share a second, so does b, and the serials are known exactly. Otherwise the
    // counting restarted somewhere between them and only the order can be checked.
    if (a.substr(0, 8) == c.substr(0, 8)) {
        EXPECT_EQ(a.substr(8), "00");
        EXPECT_EQ(b.substr(8), "01");
        EXPECT_EQ(c.substr(8), "02");
    }
    EXPECT_EQ(client.ListStamps(0, 10), (std::vector<std::string>{c, b, a}));
    EXPECT_EQ(Index(), c + b + a + std::string(1, '\0'));
    EXPECT_EQ(ReadText("stamps/" + a + ".stm").size(), save->Encode().size());

    const std::unique_ptr<SaveFile> loaded = client.LoadStamp(b);
    ASSERT_NE(loaded->GetContent(), nullptr);
    EXPECT_EQ(loaded->GetLoadError(), "");
    // The path of a loaded stamp is its bare id, without folder or extension.
    EXPECT_EQ(loaded->GetFilePath(), b);
}

TEST(Stamps, MoreThanAByteOfStampsInOneSecondKeepTenCharacterIds)
{
    ScratchDirectory scratch;
    Client client;
    const auto save = SmallSave();
    std::vector<std::string> ids;
    // Two hexadecimal digits give 256 serials, so 300 stamps stored within one second use them up.
    // The ids must still be distinct and no longer than ten characters, or the index could not be
    // cut into ids again.
    for (int i = 0; i < 300; ++i)
        ids.push_back(client.StoreStamp(save.get()));
    for (const std::string& id : ids)
        ASSERT_EQ(id.size(), 10u) << id;
    // Sorting puts equal ids side by side, where adjacent_find would see them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(client.StampCount(), 300);
    // 300 ids of 10 characters and the closing zero byte.
    EXPECT_EQ(Index().size(), 3001u);
}

TEST(Stamps, PromoteAndRemoveRewriteTheIndex)
{
    ScratchDirectory scratch;
    Client client;
    const auto save = SmallSave();
    const std::string a = client.StoreStamp(save.get());
    const std::string b = client.StoreStamp(save.get());
    const std::string terminator(1, '\0');
    EXPECT_EQ(Index(), b + a + terminator);
    EXPECT_EQ(Index().size(), 21u);

    // A listed id moves and is not added twice: the index still holds two ids.
    client.PromoteStamp(a);
    EXPECT_EQ(Index(), a + b + terminator);
    client.PromoteStamp(Id(1)); // not listed: goes to the front
    EXPECT_EQ(Index(), Id(1) + a + b + terminator);
    client.PromoteStamp("short"); // no id of a stamp: ignored
    // Five and eleven characters, on both sides of the valid ten. The count of 3 is a, b and
    // Id(1).
    client.PromoteStamp("elevenchars");
    EXPECT_EQ(client.StampCount(), 3);

    client.RemoveStamp(a);
    EXPECT_FALSE(Client::PathExists("stamps/" + a + ".stm"));
    EXPECT_EQ(Index(), Id(1) + b + terminator);
    client.RemoveStamp(Id(2));
    EXPECT_EQ(Index(), Id(1) + b + terminator);
    EXPECT_TRUE(Client::PathExists("stamps/" + b + ".stm"));
}

TEST(Stamps, AStampThatCannotBeWrittenLeavesNoTrace)
{
    ScratchDirectory scratch;
    Client client;
    EXPECT_EQ(client.StoreStamp(nullptr), ""); // nothing to encode
    EXPECT_EQ(client.StampCount(), 0);
    EXPECT_EQ(FolderNames("stamps"), std::vector<std::string>{});

    // A plain file can take the name once the folder is gone, and then nothing below stamps/ can
    // be created. The store has to fail without listing an id.
    rmdir("stamps");
    WriteText("stamps", "a file where the folder should be");
    const auto save = SmallSave();
    EXPECT_EQ(client.StoreStamp(save.get()), "");
    EXPECT_EQ(client.StampCount(), 0);
}

TEST(Stamps, RebuildingFindsOnlyStampFilesAndListsPageThrough)
{
    ScratchDirectory scratch;
    Client client;
    mkdir("stamps", 0755);
    for (const char* name : {"0123456789.stm", "abc.stm", "x123456789.stmx"})
        WriteText(std::string("stamps/") + name, "x");
    // The files hold just "x", so the rebuild goes by names: ten characters and then exactly
    // ".stm".
    client.RebuildStampIndex();
    EXPECT_EQ(client.ListStamps(0, 5), std::vector<std::string>{"0123456789"});
    EXPECT_EQ(Index(), std::string("0123456789") + '\0');

    // The index on disk has an entry by now, yet a newly built client lists nothing: construction
    // alone does not read it.
    Client paged;
    EXPECT_TRUE(paged.ListStamps(0, 1).empty());
    // Each promotion goes to the front, so position p ends up holding Id(19 - p). Asking for 20
    // from position 18 gives the two that are left, Id(1) and Id(0).
    for (int i = 0; i < 20; ++i)
        paged.PromoteStamp(Id(i));
    EXPECT_EQ(paged.ListStamps(18, 20), (std::vector<std::string>{Id(1), Id(0)}));
    EXPECT_EQ(paged.ListStamps(0, 2), (std::vector<std::string>{Id(19), Id(18)}));
    EXPECT_TRUE(paged.ListStamps(20, 1).empty());
}

TEST(Stamps, ADamagedStampGivesTheDecodersMessage)
{
    ScratchDirectory scratch;
    Client client;
    mkdir("stamps", 0755);
    WriteText("stamps/" + Id(3) + ".stm", "garbage, not a save");
    const std::unique_ptr<SaveFile> damaged = client.LoadStamp(Id(3));
    EXPECT_EQ(damaged->GetContent(), nullptr);
    std::string message;
    try {
        // The same 19 bytes as in the file, without a terminator, so that the decoder fails in the
        // same way.
        GameSave decoded(std::vector<char>{'g', 'a', 'r', 'b', 'a', 'g', 'e', ',', ' ', 'n', 'o', 't', ' ', 'a', ' ',
                                           's', 'a', 'v', 'e'});
    } catch (const ParseException& error) {
        message = error.what();
    }
    // Without this check, two empty messages would also count as equal.
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(damaged->GetLoadError(), message);

    const std::unique_ptr<SaveFile> missing = client.LoadStamp(Id(4));
    EXPECT_EQ(missing->GetContent(), nullptr);
    // A missing stamp differs from a damaged one by its empty error.
    EXPECT_EQ(missing->GetLoadError(), "");
}

TEST(Stamps, AnIdThatNamesAPlaceOutsideTheFolderIsNeverJoinedIntoAPath)
{
    ScratchDirectory scratch;
    Client client;
    mkdir("stamps", 0755);
    const std::vector<char> stamp = SmallSave()->Encode();
    // A valid save lies where "stamps/../outside.stm" would lead, so a null content below cannot
    // be put down to bad data.
    WriteText("outside.stm", std::string(stamp.begin(), stamp.end()));
    // Ten characters, as an id in the index file holds.
    const std::string escaping = "../outside";
    client.PromoteStamp(escaping);
    EXPECT_EQ(client.LoadStamp(escaping)->GetContent(), nullptr);
    client.RemoveStamp(escaping);
    EXPECT_EQ(client.StampCount(), 0);
    EXPECT_EQ(ReadText("outside.stm"), std::string(stamp.begin(), stamp.end()));
    EXPECT_EQ(Index(), std::string(1, '\0'));
}

TEST(Stamps, ANewStampIsNeverWrittenThroughALinkOfItsName)
{
    ScratchDirectory scratch;
    Client client;
    mkdir("stamps", 0755);
    // Links that name nothing yet, under the ids of the next few seconds.
    const long long now = static_cast<long long>(std::time(nullptr));
    // The literal 00 is the first serial of each second. A store that followed such a link would
    // create its target beside the stamps folder.
    for (long long second = now; second < now + 4; ++second) {
        char id[11];
        std::snprintf(id, sizeof id, "%08llx00", second & 0xFFFFFFFFll);
        ASSERT_EQ(symlink((std::string("../elsewhere-") + id).c_str(), ("stamps/" + std::string(id) + ".stm").c_str()),
                  0);
    }
    const std::string id = client.StoreStamp(SmallSave().get());
    ASSERT_FALSE(id.empty());
    EXPECT_NE(id.substr(8), "00");
    struct stat status;
    // lstat looks at the entry itself; stat would follow a link and report its target.
    ASSERT_EQ(lstat(("stamps/" + id + ".stm").c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    for (const std::string& name : FolderNames("."))
        EXPECT_EQ(name.find("elsewhere"), std::string::npos) << name;
}

TEST(Stamps, NoReadWaitsOnAPipeInAFilesPlace)
{
    ScratchDirectory scratch;
    mkdir("stamps", 0755);
    // Nothing ever writes to these pipes: a read that opened one as a file would wait for ever.
    for (const char* pipe : {"stamps/fifo000000.stm", "pipe000000", "kelvane.pref"})
        ASSERT_EQ(mkfifo(pipe, 0600), 0) << pipe;
    // Built after the pipes exist, so the client already meets one in place of its preferences.
    Client client;
    EXPECT_TRUE(client.IsNewInstall());
    EXPECT_EQ(client.LoadStamp("fifo000000")->GetContent(), nullptr);
    EXPECT_EQ(client.LoadStamp("pipe000000")->GetContent(), nullptr);
    EXPECT_TRUE(Client::ReadWholeFile("pipe000000").empty());
    EXPECT_TRUE(Client::PathExists("pipe000000"));
    // Preferences that could not be read are not replaced either.
    client.SavePreferences();
    struct stat status;
    ASSERT_EQ(lstat("kelvane.pref", &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}
