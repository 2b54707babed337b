/*
 * Runs the command-line parser on short word lists and checks the resulting option table, then the
 * reading of save ids from links. Parse puts a program name in front, as argv has it, and the
 * tests look options up by name in the result.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

CommandLine Parse(std::vector<const char*> words)
{
    words.insert(words.begin(), "kelvane");
    return ParseCommandLine(static_cast<int>(words.size()), words.data());
}

} // namespace

TEST(CommandLine, WordsSetTheirOptions)
{
    // The words kiosk and sound are matched as prefixes, so kioskXYZ and soundless set them, while
    // scripts must be the whole word. A value runs from the first colon to the end:
    // proxy:host:3128 gives host:3128.
    const struct
    {
        std::vector<const char*> words;
        const char* option;
        const char* value;
    } cases[] = {
        {{}, "kiosk", "false"},
        {{}, "scale", ""},
        {{"scale:2"}, "scale", "2"},
        {{"scale:"}, "scale", ""},
        {{"proxy:host:3128"}, "proxy", "host:3128"},
        {{"kioskXYZ"}, "kiosk", "true"},
        {{"nohud"}, "nohud", "true"},
        {{"soundless"}, "sound", "true"},
        {{"scripts"}, "scripts", "true"},
        {{"scriptsX"}, "scripts", "false"},
        {{"open", "a.kvs"}, "open", "a.kvs"},
        {{"ddir", "/data"}, "ddir", "/data"},
        // A value-taking word at the end takes nothing.
        {{"open"}, "open", ""},
        {{"ddir"}, "ddir", ""},
        // The word after open is used up, whatever it looks like.
        {{"open", "kiosk"}, "kiosk", "false"},
        {{"unknown", "scale:1"}, "scale", "1"},
    };
    for (const auto& c : cases) {
        const CommandLine options = Parse(c.words);
        EXPECT_EQ(options.at(c.option), c.value) << c.option << " after " << c.words.size() << " words";
        // Nine entries exist whatever the words were: unknown words add none, and absent options
        // keep a default.
        EXPECT_EQ(options.size(), 9u);
    }
}

TEST(CommandLine, SaveLinkEndsTheWords)
{
    const CommandLine options = Parse({"kvsave", "kvsave:1234#comments", "open", "a.kvs"});
    EXPECT_EQ(options.at("kvsave"), "kvsave:1234#comments");
    // The words after the link are not looked at, so open keeps its empty default.
    EXPECT_EQ(options.at("open"), "");
    EXPECT_EQ(SaveIdFromLink(options.at("kvsave")), 1234);
    EXPECT_EQ(Parse({"kvsave"}).at("kvsave"), "");
}

TEST(CommandLine, MalformedSaveLinksAreRefusedWithTheirReason)
{
    const struct
    {
        const char* link;
        const char* reason;
    } cases[] = {
        {"kvsave:", "No Save ID"},
        {"kvsave:#top", "No Save ID"},
        {"kvsave:abc", "Invalid Save ID"},
        {"save:12", "Invalid save link"},
    };
    for (const auto& c : cases) {
        try {
            // A link that is wrongly accepted falls through to the recorded failure, and the loop
            // goes on to the next case.
            SaveIdFromLink(c.link);
            ADD_FAILURE() << c.link << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.reason) << c.link;
        }
    }
}
