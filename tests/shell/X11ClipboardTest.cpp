#include "shell/X11Clipboard.h"

#include "shell/SilentClipboardOwner.h"

#include "e2e/Harness.h"
#include "graphics/Canvas.h"
#include "shell/SdlFrontEnd.h"
#include "ui/Keys.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/TextPrompt.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A window of its own on a fresh X server, whose events the test pumps: selection requests reach the clipboard
// only while the program looks at its events.
class ClipboardOnServer : public testing::Test
{
protected:
    void SetUp() override
    {
        display = std::make_unique<e2e::VirtualDisplay>(320, 240);
        setenv("DISPLAY", display->Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_Quit();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(64, 64, 32, SDL_SWSURFACE), nullptr);
        clipboard.Connect([this](const SDL_Event& event) { Pass(event); });
        ASSERT_TRUE(clipboard.IsConnected());
        folder = e2e::MakeFreshFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { SDL_Quit(); }

    virtual void Pass(const SDL_Event& event)
    {
        if (event.type == SDL_SYSWMEVENT)
            clipboard.AnswerSelectionEvent(*event.syswm.msg);
    }
    void PumpEvents()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Pass(event);
    }

    // Runs a tool to its end while the program answers the clipboard's requests; its standard output.
    std::string RunAnswering(std::vector<std::string> arguments)
    {
        const std::string output = folder + "/tool-output";
        e2e::Process tool(arguments, display->Environment(), output);
        e2e::WaitFor([&] {
            PumpEvents();
            return tool.HasExited();
        });
        std::ifstream file(output, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::unique_ptr<e2e::VirtualDisplay> display;
    X11Clipboard clipboard;
    std::string folder;
};

} // namespace

// The first copy on a server that has never heard of the clipboard's names works, and every target answers as
// another program asks: the text with its zero byte, or the list of targets.
TEST_F(ClipboardOnServer, CopiedTextReachesOtherPrograms)
{
    clipboard.SetText("abc");
    using namespace std::string_literals;
    EXPECT_EQ(RunAnswering({"xclip", "-selection", "clipboard", "-o", "-target", "UTF8_STRING"}), "abc\0"s);
    EXPECT_EQ(RunAnswering({"xclip", "-selection", "clipboard", "-o", "-target", "STRING"}), "abc\0"s);
    EXPECT_EQ(RunAnswering({"xclip", "-selection", "clipboard", "-o", "-target", "TARGETS"}),
              "TARGETS\nSTRING\nUTF8_STRING\n");
    // Anything else is refused, and the other program gets nothing.
    EXPECT_EQ(RunAnswering({"xclip", "-selection", "clipboard", "-o", "-target", "image/png"}).find("abc"),
              std::string::npos);
}

TEST_F(ClipboardOnServer, PasteAnswersItsOwnRequest)
{
    EXPECT_EQ(clipboard.FetchText(), "");
    clipboard.SetText("own words");
    EXPECT_EQ(clipboard.FetchText(), "own words");
}

// A text longer than any box holds is taken only as far as the paste's bound, whoever offers it.
TEST_F(ClipboardOnServer, APasteTakesNoMoreThanItsBound)
{
    const std::string offered(X11Clipboard::MostPastedBytes * 3, 'w');
    clipboard.SetText(offered);
    const std::string pasted = clipboard.FetchText();
    EXPECT_EQ(pasted.size(), X11Clipboard::MostPastedBytes);
    EXPECT_TRUE(offered.compare(0, pasted.size(), pasted) == 0);
    // The next paste reads afresh, with nothing of the cut-off rest left over.
    clipboard.SetText("short");
    EXPECT_EQ(clipboard.FetchText(), "short");
}

// Another program's text pastes, and once it has taken the clipboard the program offers nothing any more.
TEST_F(ClipboardOnServer, TextFromAnotherProgramPastes)
{
    clipboard.SetText("mine");
    const std::string source = folder + "/source.txt";
    std::ofstream(source) << "from outside";
    e2e::Process owner({"xclip", "-quiet", "-selection", "clipboard", "-i", source}, display->Environment());
    std::string pasted;
    EXPECT_TRUE(e2e::WaitFor([&] {
        pasted = clipboard.FetchText();
        return pasted == "from outside";
    })) << pasted;
    PumpEvents();
    EXPECT_EQ(clipboard.OfferedText(), "");
}

TEST(ClipboardWithoutServer, StaysInert)
{
    X11Clipboard clipboard;
    clipboard.SetText("kept");
    EXPECT_EQ(clipboard.OfferedText(), "kept");
    EXPECT_EQ(clipboard.FetchText(), "");
}

namespace {

// The program's own window and front end, with a text box on the top window.
class TextboxOnServer : public ClipboardOnServer
{
protected:
    void SetUp() override
    {
        ClipboardOnServer::SetUp();
        ASSERT_EQ(frontEnd.InitVideo(), 0);
        ASSERT_NE(frontEnd.ApplyVideoMode(1, false), nullptr);
        frontEnd.InitClipboard();
        canvas.ClearAll();
        manager.SetSurface(&canvas);
        manager.SetDesktop(&frontEnd);
        manager.Start(CanvasWidth, CanvasHeight);
        auto* window = new ui::Window({0, 0}, {CanvasWidth, CanvasHeight});
        manager.PushWindow(window);
        textbox =
            window->InsertComponent(std::make_unique<ui::Textbox>(ui::Vec2{10, 10}, ui::Vec2{200, 16}, "copy me"));
        window->SetFocus(textbox);
    }
    void TearDown() override
    {
        manager.Stop();
        manager.Shutdown();
        manager.SetDesktop(nullptr);
        manager.SetSurface(nullptr);
        ClipboardOnServer::TearDown();
    }
    void Pass(const SDL_Event& event) override { frontEnd.DispatchSdlEvent(event); }
    void PressWithCtrl(int key)
    {
        manager.InputKeyDown(key, 0, false, true, false);
        manager.InputKeyUp(key, 0, false, true, false);
    }

