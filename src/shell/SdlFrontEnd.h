#pragma once

#include "shell/FrameOutput.h"
#include "shell/X11Clipboard.h"
#include "ui/Desktop.h"

#include <SDL.h>

#include <cstdint>

// The program's window: SDL's video surface, its events turned into window-manager input, the frame loop that
// ticks, paints, presents and paces the top window, and the desktop services the toolkit asks for. One per process,
// main thread only.
class SdlFrontEnd final : public ui::Desktop
{
public:
    // 0 when SDL's video started; on failure the desktop size keeps its defaults and nothing is shown.
    int InitVideo();
    // The new surface, or null when the mode could not be set.
    SDL_Surface* ApplyVideoMode(int scale, bool fullscreen);
    // Connects the clipboard to the window; after the first video mode.
    void InitClipboard();

    void RunFrameLoop() override;
    void DispatchSdlEvent(const SDL_Event& event);
    void PresentFrame(uint32_t* pixels);
    void PresentFrameDoubled(uint32_t* pixels, int repeat);
    void DrawSoftwareCursor(uint32_t* pixels) { DrawPointerArrow(pixels, cursorX, cursorY); }

    void SetClipboardText(const std::string& text) override { clipboard.SetText(text); }
    std::string FetchClipboardText() override { return clipboard.FetchText(); }
    int QueryModifierKeys() override { return SDL_GetModState(); }
    void ShowSystemCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
    // Sets the video mode at once when it differs from the one applied last.
    void ApplyDisplaySettings(int scale, bool fullscreen) override;

    // Asks once whether to keep the double size that a first start on a large desktop chose.
    void ConfirmLargeScreenMode();

    SDL_Surface* Surface() const { return screenSurface; }
    int DesktopWidth() const { return desktopWidth; }
    int DesktopHeight() const { return desktopHeight; }
    void SetInputScale(float scale) { inputScale = scale; }
    void SetLargeScreenPending() { largeScreenPending = true; }

    // The size the window needs at double scale, which a desktop must exceed for a first start to choose it.
    static constexpr int LargeScreenWidth = 1258;
    static constexpr int LargeScreenHeight = 848;

private:
    void Present(uint32_t* pixels, int widen, int repeat);
    void HandleQuitRequest();

    SDL_Surface* screenSurface = nullptr;
    int appliedScale = 1;
    bool appliedFullscreen = false;
    float inputScale = 1.0f;
    int cursorX = 0;
    int cursorY = 0;
    bool largeScreenPending = false;
    Uint32 lastClientPoll = 0;
    int desktopWidth = 1280;
    int desktopHeight = 1024;
    X11Clipboard clipboard;
};
