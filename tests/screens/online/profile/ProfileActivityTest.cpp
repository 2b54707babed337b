#include "screens/online/login/AccountFixture.h"

#include "screens/online/profile/ProfileActivity.h"
#include "support/Gate.h"
#include "ui/ScrollPanel.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <json/json.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

class ProfileActivityThreads : public AccountScreenTest
{
protected:
    // The window deletes itself once finished; the test only looks at it while it is on top.
    ProfileActivity* Open(const std::string& name)
    {
        // The raw pointer is not owned by the test. The check that the window is on top shows that
        // constructing it also put it on screen.
        auto* window = new ProfileActivity(name, client);
        EXPECT_EQ(driver.Manager().TopWindow(), window);
        return window;
    }
    bool Loaded(const ProfileActivity* window)
    {
        // The panel stays null until the details are in. This follows the pointer each time, so
        // the window must still be open.
        return FramesUntil([&] { return window->DetailPanel() != nullptr; });
    }
    bool Gone(const ProfileActivity* window)
    {
        // Only the address is compared, so this stays valid after the window has deleted itself.
        return FramesUntil([&] { return driver.Manager().TopWindow() != window; });
    }

    // The texts of the panel's components, in order.
    static std::vector<std::string> PanelTexts(const ProfileActivity& window)
    {
        // Children that are not labels are skipped, so an index into the result counts labels and
        // not components. The panel is dereferenced unchecked: call this once the details are
        // there.
        std::vector<std::string> texts;
        const ui::ScrollPanel& panel = *window.DetailPanel();
        for (int i = 0; i < panel.CountChildren(); ++i)
            if (const auto* label = dynamic_cast<const ui::Label*>(panel.ChildAt(i)))
                texts.push_back(label->Content());
        return texts;
    }

    // Answers the next blocking message from inside its frame loop, keeping what it said.
    void AnswerNextMessage()
    {
        // A blocking message runs its own loop, and the code that raised it does not continue
        // until it is dismissed. The answer must therefore be queued before the action that raises
        // the message. The texts are read first, because Return closes it.
        driver.Desktop().QueueFrameStep([this] {
            messageTexts = TopTexts();
            driver.Key(ui::Key::Return);
        });
    }

    std::vector<std::string> messageTexts;
};

TEST_F(ProfileActivityThreads, OwnProfileIsEditedAndSaved)
{
    const int ann = server.AddAccount("Ann Lee", "pw");
    LogIn("Ann Lee", "pw");
    ProfileActivity* window = Open("Ann Lee");
    ASSERT_TRUE(window->IsOwnProfile());
    EXPECT_EQ(window->CloseButton()->size.x, 119);
    EXPECT_EQ(window->SaveButton()->position.x, 118);
    // Saving before the profile is there does nothing.
    ClickOn(*window, *window->SaveButton());
    ASSERT_TRUE(Loaded(window));
    EXPECT_EQ(RequestsTo("/User.json").back().target, "/User.json?Name=Ann%20Lee");

    auto* location = dynamic_cast<ui::Textbox*>(window->LocationWidget());
    auto* biography = dynamic_cast<ui::Textbox*>(window->BiographyWidget());
    ASSERT_NE(location, nullptr);
    ASSERT_NE(biography, nullptr);
    // The user's own location box starts empty instead of holding a placeholder, since whatever it
    // contains is sent as the location on saving.
    EXPECT_EQ(location->Content(), "");
    EXPECT_EQ(window->Profile().Website, "\bgNot Provided");
    EXPECT_EQ(location->position, (ui::Vec2{53, 45}));
    EXPECT_EQ(biography->position, (ui::Vec2{4, 160}));

    window->SetFocus(location);
    driver.Type("Harbour");
    biography->SetContent("Builds bridges");
    ClickOn(*window, *window->SaveButton());
    EXPECT_FALSE(window->SaveButton()->enabled);
    EXPECT_EQ(window->SaveButton()->Caption(), "Saving...");
    // A second click while the first save is running must not send another request.
    ClickOn(*window, *window->SaveButton());
    ASSERT_TRUE(Gone(window));

    const auto saves = RequestsTo("/Profile.json");
    // One request in total covers both extra clicks: the one before the profile had loaded and the
    // one during the save.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].FormFields().at("Location"), "Harbour");
    EXPECT_EQ(saves[0].FormFields().at("Biography"), "Builds bridges");
    EXPECT_EQ(server.FindAccount(ann)->location, "Harbour");
    EXPECT_EQ(server.FindAccount(ann)->biography, "Builds bridges");
}

