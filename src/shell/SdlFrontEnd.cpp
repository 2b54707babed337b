/*
 * Drives the program's window through SDL. InitVideo comes first, then a video mode, then the
 * clipboard. RunFrameLoop after that feeds SDL events to the window manager, ticks and paints,
 * follows a changed scale or fullscreen setting, copies the canvas to the screen surface and
 * sleeps to hold the frame rate. Mouse positions are multiplied by inputScale on the way in, so
 * windows work in canvas coordinates at either scale. The loop can run nested inside itself for a
 * blocking dialogue, so what must outlast one run is kept in members.
 */
#include "shell/SdlFrontEnd.h"

#include "client/Client.h"
#include "graphics/Canvas.h"
#include "shell/FatalError.h"
#include "shell/WindowIcon.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int IconSize = 48;
constexpr int IconRowBytes = IconSize * 3;
// One bit per pixel, 6 bytes a row; this holds only while IconSize is a multiple of 8.
constexpr int IconMaskRowBytes = IconSize / 8;
constexpr int BitsPerPixel = 32;
constexpr Uint8 WheelUpButton = 4;
constexpr Uint8 WheelDownButton = 5;
constexpr int WheelUp = 1;
constexpr int WheelDown = -1;
constexpr SDLKey FirstKeypadKey = SDLK_KP0;
constexpr SDLKey LastKeypadKey = SDLK_KP_PERIOD;
constexpr Uint32 ClientPollMilliseconds = 1000;
// Caps of 2 or less run without any sleep; 3 is the lowest that paces the loop.
constexpr float FrameRateUncappedBelow = 2.0f;
// Weights of the running averages of the work time (which paces the sleep) and the whole frame time.
constexpr double WorkKeep = 0.8;
constexpr double FrameKeep = 0.95;

// A colour that every direct 0x00RRGGBB surface maps to itself.
constexpr Uint8 ProbeRed = 0x33, ProbeGreen = 0x55, ProbeBlue = 0x77;
constexpr Uint32 ProbeWord = 0x335577;

// The icon as SDL takes it: 24-bit pixels in blue, green, red order and a mask bit per pixel, set where the
// picture is opaque.
void SetWindowIcon()
{
    std::vector<Uint8> pixels(IconRowBytes * IconSize);
    std::vector<Uint8> mask(IconMaskRowBytes * IconSize);
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            const unsigned char* rgba = WindowIcon48.rgba + (y * IconSize + x) * 4;
            Uint8* bgr = &pixels[y * IconRowBytes + x * 3];
            bgr[0] = rgba[2];
            bgr[1] = rgba[1];
            bgr[2] = rgba[0];
            // The leftmost pixel is the high bit of its mask byte: x = 10 sets 0x20 in the row's
            // second byte.
            if (rgba[3] >= 128)
                mask[y * IconMaskRowBytes + x / 8] |= static_cast<Uint8>(0x80 >> (x % 8));
        }
    }
    // The surface uses the vector's memory without copying it, so it must be freed before pixels
    // goes out of scope.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceFrom(pixels.data(), IconSize, IconSize, 24, IconRowBytes, 0x0000FF, 0x00FF00, 0xFF0000, 0);
    if (!icon)
        return;
    SDL_WM_SetIcon(icon, mask.data());
    SDL_FreeSurface(icon);
}

} // namespace

int SdlFrontEnd::InitVideo()
{
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "Initializing SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Until a video mode is set, SDL reports the desktop's size here; afterwards it would report
    // the window's.
    const SDL_VideoInfo* video = SDL_GetVideoInfo();
    if (video) {
        desktopWidth = video->current_w;
        desktopHeight = video->current_h;
    }
    // Without this, key events carry no character and text input would see only key codes.
    SDL_EnableUNICODE(1);
    // SDL wants the icon before the first SDL_SetVideoMode, so it is set during start-up.
    SetWindowIcon();
    SDL_WM_SetCaption("The Kelvane", "Kelvane");
    std::atexit(SDL_Quit);
    return 0;
}

// The requested values are recorded even when SDL refuses the mode, so the frame loop does not try
// again every frame; the surface is then null and Present draws nothing. Callers must bring
// inputScale into line themselves.
SDL_Surface* SdlFrontEnd::ApplyVideoMode(int scale, bool fullscreen)
{
    appliedScale = scale;
    appliedFullscreen = fullscreen;
    const Uint32 flags = SDL_SWSURFACE | (fullscreen ? SDL_FULLSCREEN : 0);
    screenSurface = SDL_SetVideoMode(CanvasWidth * scale, CanvasHeight * scale, BitsPerPixel, flags);
    return screenSurface;
}

