/*
 * Runs the game's model on its own, with a client whose preferences live in a scratch folder and a
 * view that writes down the notifications it gets. Most tests build a model, change it through its
 * methods and then compare its state, the order of the notifications or the stored preferences.
 * Discoveries tie many of them together: a new element rebuilds the tool menus, adds a log line
 * and may grant achievements. Tools and notifications dropped along the way stay alive until
 * EndFrame, so a test that goes through whole frames calls it after each one. Preferences are read
 * when a model is built, so they must be stored before MakeModel.
 */
#include "game/GameModel.h"
#include "support/ScratchDirectory.h"

#include "client/Client.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "elements/ElementIds.h"
#include "game/FavoritesStore.h"
#include "game/Menu.h"
#include "game/Notification.h"
#include "game/QuickOption.h"
#include "game/brushes/DrawingBrush.h"
#include "game/tools/Tool.h"
#include "graphics/Canvas.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "saves/GameSave.h"
#include "support/Scene.h"
#include "support/driver/Driver.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/InformationMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace ElementId;

namespace {

// Writes down every notification it gets, by name.
class RecordingView : public GameModelObserver
{
public:
    // The names in order of arrival. Tests clear this list before the step they study, because
    // attaching alone already adds fifteen entries.
    std::vector<std::string> calls;
    // Oldest first, as lines arrive, which is the reverse of the model's own LogLines. The newest
    // line is at the back here and at the front there.
    std::vector<std::string> logLines;

    void NotifySimulationObjectChanged(GameModel*) override { calls.push_back("Simulation"); }
    void NotifySceneRendererChanged(GameModel*) override { calls.push_back("Renderer"); }
    void NotifyPausedStateChanged(GameModel*) override { calls.push_back("Paused"); }
    void NotifyCurrentSaveChanged(GameModel*) override { calls.push_back("Save"); }
    void NotifyCurrentBrushChanged(GameModel*) override { calls.push_back("Brush"); }
    void NotifyMenusChanged(GameModel*) override { calls.push_back("Menus"); }
    void NotifyShownToolsChanged(GameModel*) override { calls.push_back("ShownTools"); }
    void NotifySlotToolsChanged(GameModel*) override { calls.push_back("Slots"); }
    void NotifyRecentToolChanged(GameModel*) override { calls.push_back("Recent"); }
    void NotifyLoggedUserChanged(GameModel*) override { calls.push_back("User"); }
    void NotifyZoomStateChanged(GameModel*) override { calls.push_back("Zoom"); }
    void NotifyColourPanelShownChanged(GameModel*) override { calls.push_back("ColourPanel"); }
    void NotifyDecorationColourChanged(GameModel*) override { calls.push_back("Colour"); }
    void NotifyColourPresetsChanged(GameModel*) override { calls.push_back("Presets"); }
    void NotifyPickedPresetChanged(GameModel*) override { calls.push_back("Picked"); }
    void NotifyQuickOptionSetChanged(GameModel*) override { calls.push_back("QuickOptions"); }
    void NotifyInfoTipTextChanged(GameModel*) override { calls.push_back("InfoTip"); }
    void NotifyToolTipTextChanged(GameModel*) override { calls.push_back("ToolTip"); }
    void NotifyPasteSaveChanged(GameModel*) override { calls.push_back("Paste"); }
    void NotifyLogLineAdded(GameModel*, const std::string& line) override
    {
        calls.push_back("Log");
        logLines.push_back(line);
    }
    void NotifyNotificationsChanged(GameModel*) override { calls.push_back("Notifications"); }
};

// Turns tools into text so that lists compare by identity across rebuilds, where the pointers
// change. An empty slot shows as "(none)" instead of being dereferenced.
std::vector<std::string> Identifiers(const std::vector<Tool*>& tools)
{
    std::vector<std::string> ids;
    for (const Tool* tool : tools)
        ids.push_back(tool ? tool->Identifier() : "(none)");
    return ids;
}

std::vector<std::string> SlotIdentifiers(const GameModel& model)
{
    std::vector<Tool*> slots;
    for (int k = 0; k < Slot::Count; k++)
        slots.push_back(model.SlotTool(k));
    return Identifiers(slots);
}

bool Lists(const std::vector<Tool*>& tools, const std::string& identifier)
{
    const std::vector<std::string> ids = Identifiers(tools);
    return std::find(ids.begin(), ids.end(), identifier) != ids.end();
}

// Makes particles of the element until the simulation has discovered it.
void Discover(Simulation& sim, int type)
{
    // Each try uses a fresh cell and stops at the first success. After thirty failures it simply
    // returns, so callers check elementsAcquired themselves, and a test that expects no discovery
    // can use it too.
    for (int x = 100; x < 130 && !sim.elementsAcquired[type]; x++)
        sim.PlaceParticle(-1, x, 200, type, -1);
}

// Members are built in the order they are declared and destroyed in reverse, so the scratch folder
// exists before the client opens its preferences and goes away after the client does. The model is
// not a member: tests make it once their preferences are in place, and it refers to the client and
// canvas held here.
class GameModelTest : public testing::Test
{
protected:
    ScratchDirectory folder;
    std::unique_ptr<Client> client = std::make_unique<Client>();
    Canvas canvas;