TEST_F(ProfileActivityThreads, SomeoneElsesProfileIsReadOnlyWithPlaceholders)
{
    server.AddAccount("Ann Lee", "pw");
    // A name that differs only in case is someone else.
    LogIn("Ann Lee", "pw");
    // The fixed reply leaves three texts empty, which lets the list further down show where the
    // placeholder is put in.
    server.Http().Route("GET", "/User.json", [](const standin::Request&) {
        return standin::Reply::Text(R"({"User":{"ID":7,"Age":27,"Username":"ann lee","Biography":"","Location":"",)"
                                    R"("Website":"","Saves":{"Count":4,"AverageScore":3,"HighestScore":9}}})");
    });
    ProfileActivity* window = Open("ann lee");
    EXPECT_FALSE(window->IsOwnProfile());
    EXPECT_EQ(window->SaveButton(), nullptr);
    EXPECT_EQ(window->CloseButton()->size.x, 236);
    ASSERT_TRUE(Loaded(window));

    // For someone else the same accessors return widgets that cannot be edited, so the casts to a
    // text box yield null.
    EXPECT_EQ(dynamic_cast<ui::Textbox*>(window->LocationWidget()), nullptr);
    EXPECT_EQ(dynamic_cast<ui::Textbox*>(window->BiographyWidget()), nullptr);
    EXPECT_EQ(PanelTexts(*window),
              (std::vector<std::string>{"ann lee", "Age:", "27", "Location:", "\bgNot Provided",
                                        "Website:", "\bgNot Provided", "Saves:", "Count:", "4", "Average Score:", "3",
                                        "Highest Score:", "9", "Biography:", "\bgNot Provided"}));
    driver.Key(ui::Key::Escape);
    EXPECT_NE(driver.Manager().TopWindow(), window);
}

TEST_F(ProfileActivityThreads, ScoresAndAgesReadAsAPlayerExpects)
{
    const struct
    {
        int age;
        float average;
        std::string ageText;
        std::string averageText;
    } cases[] = {{0, 3, "\bgNot Provided", "3"}, {27, 2.5f, "27", "2.5"}};
    server.Http().Route("GET", "/User.json", [](const standin::Request&) {
        return standin::Reply::Text(R"({"User":{"Username":"Nobody"}})");
    });
    for (const auto& row : cases) {
        ProfileActivity* window = Open("Nobody");
        UserInfo info;
        info.Username = "Nobody";
        info.Age = row.age;
        info.SavesAverageScore = row.average;
        // Handing the details over directly builds the panel at once, without waiting for the
        // server's reply.
        window->setUserInfo(info);
        const std::vector<std::string> texts = PanelTexts(*window);
        ASSERT_EQ(texts.size(), 16u);
        // The labels keep the order of the full list in the previous test: the age is at index 2
        // and the average score at index 11. An age of 0 reads as not provided, and a whole
        // average has no decimals.
        EXPECT_EQ(texts[2], row.ageText);
        EXPECT_EQ(texts[11], row.averageText);
        // Each row closes its window, so that the next one opens on a clean stack.
        window->Finish();
    }
}

