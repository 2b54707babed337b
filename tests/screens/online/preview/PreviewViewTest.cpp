#include "screens/online/preview/PreviewFixture.h"

#include "support/HostileTexts.h"
#include "ui/Keys.h"
#include "ui/ScrollPanel.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Textbox.h"

namespace {

constexpr uint32_t UpBarColour = 0x39BB39;
constexpr uint32_t UpBarBackground = 0x006B0A;
// The preview's top left corner, centred on the 629 x 424 screen.
constexpr int X = (629 - 516) / 2;
// Integer division drops the half pixel of an odd margin: 113 / 2 puts X at 56, while 82 / 2 puts
// Y at exactly 41.
constexpr int Y = (424 - 342) / 2;

} // namespace

TEST_F(PreviewTest, TheVotesBarGrowsLeftwardsFiftyPixelsForTheLargerCount)
{
    const struct
    {
        std::set<int> up;
        std::set<int> down;
        // Five votes against none give 25 pixels, so being the larger count does not by itself
        // fill the fifty. One vote against twenty gives 50 * 1 / 20 = 2.5, cut to 2.
        int upPixels;
    } cases[] = {
        {{1, 2, 3, 4, 5}, {}, 25},
        {{1}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 2},
    };
    for (const auto& c : cases) {
        standin::StandInSaveServer::StoredSave save;
        save.owner = "ann";
        save.data = EncodedSave();
        save.upVoters = c.up;
        save.downVoters = c.down;
        Open(server.AddSave(save));
        ASSERT_TRUE(WaitForSave());
        driver.Frame();
        // The bar's last column is X + 301 and its first is X + 302 - upPixels. For 25 pixels that
        // is X + 277, and X + 276 must already show the background, so the three reads together
        // pin both the width and the direction of growth.
        EXPECT_EQ(driver.PixelAt(X + 302 - c.upPixels, Y + 198), UpBarColour);
        EXPECT_EQ(driver.PixelAt(X + 301, Y + 198), UpBarColour);
        EXPECT_EQ(driver.PixelAt(X + 301 - c.upPixels, Y + 198), UpBarBackground);
    }
}

TEST_F(PreviewTest, ReturnOpensTheSaveUnlessACommentIsBeingTyped)
{
    server.AddAccount("carl", "secret");
    const int id = AddSave();
    LogIn("carl", "secret");
    Open(id);
    ASSERT_NE(View().CommentEntry(), nullptr);
    View().SetFocus(View().CommentEntry());
    ASSERT_TRUE(View().CommentEntry()->IsFocused());
    driver.Key(ui::Key::Return);
    EXPECT_FALSE(preview->OpenRequested());

    // Only the focus changes between the two key presses, so the different outcome can come from
    // nothing else.
    View().SetFocus(nullptr);
    driver.Key(ui::Key::Return);
    EXPECT_TRUE(preview->OpenRequested());
    // The request is noted as soon as the key is handled, but the preview may close in a later
    // frame, hence the wait.
    ASSERT_TRUE(WaitFor([&] { return preview->isClosed; }));
    EXPECT_TRUE(closing.hadContent);
}

TEST_F(PreviewTest, LoggingInWhileThePreviewIsOpenOffersTheCommentEntry)
{
    server.AddAccount("carl", "secret");
    const int id = AddSave();
    Open(id);
    EXPECT_EQ(View().CommentEntry(), nullptr);
    EXPECT_EQ(View().CommentButton()->Caption(), "Login to comment");

    LogIn("carl", "secret");
    ASSERT_NE(View().CommentEntry(), nullptr);
    EXPECT_EQ(View().CommentButton()->Caption(), "Submit");
    EXPECT_FALSE(View().ReportButton()->enabled) << "report follows the login only when the preview opens again";

    client->SetLoggedInUser(User{});
    EXPECT_EQ(View().CommentEntry(), nullptr);
    EXPECT_EQ(View().CommentButton()->Caption(), "Login to comment");
}