    // The favourites live in one store shared by the whole process, so they are emptied before and
    // after each test to keep one test's list out of the next.
    GameModelTest() { FavoritesStore::Instance().SetList({}); }
    ~GameModelTest() override { FavoritesStore::Instance().SetList({}); }

    std::unique_ptr<GameModel> MakeModel() { return std::make_unique<GameModel>(*client, canvas); }
};

} // namespace

TEST_F(GameModelTest, FirstStartUsesTheDefaults)
{
    auto model = MakeModel();
    Renderer& renderer = *model->SceneRenderer();
    EXPECT_EQ(renderer.RenderModeList(), (std::vector<uint32_t>{RenderFire, RenderEffects, RenderPoint}));
    EXPECT_TRUE(renderer.DisplayModeList().empty());
    EXPECT_EQ(renderer.CurrentColourMode(), 0u);
    EXPECT_TRUE(model->DecorationsShown());
    EXPECT_FALSE(model->GravityFieldShown());
    EXPECT_EQ(model->EdgeMode(), 0);
    EXPECT_FALSE(model->Sim()->newtonianGravity->gravityEnable);
    EXPECT_FALSE(model->AmbientHeatOn());
    EXPECT_EQ(model->Sim()->prettyPowder, 0);
    EXPECT_TRUE(model->EarnedAchievements().empty());
    EXPECT_EQ(model->DecorationColour(), (ui::Colour{200, 100, 50, 255}));
    EXPECT_EQ(model->PresetColours().size(), 8u);
    EXPECT_EQ(model->PickedPreset(), -1);
    EXPECT_EQ(model->Brushes().size(), 3u);

    // The regular slots start as water, nothing, the sampler and nothing again. The recent tool is
    // the very object in the left slot, not an equal one.
    EXPECT_EQ(model->OpenMenuIndex(), MenuIndex::Powders);
    EXPECT_EQ(SlotIdentifiers(*model),
              (std::vector<std::string>{"DEFAULT_PT_WATR", "DEFAULT_PT_NONE", "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"}));
    EXPECT_EQ(model->RecentTool(), model->SlotTool(Slot::Left));

    const std::vector<Menu*> menus = model->Menus();
    ASSERT_EQ(menus.size(), 16u);
    // Together the three loops cover all sixteen sections. These four are visible although they do
    // not depend on a discovered element.
    for (const int section : {0, 13, 14, 15})
        EXPECT_TRUE(menus[section]->Visible()) << section;
    // Only the sections of NONE, WATR, FIRE, STNE and OXYG show among the elements.
    for (const int section : {1, 2, 3, 4, 9, 10, 12})
        EXPECT_FALSE(menus[section]->Visible()) << section;
    for (const int section : {5, 6, 7, 8, 11})
        EXPECT_TRUE(menus[section]->Visible()) << section;

    // The wall tools carry an empty name, so they have to be told apart by identifier.
    const std::vector<Tool*> walls = menus[MenuIndex::Walls]->Tools();
    ASSERT_EQ(walls.size(), 18u);
    for (const Tool* wall : walls)
        EXPECT_EQ(wall->Name(), "");
    const std::vector<std::string> tools = Identifiers(menus[MenuIndex::Tools]->Tools());
    ASSERT_GE(tools.size(), 9u);
    EXPECT_EQ(tools[0], "DEFAULT_TOOL_HEAT");
    // The interface tools come after the simulation's own, so the end of the list is checked by
    // position and the middle may grow.
    EXPECT_EQ(std::vector<std::string>(tools.end() - 3, tools.end()),
              (std::vector<std::string>{"DEFAULT_UI_WIND", "DEFAULT_UI_SIGN", "DEFAULT_UI_SAMPLE"}));
    EXPECT_EQ(
        Identifiers(menus[MenuIndex::Decoration]->Tools()),
        (std::vector<std::string>{"DEFAULT_DECOR_ADD", "DEFAULT_DECOR_SUB", "DEFAULT_DECOR_MUL", "DEFAULT_DECOR_DIV",
                                  "DEFAULT_DECOR_SMDG", "DEFAULT_DECOR_CLR", "DEFAULT_DECOR_SET"}));
    // Undiscovered elements wait outside the menus, still found by id.
    EXPECT_EQ(model->FindTool("DEFAULT_PT_DUST"), model->ElementToolById(DUST));
    EXPECT_TRUE(Lists(model->SpareTools(), "DEFAULT_PT_DUST"));
    // Identifiers match by exact case.
    EXPECT_EQ(model->FindTool("default_pt_watr"), nullptr);
}

