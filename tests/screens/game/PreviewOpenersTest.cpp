#include "screens/game/GameControllerFixture.h"
#include "screens/game/OnlineGameFixture.h"

#include "client/OnlineSave.h"
#include "client/http/HttpClient.h"
#include "particles/SignRecord.h"
#include "saves/GameSave.h"
#include "screens/online/preview/PreviewView.h"
#include "support/servers/StandInSaveServer.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CopyTextButton.h"

using namespace ElementId;

namespace {

class PreviewOpenerTest : public OnlineGameTest
{
protected:
    PreviewView* ShownPreview() { return dynamic_cast<PreviewView*>(driver.Manager().TopWindow()); }

    // A row of stone hot enough to melt, as a save on the server.
    int AddHotStoneSave()
    {
        for (int x = 200; x < 230; ++x)
            for (int y = 300; y < 303; ++y) {
                const int i = Sim().PlaceParticle(-1, x, y, STNE, -1);
                EXPECT_GE(i, 0);
                Sim().particles[i].temp = 3000.0f;
            }
        const std::vector<char> bytes = Sim().ExportSave()->Encode();
        controller->EraseAll();
        standin::StandInSaveServer::StoredSave save;
        save.owner = "ann";
        save.name = "hot stone";
        save.data.assign(bytes.begin(), bytes.end());
        return server.AddSave(save);
    }

    bool RunsUntil(const std::function<bool()>& condition) { return driver.RunUntil(condition, 5000); }

    int StoneCount()
    {
        int stone = 0;
        for (const ParticleRecord& particle : Sim().particles)
            stone += particle.type == STNE;
        return stone;
    }

    // A save whose data is spoiled as the row says: bytes that are no save, or a data file the server refuses.
    int AddBrokenSave(bool refused)
    {
        standin::StandInSaveServer::StoredSave save;
        save.owner = "bob";
        save.name = "broken";
        save.tags = {"empty"};
        save.data = "no save in here";
        const int id = server.AddSave(save);
        if (refused)
            server.Http().Route("GET", "/" + std::to_string(id) + ".kvb",
                                [](const standin::Request&) { return standin::Reply::Text("Gone", 404); });
        return id;
    }

    // Leaves every message and the preview with Escape, once the failure has been shown.
    bool LeaveAfterTheFailure()
    {
        if (!RunsUntil([&] { return dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()) != nullptr; }))
            return false;
        return RunsUntil([&] {
            if (driver.Manager().TopWindow() == controller->View())
                return true;
            driver.Key(ui::Key::Escape);
            return false;
        });
    }
};

} // namespace

TEST_F(PreviewOpenerTest, OpenPutsTheSaveIntoTheGameWhereNothingIsDiscoveredUntilItIsCleared)
{
    const int id = AddHotStoneSave();
    ASSERT_FALSE(Sim().elementsAcquired[LAVA]);
    controller->OpenPreview(id, 0, false);
    ASSERT_NE(ShownPreview(), nullptr);
    ASSERT_TRUE(RunsUntil([&] { return ShownPreview()->Thumbnail() != nullptr; }));
    ShownPreview()->OpenButton()->FireAction();
    ASSERT_TRUE(RunsUntil([&] { return driver.Manager().TopWindow() == controller->View(); }));

    ASSERT_NE(controller->Model()->CurrentOnlineSave(), nullptr);
    EXPECT_EQ(controller->Model()->CurrentOnlineSave()->GetID(), id);
    EXPECT_EQ(controller->Model()->CurrentOnlineSave()->GetName(), "hot stone");
    int stone = 0;
    for (const ParticleRecord& particle : Sim().particles)
        stone += particle.type == STNE;
    EXPECT_EQ(stone, 90);

    controller->Model()->SetPausedState(false);
    for (int frame = 0; frame < 40; ++frame)
        driver.Frame();
    int lava = 0;
    for (const ParticleRecord& particle : Sim().particles)
        lava += particle.type == LAVA;
    EXPECT_GT(lava, 0) << "the stone melts";
    EXPECT_FALSE(Sim().elementsAcquired[LAVA]) << "a loaded save discovers nothing";

    controller->EraseAll();
    for (int x = 200; x < 230; ++x)
        for (int y = 300; y < 303; ++y) {
            const int i = Sim().PlaceParticle(-1, x, y, STNE, -1);
            ASSERT_GE(i, 0);
            Sim().particles[i].temp = 3000.0f;
        }
    ASSERT_TRUE(RunsUntil([&] { return Sim().elementsAcquired[LAVA]; }));
}

