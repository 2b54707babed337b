/*
 * Checks the console language from the bottom up: splitting a line into words, classifying and
 * parsing them, evaluating them from a queue, then running and highlighting whole lines. The word
 * functions are static and need no game, while evaluation and commands go through a
 * ConsoleFixture. The CommandInterface tests build the base class directly on a FakeGame and cover
 * its defaults, its element and property lookups and its log.
 */
#include "console/ConsoleGame.h"
#include "console/FakeGame.h"
#include "console/KLVScriptInterface.h"
#include "elements/ElementIds.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

using Kind = ConsoleValueKind;

// An empty word and a lone minus count as numbers. A word that starts with digits may go on with #
// or x and stay a Number. In a point the first coordinate may be missing or negative, but the
// second needs plain digits, so 12,-34 is a String. Command names are matched with case: set is a
// Function, SET is not.
TEST(ConsoleLanguage, ClassifiesWords)
{
    const struct
    {
        const char* word;
        Kind kind;
    } cases[] = {
        {"", Kind::Number},      {"-", Kind::Number},      {"007", Kind::Number},      {"--5", Kind::String},
        {"#ff", Kind::Number},   {"0x10", Kind::Number},   {"#", Kind::String},        {"0x", Kind::String},
        {"12#FF", Kind::Number}, {"10x5", Kind::Number},   {"x5", Kind::String},       {"#fg", Kind::String},
        {".5", Kind::Float},     {"-.5", Kind::Float},     {"1.e5", Kind::Float},      {"1.5C", Kind::Float},
        {"1.", Kind::String},    {"1.5.2", Kind::String},  {"1.5e-3", Kind::String},   {"12,34", Kind::Point},
        {"-12,34", Kind::Point}, {",5", Kind::Point},      {"12,-34", Kind::String},   {"12,", Kind::String},
        {"12,3a", Kind::String}, {"WATR", Kind::String},   {"SET", Kind::String},      {"Quit", Kind::String},
        {"set", Kind::Function}, {"kill", Kind::Function}, {"bubble", Kind::Function}, {"a\tb", Kind::String},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KLVScriptInterface::ClassifyWord(c.word), c.kind) << '"' << c.word << '"';
}

// Hex keeps the low 32 bits, so #FFFFFFFF is -1 and #100000000 is 0, while decimal input is held
// at the int limits. Reading stops at the first character that does not fit: 12#FF gives 12 and
// 10x5 gives 10.
TEST(ConsoleLanguage, ReadsNumbers)
{
    const struct
    {
        const char* word;
        int value;
    } cases[] = {{"#ff", 255}, {"0x10", 16}, {"#FFFFFFFF", -1},        {"#100000000", 0},         {"007", 7},
                 {"-", 0},     {"", 0},      {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"12#FF", 12},
                 {"10x5", 10}, {"-42", -42}};
    for (const auto& c : cases)
        EXPECT_EQ(KLVScriptInterface::ParseNumber(c.word), c.value) << '"' << c.word << '"';
}

// A line with n spaces gives n + 1 words, so doubled, leading and trailing spaces produce empty
// words. A tab stays inside its word.
TEST(ConsoleLanguage, SplitsAtEverySpace)
{
    EXPECT_EQ(KLVScriptInterface::SplitWords("a  b"), (ConsoleWordQueue{"a", "", "b"}));
    EXPECT_EQ(KLVScriptInterface::SplitWords(" a "), (ConsoleWordQueue{"", "a", ""}));
    EXPECT_EQ(KLVScriptInterface::SplitWords(""), (ConsoleWordQueue{""}));
    EXPECT_EQ(KLVScriptInterface::SplitWords("a\tb"), (ConsoleWordQueue{"a\tb"}));
}