TEST_F(GameModelTest, PreferencesAreReadAndWrittenBack)
{
    // Both out-of-range values end up as 255, the negative one included, while blue has no stored
    // value and keeps its start value of 50.
    client->StorePref("Decoration.Red", 300);
    client->StorePref("Decoration.Green", -1);
    client->StorePref("Simulation.EdgeMode", 5);
    // A list shorter than the element table is allowed. The three entries cover the first three
    // ids and the rest keep their start values.
    client->StorePrefList("Simulation.ElementsAcquired", {true, true, false});
    // The number 40 names no achievement in the table of seventeen, yet it has to survive loading
    // and storing, in its place in the list.
    client->StorePrefList("Achievements", {Json::UInt(12), Json::UInt(40), Json::UInt(3)});
    client->StorePrefList("Favorites", {"DEFAULT_PT_WATR"});
    // An empty list of render modes counts as no choice, so the three defaults come back.
    client->StorePrefList("Renderer.RenderModes", {});
    {
        auto model = MakeModel();
        EXPECT_EQ(model->DecorationColour(), (ui::Colour{255, 255, 50, 255}));
        // The preference keeps the raw 5, but the simulation gets 0, since 5 is not a mode it
        // knows.
        EXPECT_EQ(model->EdgeMode(), 5);
        EXPECT_EQ(model->Sim()->edgeMode, 0);
        const Simulation& sim = *model->Sim();
        EXPECT_TRUE(sim.elementsAcquired[NONE]);
        EXPECT_TRUE(sim.elementsAcquired[DUST]);
        EXPECT_TRUE(sim.elementsAcquired[FIRE]); // beyond the list: the start value
        // Water is known on a first start, so false here can come only from the stored list.
        EXPECT_FALSE(sim.elementsAcquired[WATR]);
        EXPECT_TRUE(Lists(model->Menus()[MenuIndex::Powders]->Tools(), "DEFAULT_PT_DUST"));
        EXPECT_EQ(model->EarnedAchievements(), (std::vector<unsigned>{12, 40, 3}));
        EXPECT_TRUE(FavoritesStore::Instance().Contains("DEFAULT_PT_WATR"));
        EXPECT_EQ(model->SceneRenderer()->RenderModeList().size(), 3u);

        model->Sim()->edgeMode = 1; // as a loaded save would
        model->ResetSimulation();
        EXPECT_EQ(model->Sim()->edgeMode, 0); // 5 is no edge mode
    }
    // The unusable 5 goes back unchanged, while red is stored as the clamped 255 and not the 300
    // that was read.
    EXPECT_EQ(client->ReadPrefInt("Simulation.EdgeMode", -1), 5);
    const std::vector<unsigned> acquired = client->ReadPrefUIntList("Simulation.ElementsAcquired");
    ASSERT_EQ(acquired.size(), 256u);
    EXPECT_EQ(acquired[DUST], 1u);
    EXPECT_EQ(acquired[WATR], 0u);
    EXPECT_EQ(client->ReadPrefUIntList("Achievements"), (std::vector<unsigned>{12, 40, 3}));
    EXPECT_EQ(client->ReadPrefInt("Decoration.Red", 0), 255);
    EXPECT_EQ(client->ReadPrefStringList("Favorites"), (std::vector<std::string>{"DEFAULT_PT_WATR"}));
    // The fallback is false, so true proves that the value was written.
    EXPECT_TRUE(client->ReadPrefBool("Renderer.Decorations", false));
}

TEST_F(GameModelTest, BitmapBrushesFollowTheBuiltInOnes)
{
    std::filesystem::create_directory("Brushes");
    // Sixteen bytes make a square of side 4. Fifteen make none, so that file is skipped and the
    // list ends at three built-in brushes plus one.
    std::ofstream("Brushes/square.kvr") << std::string(16, '\xff');
    std::ofstream("Brushes/crooked.kvr") << std::string(15, '\xff');
    std::ofstream("Brushes/empty.kvr");
    // The brush files are read while the model is built, so the capture has to start before that.
    testing::internal::CaptureStdout();
    auto model = MakeModel();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(model->Brushes().size(), 4u);
    EXPECT_NE(printed.find("Brushes: Skipping Brushes/crooked.kvr. Invalid bitmap size"), std::string::npos);
    EXPECT_NE(printed.find("Brushes: Skipping Brushes/empty.kvr. Could not open"), std::string::npos);
    // Selection wraps by the number of brushes: 4294967295, which is -1 as an unsigned number,
    // leaves 3 when divided by 4, and 4 leaves 0. Stepping back from the first brush therefore
    // reaches the last.
    model->SelectBrush(4294967295u);
    EXPECT_EQ(model->BrushIndex(), 3u);
    model->SelectBrush(4);
    EXPECT_EQ(model->BrushIndex(), 0u);
}

