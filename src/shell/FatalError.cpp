#include "shell/FatalError.h"

#include "base/Settings.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "shell/SdlFrontEnd.h"
#include "ui/WindowManager.h"

#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace {

// The front end whose surface the screen is drawn on; set once at start-up.
SdlFrontEnd* fatalScreenFrontEnd = nullptr;

constexpr int Backdrop[] = {17, 114, 169, 210};
constexpr int TitleOffset = -100;
constexpr int DetailsOffset = -86;
constexpr int ReportOffset = -72;
constexpr int FatalExitStatus = -1;
constexpr Uint32 IdleMilliseconds = 16;

constexpr int FatalSignals[] = {SIGSEGV, SIGFPE, SIGILL, SIGABRT};

// A fault signal that another process sent, waiting for the frame loop; 0 while none has come.
volatile std::sig_atomic_t pendingFatalSignal = 0;

// A fault of the program itself (or its own abort) shows the screen at once, on the thread that caused it. A signal
// that another process sent comes in wherever some thread happens to be, perhaps in the middle of a call into the
// display whose lock that call holds until it returns: the screen would then wait for it for ever. So such a signal
// only leaves its mark here, the interrupted call goes on, and the frame loop shows the screen.
void OnFatalSignal(int signal, siginfo_t* details, void*)
{
    if (details != nullptr && details->si_code <= 0 && details->si_pid != getpid()) {
        pendingFatalSignal = signal;
        return;
    }
    HandleFatalSignal(signal);
}

} // namespace

const char* FatalSignalText(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "Memory read/write error";
    case SIGFPE:
        return "Floating point exception";
    case SIGILL:
        return "Program execution exception";
    case SIGABRT:
        return "Unexpected program abort";
    default:
        return "Unknown signal";
    }
}

void ShowFatalErrorScreen(const std::string& message)
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    Canvas* canvas = manager.Surface();
    if (!fatalScreenFrontEnd || !canvas)
        std::_Exit(FatalExitStatus);
    const int width = CanvasWidth;
    const int height = CanvasHeight;
    const std::string report = "An unrecoverable fault has occurred, please report the error by visiting the "
                               "website below\n" +
                               GetSettings().webAddress;
    int reportWidth = 0;
    int reportHeight = 0;
    Font::MeasureBlock(report, reportWidth, reportHeight);
    const int x = width / 2 - reportWidth / 2;
    canvas->FillBox(0, 0, width, height, Backdrop[0], Backdrop[1], Backdrop[2], Backdrop[3]);
    canvas->WriteText(x, height / 2 + TitleOffset, "ERROR", 255, 255, 255, 255);
    canvas->WriteText(x, height / 2 + DetailsOffset, "Details: " + message, 255, 255, 255, 255);
    canvas->WriteText(x, height / 2 + ReportOffset, report, 255, 255, 255, 255);
    for (;;) {
        SDL_Event event;
        if (!SDL_PollEvent(&event)) {
            if (manager.PixelScale() == 2)
                fatalScreenFrontEnd->PresentFrameDoubled(canvas->pixels.get(), 2);
            else
                fatalScreenFrontEnd->PresentFrame(canvas->pixels.get());
            SDL_Delay(IdleMilliseconds);
        } else if (event.type == SDL_QUIT) {
            std::_Exit(FatalExitStatus);
        }
    }
}

void HandleFatalSignal(int signal)
{
    ShowFatalErrorScreen(FatalSignalText(signal));
}

void ShowPendingFatalErrorScreen()
{
    if (const int signal = pendingFatalSignal)
        HandleFatalSignal(signal);
}

void InstallFatalSignalHandlers(SdlFrontEnd& frontEnd)
{
    fatalScreenFrontEnd = &frontEnd;
    struct sigaction action = {};
    action.sa_sigaction = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // A fault inside the screen itself ends the program the ordinary way.
    action.sa_flags = SA_RESETHAND | SA_SIGINFO;
    for (int signal : FatalSignals)
        sigaction(signal, &action, nullptr);
}
