#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/ReplyParsers.h"

namespace {
// Parses and frees through the parser, as a discarded request does.
template <typename Result> struct Parsed
{
    Parsed(APIResultParser& parser, const std::string& body)
        : parser(parser), result(static_cast<Result*>(parser.ParseReply(body.c_str(), static_cast<int>(body.size()))))
    {}
    ~Parsed() { parser.FreeResult(result); }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;

    APIResultParser& parser;
    Result* result;
};

std::string Nested(int depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}
} // namespace

TEST(ReplyParsers, StatusIsAcceptedOnlyWhenItIsOne)
{
    const struct
    {
        const char* body;
        bool accepted;
    } cases[] = {
        {R"({"Status":1})", true},    {R"({"Status":0})", false},          {"{}", false},    {"not json", false},
        {R"({"Status":"1"})", false}, {R"({"Status":1} trailing)", false}, {"[1,2]", false},
    };
    StatusParser parser;
    for (const auto& c : cases) {
        Parsed<void> parsed(parser, c.body);
        EXPECT_EQ(parsed.result != nullptr, c.accepted) << c.body;
    }
}

TEST(ReplyParsers, UserInfoReadsTheProfile)
{
    UserInfoParser parser;
    Parsed<UserInfo> parsed(parser, R"({"User":{"ID":12,"Age":30,"Username":"ann","Biography":"bio",
        "Location":"here","Website":"w","Saves":{"Count":4,"AverageScore":7.9,"HighestScore":11},
        "Forum":{"Topics":1,"Replies":2,"Reputation":3}}})");
    ASSERT_NE(parsed.result, nullptr);
    const UserInfo& info = *parsed.result;
    EXPECT_EQ(info.ID, 12);
    EXPECT_EQ(info.Age, 30);
    EXPECT_EQ(info.Username, "ann");
    EXPECT_EQ(info.Biography, "bio");
    EXPECT_EQ(info.Location, "here");
    EXPECT_EQ(info.Website, "w");
    EXPECT_EQ(info.SavesCount, 4);
    EXPECT_EQ(info.SavesAverageScore, 7.0f);
    EXPECT_EQ(info.SavesHighestScore, 11);
    EXPECT_EQ(info.ForumTopics, 1);
    EXPECT_EQ(info.ForumReplies, 2);
    EXPECT_EQ(info.ForumReputation, 3);

    Parsed<UserInfo> empty(parser, "{}");
    ASSERT_NE(empty.result, nullptr);
    EXPECT_EQ(empty.result->ID, 0);
    EXPECT_TRUE(empty.result->Username.empty());
}

TEST(ReplyParsers, SaveInfoReadsTheRecordWithSortedTags)
{
    SaveInfoParser parser;
    Parsed<OnlineSave> parsed(parser, R"({"ID":5,"Date":99,"ScoreUp":3,"ScoreDown":1,"ScoreMine":1,
        "Username":"ann","Name":"bridge","Description":"long","Published":true,"Favourite":true,
        "Comments":6,"Views":70,"Version":98,"Tags":["zeta","al"]})");
    ASSERT_NE(parsed.result, nullptr);
    const OnlineSave& save = *parsed.result;
    EXPECT_EQ(save.GetID(), 5);
    EXPECT_EQ(save.Date, 99);
    EXPECT_EQ(save.GetScoreUp(), 3);
    EXPECT_EQ(save.GetScoreDown(), 1);
    EXPECT_EQ(save.GetScoreMine(), 1);
    EXPECT_EQ(save.GetUsername(), "ann");
    EXPECT_EQ(save.GetName(), "bridge");
    EXPECT_EQ(save.GetDescription(), "long");
    EXPECT_TRUE(save.GetPublished());
    EXPECT_TRUE(save.Favourite);
    EXPECT_EQ(save.Comments, 6);
    EXPECT_EQ(save.Views, 70);
    EXPECT_EQ(save.GetVersion(), 98);
    EXPECT_EQ(save.GetTags(), (std::vector<std::string>{"al", "zeta"}));
    EXPECT_EQ(save.GetContent(), nullptr);
}

TEST(ReplyParsers, CommentsReadUserIdsAsNumbersAndHighlightOneAccount)
{
    CommentsParser parser("Lead");
    Parsed<CommentList> parsed(parser, R"([
        {"UserID":"42","Username":"ann","FormattedUsername":"ann","Text":"first"},
        {"UserID":"abc","Username":"bob","FormattedUsername":"Lead","Text":"second"},
        {"UserID":17,"Username":"cy","FormattedUsername":"lead","Text":"third"}])");
    ASSERT_NE(parsed.result, nullptr);
    const CommentList& comments = *parsed.result;
    ASSERT_EQ(comments.size(), 3u);
    EXPECT_EQ(comments[0]->UserID, 42);
    EXPECT_EQ(comments[0]->Text, "first");
    EXPECT_EQ(comments[1]->UserID, 0);
    EXPECT_EQ(comments[1]->FormattedUsername, "\btLead");
    EXPECT_EQ(comments[1]->Username, "bob");
    EXPECT_EQ(comments[2]->UserID, 17);
    EXPECT_EQ(comments[2]->FormattedUsername, "lead");

    for (const char* body : {"[]", "null"}) {
        Parsed<CommentList> empty(parser, body);
        ASSERT_NE(empty.result, nullptr) << body;
        EXPECT_TRUE(empty.result->empty());
    }
}

TEST(ReplyParsers, NobodyIsHighlightedWithoutAName)
{
    CommentsParser parser("");
    Parsed<CommentList> parsed(parser, R"([{"UserID":"1","Username":"","FormattedUsername":"","Text":"t"}])");
    ASSERT_NE(parsed.result, nullptr);
    EXPECT_EQ((*parsed.result)[0]->FormattedUsername, "");
}

// A refusal is no empty record, and nothing malformed or wrongly typed gets through or throws.
TEST(ReplyParsers, RefusalsAndBadRepliesGiveNoResult)
{
    UserInfoParser profile;
    SaveInfoParser record;
    CommentsParser comments("");
    const struct
    {
        APIResultParser* parser;
        std::string body;
    } cases[] = {
        {&profile, R"({"Status":0,"Error":"No such user"})"},
        {&profile, R"({"User":{"ID":"twelve"}})"},
        {&profile, R"({"User":[1]})"},
        {&profile, R"({"User":{"Saves":5}})"},
        {&profile, "<html>"},
        {&profile, Nested(100000)},
        {&record, R"({"Status":2})"},
        {&record, R"({"ID":5,"Tags":"zeta"})"},
        {&record, R"({"ID":5,"Tags":[{"a":1}]})"},
        {&record, R"({"ID":5,"Published":"yes"})"},
        {&record, R"({"ID":5}{"ID":6})"},
        {&record, "[1]"},
        {&comments, R"({"a":1})"},
        {&comments, "{}"},
        {&comments, R"([{"UserID":[1]}])"},
        {&comments, R"([5])"},
        {&comments, ""},
    };
    for (const auto& c : cases) {
        void* result = nullptr;
        EXPECT_NO_THROW(result = c.parser->ParseReply(c.body.c_str(), static_cast<int>(c.body.size())))
            << c.body.substr(0, 60);
        EXPECT_EQ(result, nullptr) << c.body.substr(0, 60);
        c.parser->FreeResult(result);
    }
}