TEST_F(GameModelTest, HeatedStoneDiscoversLavaAndStoresItAfterTheFrame)
{
    auto model = MakeModel();
    RecordingView view;
    model->AttachView(&view);
    Simulation& sim = *model->Sim();
    // Lava must start out unknown and its tool must already be findable, otherwise the later
    // checks would prove nothing.
    ASSERT_FALSE(sim.elementsAcquired[LAVA]);
    ASSERT_EQ(model->FindTool("DEFAULT_PT_LAVA"), model->ElementToolById(LAVA));
    for (int x = 200; x < 230; x++) {
        for (int y = 300; y < 303; y++) {
            const int i = sim.PlaceParticle(-1, x, y, STNE, -1);
            ASSERT_GE(i, 0);
            sim.particles[i].temp = 3000.0f;
        }
    }
    // Melting may take several frames, so up to twenty are run. EndFrame follows each one as in
    // the game, and the find is stored there.
    for (int frame = 0; frame < 20 && !sim.elementsAcquired[LAVA]; frame++) {
        RunFrame(sim);
        model->EndFrame();
    }
    ASSERT_TRUE(sim.elementsAcquired[LAVA]);
    EXPECT_EQ(model->LogLines().front(), "New element found: LAVA!");
    EXPECT_EQ(view.logLines.back(), "New element found: LAVA!");
    // The tool has moved: it is in its menu and no longer among the spare ones.
    EXPECT_TRUE(Lists(model->Menus()[7]->Tools(), "DEFAULT_PT_LAVA"));
    EXPECT_FALSE(Lists(model->SpareTools(), "DEFAULT_PT_LAVA"));

    const std::vector<unsigned> stored = client->ReadPrefUIntList("Simulation.ElementsAcquired");
    ASSERT_EQ(stored.size(), 256u);
    EXPECT_EQ(stored[LAVA], 1u);
    // The file already holds it: a crash now loses nothing.
    Client reread;
    EXPECT_EQ(reread.ReadPrefUIntList("Simulation.ElementsAcquired").at(LAVA), 1u);
}

TEST_F(GameModelTest, DiscoveryGrantsEachAchievementOnce)
{
    auto model = MakeModel();
    RecordingView view;
    model->AttachView(&view);
    Simulation& sim = *model->Sim();
    // Everything but DUST: the next discovery completes all seventeen.
    for (int id = 0; id < TableSize; id++)
        sim.elementsAcquired[id] = id != DUST;
    EXPECT_TRUE(model->Notifications().empty()) << "nothing is granted before a discovery";
    view.calls.clear();
    Discover(sim, DUST);
    model->EndFrame();

    const std::vector<Notification*> posted = model->Notifications();
    ASSERT_EQ(posted.size(), AchievementCount);
    std::vector<unsigned> expected;
    // Notifications come in achievement number order, which is also the order in which the numbers
    // are stored.
    for (unsigned n = 0; n < AchievementCount; n++) {
        EXPECT_EQ(posted[n]->message, "Achievement unlocked: " + AchievementTable()[n].title);
        expected.push_back(n);
    }
    EXPECT_EQ(posted[3]->message, "Achievement unlocked: Kaboom!");
    EXPECT_EQ(model->EarnedAchievements(), expected);
    EXPECT_EQ(client->ReadPrefUIntList("Achievements"), expected);
    // The log line of the find comes before the achievements.
    const auto log = std::find(view.calls.begin(), view.calls.end(), "Log");
    // Counting starts at the log line. Had a notification come first the count would fall short of
    // 17, and with no log line at all it would be 0.
    EXPECT_EQ(std::count(log, view.calls.end(), "Notifications"), 17);

    // Forgetting gold and finding it again runs the checks a second time with each group complete,
    // and the record of earned numbers stops a second grant.
    sim.elementsAcquired[GOLD] = false;
    Discover(sim, GOLD);
    EXPECT_EQ(model->Notifications().size(), AchievementCount);
}

TEST_F(GameModelTest, NothingIsDiscoveredFromAServerSaveUntilCleared)
{
    auto model = MakeModel();
    OnlineSave record(5, 0, 1, 0, "someone", "a save");
    // The record needs content to mark the simulation as loaded from a server; one without data
    // leaves the mark alone.
    record.SetContent(std::make_unique<GameSave>(8, 8));
    model->ApplyOnlineSave(&record);
    Simulation& sim = *model->Sim();
    EXPECT_TRUE(sim.loadedFromSave);
    SaveFile file("Saves/a.kvs");
    file.SetContent(std::make_unique<GameSave>(8, 8));
    // A local save takes the place of the online one as the open save, but it does not lift the
    // block on discoveries, as the thirty tries below show.
    model->ApplyLocalSave(&file);
    EXPECT_EQ(model->CurrentOnlineSave(), nullptr);
    ASSERT_NE(model->CurrentLocalSave(), nullptr);
    Discover(sim, PSCN);
    EXPECT_FALSE(sim.elementsAcquired[PSCN]);
    model->ApplyOnlineSave(nullptr);
    EXPECT_EQ(model->CurrentLocalSave(), nullptr);
    // Clearing the simulation removes the mark, and the same placement now counts as a discovery.
    model->ResetSimulation();
    Discover(sim, PSCN);
    EXPECT_TRUE(sim.elementsAcquired[PSCN]);
}