TEST_F(ProfileActivityThreads, OwnBiographyGrowsAndTheViewFollowsTheBottom)
{
    server.AddAccount("Ann Lee", "pw");
    LogIn("Ann Lee", "pw");
    ProfileActivity* window = Open("Ann Lee");
    ASSERT_TRUE(Loaded(window));
    ui::Label* biography = window->BiographyWidget();
    ui::ScrollPanel* panel = window->DetailPanel();
    const int startHeight = biography->size.y;
    const auto typeLines = [&](int lines) {
        for (int line = 0; line < lines; ++line) {
            driver.Type("line");
            driver.Key(ui::Key::Return);
        }
        driver.Frame();
    };
    window->SetFocus(biography);
    typeLines(12);
    EXPECT_GT(biography->size.y, startHeight);
    // The scrollable height follows the box: its top, plus its height, plus a margin of 10.
    EXPECT_EQ(panel->InnerSize.y, biography->position.y + biography->size.y + 10);
    // Without content taller than the panel there would be no bottom to scroll to, and the rest
    // would prove nothing.
    ASSERT_GT(panel->InnerSize.y, panel->size.y);

    // Scrolled to the bottom, the view stays there as the box grows.
    panel->ScrollTo(panel->InnerSize.y - panel->size.y);
    driver.Frame();
    const int before = panel->InnerSize.y;
    typeLines(3);
    EXPECT_GT(panel->InnerSize.y, before);
    // The offset is negative when scrolled down. With a panel 200 high and content of 260, the
    // bottom is at offset -60, and 260 - 60 = 200.
    EXPECT_EQ(panel->InnerSize.y + panel->ViewportOffset.y, panel->size.y);
    window->Finish();
}

TEST_F(ProfileActivityThreads, RefusedLoadShowsItsErrorAndNothingIsSaved)
{
    const int ann = server.AddAccount("Ann Lee", "pw");
    LogIn("Ann Lee", "pw");
    server.Http().Route("GET", "/User.json", [](const standin::Request&) { return standin::Reply::Text("", 503); });
    // Queued before the window opens, since the failed load may raise its message in any frame
    // after that.
    AnswerNextMessage();
    ProfileActivity* window = Open("Ann Lee");
    // No details have been loaded at this point, so this click must not write an empty profile
    // over the stored one.
    ClickOn(*window, *window->SaveButton());
    ASSERT_TRUE(Gone(window));

    ASSERT_EQ(messageTexts.size(), 2u);
    EXPECT_EQ(messageTexts[0], "Error");
    EXPECT_EQ(messageTexts[1].rfind("Could not load user info: HTTP Error 503", 0), 0u) << messageTexts[1];
    EXPECT_TRUE(RequestsTo("/Profile.json").empty());
    EXPECT_EQ(server.FindAccount(ann)->biography, "");
}

TEST_F(ProfileActivityThreads, RefusedSaveShowsItsErrorAndCloses)
{
    server.AddAccount("Ann Lee", "pw");
    LogIn("Ann Lee", "pw");
    // The refusal comes in the body, as a Status of 0 with a reason, and that reason must end up
    // in the message.
    server.Http().Route("POST", "/Profile.json", [](const standin::Request&) {
        return standin::Reply::Text(R"({"Status":0,"Error":"Biography too rude"})");
    });
    ProfileActivity* window = Open("Ann Lee");
    ASSERT_TRUE(Loaded(window));
    AnswerNextMessage();
    ClickOn(*window, *window->SaveButton());
    ASSERT_TRUE(Gone(window));
    ASSERT_EQ(messageTexts.size(), 2u);
    EXPECT_EQ(messageTexts[1], "Could not save user info: Biography too rude");
}

TEST_F(ProfileActivityThreads, ClosingBeforeTheReplyDropsIt)
{
    server.AddAccount("Ann Lee", "pw");
    Gate reply;
    std::atomic<bool> answered{false};
    server.Http().Route("GET", "/User.json", [&](const standin::Request&) {
        // The handler waits at the gate, which keeps the request unanswered until the window has
        // closed. It uses locals of the test by reference, so the test waits for it to pass before
        // returning.
        reply.Wait();
        answered = true;
        return standin::Reply::Text(R"({"User":{"Username":"Ann Lee"}})");
    });
    ProfileActivity* window = Open("Ann Lee");
    // Waiting until the handler is at the gate ensures that the request is under way before Escape
    // is pressed.
    reply.WaitEntered();
    driver.Key(ui::Key::Escape);
    EXPECT_NE(driver.Manager().TopWindow(), window);
    driver.Frames(2);
    reply.Open();
    // Whatever the broker finishes from here on reaches nobody.
    ASSERT_TRUE(FramesUntil([&] { return answered.load(); }));
    // Once the worker has stopped, nothing new can complete, and the delivery hands out whatever
    // is left. No expectation follows: a result passed to the deleted window would touch freed
    // memory, so getting through the call is the check.
    RequestBroker::Instance().StopWorker();
    RequestBroker::Instance().DeliverCompleted();
}

} // namespace
