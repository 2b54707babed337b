/*
 * Checks the static file helpers of Client in a scratch folder: listing by extension and search
 * text, and reading and writing of whole files. Failures come back as values, an empty result or a
 * non-zero code, so the tests compare those and then look at what is left on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include "client/Client.h"
#include "support/ScratchDirectory.h"

namespace {

// The system lists a folder in no fixed order, so results are sorted before they are compared.
std::vector<std::string> Sorted(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

TEST(LocalFiles, ListingFiltersByExtensionAndUpperCaseSearch)
{
    ScratchDirectory scratch;
    ASSERT_EQ(Client::CreateFolder("Brushes"), 0);
    EXPECT_EQ(Client::CreateFolder("Brushes"), -1);
    // ".kvr" is nothing but an extension and is left out of both listings below, even the
    // unfiltered one.
    for (const char* name : {"Brushes/a.kvr", "Brushes/.kvr", "Brushes/b.txt", "Brushes/round.kvr"})
        WriteText(name, "x");
    ASSERT_EQ(Client::CreateFolder("Brushes/folder.kvr"), 0);
    EXPECT_EQ(Sorted(Client::ListDirectory("Brushes", "", ".kvr")),
              (std::vector<std::string>{"Brushes/a.kvr", "Brushes/folder.kvr", "Brushes/round.kvr"}));
    // An empty list of extensions filters nothing, and the slash at the end of the folder is not
    // doubled in the results.
    EXPECT_EQ(Sorted(Client::ListDirectory("Brushes/", "", std::vector<std::string>{})),
              (std::vector<std::string>{"Brushes/a.kvr", "Brushes/b.txt", "Brushes/folder.kvr", "Brushes/round.kvr"}));

    Client::CreateFolder("Saves");
    WriteText("Saves/MyABCsave.kvb", "x");
    WriteText("Saves/other.kvb", "x");
    // The form that takes a list does not find MyABCsave by a lower-case "abc"; the form with a
    // single extension does.
    EXPECT_TRUE(Client::ListDirectory("Saves", "abc", std::vector<std::string>{".kvb"}).empty());
    EXPECT_EQ(Client::ListDirectory("Saves", "abc", ".kvb"), std::vector<std::string>{"Saves/MyABCsave.kvb"});
    // The search form holds the folder too, and leaves the extension out.
    EXPECT_EQ(Client::ListDirectory("Saves", "saves", ".kvb").size(), 2u);
    EXPECT_TRUE(Client::ListDirectory("Saves", "kvb", ".kvb").empty());
    EXPECT_TRUE(Client::ListDirectory("Missing", "", ".kvb").empty());
}

TEST(LocalFiles, WholeFilesAreReadAndReplacedWholeOrNotAtAll)
{
    ScratchDirectory scratch;
    // The 0 and 0xff bytes show that content is not handled as text.
    const std::vector<char> bytes = {'a', '\0', 'b', '\xff'};
    EXPECT_EQ(Client::WriteWholeFile(bytes, "file.bin"), 0);
    EXPECT_EQ(Client::ReadWholeFile("file.bin"), (std::vector<unsigned char>{'a', 0, 'b', 0xff}));
    EXPECT_TRUE(Client::PathExists("file.bin"));

    // A replaced file keeps its permissions.
    chmod("file.bin", 0600);
    EXPECT_EQ(Client::WriteWholeFile(std::vector<unsigned char>{'c'}, "file.bin"), 0);
    EXPECT_EQ(ReadText("file.bin"), "c");
    EXPECT_EQ(PermissionsOf("file.bin"), 0600);

    EXPECT_EQ(Client::WriteWholeFile(bytes, "no/such/folder/file.bin"), 1);
    Client::CreateFolder("folder");
    // A folder cannot be replaced by a file; this fails with 1 like a missing parent folder.
    EXPECT_EQ(Client::WriteWholeFile(bytes, "folder"), 1);
    EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"file.bin", "folder"})); // nothing left beside

    // A folder and a missing file read alike as empty, so a caller cannot tell them apart by the
    // result.
    EXPECT_TRUE(Client::ReadWholeFile("folder").empty());
    EXPECT_TRUE(Client::ReadWholeFile("missing").empty());
    EXPECT_FALSE(Client::PathExists("missing"));
}