TEST_F(GameModelTest, AToolWhoseOwnCallDiscoversStaysAliveUntilTheFrameEnds)
{
    auto model = MakeModel();
    Simulation& sim = *model->Sim();
    // Shown in the menu but never found: drawing it discovers it from inside the tool's call.
    sim.elementTable[PSCN].MenuVisible = 1;
    Tool* tool = model->ElementToolById(PSCN);
    ASSERT_NE(tool, nullptr);
    model->AssignSlot(Slot::Left, tool);
    // The discovery inside this call rebuilds the menus and with them the tools, among them the
    // one whose method is still running. The old object must outlive the call, or the rest of
    // ApplyPoint would work on freed memory.
    tool->ApplyPoint(sim, model->CurrentBrush(), {300, 200});
    ASSERT_TRUE(sim.elementsAcquired[PSCN]);
    EXPECT_EQ(tool->Identifier(), "DEFAULT_PT_PSCN"); // the old tool is still there
    // The slot follows the rebuild by identifier: a new object of the same name. As both are alive
    // at this point, their addresses must differ.
    Tool* renewed = model->SlotTool(Slot::Left);
    ASSERT_NE(renewed, nullptr);
    EXPECT_NE(renewed, tool);
    EXPECT_EQ(renewed->Identifier(), "DEFAULT_PT_PSCN");
    EXPECT_TRUE(Lists(model->Menus()[1]->Tools(), "DEFAULT_PT_PSCN"));
    // From here on the pointer held in tool must not be used, so the last check goes through the
    // slot.
    model->EndFrame();
    EXPECT_EQ(model->SlotTool(Slot::Left)->Identifier(), "DEFAULT_PT_PSCN");
}

TEST_F(GameModelTest, AttachingBringsTheViewUpToDateInOrder)
{
    auto model = MakeModel();
    RecordingView view;
    model->AttachView(&view);
    // A new view gets its state in this order, the simulation first and the recent tool last.
    // Slots is not among the calls.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Simulation", "Renderer", "Paused", "Save", "Brush", "Menus",
                                                    "ShownTools", "User", "Zoom", "ColourPanel", "Colour", "Presets",
                                                    "Picked", "QuickOptions", "Recent"}));
    view.calls.clear();
    model->RebuildToolMenus();
    // One rebuild reports the colour once and then runs twice through menus, shown tools, slots
    // and recent tool. A view must cope with the repeat.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Colour", "Menus", "ShownTools", "Slots", "Recent", "Menus",
                                                    "ShownTools", "Slots", "Recent"}));
}

TEST_F(GameModelTest, RebuildKeepsTheRegularSlotsAndTheOpenMenu)
{
    auto model = MakeModel();
    model->AssignSlot(Slot::Right, model->FindTool("DEFAULT_PT_STNE"));
    // There are two slot arrays, one for the decoration menu and one for the others. Opening this
    // menu shows the decoration tools, while stone waits in the regular array.
    model->OpenMenu(MenuIndex::Decoration);
    EXPECT_EQ(SlotIdentifiers(*model), (std::vector<std::string>{"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR",
                                                                 "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"}));
    model->AssignSlot(Slot::Left, model->FindTool("DEFAULT_DECOR_ADD"));
    model->OpenMenu(9);
    EXPECT_EQ(model->SlotTool(Slot::Right)->Identifier(), "DEFAULT_PT_STNE");
    // A rebuild restores the regular slots and the open menu but puts the decoration slots back to
    // their defaults, so the ADD tool chosen above has become SET when that menu is opened again.
    model->RebuildToolMenus();
    EXPECT_EQ(model->OpenMenuIndex(), 9);
    EXPECT_EQ(model->SlotTool(Slot::Right)->Identifier(), "DEFAULT_PT_STNE");
    EXPECT_EQ(Identifiers(model->ShownTools()), Identifiers(model->Menus()[9]->Tools()));
    model->OpenMenu(MenuIndex::Decoration);
    EXPECT_EQ(model->SlotTool(Slot::Left)->Identifier(), "DEFAULT_DECOR_SET");
    model->EndFrame();
}

TEST_F(GameModelTest, OpeningMenusSwitchesTheSlotArraysOnlyWhenNeeded)
{
    auto model = MakeModel();
    RecordingView view;
    model->AttachView(&view);
    // The steps build on each other and must stay in order. Section 7 shares the regular slots
    // with the menu open at the start, decoration switches arrays, opening it again does not, and
    // walls switches back.
    const struct
    {
        int menu;
        std::vector<std::string> calls;
    } steps[] = {
        {7, {"ShownTools"}},
        {MenuIndex::Decoration, {"ShownTools", "Slots"}},
        {MenuIndex::Decoration, {"ShownTools"}},
        {MenuIndex::Walls, {"ShownTools", "Slots"}},
    };
    for (const auto& step : steps) {
        view.calls.clear();
        model->OpenMenu(step.menu);
        EXPECT_EQ(view.calls, step.calls) << step.menu;
        EXPECT_EQ(model->OpenMenuIndex(), step.menu);
        EXPECT_EQ(Identifiers(model->ShownTools()), Identifiers(model->Menus()[step.menu]->Tools()));
    }
}