TEST(ConsoleLanguage, EvaluatesWordsToValues)
{
    ConsoleFixture fixture;
    // Each EvaluateNext call takes one word off the front, so the checks below must keep the order
    // of this list.
    ConsoleWordQueue words{"1.e5", "-.5", "1.e99999", "-12,34", ",5", "12,99999999999", "hello"};
    KLVScriptInterface& console = fixture.console;
    EXPECT_FLOAT_EQ(console.EvaluateNext(words).FloatValue(), 100000.0f);
    EXPECT_FLOAT_EQ(console.EvaluateNext(words).FloatValue(), -0.5f);
    // An exponent too large for a float is held at FLT_MAX and does not become infinity.
    EXPECT_EQ(console.EvaluateNext(words).FloatValue(), FLT_MAX);
    // A missing first coordinate reads as 0, and one that is too large is held at INT_MAX.
    for (const ConsolePoint expected : {ConsolePoint{-12, 34}, ConsolePoint{0, 5}, ConsolePoint{12, INT_MAX}}) {
        const ConsoleValue point = console.EvaluateNext(words);
        ASSERT_EQ(point.Kind(), Kind::Point);
        EXPECT_EQ(point.PointValue().x, expected.x);
        EXPECT_EQ(point.PointValue().y, expected.y);
    }
    EXPECT_EQ(console.EvaluateNext(words).StringValue(), "hello");
    // The queue is now empty, which evaluates to Null. That is why a command with a missing
    // argument reports a conversion "from Null".
    EXPECT_EQ(console.EvaluateNext(words).Kind(), Kind::Null);
}

// The value of the first word or command becomes the text: 12,34 abc gives 12,34, and 5 set x
// gives 5 with status 0.
TEST(ConsoleLanguage, RunCommandReportsTheFirstValueOrTheError)
{
    const struct
    {
        const char* line;
        int status;
        const char* text;
    } cases[] = {
        {"", 0, "0"},
        {"#ff", 0, "255"},
        {"12,34 abc", 0, "12,34"},
        {"cheese", 0, "cheese"},
        {"5 set x", 0, "5"},
        {"set", -1, "Invalid conversion from Null to String"},
        {"1.5", -1, "Invalid conversion from Float to String"},
        {"reset Pressure", -1, "Unknown reset command"},
    };
    for (const auto& c : cases) {
        ConsoleFixture fixture;
        // Neither 0 nor -1, so both outcomes must be written by Run.
        int status = 1;
        EXPECT_EQ(fixture.Run(c.line, &status), c.text) << c.line;
        EXPECT_EQ(status, c.status) << c.line;
    }
}

TEST(ConsoleLanguage, CommandsNestAndRunInOrder)
{
    ConsoleFixture fixture;
    Scene& scene = fixture.game.scene;
    // Both commands run, but the text is the index returned by the first.
    const std::string first = fixture.Run("create WATR 10,10 create DUST 20,20");
    EXPECT_EQ(first, std::to_string(scene.At(10, 10)));
    EXPECT_EQ(scene.TypeAt(10, 10), ElementId::WATR);
    EXPECT_EQ(scene.TypeAt(20, 20), ElementId::DUST);

    // The inner create takes its own two arguments and returns an index, which serves as the
    // selector of the outer set; 300 is then left as the value.
    EXPECT_EQ(fixture.Run("set temp create WATR 30,30 300"), "1");
    EXPECT_FLOAT_EQ(scene.Particle(scene.At(30, 30)).temp, 300.0f);

    // An error after a command has run leaves that command's work in place.
    int status = 0;
    // Arguments are evaluated from left to right, so the dust exists before cheese is found to
    // name no element.
    EXPECT_EQ(fixture.Run("set life create DUST 40,40 cheese", &status), "Invalid element");
    EXPECT_EQ(status, -1);
    EXPECT_EQ(scene.TypeAt(40, 40), ElementId::DUST);
}

// Each word is written as a colour code, the word and a space. Functions get t, strings g, floats
// w, and numbers and points o.
TEST(ConsoleLanguage, HighlightsEachWordByKind)
{
    ConsoleFixture fixture;
    // An empty line is still one empty word, which counts as a Number.
    EXPECT_EQ(fixture.console.HighlightCommand(""), "\bo ");
    EXPECT_EQ(fixture.console.HighlightCommand("set temp all 1.5C 10,20 #ff"),
              "\btset \bgtemp \bgall \bw1.5C \bo10,20 \bo#ff ");
    // The doubled space leaves an empty word between the two strings, and it keeps its own colour
    // code.
    EXPECT_EQ(fixture.console.HighlightCommand("SET  x"), "\bgSET \bo \bgx ");
    // Highlighting never runs anything.
    EXPECT_EQ(fixture.console.HighlightCommand("create WATR 10,10"), "\btcreate \bgWATR \bo10,10 ");
    EXPECT_EQ(fixture.game.scene.At(10, 10), -1);
}