    SdlFrontEnd frontEnd;
    Canvas canvas;
    ui::WindowManager& manager = ui::WindowManager::Instance();
    ui::Textbox* textbox = nullptr;
};

} // namespace

TEST_F(TextboxOnServer, CopiesToAndPastesFromOtherPrograms)
{
    PressWithCtrl('a');
    PressWithCtrl('c');
    using namespace std::string_literals;
    EXPECT_EQ(RunAnswering({"xclip", "-selection", "clipboard", "-o"}), "copy me\0"s);

    const std::string source = folder + "/source.txt";
    std::ofstream(source) << "pasted";
    e2e::Process owner({"xclip", "-quiet", "-selection", "clipboard", "-i", source}, display->Environment());
    // The paste replaces the selection once the other program owns the clipboard.
    EXPECT_TRUE(e2e::WaitFor([&] {
        PressWithCtrl('a');
        PressWithCtrl('v');
        return textbox->Content() == "pasted";
    })) << textbox->Content();
}

namespace {

class NotedAnswer : public TextDialogueCallback
{
public:
    explicit NotedAnswer(int& answers) : answers(answers) {}
    void Answered(DialogueAnswer, const std::string&) override { ++answers; }

private:
    int& answers;
};

} // namespace

// The paste waits for the other program and passes input on meanwhile; Escape then closes the prompt that holds the
// text box. The prompt, its text box and the menu must outlive the paste that started inside them.
TEST_F(TextboxOnServer, APromptClosedWhileItsPasteWaitsOutlivesThePaste)
{
    SilentClipboardOwner owner(display->Name());
    ASSERT_TRUE(owner.Owns());
    int answers = 0;
    auto* prompt = new TextPrompt("Name", "", "typed", "", false, std::make_unique<NotedAnswer>(answers));
    ASSERT_EQ(manager.TopWindow(), prompt);
    const ui::Vec2 box = prompt->TextBox()->ScreenPosition() + ui::Vec2{5, 5};
    manager.InputButtonDown(box.x, box.y, ui::MouseButton::Right);
    manager.InputButtonUp(box.x, box.y, ui::MouseButton::Right);
    const auto* menu = dynamic_cast<const ui::ContextMenu*>(manager.TopWindow());
    ASSERT_NE(menu, nullptr);
    const ui::Button* paste = nullptr;
    for (int i = 0; i < menu->CountComponents(); ++i)
        if (const auto* button = dynamic_cast<const ui::Button*>(menu->ComponentAt(i)))
            if (button->Caption() == "Paste")
                paste = button;
    ASSERT_NE(paste, nullptr);
    const ui::Vec2 entry = paste->ScreenPosition() + ui::Vec2{5, 5};

    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.type = SDL_KEYDOWN;
    escape.key.state = SDL_PRESSED;
    escape.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&escape), 0);
    manager.InputButtonDown(entry.x, entry.y, ui::MouseButton::Left);
    manager.InputButtonUp(entry.x, entry.y, ui::MouseButton::Left);

    EXPECT_EQ(answers, 1) << "Escape during the wait cancelled the prompt";
    EXPECT_EQ(manager.StackDepth(), 1);
    EXPECT_NE(manager.TopWindow(), prompt);
}