TEST_F(GameModelTest, FavouritesMenuListsEachFavouriteOnceInMenuOrder)
{
    auto model = MakeModel();
    FavoritesStore& store = FavoritesStore::Instance();
    // Adding the same favourite twice lists it once. Dust stays in the store but not in the menu
    // until it has been discovered.
    store.Add("DEFAULT_PT_WATR");
    store.Add("DEFAULT_PT_WATR");
    store.Add("DEFAULT_PT_DUST"); // not discovered yet
    store.Add("DEFAULT_WL_FAN");
    model->OpenMenu(MenuIndex::Favourites);
    model->RebuildFavoritesMenu();
    EXPECT_EQ(Identifiers(model->ShownTools()), (std::vector<std::string>{"DEFAULT_WL_FAN", "DEFAULT_PT_WATR"}));

    // The discovery refreshes the open favourites menu by itself; after a change to the store the
    // tests ask for the rebuild.
    Discover(*model->Sim(), DUST);
    EXPECT_EQ(Identifiers(model->ShownTools()),
              (std::vector<std::string>{"DEFAULT_WL_FAN", "DEFAULT_PT_WATR", "DEFAULT_PT_DUST"}));
    store.Remove("DEFAULT_PT_WATR");
    EXPECT_EQ(store.List(), (std::vector<std::string>{"DEFAULT_PT_DUST", "DEFAULT_WL_FAN"}));
    model->RebuildFavoritesMenu();
    EXPECT_EQ(Identifiers(model->ShownTools()), (std::vector<std::string>{"DEFAULT_WL_FAN", "DEFAULT_PT_DUST"}));
    model->EndFrame();
}

TEST_F(GameModelTest, SettersNotifyOnlyWhenTheyShouldAndSetTheirTexts)
{
    auto model = MakeModel();
    RecordingView view;
    model->AttachView(&view);
    view.calls.clear();

    // These three setters tell the view nothing, though the edge mode and the frames to step reach
    // the simulation at once.
    model->SetStrength(2.0f);
    model->ApplyEdgeMode(1);
    model->AddFramesToRender(2);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(model->Sim()->edgeMode, 1);
    EXPECT_EQ(model->Sim()->framesToStep, 2);

    model->ShowDecorations(true); // unchanged
    EXPECT_TRUE(view.calls.empty());
    model->ShowDecorations(false);
    EXPECT_EQ(model->InfoTipText(), "Decorations Layer: Off");
    // Ambient heat is off already, yet this still sets the tip and notifies, unlike the unchanged
    // decorations call above. That is why three tips are counted.
    model->EnableAmbientHeat(false);
    EXPECT_EQ(model->InfoTipText(), "Ambient Heat: Off");
    model->ShowGravityField(true);
    EXPECT_EQ(model->InfoTipText(), "Gravity Grid: On");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"InfoTip", "InfoTip", "InfoTip"}));

    view.calls.clear();
    model->NoteRecentTool(model->RecentTool());
    model->ShowColourPanel(false);
    // With no preset picked the colour has nowhere to go and the call is dropped, so the first
    // preset stays white.
    model->StorePresetColour({1, 2, 3, 255}); // no preset picked
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(model->PresetColours()[0], (ui::Colour{255, 255, 255, 255}));

    model->PickPreset(2);
    model->StorePresetColour({1, 2, 3, 255});
    EXPECT_EQ(model->PresetColours()[2], (ui::Colour{1, 2, 3, 255}));
    model->OpenMenu(MenuIndex::Decoration);
    model->AssignSlot(Slot::Left, model->FindTool("DEFAULT_DECOR_ADD"));
    view.calls.clear();
    // Picking the preset that is already picked still notifies, and it also puts the SET tool back
    // in the left slot in place of ADD.
    model->PickPreset(2);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Slots", "Picked"}));
    EXPECT_EQ(model->PickedPreset(), 2);
    EXPECT_EQ(model->SlotTool(Slot::Left)->Identifier(), "DEFAULT_DECOR_SET");

    GameSave save(4, 4);
    // The model keeps a copy of its own, so the local save may change or end without touching the
    // paste.
    model->SetPasteSave(&save);
    GameSave* held = model->PasteSave();
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, &save);
    // Handing the model its own copy must leave it in place. Freeing the old save before copying
    // the new one would read freed memory here.
    model->SetPasteSave(held);
    EXPECT_EQ(model->PasteSave(), held);
    model->SetPasteSave(nullptr);
    EXPECT_EQ(model->PasteSave(), nullptr);
}

