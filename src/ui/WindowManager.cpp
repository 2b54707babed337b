#include "ui/WindowManager.h"

#include "base/Numbers.h"
#include "graphics/Canvas.h"
#include "ui/Desktop.h"
#include "ui/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

// Frames over which a covered screen darkens after a push, and how much of it each frame keeps.
constexpr int FadeFrameLimit = 20;
constexpr double FadeKeep = 0.98;
// The frame step is measured against this rate, whatever the cap.
constexpr float ReferenceFps = 60.0f;
constexpr float UncappedBelow = 2.0f;

// Answers for the desktop while none is installed: no nested frames, an empty clipboard, no modifiers.
class InertDesktop final : public Desktop
{
public:
    void RunFrameLoop() override {}
    void SetClipboardText(const std::string&) override {}
    std::string FetchClipboardText() override { return {}; }
    int QueryModifierKeys() override { return 0; }
    void ShowSystemCursor(bool) override {}
};

} // namespace

WindowManager::WindowManager() = default;

WindowManager::~WindowManager()
{
    Shutdown();
}

Desktop& WindowManager::GetDesktop() const
{
    static InertDesktop inert;
    return desktop ? *desktop : inert;
}

void WindowManager::Start(int width, int height)
{
    screenWidth = width;
    screenHeight = height;
    running = true;
}

void WindowManager::Stop()
{
    running = false;
}

void WindowManager::SetDesktopSize(int width, int height)
{
    desktopWidth = width;
    desktopHeight = height;
}

void WindowManager::SetScreenSize(int width, int height)
{
    screenWidth = width;
    screenHeight = height;
}

WindowManager::Screen WindowManager::CopySurface() const
{
    Screen screen(static_cast<size_t>(std::max(0, screenWidth)) * static_cast<size_t>(std::max(0, screenHeight)));
    if (surface && surface->pixels) {
        const size_t words = std::min(screen.size(), static_cast<size_t>(CanvasWidth) * CanvasHeight);
        std::memcpy(screen.data(), surface->pixels.get(), words * sizeof(uint32_t));
    }
    return screen;
}

void WindowManager::PushWindow(Window* window)
{
    fadeFrames = 0;
    if (window->position.x == -1)
        window->position.x = (screenWidth - window->size.x) / 2;
    if (window->position.y == -1)
        window->position.y = (screenHeight - window->size.y) / 2;
    if (topWindow) {
        if (savedScreen)
            savedScreens.push_back(std::move(*savedScreen));
        savedScreen = CopySurface();
        coveredWindows.push_back(topWindow);
        savedPointers.push_back({pointerX, pointerY});
        topWindow->DispatchFocusLost();
    }
    topWindow = window;
}

bool WindowManager::PopWindow()
{
    if (coveredWindows.empty()) {
        topWindow = nullptr;
        return true;
    }
    savedScreen.reset();
    if (!savedScreens.empty()) {
        savedScreen = std::move(savedScreens.back());
        savedScreens.pop_back();
    }
    topWindow = coveredWindows.back();
    coveredWindows.pop_back();
    const PointerPosition saved = savedPointers.back();
    savedPointers.pop_back();
    // The window learns where the pointer went while it was covered.
    topWindow->DispatchFocusGained();
    lastPointerX = saved.x;
    lastPointerY = saved.y;
    if (topWindow)
        topWindow->DispatchPointerMove(pointerX, pointerY, pointerX - saved.x, pointerY - saved.y);
    lastPointerX = pointerX;
    lastPointerY = pointerY;
    return false;
}

void WindowManager::TickTop()
{
    if (topWindow)
        topWindow->DispatchTick(frameStep);
}

void WindowManager::DarkenSavedScreen()
{
    const size_t words = std::min(savedScreen->size(), static_cast<size_t>(CanvasWidth) * CanvasHeight);
    std::memcpy(surface->pixels.get(), savedScreen->data(), words * sizeof(uint32_t));
    if (fadeFrames < FadeFrameLimit)
        ++fadeFrames;
    const int alpha = SaturateToInt((1.0 - std::pow(FadeKeep, fadeFrames)) * 255.0);
    surface->FillBox(0, 0, screenWidth, screenHeight, 0, 0, 0, alpha);
}

void WindowManager::PaintFrame()
{
    if (!surface)
        return;
    surface->ClearAll();
    const bool coversScreen =
        topWindow && topWindow->position == Vec2{0, 0} && topWindow->size == Vec2{screenWidth, screenHeight};
    if (savedScreen && !coversScreen)
        DarkenSavedScreen();
    if (topWindow)
        topWindow->DispatchPaint();
    surface->FlushDraw();
    surface->EndDraw();
}

void WindowManager::SetMeasuredFps(float fps)
{
    measuredFps = fps;
    frameStep = frameRateCap > UncappedBelow ? ReferenceFps / fps : 1.0f;
}

void WindowManager::InputKeyDown(int key, int character, bool shift, bool ctrl, bool alt)
{
    if (topWindow)
        topWindow->DispatchKeyDown(key, character, shift, ctrl, alt);
}

void WindowManager::InputKeyUp(int key, int character, bool shift, bool ctrl, bool alt)
{
    if (topWindow)
        topWindow->DispatchKeyUp(key, character, shift, ctrl, alt);
}

void WindowManager::InputButtonDown(int x, int y, int button)
{
    if (topWindow)
        topWindow->DispatchButtonDown(x, y, button);
}

void WindowManager::InputButtonUp(int x, int y, int button)
{
    if (topWindow)
        topWindow->DispatchButtonUp(x, y, button);
}

