/*
 * Drives the console window with simulated keys and checks what is recorded, stored and drawn.
 * Keys go through the driver to the controller's view on top of the window stack; an entered line
 * ends up in the controller's model and in the "Console.History" preference. The tests read it
 * back from the model, the command field, the drawn pixels and the client. The preference outlives
 * a controller, so a history must be stored before the controller that is to load it is created.
 */
#include "console/ConsoleController.h"
#include "console/ConsoleModel.h"
#include "console/ConsoleView.h"
#include "support/ScratchDirectory.h"

#include "client/Client.h"
#include "console/FakeGame.h"
#include "game/ScreenCallbacks.h"
#include "support/driver/Driver.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

// Serves as both the key code and the typed character; with shift the same key types the tilde
// instead.
constexpr int BackQuote = '`';
constexpr int Tilde = '~';
// Where the command line's text is drawn, and the colour the highlighting gives command words.
constexpr int CommandLineTop = 134;
constexpr uint32_t CommandWordColour = 0x20AAFF;

class ConsoleWindowTest : public testing::Test
{
protected:
    // Declared first, so it is built before the client and destroyed after it.
    ScratchDirectory folder;
    std::unique_ptr<Client> client = std::make_unique<Client>();
    Driver driver;
    FakeGame game;
    // Takes the address of the game for both of its roles, so it must be declared after the game.
    KLVScriptInterface interpreter{&game, &game};
    std::unique_ptr<ConsoleController> console;

    ~ConsoleWindowTest() override
    {
        // The controller owns its view, so it goes before the driver empties the stack.
        console.reset();
    }

    void StoreHistory(int count)
    {
        std::vector<Json::Value> commands;
        for (int i = 0; i < count; ++i)
            commands.emplace_back("line " + std::to_string(i));
        client->StorePrefList("Console.History", commands);
    }

    // Creates the controller only when there is none, so reopening after a close shows the same
    // view with its state. The view is pushed only when it is not already on top, so a repeated
    // call does not stack it twice.
    ConsoleController& Open()
    {
        if (!console)
            console = std::make_unique<ConsoleController>(nullptr, &interpreter, *client);
        if (driver.Manager().TopWindow() != console->View())
            driver.Push(console->View());
        return *console;
    }

    bool IsOpen() const { return console && ui::WindowManager::Instance().TopWindow() == console->View(); }
    // Needs a controller, but not an open window: the model can still be read after a closing key.
    ConsoleModel& Model() const { return *console->Model(); }
    ui::Textbox& Field() const { return *console->View()->CommandField(); }

    void Enter(const std::string& line)
    {
        driver.Type(line);
        driver.Key(ui::Key::Return);
    }
};

} // namespace

TEST_F(ConsoleWindowTest, ALineIsRecordedAndStoredButNeverRun)
{
    Open();
    driver.Type("create WATR 10,10");
    driver.Frame();
    // The command word is drawn in the interpreter's command colour.
    bool highlighted = false;
    // One pixel of exactly the command colour is enough; the scan covers the first 60 columns from
    // the top of the text down to the window's bottom edge.
    for (int y = CommandLineTop; y < ConsoleView::WindowSize.y; ++y) {
        for (int x = 0; x < 60; ++x)
            highlighted = highlighted || driver.PixelAt(x, y) == CommandWordColour;
    }
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(Field().Content(), "create WATR 10,10");

    driver.Key(ui::Key::Return);
    EXPECT_EQ(game.scene.TypeAt(10, 10), 0);
    EXPECT_EQ(game.scene.Count(ElementId::WATR), 0);
    EXPECT_EQ(Field().Content(), "");
    EXPECT_TRUE(IsOpen());
    ASSERT_EQ(Model().HistorySize(), 1);
    const ConsoleHistoryEntry entry = Model().GetPreviousCommands().back();
    EXPECT_EQ(entry.command, "create WATR 10,10");
    // A line that is not run still gets a full entry, with status 0 and an empty result.
    EXPECT_EQ(entry.returnStatus, 0);
    EXPECT_EQ(entry.returnValue, "");

    // The file holds the line at once, so quitting without a clean shutdown keeps it.
    EXPECT_EQ(Client().ReadPrefStringList("Console.History"), std::vector<std::string>{"create WATR 10,10"});
    // The controller was given the client by reference, so it goes first.
    console.reset();
    client.reset();
    EXPECT_EQ(Client().ReadPrefStringList("Console.History"), std::vector<std::string>{"create WATR 10,10"});
}

TEST_F(ConsoleWindowTest, HistoryKeepsTheNewestLinesAndWalksWithTheArrowKeys)
{
    StoreHistory(30);
    Open();
    ASSERT_EQ(Model().HistorySize(), ConsoleModel::MaxHistory);
    EXPECT_EQ(Model().GetPreviousCommands().front().command, "line 5");
    // The index counts from the oldest entry, so 25 is one past the newest, at 24: the place of a
    // new line.
    EXPECT_EQ(Model().CurrentCommandIndex(), 25);

    driver.Key(ui::Key::Down);
    EXPECT_EQ(Model().CurrentCommandIndex(), 25) << "a new line has nothing below it";
    driver.Key(ui::Key::Up);
    EXPECT_EQ(Field().Content(), "line 29");
    driver.Key(ui::Key::Down);
    EXPECT_EQ(Field().Content(), "") << "below the newest entry is a new line";
    // 30 presses against 25 entries: the extra ones must stop at index 0 and not wrap round.
    for (int i = 0; i < 30; ++i)
        driver.Key(ui::Key::Up);
    EXPECT_EQ(Model().CurrentCommandIndex(), 0);
    EXPECT_EQ(Field().Content(), "line 5");

    // A recalled line goes in as a new entry, and the stored list loses its oldest five.
    driver.Key(ui::Key::Return);
    EXPECT_EQ(Model().CurrentCommandIndex(), 25);
    const std::vector<std::string> stored = client->ReadPrefStringList("Console.History");
    ASSERT_EQ(stored.size(), 25u);
    EXPECT_EQ(stored.front(), "line 6");
    EXPECT_EQ(stored.back(), "line 5");
}