TEST_F(GameModelTest, ZoomWindowMapsOntoTheScope)
{
    auto model = MakeModel();
    // With the zoom off no point is inside the window, and mapping returns the point unchanged.
    EXPECT_FALSE(model->InZoomWindow(0, 0));
    EXPECT_EQ(model->ZoomToSimulation(5, 6).x, 5);
    model->EnableZoom(true);
    model->PlaceZoomWindow(100, 50);
    model->PlaceZoomScope(10, 20);
    // Sixteen cells at four pixels each make a window 64 pixels wide, from x = 100 and y = 50.
    model->SetZoomScopeSize(16);
    model->SetZoomMagnification(4);
    const struct
    {
        int x, y;
        bool inside;
        int simX, simY;
    } cases[] = {
        {100, 50, true, 10, 20}, {107, 53, true, 11, 20},   {164, 114, true, 26, 36},
        {99, 60, false, 99, 60}, {120, 49, false, 120, 49}, {165, 60, false, 165, 60},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model->InZoomWindow(c.x, c.y), c.inside) << c.x << "," << c.y;
        const ui::Vec2 mapped = model->ZoomToSimulation(c.x, c.y);
        EXPECT_EQ(mapped.x, c.simX) << c.x << "," << c.y;
        EXPECT_EQ(mapped.y, c.simY) << c.x << "," << c.y;
    }
}

TEST_F(GameModelTest, SavesCarryTheirSettingsAndKeepThePause)
{
    auto model = MakeModel();
    RecordingView view;
    model->AttachView(&view);
    Simulation& sim = *model->Sim();
    OnlineSave record(7, 0, 3, 1, "someone", "stored paused");
    // The save differs from the fresh model in all four settings, so each check below shows a
    // value that was carried over.
    auto content = std::make_unique<GameSave>(8, 8);
    content->paused = true;
    content->edgeMode = 1;
    content->aheat_enable = true;
    content->gravityEnable = true;
    record.SetContent(std::move(content));

    view.calls.clear();
    model->ApplyOnlineSave(&record);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Paused", "Save"}));
    EXPECT_TRUE(model->PausedState());
    // The save's edge mode goes to the simulation alone. The model's own setting stays 0, so a
    // visit to someone's save does not change the preference.
    EXPECT_EQ(sim.edgeMode, 1);
    EXPECT_EQ(model->EdgeMode(), 0);
    EXPECT_TRUE(model->AmbientHeatOn());
    EXPECT_TRUE(sim.newtonianGravity->gravityEnable);
    ASSERT_NE(model->CurrentOnlineSave(), nullptr);
    // The model holds a copy of the record, not the caller's object.
    EXPECT_NE(model->CurrentOnlineSave(), &record);

    // A paused simulation stays paused whatever the save says.
    SaveFile file("Saves/running.kvs");
    file.SetContent(std::make_unique<GameSave>(8, 8));
    model->ApplyLocalSave(&file);
    EXPECT_TRUE(model->PausedState());
    // Gravity and ambient heat do follow the new save, in contrast to the pause.
    EXPECT_FALSE(sim.newtonianGravity->gravityEnable);
    EXPECT_FALSE(model->AmbientHeatOn());

    // Ambient heat outlives a reset, while the edge mode returns to the model's own setting and
    // the server mark is cleared.
    sim.aheat_enable = 1;
    model->ResetSimulation();
    EXPECT_EQ(sim.edgeMode, 0);
    EXPECT_FALSE(sim.loadedFromSave);
    EXPECT_TRUE(model->AmbientHeatOn());

    // A record whose data never arrived still becomes the open save.
    view.calls.clear();
    // With no content there are no settings to apply, so Paused is not reported and the simulation
    // is not marked as loaded from a server.
    OnlineSave empty(8, 0, 0, 0, "someone", "no data");
    model->ApplyOnlineSave(&empty);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Save"}));
    EXPECT_EQ(model->CurrentOnlineSave()->GetID(), 8);
    EXPECT_FALSE(sim.loadedFromSave);

    model->ApplyOnlineSave(nullptr);
    // Voting with no open save must do nothing instead of reaching through a null pointer.
    EXPECT_NO_THROW(model->VoteOnSave(1));
}

TEST_F(GameModelTest, LogKeepsTheNewestHundredLines)
{
    auto model = MakeModel();
    RecordingView view;
    model->AttachView(&view);
    testing::internal::CaptureStdout();
    for (int n = 0; n < 101; n++)
        model->AddLogEntry("line " + std::to_string(n), false);
    model->AddLogEntry("echoed", true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "echoed\n");
    const std::deque<std::string> lines = model->LogLines();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "echoed");
    EXPECT_EQ(lines.back(), "line 2");
    // The view hears of each line, including those the model has dropped since.
    EXPECT_EQ(view.logLines.size(), 102u);
}

namespace {

// Dismisses itself when clicked, as a notification that has done its work does.
class SelfDismissing : public Notification
{
public:
    GameModel& model;
    // Belongs to the test and is set by the destructor, so the test can see the moment the model
    // lets go of the object.
    bool& destroyed;
    SelfDismissing(GameModel& model, bool& destroyed) : Notification("done"), model(model), destroyed(destroyed) {}
    ~SelfDismissing() override { destroyed = true; }
    void Activate() override
    {
        model.DismissNotification(this);
        // Writing to a member after the dismissal is the point of this class: it would touch freed
        // memory if the model destroyed the notification right away.
        message = "still here"; // the click's own call has not returned yet
    }
};

} // namespace

