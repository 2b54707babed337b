#include "screens/online/login/AccountFixture.h"

#include "client/OnlineSave.h"
#include "game/ScreenCallbacks.h"
#include "screens/online/tags/TagsController.h"
#include "screens/online/tags/TagsModel.h"
#include "screens/online/tags/TagsView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts into an integer owned by the fixture, so the number can still be read when the controller
// that owns this callback has gone.
class ClosedCounter : public ControllerCallback
{
public:
    explicit ClosedCounter(int& count) : count(count) {}
    void ChildClosed() override { ++count; }

private:
    int& count;
};

class TagEditorTest : public AccountScreenTest
{
protected:
    // A save by Ann on the server, and the game's record of it.
    TagEditorTest()
    {
        server.AddAccount("Ann Lee", "pw");
        standin::StandInSaveServer::StoredSave stored;
        stored.owner = "Ann Lee";
        stored.name = "Bridge";
        stored.tags = {"zebra"};
        saveId = server.AddSave(stored);
        // The record carries the server's save id, which ends up in the edit requests, but its tag
        // list is separate. A change on the server shows here only if the editor brings it over.
        record = std::make_unique<OnlineSave>(saveId, 0, 0, 0, 0, "Ann Lee", "Bridge", "", true,
                                              std::vector<std::string>{"zebra"});
    }

    TagsView& Open()
    {
        // Opening again replaces the previous controller. The new one gets a plain pointer to the
        // record, which the fixture keeps owning.
        editor = std::make_unique<TagsController>(std::make_unique<ClosedCounter>(closings), record.get(), client);
        driver.Push(editor->View());
        return *editor->View();
    }

    // The tags the rows show, and how many delete buttons stand beside them.
    std::vector<std::string> ShownTags(const TagsView& view) const
    {
        std::vector<std::string> tags;
        // Rows mixes labels and delete buttons in one list, so the casts pick out the labels and
        // leave their order as shown.
        for (const ui::Component* row : view.Rows())
            if (const auto* label = dynamic_cast<const ui::Label*>(row))
                tags.push_back(label->Content());
        return tags;
    }
    int DeleteButtons(const TagsView& view) const
    {
        int buttons = 0;
        for (const ui::Component* row : view.Rows())
            buttons += dynamic_cast<const ui::Button*>(row) != nullptr;
        return buttons;
    }
    // Relies on a delete button following its label directly in Rows. Returns null when the tag is
    // not shown or when the next row component is not a button, as happens for accounts that may
    // not delete.
    ui::Button* DeleteButtonOf(const TagsView& view, const std::string& tag) const
    {
        const std::vector<ui::Component*>& rows = view.Rows();
        // The bound is written as i + 1 < size because size - 1 would wrap round for an empty
        // list. The last component is never tested as a label, since nothing can follow it.
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            const auto* label = dynamic_cast<const ui::Label*>(rows[i]);
            if (label && label->Content() == tag)
                return dynamic_cast<ui::Button*>(rows[i + 1]);
        }
        return nullptr;
    }
    void Dismiss() { driver.Key(ui::Key::Return); }
    // Pixels of the delete icon's red disc inside the button, as painted on the screen.
    int RedGlyphPixels(const TagsView& view, const ui::Component& button) const
    {
        int red = 0;
        for (int y = 0; y < button.size.y; ++y)
            for (int x = 0; x < button.size.x; ++x) {
                // The button's position is relative to the view, so both offsets are added to
                // reach a screen pixel.
                const uint32_t pixel =
                    driver.PixelAt(view.position.x + button.position.x + x, view.position.y + button.position.y + y);
                // The pixel holds red, green and blue from the high byte down. 0xC02020 gives 192,
                // 32 and 32 and counts; white has a red of 255 too but fails on green and blue.
                red += ((pixel >> 16) & 0xFF) > 140 && ((pixel >> 8) & 0xFF) < 70 && (pixel & 0xFF) < 70;
            }
        return red;
    }

    int saveId = 0;
    int closings = 0;
    // Declared before the editor and therefore destroyed after it, as is the closings counter; the
    // controller points to the one and its callback refers to the other.
    std::unique_ptr<OnlineSave> record;
    std::unique_ptr<TagsController> editor;
};

