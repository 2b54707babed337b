#include "soak/Monkey.h"

#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "elements/ElementIds.h"
#include "game/GameModel.h"
#include "game/Notification.h"
#include "particles/Simulation.h"
#include "screens/game/GameView.h"
#include "screens/online/login/LoginView.h"
#include "screens/online/preview/PreviewView.h"
#include "ui/Keys.h"
#include "ui/WindowManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/Textbox.h"

#include <cxxabi.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <typeinfo>

namespace {

// The window: the field, the menu column at its right, the bottom bar under both.
constexpr int FieldWidth = 612;
constexpr int FieldHeight = 384;
constexpr int MenuColumnWidth = CanvasWidth - FieldWidth;
constexpr int BottomBarHeight = CanvasHeight - FieldHeight;

// Keys the game and its screens know beyond the printable ones.
constexpr int Insert = 277;
constexpr int FirstFunctionKey = 282; // F1; F12 is eleven after it
constexpr int FunctionKeys = 12;
constexpr int PageUp = 280;
constexpr int PageDown = 281;

constexpr int NamedKeys[] = {ui::Key::Backspace,  ui::Key::Tab, ui::Key::Return, ui::Key::Escape, ui::Key::Space,
                             ui::Key::Delete,     ui::Key::Up,  ui::Key::Down,   ui::Key::Right,  ui::Key::Left,
                             ui::Key::Home,       ui::Key::End, Insert,          PageUp,          PageDown,
                             ui::Key::KeypadEnter};
constexpr char Punctuation[] = "`;=[]-,./\\'";
constexpr int ModifierKeys[] = {ui::Key::LeftShift, ui::Key::RightShift, ui::Key::LeftCtrl,
                                ui::Key::RightCtrl, ui::Key::LeftAlt,    ui::Key::RightAlt};

// Between openings on purpose, about this many events of random input.
constexpr int OpeningInterval = 120;
// A window that the monkey's Escape presses have not closed after this many rounds has its loop ended for it.
constexpr int UnwindRoundLimit = 200;
// A screen that this many Escapes in a row have not closed is left to the random input until the next opening.
constexpr int EscapeLimit = 12;
// Frame loops nested deeper than this get only the keys that answer dialogues, so they unwind.
constexpr int NestingLimit = 6;
// The client hands finished requests over every this many frames.
constexpr int PollInterval = 4;
constexpr long ProgressInterval = 10000;

// A paste whose clipboard owner never answers passes on this many rounds of input at most before it gives up.
constexpr int StalledPasteRounds = 4;

// Live particles beyond which the monkey clears the field.
constexpr int CrowdedField = 2500;

// The account and the credentials the monkey types when it signs in on purpose.
constexpr const char* AccountName = "monkey";
constexpr const char* AccountPassword = "banana";

std::string Demangled(const char* name)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 && readable ? readable : name;
    std::free(readable);
    return text;
}

std::string KindOf(const ui::Window* window)
{
    return window ? Demangled(typeid(*window).name()) : "(none)";
}

bool IsPrintable(int key)
{
    return key >= ' ' && key < ui::Key::Delete;
}

int Shifted(int key)
{
    static constexpr char Plain[] = "`1234567890-=[]\\;',./";
    static constexpr char Upper[] = "~!@#$%^&*()_+{}|:\"<>?";
    if (key >= 'a' && key <= 'z')
        return key - 'a' + 'A';
    for (size_t i = 0; Plain[i]; ++i)
        if (Plain[i] == key)
            return Upper[i];
    return key;
}

} // namespace

void MonkeyDesktop::RunFrameLoop()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    ++depth;
    ++nestedLoops;
    while (manager.IsRunning()) {
        if (manager.InnerLoopEnded()) {
            manager.ClearInnerLoopEnd();
            break;
        }
        monkey.Act();
        if (!manager.IsRunning())
            break;
        if (manager.InnerLoopEnded()) {
            manager.ClearInnerLoopEnd();
            break;
        }
        monkey.Frame();
    }
    --depth;
}

std::string MonkeyDesktop::FetchClipboardText()
{
    return monkey.AnswerPaste(clipboard);
}