void SdlFrontEnd::ApplyDisplaySettings(int scale, bool fullscreen)
{
    if (scale == appliedScale && fullscreen == appliedFullscreen)
        return;
    ApplyVideoMode(scale, fullscreen);
    // At scale 2 the factor is 0.5, so a click at window pixel 300 reaches canvas pixel 150.
    inputScale = 1.0f / static_cast<float>(appliedScale);
}

void SdlFrontEnd::InitClipboard()
{
    // A paste takes events off SDL's queue while it waits; this sink sends them down the same path
    // as the frame loop does.
    clipboard.Connect([this](const SDL_Event& event) { DispatchSdlEvent(event); });
}

void SdlFrontEnd::RunFrameLoop()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    double workTime = 0;
    double frameTime = 0;
    while (manager.IsRunning()) {
        ShowPendingFatalErrorScreen();
        const Uint32 start = SDL_GetTicks();
        // The loop that returns clears the flag, so an enclosing loop does not end with it.
        if (manager.InnerLoopEnded()) {
            manager.ClearInnerLoopEnd();
            return;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event))
            DispatchSdlEvent(event);
        // Checked again because an event just dispatched may have ended the loop; returning here
        // avoids a further tick and paint.
        if (manager.InnerLoopEnded()) {
            manager.ClearInnerLoopEnd();
            return;
        }
        manager.TickTop();
        manager.PaintFrame();

        // Input or the tick may have changed the settings. The mode is switched before presenting,
        // so the frame goes to a surface of the matching size.
        if (manager.PixelScale() != appliedScale || manager.FullscreenMode() != appliedFullscreen) {
            ApplyVideoMode(manager.PixelScale(), manager.FullscreenMode());
            inputScale = 1.0f / static_cast<float>(appliedScale);
        }
        if (Canvas* canvas = manager.Surface()) {
            if (manager.PixelScale() == 2)
                PresentFrameDoubled(canvas->pixels.get(), 2);
            else
                PresentFrame(canvas->pixels.get());
        }

        // Only the work before the sleep is averaged; including the sleep would make the pacing
        // chase itself.
        workTime = WorkKeep * workTime + (1 - WorkKeep) * (SDL_GetTicks() - start);
        const int cap = static_cast<int>(manager.FrameRateCap());
        if (cap > FrameRateUncappedBelow) {
            // A cap of 50 allows 20 ms a frame; with 8 ms of average work the loop sleeps 12 ms.
            const double wait = 1000.0 / cap - workTime;
            if (wait > 0)
                SDL_Delay(static_cast<Uint32>(wait + 0.5));
        }
        // Taken after the sleep, so the reported rate is the one the user sees rather than the one
        // the work alone would allow.
        frameTime = FrameKeep * frameTime + (1 - FrameKeep) * (SDL_GetTicks() - start);
        manager.SetMeasuredFps(1000.0f / static_cast<float>(frameTime));

        // Unsigned subtraction stays right when the tick counter wraps. The time of the last poll
        // is a member, so nested loops share the interval.
        if (start - lastClientPoll > ClientPollMilliseconds) {
            lastClientPoll = start;
            Client::Instance().Poll();
        }
        // The flag is cleared before the prompt blocks; a loop running nested beneath it would
        // otherwise open the prompt again.
        if (largeScreenPending) {
            largeScreenPending = false;
            ConfirmLargeScreenMode();
        }
    }
}

void SdlFrontEnd::DispatchSdlEvent(const SDL_Event& event)
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    // Fractions are cut off: at scale 2, window pixels 300 and 301 both become 150.
    const auto scaled = [this](int coordinate) {
        return static_cast<int>(static_cast<float>(coordinate) * inputScale);
    };
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int key = event.key.keysym.sym;
        const int character = event.key.keysym.unicode;
        // A keypad key that typed a character keeps its own code; only one without a character is
        // mapped.
        if (character == 0 && key >= FirstKeypadKey && key <= LastKeypadKey)
            key = MapKeypadKey(key);
        const int mod = event.key.keysym.mod;
        const bool shift = (mod & ui::ModifierShift) != 0;
        const bool ctrl = (mod & ui::ModifierCtrl) != 0;
        const bool alt = (mod & ui::ModifierAlt) != 0;
        if (event.type == SDL_KEYDOWN)
            manager.InputKeyDown(key, character, shift, ctrl, alt);
        else
            manager.InputKeyUp(key, character, shift, ctrl, alt);
        break;
    }
    case SDL_MOUSEMOTION:
        cursorX = scaled(event.motion.x);
        cursorY = scaled(event.motion.y);
        manager.InputPointerMove(cursorX, cursorY);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int x = scaled(event.button.x);
        const int y = scaled(event.button.y);
        const Uint8 button = event.button.button;
        // SDL reports a wheel step as a press and release of button 4 or 5. The press becomes the
        // wheel input and the release is dropped, or each step would also count as a click.
        const bool wheel = button == WheelUpButton || button == WheelDownButton;
        if (event.type == SDL_MOUSEBUTTONDOWN && wheel)
            manager.InputWheel(x, y, button == WheelUpButton ? WheelUp : WheelDown);
        else if (event.type == SDL_MOUSEBUTTONDOWN)
            manager.InputButtonDown(x, y, button);
        else if (!wheel)
            manager.InputButtonUp(x, y, button);
        else
            break;
        // Remembered for DrawSoftwareCursor, which has no event to take the position from.
        cursorX = x;
        cursorY = y;
        break;
    }
    case SDL_QUIT:
        HandleQuitRequest();
        break;
    case SDL_SYSWMEVENT:
        if (event.syswm.msg)
            clipboard.AnswerSelectionEvent(*event.syswm.msg);
        break;
    default:
        break;
    }
}