// Hooks return true to let an event through. RunCommand fails with a message, and highlighting
// returns the text unchanged, doubled space included.
TEST(CommandInterface, BaseLetsEverythingThroughAndRunsNothing)
{
    FakeGame game;
    CommandInterface base(&game, &game);
    EXPECT_EQ(base.LastError(), "");
    EXPECT_EQ(base.RunCommand("create WATR 10,10"), -1);
    EXPECT_EQ(base.LastError(), "No interpreter");
    EXPECT_EQ(game.scene.At(10, 10), -1);
    EXPECT_EQ(base.HighlightCommand("set  x"), "set  x");
    EXPECT_TRUE(base.HookToolSelected(0, nullptr));
    EXPECT_TRUE(base.HookMouseMove(1, 2, 3, 4));
    EXPECT_TRUE(base.HookMouseDown(1, 2, 1));
    EXPECT_TRUE(base.HookMouseUp(1, 2, 1, 0));
    EXPECT_TRUE(base.HookMouseWheel(1, 2, -1));
    EXPECT_TRUE(base.HookKeyPress(13, 13, false, false, false));
    EXPECT_TRUE(base.HookKeyRelease(13, 13, true, true, true));
    EXPECT_TRUE(base.HookTick());
}

// A miss is -1, because 0 is a valid answer: the id for NONE. The four spellings of C4 all lead to
// PLEX.
TEST(CommandInterface, LooksUpElementsIgnoringCase)
{
    FakeGame game;
    CommandInterface console(&game, &game);
    const struct
    {
        const char* name;
        int id;
    } cases[] = {{"C4", ElementId::PLEX},
                 {"c4", ElementId::PLEX},
                 {"C-4", ElementId::PLEX},
                 {"c-4", ElementId::PLEX},
                 {"c5", ElementId::C5},
                 {"none", 0},
                 {"NONE", 0},
                 {"wAtR", ElementId::WATR},
                 {"soap", ElementId::SOAP},
                 {"cheese", -1},
                 {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(console.LookupElement(c.name), c.id) << c.name;

    // An element marked unavailable is no longer found by name. This changes the game's table, so
    // it comes after the name checks.
    game.scene.sim.elementTable[ElementId::WATR].Available = 0;
    EXPECT_EQ(console.LookupElement("WATR"), -1);
}

TEST(CommandInterface, LooksUpPropertiesWithCase)
{
    FakeGame game;
    CommandInterface console(&game, &game);
    // An output of LookupProperty, started at a kind other than the one expected first, so that
    // the lookup has to write it.
    ConsoleFieldKind kind = ConsoleFieldKind::TypeField;
    const auto dcolor = console.LookupProperty("dcolor", kind);
    EXPECT_EQ(kind, ConsoleFieldKind::IntegerField);
    // Both spellings must lead to the same field. The first test keeps an empty result from being
    // dereferenced.
    EXPECT_TRUE(dcolor && *dcolor == console.LookupProperty("dcolour", kind));
    EXPECT_TRUE(console.LookupProperty("temp", kind));
    EXPECT_EQ(kind, ConsoleFieldKind::FloatField);
    EXPECT_TRUE(console.LookupProperty("type", kind));
    EXPECT_EQ(kind, ConsoleFieldKind::TypeField);
    // None of these names matches, and kind still reads TypeField, as it did after the lookup of
    // type.
    for (const char* name : {"Temp", "flags", ""}) {
        EXPECT_FALSE(console.LookupProperty(name, kind)) << name;
        EXPECT_EQ(kind, ConsoleFieldKind::TypeField);
    }
}

TEST(CommandInterface, LogEchoesKindsZeroAndTwo)
{
    FakeGame game;
    CommandInterface console(&game, &game);
    for (int kind : {0, 1, 2, 3})
        console.Log(kind, "line " + std::to_string(kind));
    // All four lines reach the game in order; the flag beside each says whether it is echoed.
    const std::vector<std::pair<std::string, bool>> expected{
        {"line 0", true}, {"line 1", false}, {"line 2", true}, {"line 3", false}};
    EXPECT_EQ(game.log, expected);
}