TEST_F(PreviewOpenerTest, APreviewLeftWithEscapeAppliesNothingAndIsDeleted)
{
    const int id = AddHotStoneSave();
    controller->OpenPreview(id, 0, false);
    PreviewView* shown = ShownPreview();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(RunsUntil([&] { return shown->Thumbnail() != nullptr; }));
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
    driver.Frames(2);
    EXPECT_EQ(controller->Model()->CurrentOnlineSave(), nullptr);
}

TEST_F(PreviewOpenerTest, SaveLinksTheConsoleAndTheReloadButtonOpenPreviews)
{
    const int id = AddHotStoneSave();
    const struct
    {
        const char* text;
        bool link;
        int opened; // the save the preview shows; 0 for none
    } signs[] = {
        {"{c:%d|Bridge}", true, id},
        {"{c:0|Nothing}", true, 0},
        {"{c:abc|Nothing}", false, 0},
    };
    for (const auto& sign : signs) {
        SCOPED_TRACE(sign.text);
        char text[64];
        std::snprintf(text, sizeof text, sign.text, id);
        Sim().signs.clear();
        Sim().signs.emplace_back(text, 200, 150, SignRecord::Left);
        controller->SelectTool(Slot::Left, controller->Model()->FindTool("DEFAULT_PT_DUST"));
        EXPECT_EQ(controller->OnButtonDown(202, 140, ui::MouseButton::Left), !sign.link);
        EXPECT_EQ(controller->OnButtonUp(202, 140, ui::MouseButton::Left, 0), !sign.link);
        if (sign.opened == 0) {
            EXPECT_EQ(driver.Manager().TopWindow(), controller->View());
            continue;
        }
        ASSERT_NE(ShownPreview(), nullptr);
        EXPECT_EQ(ShownPreview()->CopyIdButton()->Caption(), std::to_string(id));
        driver.Key(ui::Key::Escape);
        driver.Frame();
    }

    controller->PreviewOpener()->OpenPreview(id, 0, false);
    ASSERT_NE(ShownPreview(), nullptr);
    ShownPreview()->OpenButton()->FireAction();
    ASSERT_TRUE(RunsUntil([&] { return controller->Model()->CurrentOnlineSave() != nullptr; }));

    // The reload button's right part shows the preview of the save in the game, its latest version with comments.
    server.Http().ClearReceived();
    driver.Click(27, 415, ui::MouseButton::Right);
    ASSERT_NE(ShownPreview(), nullptr);
    ASSERT_TRUE(RunsUntil([&] { return server.Http().Received().size() == 3; }));
    std::vector<std::string> targets;
    for (const standin::Request& request : server.Http().Received())
        targets.push_back(request.target);
    std::sort(targets.begin(), targets.end());
    const std::string idText = std::to_string(id);
    EXPECT_EQ(targets, (std::vector<std::string>{"/" + idText + ".kvb",
                                                 "/Browse/Comments.json?ID=" + idText + "&Start=0&Count=20",
                                                 "/Browse/View.json?ID=" + idText}));
}

TEST_F(PreviewOpenerTest, ASaveWhoseDataDidNotLoadNeverBecomesTheGamesSave)
{
    const int kept = AddHotStoneSave();
    controller->OpenPreview(kept, 0, true);
    ASSERT_TRUE(RunsUntil([&] { return controller->Model()->CurrentOnlineSave() != nullptr; }));
    ASSERT_EQ(StoneCount(), 90);

    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "data refused by the server" : "data that is no save");
        const int broken = AddBrokenSave(refused);
        controller->OpenPreview(broken, 0, false);
        ASSERT_NE(ShownPreview(), nullptr);
        ShownPreview()->OpenButton()->FireAction();
        ASSERT_TRUE(LeaveAfterTheFailure());
        driver.Frames(2);

        const OnlineSave* current = controller->Model()->CurrentOnlineSave();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->GetID(), kept);
        EXPECT_EQ(current->GetName(), "hot stone");
        EXPECT_TRUE(current->GetTags().empty());
        EXPECT_EQ(StoneCount(), 90) << "the field stays as it was";
    }
}