Monkey::Monkey(uint32_t seed, long events) : draws(seed), budget(events), desktop(*this)
{
    started = std::chrono::steady_clock::now();
    // The whole table is found, so every menu holds every element.
    std::vector<Json::Value> acquired(ElementId::TableSize, Json::Value(true));
    Client::Instance().StorePrefList("Simulation.ElementsAcquired", acquired);
    StartGame();
    openers = Openers();
}

Monkey::~Monkey()
{
    game.reset();
}

ui::WindowManager& Monkey::Manager()
{
    return game->driver->Manager();
}

void Monkey::EndGame()
{
    HttpCleanup();
    game.reset();
    HttpStartup(nullptr);
}

void Monkey::StartGame()
{
    game.reset();
    game = std::make_unique<Game>();
    game->driver = std::make_unique<Driver>();
    Manager().SetDesktop(&desktop);
    desktop.modifiers = 0;
    held = {};
    game->controller = std::make_unique<GameController>(Client::Instance(), game->driver->Surface());
    game->driver->Push(game->controller->View());
}

bool Monkey::GameOnTop()
{
    return Manager().TopWindow() == game->controller->View();
}

void Monkey::Run()
{
    std::printf("monkey: %ld events\n", budget);
    while (totals.events < budget) {
        if (!Manager().IsRunning()) {
            ++totals.restarts;
            Note("restart");
            EndGame();
            StartGame();
        }
        Act();
        Frame();
    }
    // Back to the game's own screen, as a player closing every window would leave it.
    for (int round = 0; round < UnwindRoundLimit && Manager().IsRunning() && !GameOnTop(); ++round) {
        SendKey(ui::Key::Escape, ui::Key::Escape);
        Frame();
    }
    totals.nestedLoops = desktop.nestedLoops;
}

void Monkey::Frame()
{
    game->driver->Frame();
    ++totals.frames;
    if (totals.frames % PollInterval == 0)
        Client::Instance().Poll();
}

void Monkey::Act()
{
    if (totals.events >= budget || desktop.depth > NestingLimit) {
        Unwind();
        return;
    }
    unwindRounds = 0;
    // Mostly one event a frame, sometimes a few.
    const int count = Chance(60) ? 1 : 2 + Pick(3);
    for (int i = 0; i < count && totals.events < budget && Manager().IsRunning(); ++i) {
        SendEvent();
        if (totals.events % ProgressInterval == 0) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("monkey: %ld events, %ld frames, %d restarts, %.0f s\n", totals.events, totals.frames,
                        totals.restarts, seconds);
            std::fflush(stdout);
        }
    }
}

// A dialogue's frame loop after the last event, or one nested too deep: it is answered with Escape, then Return,
// and at last its loop is ended for it.
void Monkey::Unwind()
{
    ++unwindRounds;
    if (unwindRounds > UnwindRoundLimit) {
        Note("end inner loop");
        Manager().EndInnerLoop();
        unwindRounds = 0;
        return;
    }
    SendKey(unwindRounds % 2 ? ui::Key::Escape : ui::Key::Return, unwindRounds % 2 ? ui::Key::Escape : ui::Key::Return);
}

void Monkey::SendEvent()
{
    ++totals.events;
    NoteTopWindow();
    // A field filled wall to wall makes every frame slow and teaches little more: clear it as a player would.
    if (desktop.depth == 0 && GameOnTop() && game->controller->Model()->Sim()->liveParticleCount > CrowdedField) {
        Note("clear the field");
        ++totals.clearings;
        game->controller->EraseAll();
        return;
    }
    if (desktop.depth == 0 && totals.events >= nextOpening) {
        if (OpenScreen() || ++escapesTowardsGame > EscapeLimit) {
            escapesTowardsGame = 0;
            nextOpening = totals.events + OpeningInterval / 2 + Pick(OpeningInterval);
        }
        return;
    }
    const int roll = Pick(100);
    if (roll < 32)
        Click();
    else if (roll < 46)
        Drag();
    else if (roll < 51)
        WheelEvent();
    else if (roll < 56)
        PointerMove();
    else if (roll < 84)
        KeyPress();
    else if (roll < 88)
        ToggleHeldModifier();
    else if (roll < 95)
        TypeIntoTextbox();
    else if (roll < 99)
        Paste();
    else
        Quit();
}