void SdlFrontEnd::HandleQuitRequest()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.QuitAtOnce()) {
        manager.Stop();
        return;
    }
    // The top window hears of the request first: a blocking dialogue answers it as a cancel, closing itself and
    // ending its nested loop. Any other window is taken off the stack here, and the program stops with the last.
    ui::Window* top = manager.TopWindow();
    manager.InputCloseRequest();
    // A changed top means the window already left the stack, and popping now would take the one
    // beneath it too. The old pointer is only compared, as its window may be closed.
    if (top && manager.TopWindow() != top)
        return;
    if (manager.PopWindow())
        manager.Stop();
}

void SdlFrontEnd::PresentFrame(uint32_t* pixels)
{
    Present(pixels, 1, 1);
}

void SdlFrontEnd::PresentFrameDoubled(uint32_t* pixels, int repeat)
{
    Present(pixels, 2, repeat);
}

void SdlFrontEnd::Present(uint32_t* pixels, int widen, int repeat)
{
    if (!screenSurface || !pixels)
        return;
    // With a depth set, the arrow is drawn into the canvas pixels themselves, before the copy, so
    // it goes through the same conversion as the picture.
    const int depth = ui::WindowManager::Instance().AnaglyphDepth();
    if (depth != 0)
        DrawSoftwareCursor(pixels);
    const bool mustLock = SDL_MUSTLOCK(screenSurface);
    if (mustLock && SDL_LockSurface(screenSurface) < 0)
        return;
    const SDL_PixelFormat& format = *screenSurface->format;
    PixelLayout layout;
    // The probe's three channels differ, so a surface with red and blue swapped gives 0x775533 and
    // is not taken as direct. The losses and shifts below describe such formats.
    layout.direct =
        SDL_MapRGB(screenSurface->format, ProbeRed, ProbeGreen, ProbeBlue) == ProbeWord && format.BytesPerPixel == 4;
    layout.bytesPerPixel = format.BytesPerPixel;
    layout.redLoss = format.Rloss;
    layout.greenLoss = format.Gloss;
    layout.blueLoss = format.Bloss;
    layout.redShift = format.Rshift;
    layout.greenShift = format.Gshift;
    layout.blueShift = format.Bshift;
    // A surface smaller than the frame (a refused mode) gets nothing rather than a write past its end.
    if (screenSurface->w >= CanvasWidth * widen && screenSurface->h >= CanvasHeight * repeat)
        WriteFrameRows(pixels, static_cast<uint8_t*>(screenSurface->pixels), screenSurface->pitch, layout, depth, widen,
                       repeat);
    if (mustLock)
        SDL_UnlockSurface(screenSurface);
    // Four zeros stand for the whole surface. SDL requires the surface to be unlocked by now.
    SDL_UpdateRect(screenSurface, 0, 0, 0, 0);
}

void SdlFrontEnd::ConfirmLargeScreenMode()
{
    const std::string message = "Switching to double size mode since your screen was determined to be large enough: " +
                                std::to_string(desktopWidth) + "x" + std::to_string(desktopHeight) + " detected, " +
                                std::to_string(LargeScreenWidth) + "x" + std::to_string(LargeScreenHeight) +
                                " required" +
                                "\nTo undo this, hit Cancel. You can toggle double size mode in settings at any time.";
    if (ConfirmPrompt::Blocking("Large screen detected", message, "Confirm"))
        return;
    // Cancel stores single size for later starts and sets it on the manager; the frame loop
    // notices the difference and changes the video mode.
    Client::Instance().StorePref("Scale", 1);
    ui::WindowManager::Instance().SetPixelScale(1);
}