TEST_F(TagEditorTest, TagsFollowTheServersListAsTheyAreAddedAndRemoved)
{
    const User ann = LogIn("Ann Lee", "pw");
    TagsView& view = Open();
    EXPECT_EQ(ShownTags(view), std::vector<std::string>{"zebra"});
    EXPECT_TRUE(view.AddButton()->enabled);

    view.SetFocus(view.TagBox());
    driver.Type("abc");
    driver.Key(ui::Key::Return);
    EXPECT_TRUE(TopSays("Tag not long enough"));
    EXPECT_TRUE(TopSays("Must be at least 4 letters"));
    Dismiss();
    // A tag that is too short is refused before any request is sent, and the text stays in the box
    // to be corrected.
    EXPECT_EQ(view.TagBox()->Content(), "abc");
    EXPECT_TRUE(RequestsTo("/Browse/EditTag.json").empty());

    view.TagBox()->SetContent("apple");
    ClickOn(view, *view.AddButton());
    const auto edits = RequestsTo("/Browse/EditTag.json");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].target,
              "/Browse/EditTag.json?Op=add&ID=" + std::to_string(saveId) + "&Tag=apple&Key=" + ann.SessionKey);
    // The server keeps the order of adding; the record and the rows are sorted.
    EXPECT_EQ(server.FindSave(saveId)->tags, (std::vector<std::string>{"zebra", "apple"}));
    EXPECT_EQ(record->GetTags(), (std::vector<std::string>{"apple", "zebra"}));
    EXPECT_EQ(ShownTags(view), (std::vector<std::string>{"apple", "zebra"}));
    EXPECT_EQ(DeleteButtons(view), 2);
    EXPECT_EQ(view.TagBox()->Content(), "");

    // The rows changed with the added tag, so a frame is run to paint them before the button's
    // pixels are counted.
    driver.Frame();
    ui::Button* remove = DeleteButtonOf(view, "zebra");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->position.x, 15);
    // "zebra" sorts second, so its row starts at 35 + 1 * 16 = 51 and the button sits 2 pixels
    // lower, at 53.
    EXPECT_EQ(remove->position.y, 35 + 16 + 2);
    EXPECT_GT(RedGlyphPixels(view, *remove), 0) << "the button is drawn, not only placed";
    ClickOn(view, *remove);
    EXPECT_EQ(RequestsTo("/Browse/EditTag.json").back().query.at("Op"), "delete");
    EXPECT_EQ(server.FindSave(saveId)->tags, std::vector<std::string>{"apple"});
    EXPECT_EQ(ShownTags(view), std::vector<std::string>{"apple"});

    driver.Frame();
    // The button is looked up afresh instead of reusing the earlier pointer, which belonged to the
    // row of the deleted tag.
    ClickOn(view, *DeleteButtonOf(view, "apple"));
    EXPECT_TRUE(view.Rows().empty());
    EXPECT_TRUE(record->GetTags().empty());
    driver.Frames(2);

    driver.Key(ui::Key::Escape);
    EXPECT_NE(driver.Manager().TopWindow(), &view);
    EXPECT_EQ(closings, 1);
}

TEST_F(TagEditorTest, OnlyTheAuthorAndModeratorsMayDeleteTags)
{
    // The save has a single tag, so the expected number of buttons is 1 or 0. An empty account
    // stands for nobody being logged in.
    const struct
    {
        std::string account;
        std::string elevation;
        int buttons;
    } cases[] = {
        {"Bo", "None", 0}, {"Cy", "Mod", 1}, {"Di", "Admin", 1}, {"Ann Lee", "None", 1}, {"", "None", 0},
    };
    for (const auto& row : cases) {
        if (row.account.empty()) {
            // Clears the login left by the case before; without this the last case would still run
            // as Ann Lee.
            client.SetLoggedInUser(User{});
        } else {
            // The fixture's constructor has already added Ann Lee.
            if (row.account != "Ann Lee")
                server.AddAccount(row.account, "pw", row.elevation);
            LogIn(row.account, "pw");
        }
        const TagsView& view = Open();
        EXPECT_EQ(DeleteButtons(view), row.buttons) << row.account;
        EXPECT_EQ(ShownTags(view), std::vector<std::string>{"zebra"}) << row.account;
        EXPECT_EQ(view.AddButton()->enabled, !row.account.empty()) << row.account;
    }
}

TEST_F(TagEditorTest, RefusedChangesShowTheReasonAndKeepTheTags)
{
    TagsView& view = Open();
    // Return adds even with "Add" disabled for nobody logged in; the client refuses.
    view.SetFocus(view.TagBox());
    driver.Type("apple");
    driver.Key(ui::Key::Return);
    EXPECT_TRUE(TopSays("Could not add tag"));
    EXPECT_TRUE(TopSays("Not authenticated"));
    Dismiss();
    // Unlike a tag that is too short, a refused one is cleared from the box although nothing was
    // added.
    EXPECT_EQ(view.TagBox()->Content(), "");
    EXPECT_EQ(record->GetTags(), std::vector<std::string>{"zebra"});

    server.AddAccount("Cy", "pw", "Mod");
    LogIn("Cy", "pw");
    // The view was opened with nobody logged in and so has no delete buttons. It is told to
    // refresh for the moderator, or the lookup below would return null.
    view.NotifyTagsChanged(editor->Model());
    driver.Frame();
    // Set after the login, so only the tag edit meets the unreadable reply. The client then has no
    // new list to take over, and record and rows must keep the old one.
    server.Http().Route("GET", "/Browse/EditTag.json", [](const standin::Request&) {
        standin::Reply reply;
        reply.misbehave = standin::Misbehaviour::Garbage;
        return reply;
    });
    ClickOn(view, *DeleteButtonOf(view, "zebra"));
    EXPECT_TRUE(TopSays("Could not remove tag"));
    Dismiss();
    EXPECT_EQ(record->GetTags(), std::vector<std::string>{"zebra"});
    EXPECT_EQ(ShownTags(view), std::vector<std::string>{"zebra"});
    EXPECT_EQ(driver.Manager().TopWindow(), &view);
}

TEST_F(TagEditorTest, ElevenTagsRunOverTheControlsUncut)
{
    std::vector<std::string> many;
    // Makes "aaaa" to "kkkk", eleven tags of the four letters that the editor asks for. They go
    // into the record only, which is what the view reads on opening.
    for (char c = 'a'; c <= 'k'; ++c)
        many.push_back(std::string(4, c));
    record->SetTags(many);
    const TagsView& view = Open();
    ASSERT_EQ(ShownTags(view).size(), 11u);
    // With nobody logged in there are no delete buttons, so the last component is the eleventh
    // label. Its index is 10, which puts it at 35 + 160 = 195.
    EXPECT_EQ(view.Rows().back()->position.y, 35 + 10 * 16);
    // The last row reaches below the top of the tag box: a long list overlaps the controls and is
    // not shortened.
    EXPECT_GT(view.Rows().back()->position.y + view.Rows().back()->size.y, view.TagBox()->position.y);
}

} // namespace
