#include "shell/Program.h"

#include "base/Text.h"
#include "client/Client.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "client/http/HttpClient.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "saves/GameSave.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "shell/CommandLine.h"
#include "shell/FatalError.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"

#include <csignal>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace {

// The proxy option's word for "no proxy, and forget the stored one".
const std::string NoProxy = "false";

// Shows itself over the game and goes once dismissed. At start-up no frame has been drawn yet, so the game is
// painted first: the message keeps the screen beneath it as its backdrop.
void ShowError(const std::string& message)
{
    ui::WindowManager::Instance().PaintFrame();
    new ErrorMessage("Error", message, nullptr);
}

volatile std::sig_atomic_t endAsked = 0;

void AbandonFetches(int)
{
    endAsked = 1;
    HttpAbandonRequests();
}

// No frame runs while a save link's fetches hold the start, so the desktop's request to end the program (which the
// frame loop would read) is caught here instead: it ends the fetches at once, and the program with them.
class EndRequestDuringFetches
{
public:
    EndRequestDuringFetches()
    {
        struct sigaction action = {};
        action.sa_handler = AbandonFetches;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(Signals); ++i)
            sigaction(Signals[i], &action, &previous[i]);
    }
    ~EndRequestDuringFetches()
    {
        for (std::size_t i = 0; i < std::size(Signals); ++i)
            sigaction(Signals[i], &previous[i], nullptr);
    }
    EndRequestDuringFetches(const EndRequestDuringFetches&) = delete;
    EndRequestDuringFetches& operator=(const EndRequestDuringFetches&) = delete;

    bool Asked() const { return endAsked != 0; }

private:
    static constexpr int Signals[] = {SIGTERM, SIGINT};
    struct sigaction previous[std::size(Signals)] = {};
};

} // namespace

Program::Program(const CommandLine& options) : saveFileToOpen(options.at("open")), saveLinkToOpen(options.at("kvsave"))
{
    const std::string& dataFolder = options.at("ddir");
    if (!dataFolder.empty() && chdir(dataFolder.c_str()) != 0) {
        // Carries on in the current folder.
    }
    Client& client = Client::Instance();
    int scale = client.ReadPrefInt("Scale", 1);
    bool fullscreen = client.ReadPrefBool("Fullscreen", false);
    if (options.at("kiosk") == "true") {
        client.StorePref("Fullscreen", true);
        fullscreen = true;
    }
    if (!options.at("scale").empty()) {
        scale = StringToInt(options.at("scale"));
        client.StorePref("Scale", scale);
    }
    std::string proxy = options.at("proxy");
    if (proxy.empty()) {
        proxy = client.ReadPrefString("Proxy", "");
    } else if (proxy == NoProxy) {
        client.StorePref("Proxy", "");
        proxy.clear();
    } else {
        client.StorePref("Proxy", proxy);
    }
    client.Startup(proxy);
    if (scale != 1 && scale != 2)
        scale = 1;

    frontEnd.InitVideo();
    if (client.IsNewInstall() && frontEnd.DesktopWidth() > LargeDesktopWidth &&
        frontEnd.DesktopHeight() > LargeDesktopHeight) {
        client.StorePref("Scale", 2);
        scale = 2;
        frontEnd.SetLargeScreenPending();
    }
    frontEnd.ApplyVideoMode(scale, fullscreen);
    frontEnd.InitClipboard();

    canvas = std::make_unique<Canvas>();
    canvas->ClearAll();
    ui::WindowManager& manager = ui::WindowManager::Instance();
    manager.SetSurface(canvas.get());
    manager.SetDesktop(&frontEnd);
    manager.SetPixelScale(scale);
    manager.SetFullscreenMode(fullscreen);
    frontEnd.SetInputScale(1.0f / static_cast<float>(scale));
    manager.SetDesktopSize(frontEnd.DesktopWidth(), frontEnd.DesktopHeight());
    manager.Start(CanvasWidth, CanvasHeight);
    manager.SetQuitAtOnce(client.ReadPrefBool("FastQuit", true));

    InstallFatalSignalHandlers(frontEnd);
}