TEST_F(PreviewTest, ALongCommentGrowsTheEntryUpwardsAndShortensTheList)
{
    server.AddAccount("carl", "secret");
    LogIn("carl", "secret");
    Open(AddSave());
    ui::Textbox& entry = *View().CommentEntry();
    const int listHeight = View().CommentPanel()->size.y;
    entry.SetContent(std::string(60, 'w') + " and more words that wrap onto another line");
    View().FitCommentEntry();
    EXPECT_GT(View().EntryBand(), 20);
    EXPECT_LT(View().CommentPanel()->size.y, listHeight);
    // Fitting changes the band and the list at once, while the entry itself moves during frames.
    // Its position is noted before the next frame so that the first step can be seen.
    const int startY = entry.position.y;
    driver.Frame();
    EXPECT_LT(entry.position.y, startY) << "one step a frame";
    driver.Frames(60);
    // The tall entry is 202 wide and its bottom edge comes to rest at 321. The one-line entry
    // further down rests at 323 and is 16 high, so it ends at 339.
    EXPECT_EQ(entry.size.x, 516 - 314);
    EXPECT_EQ(entry.position.y + entry.size.y, 342 - 21);

    entry.SetContent("short");
    View().FitCommentEntry();
    driver.Frames(60);
    EXPECT_EQ(View().EntryBand(), 20);
    EXPECT_EQ(entry.size.y, 16);
    EXPECT_EQ(entry.position.y, 342 - 19);
}

TEST_F(PreviewTest, WithoutAvatarsTheBylineNamesTheAuthor)
{
    client->StorePref("ShowAvatars", false);
    Open(AddSave(1));
    ASSERT_TRUE(WaitForSave());
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(View().AuthorAvatar(), nullptr);
    // With a start of 0, rfind can match only at the beginning, which makes this a prefix test.
    // The date that follows is left uncompared.
    EXPECT_EQ(View().BylineLabel()->Content().rfind("\bgAuthor:\bw ann \bgDate:\bw ", 0), 0u);
    EXPECT_EQ(View().BylineLabel()->position.x, 5);
    ASSERT_EQ(View().CommentTexts().size(), 1u);
    EXPECT_EQ(View().CommentTexts()[0]->size.x, 197);
    EXPECT_EQ(View().CommentParts().size(), 2u) << "a name and a text, no avatar";
}

// The preview of the one save of a server of its own, with these texts, once its thumbnail and comments are in and
// with the pointer outside; the boxes are those of the name, the byline, the description and the comment list.
class PreviewTexts : public PreviewTest
{
protected:
    // Builds one complete preview, photographs it and tears it down again, so two calls that
    // differ only in their texts give comparable pictures. The boxes come back in the order of the
    // component list below.
    hostile::Picture PreviewOf(const std::string& name, const std::string& owner, const std::string& description,
                               const std::string& comment, std::vector<hostile::Box>& boxes)
    {
        standin::StandInSaveServer other;
        standin::StandInSaveServer::StoredSave save;
        save.owner = owner;
        save.name = name;
        save.description = description;
        save.data = EncodedSave();
        // Date and version are fixed, so that the byline differs between pictures only through the
        // owner's name.
        save.date = 5;
        save.version = 6;
        save.comments = {{7, owner, comment}, {8, "bob", comment}};
        const int id = other.AddSave(save);
        UseServers(other.Address(), other.Address());
        client->StorePref("ShowAvatars", false);
        Open(id);
        // An ASSERT macro needs a function returning void, so a failed wait is only recorded here
        // and the code below still runs.
        EXPECT_TRUE(WaitFor([&] { return View().Thumbnail() && Model().PageReady(); }));
        driver.MoveTo(0, 0);
        driver.Frames(3);
        boxes.clear();
        for (const ui::Component* part : std::initializer_list<const ui::Component*>{
                 View().NameLabel(), View().BylineLabel(), View().DescriptionLabel(), View().CommentPanel()})
            boxes.push_back({part->ScreenPosition(), part->size});
        const hostile::Picture picture = hostile::CopyOf(driver.Surface());
        // The preview goes before the local server it was loaded from; the boxes and the picture
        // have been copied out by then.
        preview.reset();
        return picture;
    }
};

TEST_F(PreviewTexts, ServerTextsOfAnyLengthOrControlBytesStayInsideTheirBoxes)
{
    const std::string overlong = hostile::OverlongText();
    const std::string controls = hostile::ControlText();
    const struct
    {
        std::string name, owner, description, comment;
    } cases[] = {
        {overlong, overlong, overlong, overlong},
        {controls, controls, controls, controls},
    };
    std::vector<hostile::Box> plainBoxes;
    const hostile::Picture plain = PreviewOf("bridge", "ann", "a bridge", "nice", plainBoxes);
    for (const auto& texts : cases) {
        std::vector<hostile::Box> boxes;
        const hostile::Picture served = PreviewOf(texts.name, texts.owner, texts.description, texts.comment, boxes);
        ASSERT_EQ(boxes.size(), plainBoxes.size());
        // Something must differ inside the boxes, or the check of the area outside would pass even
        // if the texts had not been drawn.
        EXPECT_GT(hostile::Differences(plain, served, boxes, true), 0);
        EXPECT_EQ(hostile::Differences(plain, served, boxes, false), 0);
    }
}