TEST_F(ConsoleWindowTest, ClosingKeysAndTheLinesThatClose)
{
    struct Case
    {
        const char* name;
        std::function<void(Driver&)> keys;
        bool closes;
        // The history size expected after the keys, starting from an empty history.
        int recorded;
    };
    const Case cases[] = {
        {"Escape", [](Driver& d) { d.Key(ui::Key::Escape, 27); }, true, 0},
        {"back quote", [](Driver& d) { d.Key(BackQuote, BackQuote); }, true, 0},
        {"tilde", [](Driver& d) { d.Key(BackQuote, Tilde, {.shift = true}); }, false, 0},
        {"Return on an empty line", [](Driver& d) { d.Key(ui::Key::Return); }, true, 0},
        {"keypad Enter on a line",
         [](Driver& d) {
             d.Type("reset temp");
             d.Key(ui::Key::KeypadEnter);
         },
         false, 1},
        {"!load",
         [](Driver& d) {
             d.Type("!load 1234");
             d.Key(ui::Key::Return);
         },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh controller over an emptied history keeps one case's text and entries out of the
        // next; the tilde case, for one, leaves its window open.
        console.reset();
        StoreHistory(0);
        Open();
        c.keys(driver);
        EXPECT_EQ(IsOpen(), !c.closes);
        EXPECT_EQ(Model().HistorySize(), c.recorded);
    }
    EXPECT_EQ(Field().Content(), "");
    EXPECT_TRUE(game.previews.empty()) << "the window loads no save";

    // A new controller starts with an empty field, so the tilde is all it holds: the shifted key
    // types text where the plain one closes.
    console.reset();
    Open();
    driver.Key(BackQuote, Tilde, {.shift = true});
    EXPECT_EQ(Field().Content(), "~");
}

TEST_F(ConsoleWindowTest, TextLeftInTheCommandLineOutlivesAClosing)
{
    Open();
    driver.Type("set temp");
    driver.Key(ui::Key::Escape, 27);
    ASSERT_FALSE(IsOpen());
    // The controller still exists, so this pushes the same view again, and the typing that follows
    // continues the old text.
    Open();
    EXPECT_EQ(Field().Content(), "set temp");
    driver.Type(" all 300");
    driver.Key(ui::Key::Return);
    EXPECT_EQ(Field().Content(), "");
    EXPECT_EQ(Model().GetPreviousCommands().back().command, "set temp all 300");
}

TEST_F(ConsoleWindowTest, ShowsTheNewestEightLinesWithEmptyResults)
{
    Open();
    for (int i = 0; i < 26; ++i)
        Enter("line " + std::to_string(i));
    ASSERT_EQ(Model().HistorySize(), 25);
    EXPECT_EQ(Model().GetPreviousCommands().front().command, "line 1");

    const std::vector<ui::Label*>& labels = console->View()->CommandList();
    ASSERT_EQ(labels.size(), 16u);
    // Each row holds the result, then the command; the newest row is at the bottom.
    EXPECT_EQ(labels[0]->Content(), "");
    EXPECT_EQ(labels[0]->position, (ui::Vec2{314, 118}));
    EXPECT_EQ(labels[1]->Content(), "line 25");
    EXPECT_EQ(labels[1]->position, (ui::Vec2{0, 118}));
    EXPECT_EQ(labels[15]->Content(), "line 18");
    EXPECT_EQ(labels[15]->position, (ui::Vec2{0, 6}));
    for (size_t i = 0; i < labels.size(); i += 2)
        EXPECT_EQ(labels[i]->Content(), "");
    // The 16 labels and the command field.
    EXPECT_EQ(console->View()->CountComponents(), 17);

    // The strip is shaded, with a rule above the command line and one just below the window.
    driver.Frame();
    EXPECT_EQ(driver.PixelAt(400, 150 - 16), 0x9F9F9Fu);
    EXPECT_EQ(driver.PixelAt(400, 150), 0xC7C7C7u);
}

TEST_F(ConsoleWindowTest, DestroyingTheControllerTakesItsViewOffTheStack)
{
    // Counts its own destruction in the test's local variable, which therefore has to outlive the
    // controller.
    struct Callback : ControllerCallback
    {
        explicit Callback(int& deleted) : deleted(deleted) {}
        ~Callback() override { ++deleted; }
        int& deleted;
    };
    int deleted = 0;
    // Built here and not through Open, which passes no callback.
    console = std::make_unique<ConsoleController>(std::make_unique<Callback>(deleted), &interpreter, *client);
    driver.Push(console->View());
    driver.Type("kept");
    driver.Key(ui::Key::Return);
    console.reset();
    // Nothing has closed the window or popped the view, so the empty stack is the work of the
    // controller's destruction alone.
    EXPECT_EQ(driver.Manager().StackDepth(), 0);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(client->ReadPrefStringList("Console.History"), std::vector<std::string>{"kept"});
}