void WindowManager::InputPointerMove(int x, int y)
{
    pointerX = x;
    pointerY = y;
    if (topWindow)
        topWindow->DispatchPointerMove(x, y, x - lastPointerX, y - lastPointerY);
    lastPointerX = x;
    lastPointerY = y;
}

void WindowManager::InputWheel(int x, int y, int delta)
{
    if (topWindow)
        topWindow->DispatchWheel(x, y, delta);
}

void WindowManager::InputCloseRequest()
{
    if (topWindow)
        topWindow->DispatchClosing();
}

void WindowManager::LeaveDispatch()
{
    --dispatchDepth;
    DeleteSettled();
}

void WindowManager::AdoptClosedWindow(Window* window)
{
    closedWindows.push_back({std::unique_ptr<Window>(window)});
}

void WindowManager::RetireComponent(std::unique_ptr<Component> component, Window* window)
{
    if (component)
        retiredComponents.push_back({std::move(component), window});
}

// Deletes what was closed or removed once every dispatch has returned, the outermost included: a nested dispatch
// (a clipboard wait, a blocking dialogue) may run inside another window's dispatch whose call is still working on
// what closed, as a paste chosen from a menu works on the text box below it. Something closed outside any dispatch
// goes at the end of the next outermost one, never inside the call that closed it.
void WindowManager::DeleteSettled()
{
    if (deleting)
        return;
    deleting = true;
    auto settled = [this](const Window* window) { return dispatchDepth == 0 && !(window && window->IsDispatching()); };
    for (bool found = true; found;) {
        found = false;
        for (size_t i = 0; i < closedWindows.size(); ++i) {
            if (settled(closedWindows[i].window.get())) {
                std::unique_ptr<Window> window = std::move(closedWindows[i].window);
                closedWindows.erase(closedWindows.begin() + static_cast<std::ptrdiff_t>(i));
                window.reset();
                found = true;
                break;
            }
        }
        for (size_t i = 0; !found && i < retiredComponents.size(); ++i) {
            if (settled(retiredComponents[i].window)) {
                std::unique_ptr<Component> component = std::move(retiredComponents[i].component);
                retiredComponents.erase(retiredComponents.begin() + static_cast<std::ptrdiff_t>(i));
                component.reset();
                found = true;
            }
        }
        if (!found && dispatchDepth == 0 && !settling.empty()) {
            std::unique_ptr<Unsettled> object = std::move(settling.front());
            settling.erase(settling.begin());
            object.reset();
            found = true;
        }
    }
    deleting = false;
}

void WindowManager::TakeOffStack(Window* window)
{
    for (size_t i = coveredWindows.size(); i-- > 0;) {
        if (coveredWindows[i] != window)
            continue;
        // The screens belong to the windows above the bottom one; the window above the one that goes keeps its
        // picture, except above the bottom window, which never has one.
        std::vector<Screen> screens = std::move(savedScreens);
        if (savedScreen)
            screens.push_back(std::move(*savedScreen));
        const size_t drop = std::max<size_t>(i, 1) - 1;
        if (drop < screens.size())
            screens.erase(screens.begin() + static_cast<std::ptrdiff_t>(drop));
        savedScreen.reset();
        if (!screens.empty()) {
            savedScreen = std::move(screens.back());
            screens.pop_back();
        }
        savedScreens = std::move(screens);
        coveredWindows.erase(coveredWindows.begin() + static_cast<std::ptrdiff_t>(i));
        savedPointers.erase(savedPointers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (topWindow == window) {
        // The top window went: the one below comes up as after a pop.
        if (coveredWindows.empty())
            topWindow = nullptr;
        else
            PopWindow();
    }
}

// A window that is destroyed leaves the stack, wherever it lies, and is no longer waiting to be deleted here.
void WindowManager::ForgetWindow(Window* window)
{
    TakeOffStack(window);
    for (size_t i = 0; i < closedWindows.size(); ++i) {
        if (closedWindows[i].window.get() == window) {
            (void)closedWindows[i].window.release();
            closedWindows.erase(closedWindows.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    for (RetiredComponent& retired : retiredComponents) {
        if (retired.window == window)
            retired.window = nullptr;
    }
}

void WindowManager::Shutdown()
{
    // What owners handed over goes first: it owns windows of its own, which may still be on the stack.
    deleting = true;
    while (!settling.empty()) {
        std::unique_ptr<Unsettled> object = std::move(settling.front());
        settling.erase(settling.begin());
        object.reset();
    }
    deleting = false;
    while (topWindow || !coveredWindows.empty()) {
        Window* window = topWindow ? topWindow : coveredWindows.back();
        if (topWindow == window)
            topWindow = nullptr;
        for (size_t i = coveredWindows.size(); i-- > 0;) {
            if (coveredWindows[i] == window) {
                coveredWindows.erase(coveredWindows.begin() + static_cast<std::ptrdiff_t>(i));
                savedPointers.erase(savedPointers.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // A window that closed itself without leaving the stack is deleted from the closed list below.
        const bool closed = std::any_of(closedWindows.begin(), closedWindows.end(),
                                        [window](const ClosedWindow& c) { return c.window.get() == window; });
        if (!closed)
            delete window;
    }
    savedScreen.reset();
    savedScreens.clear();
    savedPointers.clear();
    while (!closedWindows.empty()) {
        std::unique_ptr<Window> window = std::move(closedWindows.back().window);
        closedWindows.pop_back();
    }
    while (!retiredComponents.empty()) {
        std::unique_ptr<Component> component = std::move(retiredComponents.back().component);
        retiredComponents.pop_back();
    }
}

} // namespace ui