void Monkey::NoteTopWindow()
{
    ++totals.screensOnTop[KindOf(Manager().TopWindow())];
}

void Monkey::Note(const std::string& what)
{
    recent[recentNext] = std::to_string(totals.events) + " " + what;
    recentNext = (recentNext + 1) % RecentCount;
}

int Monkey::Pick(int below)
{
    return std::uniform_int_distribution<int>(0, below - 1)(draws);
}

bool Monkey::Chance(int percent)
{
    return Pick(100) < percent;
}

ui::Vec2 Monkey::PointIn(ui::Vec2 origin, ui::Vec2 size)
{
    const int x = origin.x + (size.x > 0 ? Pick(size.x) : 0);
    const int y = origin.y + (size.y > 0 ? Pick(size.y) : 0);
    return {std::clamp(x, 0, CanvasWidth - 1), std::clamp(y, 0, CanvasHeight - 1)};
}

// A point on a usable widget of the window on top, or anywhere when it has none.
ui::Vec2 Monkey::PointInWidget()
{
    const ui::Window* top = Manager().TopWindow();
    std::vector<const ui::Component*> usable;
    for (int i = 0; top && i < top->CountComponents(); ++i)
        if (top->ComponentAt(i)->IsUsable())
            usable.push_back(top->ComponentAt(i));
    if (usable.empty())
        return PointIn({0, 0}, {CanvasWidth, CanvasHeight});
    const ui::Component* target = usable[Pick(static_cast<int>(usable.size()))];
    return PointIn(target->ScreenPosition(), target->size);
}

ui::Vec2 Monkey::ClickPoint()
{
    const int roll = Pick(100);
    const int widgetShare = GameOnTop() ? 30 : 60;
    if (roll < widgetShare)
        return PointInWidget();
    if (roll < widgetShare + 15)
        return PointIn({0, FieldHeight}, {CanvasWidth, BottomBarHeight});
    if (roll < widgetShare + 25)
        return PointIn({FieldWidth, 0}, {MenuColumnWidth, FieldHeight});
    // A little beyond the edges too: the desktop reports the pointer outside the window while a button is held.
    return PointIn({-4, -4}, {CanvasWidth + 8, CanvasHeight + 8});
}

void Monkey::Click()
{
    static constexpr int Buttons[] = {ui::MouseButton::Left, ui::MouseButton::Left,  ui::MouseButton::Left,
                                      ui::MouseButton::Left, ui::MouseButton::Right, ui::MouseButton::Middle};
    const int button = Buttons[Pick(static_cast<int>(std::size(Buttons)))];
    const ui::Vec2 at = ClickPoint();
    Note("click " + std::to_string(button) + " at " + std::to_string(at.x) + "," + std::to_string(at.y) + " on " +
         KindOf(Manager().TopWindow()));
    Driver& driver = *game->driver;
    driver.MoveTo(at.x, at.y);
    // Many buttons take a press only once the pointer has rested on them.
    if (Chance(35))
        Frame();
    if (!Manager().IsRunning())
        return;
    driver.Press(at.x, at.y, button);
    if (Chance(20))
        Frame();
    if (!Manager().IsRunning())
        return;
    driver.Release(at.x, at.y, button);
}

void Monkey::Drag()
{
    const int button =
        Chance(75) ? ui::MouseButton::Left : (Chance(50) ? ui::MouseButton::Right : ui::MouseButton::Middle);
    ui::Vec2 at = Chance(70) ? PointIn({0, 0}, {FieldWidth, FieldHeight}) : ClickPoint();
    Note("drag " + std::to_string(button) + " from " + std::to_string(at.x) + "," + std::to_string(at.y) + " on " +
         KindOf(Manager().TopWindow()));
    Driver& driver = *game->driver;
    driver.MoveTo(at.x, at.y);
    driver.Press(at.x, at.y, button);
    const int moves = 1 + Pick(8);
    for (int i = 0; i < moves && Manager().IsRunning(); ++i) {
        at = {std::clamp(at.x + Pick(81) - 40, -10, CanvasWidth + 10),
              std::clamp(at.y + Pick(81) - 40, -10, CanvasHeight + 10)};
        driver.MoveTo(at.x, at.y);
        if (Chance(40))
            Frame();
    }
    if (Manager().IsRunning())
        driver.Release(at.x, at.y, button);
}

