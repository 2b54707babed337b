#include "shell/Program.h"

#include "base/Text.h"
#include "client/Client.h"
#include "graphics/Canvas.h"
#include "shell/FatalError.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <exception>
#include <unistd.h>

namespace {

// The proxy option's word for "no proxy, and forget the stored one".
const std::string NoProxy = "false";

} // namespace

Program::Program(const CommandLine& options)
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
    // Like every window on the stack at shutdown, it is deleted there.
    auto first = std::make_unique<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{CanvasWidth, CanvasHeight});
    ui::WindowManager::Instance().PushWindow(first.release());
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
    manager.Shutdown();
    manager.SetSurface(nullptr);
    canvas.reset();
    client.Teardown();
    manager.SetDesktop(nullptr);
}