Program::~Program()
{
    ShutDown();
}

void Program::Run()
{
    try {
        OpenFirstScreen();
        TellPointerPosition();
        frontEnd.RunFrameLoop();
    } catch (const std::exception& error) {
        ShowFatalErrorScreen(error.what());
    }
}

void Program::OpenFirstScreen()
{
    gameController = std::make_unique<GameController>();
    ui::WindowManager::Instance().PushWindow(gameController->View());
    if (!saveFileToOpen.empty())
        OpenSaveFile(saveFileToOpen);
    if (!saveLinkToOpen.empty())
        OpenSaveLink(saveLinkToOpen);
}

void Program::OpenSaveFile(const std::string& path)
{
    if (!Client::PathExists(path)) {
        ShowError("Could not open file");
        return;
    }
    std::vector<unsigned char> bytes = Client::ReadWholeFile(path);
    if (bytes.empty()) {
        ShowError("Could not read file");
        return;
    }
    try {
        SaveFile file(path);
        file.SetContent(std::make_unique<GameSave>(std::move(bytes)));
        gameController->LoadLocalSave(&file);
    } catch (const std::exception& error) {
        ShowError(std::string("Could not open save file:\n") + error.what());
    }
}

void Program::OpenSaveLink(const std::string& link)
{
    ShowLoadingNotice();
    const EndRequestDuringFetches endRequest;
    try {
        const int saveId = SaveIdFromLink(link);
        Client& client = Client::Instance();
        std::unique_ptr<OnlineSave> save = client.FetchSaveInfo(saveId, 0);
        if (!save)
            throw std::runtime_error("Could not load save info");
        const std::vector<char> data = client.DownloadSaveData(saveId, 0);
        if (data.empty())
            throw std::runtime_error("Could not load save\n" + client.LastErrorText());
        save->SetContent(std::make_unique<GameSave>(data));
        gameController->LoadOnlineSave(save.get());
    } catch (const std::exception& error) {
        if (!endRequest.Asked())
            ShowError(error.what());
    }
    if (endRequest.Asked())
        ui::WindowManager::Instance().Stop();
}

// The fetches run before the first frame, so the notice stays on the screen until they end.
void Program::ShowLoadingNotice()
{
    constexpr std::string_view Notice = "Loading save...";
    const int centreX = CanvasWidth / 2;
    const int centreY = CanvasHeight / 2;
    canvas->FillBox(centreX - 101, centreY - 26, 202, 52, 0, 0, 0, 210);
    canvas->StrokeBox(centreX - 100, centreY - 25, 200, 50, 255, 255, 255, 180);
    const ui::Colour heading = ui::Palette::InfoHeading;
    canvas->WriteText(centreX - Font::MeasureWidth(Notice) / 2, centreY - 5, std::string(Notice), heading.r, heading.g,
                      heading.b, heading.a);
    if (ui::WindowManager::Instance().PixelScale() == 2)
        frontEnd.PresentFrameDoubled(canvas->pixels.get(), 2);
    else
        frontEnd.PresentFrame(canvas->pixels.get());
}

void Program::TellPointerPosition()
{
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const float inputScale = 1.0f / static_cast<float>(ui::WindowManager::Instance().PixelScale());
    ui::WindowManager::Instance().InputPointerMove(static_cast<int>(static_cast<float>(x) * inputScale),
                                                   static_cast<int>(static_cast<float>(y) * inputScale));
}

void Program::ShutDown()
{
    if (shutDown)
        return;
    shutDown = true;
    ui::WindowManager& manager = ui::WindowManager::Instance();
    Client& client = Client::Instance();
    client.StorePref("Scale", manager.PixelScale());
    // Requests still waiting on a silent server end first: the screens join their workers as they go, and quitting
    // must not wait out the idle limit of each.
    HttpCleanup();
    // The game's view leaves the stack with its controller, and the model stores its preferences on the way; the
    // window manager then deletes whatever is still stacked over it.
    gameController.reset();
    manager.Shutdown();
    manager.SetSurface(nullptr);
    canvas.reset();
    client.Teardown();
    manager.SetDesktop(nullptr);
}
