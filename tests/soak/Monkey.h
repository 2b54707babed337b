#pragma once

#include "game/tools/PropertyTool.h"
#include "screens/game/GameController.h"
#include "support/driver/Driver.h"
#include "ui/Desktop.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class Monkey;

// The desktop the monkey plays on: a frame loop that a blocking dialogue enters keeps the monkey's input coming, so
// the dialogue is answered the way any other window is. Nothing here can start a program.
class MonkeyDesktop final : public ui::Desktop
{
public:
    explicit MonkeyDesktop(Monkey& monkey) : monkey(monkey) {}

    void RunFrameLoop() override;
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    // Another program owns the clipboard now and then, and sometimes it never answers.
    std::string FetchClipboardText() override;
    int QueryModifierKeys() override { return modifiers; }
    void ShowSystemCursor(bool) override {}

    int modifiers = 0;
    int depth = 0;       // frame loops running now
    int nestedLoops = 0; // frame loops entered so far

private:
    Monkey& monkey;
    std::string clipboard;
};

// A seeded stream of random player input through the whole game: clicks, drags, wheel, keys and typing, with frames
// between them, and now and then a screen opened on purpose through the game's own opener. When a quit stops the
// window manager, a new game starts and the run goes on.
class Monkey
{
public:
    struct Totals
    {
        long events = 0;
        long frames = 0;
        int restarts = 0;
        int clearings = 0;
        int nestedLoops = 0;
        int pastes = 0;
        int stalledPastes = 0;                    // pastes whose clipboard owner never answered while input went on
        int quits = 0;                            // quits on purpose
        int quitsMidDownload = 0;                 // of those, quits just after a save preview began its downloads
        std::map<std::string, long> screensOnTop; // events sent while a window of this kind was on top
        std::map<std::string, int> screensOpened; // openings on purpose
    };

    Monkey(uint32_t seed, long events);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Sends every event, then leaves the game with only its own screen.
    void Run();
    const Totals& Result() const { return totals; }
    // The counts, one line each.
    std::string Summary() const;

    // One round of input, called by the outer loop and by any frame loop a dialogue enters.
    void Act();
    void Frame();
    // The clipboard's answer to a paste: the text offered, or nothing after a wait that passes input on.
    std::string AnswerPaste(const std::string& offered);

private:
    // The game screen as start-up builds it, over the driver; the property tool outlives the controller, which may
    // hold it in a slot.
    struct Game
    {
        std::unique_ptr<Driver> driver;
        PropertyTool property;
        std::unique_ptr<GameController> controller;
    };

    using Opener = std::function<void()>;

    void StartGame();
    // Ends the game in the order the program's shutdown follows: the HTTP layer first, then the screens. The layer
    // starts again for the next game.
    void EndGame();
    ui::WindowManager& Manager();
    bool GameOnTop();
    void NoteTopWindow();
    void Note(const std::string& what);

    void SendEvent();
    void Click();
    void Drag();
    void WheelEvent();
    void PointerMove();
    void KeyPress();
    void ToggleHeldModifier();
    void TypeIntoTextbox();
    void Paste();
    void Quit();
    void Unwind();
    bool OpenScreen();

    void SendKey(int key, int character);
    ui::Vec2 ClickPoint();
    ui::Vec2 PointIn(ui::Vec2 origin, ui::Vec2 size);
    ui::Vec2 PointInWidget();
    int Pick(int below);
    bool Chance(int percent);

    std::vector<std::pair<std::string, Opener>> Openers();

    std::mt19937 draws;
    long budget;
    MonkeyDesktop desktop;
    std::unique_ptr<Game> game;
    Totals totals;
    HeldModifiers held;
    std::vector<std::pair<std::string, Opener>> openers;
    std::vector<int> openerOrder; // a shuffled round of the openers, used from the back
    long nextOpening = 0;         // the event count at which the next screen is opened on purpose
    int unwindRounds = 0;
    int escapesTowardsGame = 0;
    std::chrono::steady_clock::time_point started;

public:
    // The last events sent, oldest first from recentNext, for the report of a run that dies.
    static constexpr int RecentCount = 24;
    std::array<std::string, RecentCount> recent;
    int recentNext = 0;
};