void Monkey::WheelEvent()
{
    const ui::Vec2 at = Chance(50) ? PointIn({0, 0}, {FieldWidth, FieldHeight}) : ClickPoint();
    const int delta = Chance(50) ? ui::WheelUp : ui::WheelDown;
    Note("wheel " + std::to_string(delta) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
    game->driver->MoveTo(at.x, at.y);
    game->driver->Wheel(at.x, at.y, delta * (Chance(80) ? 1 : 1 + Pick(4)));
}

void Monkey::PointerMove()
{
    const ui::Vec2 at = PointIn({-4, -4}, {CanvasWidth + 8, CanvasHeight + 8});
    Note("move to " + std::to_string(at.x) + "," + std::to_string(at.y));
    game->driver->MoveTo(at.x, at.y);
}

void Monkey::SendKey(int key, int character)
{
    HeldModifiers now = held;
    desktop.modifiers =
        (now.shift ? ui::ModifierShift : 0) | (now.ctrl ? ui::ModifierCtrl : 0) | (now.alt ? ui::ModifierAlt : 0);
    Manager().InputKeyDown(key, character, now.shift, now.ctrl, now.alt);
    if (Manager().IsRunning())
        Manager().InputKeyUp(key, character, now.shift, now.ctrl, now.alt);
}

void Monkey::KeyPress()
{
    int key = 0;
    const int roll = Pick(100);
    if (roll < 45)
        key = 'a' + Pick(26);
    else if (roll < 60)
        key = '0' + Pick(10);
    else if (roll < 82)
        key = NamedKeys[Pick(static_cast<int>(std::size(NamedKeys)))];
    else if (roll < 92)
        key = FirstFunctionKey + Pick(FunctionKeys);
    else
        key = Punctuation[Pick(static_cast<int>(std::size(Punctuation)) - 1)];
    // A modifier for this key alone, besides any held down.
    const HeldModifiers before = held;
    held.shift |= Chance(15);
    held.ctrl |= Chance(12);
    held.alt |= Chance(6);
    int character = 0;
    if (IsPrintable(key))
        character = held.shift ? Shifted(key) : key;
    else if (key == ui::Key::Return || key == ui::Key::Escape || key == ui::Key::Tab || key == ui::Key::Backspace)
        character = key;
    Note("key " + std::to_string(key) + (held.shift ? " shift" : "") + (held.ctrl ? " ctrl" : "") +
         (held.alt ? " alt" : "") + " on " + KindOf(Manager().TopWindow()));
    SendKey(key, character);
    held = before;
}

// A modifier key going down or up on its own, as the game follows them.
void Monkey::ToggleHeldModifier()
{
    const int key = ModifierKeys[Pick(static_cast<int>(std::size(ModifierKeys)))];
    bool* flag = key == ui::Key::LeftShift || key == ui::Key::RightShift ? &held.shift
                 : key == ui::Key::LeftCtrl || key == ui::Key::RightCtrl ? &held.ctrl
                                                                         : &held.alt;
    Note(std::string(*flag ? "release" : "hold") + " modifier " + std::to_string(key));
    desktop.modifiers =
        (held.shift ? ui::ModifierShift : 0) | (held.ctrl ? ui::ModifierCtrl : 0) | (held.alt ? ui::ModifierAlt : 0);
    if (*flag)
        Manager().InputKeyUp(key, 0, held.shift, held.ctrl, held.alt);
    else
        Manager().InputKeyDown(key, 0, held.shift, held.ctrl, held.alt);
    *flag = !*flag;
}

// Clicks into a text box of the window on top, when it has one, and types there: letters, digits, spaces and
// signs, with now and then a character beyond ASCII or a Backspace, and sometimes Return at the end.
void Monkey::TypeIntoTextbox()
{
    const ui::Window* top = Manager().TopWindow();
    std::vector<const ui::Component*> boxes;
    for (int i = 0; top && i < top->CountComponents(); ++i)
        if (dynamic_cast<const ui::Textbox*>(top->ComponentAt(i)) && top->ComponentAt(i)->IsUsable())
            boxes.push_back(top->ComponentAt(i));
    if (!boxes.empty()) {
        const ui::Component* box = boxes[Pick(static_cast<int>(boxes.size()))];
        const ui::Vec2 at = PointIn(box->ScreenPosition(), box->size);
        game->driver->Click(at.x, at.y);
    }
    const int length = 1 + Pick(16);
    std::string typed;
    for (int i = 0; i < length && Manager().IsRunning(); ++i) {
        int character = ' ' + Pick(ui::Key::Delete - ' ');
        if (Chance(3))
            character = 0xA0 + Pick(0x60);
        if (Chance(5)) {
            SendKey(ui::Key::Backspace, ui::Key::Backspace);
            continue;
        }
        typed += static_cast<char>(character);
        SendKey(character, character);
    }
    Note("typed \"" + typed + "\" on " + KindOf(Manager().TopWindow()));
    if (Chance(25) && Manager().IsRunning())
        SendKey(ui::Key::Return, ui::Key::Return);
}

// A paste into a text box of the window on top: Ctrl+V, or the box's menu entry, sometimes after a copy. The text
// box is clicked first so that it has the focus.
void Monkey::Paste()
{
    const ui::Window* top = Manager().TopWindow();
    const ui::Component* box = nullptr;
    for (int i = 0; top && i < top->CountComponents(); ++i)
        if (dynamic_cast<const ui::Textbox*>(top->ComponentAt(i)) && top->ComponentAt(i)->IsUsable())
            box = top->ComponentAt(i);
    ++totals.pastes;
    const HeldModifiers before = held;
    held.ctrl = true;
    if (Chance(30)) {
        Note("copy on " + KindOf(top));
        SendKey('c', 0);
    }
    const bool fromMenu = box && Chance(50);
    if (!fromMenu) {
        if (box) {
            const ui::Vec2 at = PointIn(box->ScreenPosition(), box->size);
            game->driver->Click(at.x, at.y);
        }
        Note("paste with ctrl+v on " + KindOf(Manager().TopWindow()));
        if (Manager().IsRunning())
            SendKey('v', 0);
        held = before;
        return;
    }
    held = before;
    const ui::Vec2 at = PointIn(box->ScreenPosition(), box->size);
    Note("paste from the menu on " + KindOf(top));
    game->driver->Click(at.x, at.y, ui::MouseButton::Right);
    const auto* menu = dynamic_cast<const ui::ContextMenu*>(Manager().TopWindow());
    const ui::Button* entry = nullptr;
    for (int i = 0; menu && i < menu->CountComponents(); ++i)
        if (const auto* button = dynamic_cast<const ui::Button*>(menu->ComponentAt(i)))
            if (button->Caption() == "Paste" && button->enabled)
                entry = button;
    if (!entry || !Manager().IsRunning())
        return;
    const ui::Vec2 point = PointIn(entry->ScreenPosition(), entry->size);
    game->driver->Click(point.x, point.y);
}

// Mostly the game's own text comes back at once. Now and then the owner stalls: the wait passes the monkey's input
// on, as the desktop's wait does, then gives up with nothing.
std::string Monkey::AnswerPaste(const std::string& offered)
{
    if (!game || !Chance(35))
        return offered;
    ++totals.stalledPastes;
    Note("the clipboard's owner stalls");
    const int rounds = 1 + Pick(StalledPasteRounds);
    for (int i = 0; i < rounds && Manager().IsRunning(); ++i)
        Act();
    Note("the paste gives up");
    return {};
}

// The desktop's close request with quit-at-once on, most often over a save preview, whose downloads may still run.
void Monkey::Quit()
{
    const bool overPreview = dynamic_cast<const PreviewView*>(Manager().TopWindow()) != nullptr;
    if (!overPreview && !Chance(20))
        return;
    ++totals.quits;
    Note("quit on " + KindOf(Manager().TopWindow()));
    Manager().Stop();
}

// Opens the next screen of a shuffled round of all of them, when the game's own screen is on top; otherwise an
// Escape goes towards it and the opening waits.
bool Monkey::OpenScreen()
{
    if (!GameOnTop()) {
        Note("escape towards the game");
        SendKey(ui::Key::Escape, ui::Key::Escape);
        return false;
    }
    if (openerOrder.empty()) {
        for (int i = 0; i < static_cast<int>(openers.size()); ++i)
            openerOrder.push_back(i);
        std::shuffle(openerOrder.begin(), openerOrder.end(), draws);
    }
    const auto& [name, open] = openers[openerOrder.back()];
    openerOrder.pop_back();
    Note("open " + name);
    ++totals.screensOpened[name];
    open();
    return true;
}

std::vector<std::pair<std::string, Monkey::Opener>> Monkey::Openers()
{
    // The controller is looked up at each opening: a restart replaces it.
    const auto controller = [this]() -> GameController& { return *game->controller; };
    return {
        {"search", [=, this] { controller().OpenSaveSearch(Chance(50) ? "" : "monkey"); }},
        {"preview", [=, this] { controller().OpenPreview(Chance(80) ? 1000 + Pick(4) : Pick(5000), 0, Chance(30)); }},
        {"preview, then quit",
         [=, this] {
             controller().OpenPreview(1000 + Pick(4), 0, false);
             // Its downloads have only just begun; a frame or two lets the worker start them.
             for (int frames = Pick(3); frames > 0 && Manager().IsRunning(); --frames)
                 Frame();
             ++totals.quits;
             ++totals.quitsMidDownload;
             Note("quit while the preview downloads");
             Manager().Stop();
         }},
        {"tags", [=] { controller().OpenTagEditor(); }},
        {"login",
         [=, this] {
             controller().OpenSignIn();
             if (auto* login = dynamic_cast<LoginView*>(Manager().TopWindow()); login && Chance(70)) {
                 login->UserBox()->SetContent(AccountName);
                 login->PasswordBox()->SetContent(Chance(80) ? AccountPassword : "wrong");
                 SendKey(ui::Key::Return, ui::Key::Return);
             }
         }},
        {"profile", [=] { controller().OpenUserProfile(); }},
        {"upload", [=] { controller().OpenSaveWindow(); }},
        {"save to computer", [=, this] { controller().OpenLocalSaveWindow(Chance(30)); }},
        {"local browser", [=] { controller().OpenLocalBrowse(); }},
        {"stamps browser", [=] { controller().OpenStampBrowser(); }},
        {"options", [=] { controller().OpenSimulationOptions(); }},
        {"render options", [=] { controller().OpenRenderSettings(); }},
        {"console", [=] { controller().OpenConsole(); }},
        {"element search", [=] { controller().OpenElementFinder(); }},
        {"colour picker", [=] { controller().OpenColourPicker(); }},
        {"property window",
         [=, this] { controller().SelectTool(Chance(50) ? Slot::Left : Slot::Right, &game->property); }},
        {"sign window",
         [=, this] {
             Tool* sign = controller().Model()->FindTool("DEFAULT_UI_SIGN");
             if (!sign)
                 return;
             controller().SelectTool(Slot::Left, sign);
             const ui::Vec2 at = PointIn({0, 0}, {FieldWidth, FieldHeight});
             game->driver->MoveTo(at.x, at.y);
             Frame();
             game->driver->Click(at.x, at.y);
         }},
        {"update offer",
         [=] {
             GameModel& model = *controller().Model();
             if (model.Notifications().empty())
                 Client::Instance().BroadcastUpdateAvailable();
             if (const std::vector<Notification*> shown = model.Notifications(); !shown.empty())
                 shown.back()->Activate();
         }},
    };
}

std::string Monkey::Summary() const
{
    std::ostringstream text;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    text << "monkey: " << totals.events << " events, " << totals.frames << " frames, " << totals.restarts
         << " restarts, " << totals.clearings << " clearings, " << totals.nestedLoops << " nested frame loops, "
         << static_cast<long>(seconds) << " s\n";
    text << "monkey: " << totals.pastes << " pastes, " << totals.stalledPastes << " of them stalled; " << totals.quits
         << " quits, " << totals.quitsMidDownload << " of them while a preview downloaded\n";
    text << "monkey: on top while events were sent:\n";
    for (const auto& [kind, count] : totals.screensOnTop)
        text << "  " << count << "  " << kind << "\n";
    text << "monkey: opened on purpose:\n";
    for (const auto& [name, count] : totals.screensOpened)
        text << "  " << count << "  " << name << "\n";
    return text.str();
}