TEST_F(GameModelTest, NotificationsArePostedAndDismissed)
{
    auto model = MakeModel();
    RecordingView view;
    model->AttachView(&view);
    view.calls.clear();
    bool destroyed = false;
    model->PostNotification(std::make_unique<SelfDismissing>(*model, destroyed));
    model->PostNotification(std::make_unique<Notification>("other"));
    SelfDismissing stranger(*model, destroyed);
    // A notification the model never held removes nothing, but the view is still told, which makes
    // three calls with the two posts.
    model->DismissNotification(&stranger);
    EXPECT_EQ(model->Notifications().size(), 2u);
    EXPECT_EQ(view.calls, (std::vector<std::string>(3, "Notifications")));

    model->Notifications()[0]->Activate();
    // The list shrinks at once, while the dismissed object lives on until EndFrame.
    ASSERT_EQ(model->Notifications().size(), 1u);
    EXPECT_EQ(model->Notifications()[0]->message, "other");
    EXPECT_FALSE(destroyed);
    model->EndFrame();
    EXPECT_TRUE(destroyed);
}

namespace {

// Counts into a variable of the test, since the option takes ownership of the listener and the
// test keeps no pointer to it.
class CountingListener : public QuickOptionListener
{
public:
    int& count;
    explicit CountingListener(int& count) : count(count) {}
    void OptionChanged(QuickOption*) override { count++; }
};

class FakeConsole : public ConsoleOpener
{
public:
    int opened = 0;
    void OpenConsole() override { opened++; }
};

} // namespace

TEST_F(GameModelTest, QuickOptionsToggleTheirStates)
{
    auto model = MakeModel();
    FakeConsole console;
    model->CreateQuickOptions(&console);
    const std::vector<QuickOption*> options = model->QuickOptionSet();
    std::string icons;
    for (const QuickOption* option : options)
        icons += option->icon;
    // The icons fix the order of the options, and the positions 0 to 5 used below depend on it.
    ASSERT_EQ(icons, "PGDNAC");
    int refreshed = 0;
    for (QuickOption* option : options)
        option->AddListener(std::make_unique<CountingListener>(refreshed));
    // A refresh calls the listener of each of the six options once.
    model->RefreshQuickOptions();
    EXPECT_EQ(refreshed, 6);

    QuickOption& sand = *options[0];
    sand.Trigger();
    EXPECT_TRUE(sand.IsOn());
    // The first option changes its state without setting a tip, unlike the four after it.
    EXPECT_EQ(model->InfoTipText(), "");

    QuickOption& grid = *options[1];
    grid.Trigger();
    EXPECT_TRUE(grid.IsOn());
    EXPECT_EQ(model->InfoTipText(), "Gravity Grid: On");

    QuickOption& decorations = *options[2];
    refreshed = 0;
    decorations.Trigger();
    // Decorations start out shown, so the first trigger turns them off.
    EXPECT_FALSE(decorations.IsOn());
    EXPECT_EQ(model->InfoTipText(), "Decorations Layer: Off");
    // One option's change refreshes all six, not just the one triggered.
    EXPECT_EQ(refreshed, 6);

    QuickOption& gravity = *options[3];
    gravity.Trigger();
    EXPECT_TRUE(gravity.IsOn());
    EXPECT_EQ(model->InfoTipText(), "Newtonian Gravity: On");
    gravity.Trigger();
    EXPECT_FALSE(model->Sim()->newtonianGravity->gravityEnable);
    EXPECT_EQ(model->InfoTipText(), "Newtonian Gravity: Off");

    QuickOption& heat = *options[4];
    heat.Trigger();
    EXPECT_TRUE(heat.IsOn());
    EXPECT_EQ(model->InfoTipText(), "Ambient Heat: On");

    QuickOption& showConsole = *options[5];
    // This option opens something instead of switching a state, so it calls the opener once and
    // still reads as off.
    showConsole.Trigger();
    EXPECT_EQ(console.opened, 1);
    EXPECT_FALSE(showConsole.IsOn());
}

TEST_F(GameModelTest, ClickingAnAchievementShowsItsTextAndDismissesIt)
{
    Driver driver;
    auto model = MakeModel();
    // Antimatter alone completes exactly one group, so a single notification is waiting.
    Discover(*model->Sim(), AMTR);
    model->EndFrame();
    ASSERT_EQ(model->Notifications().size(), 1u);
    auto* unlocked = dynamic_cast<AchievementNotification*>(model->Notifications()[0]);
    ASSERT_NE(unlocked, nullptr);
    EXPECT_EQ(unlocked->message, "Achievement unlocked: Antimatter!");
    EXPECT_EQ(unlocked->title, "Antimatter!");
    // The click both dismisses the notification and opens its text as the top window of the
    // driver's manager. The pointer in unlocked is good until the EndFrame below and is not used
    // after it.
    unlocked->Activate();
    EXPECT_TRUE(model->Notifications().empty());
    EXPECT_NE(dynamic_cast<InformationMessage*>(driver.Manager().TopWindow()), nullptr);
    model->EndFrame();
}
