#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Canvas;

namespace ui {

class Component;
class Desktop;
class Window;

// The single window stack. Only the top window receives input, ticks and paints; each covered window stands still,
// shown darkened from the picture taken when the window above it appeared. It also carries the display settings
// that the frame loop applies. Main thread only.
//
// The stack does not own the windows on it: a window that closes pops itself and is deleted by itself (CloseSelf)
// or by its owner. A window that is destroyed leaves the stack wherever it lies (from the top, as a pop would).
// Whatever is still on the stack at shutdown is deleted here, each window once, so an owner that deletes its window
// itself does so before the shutdown.
class WindowManager : public Singleton<WindowManager>
{
    friend class Singleton<WindowManager>;

public:
    void Start(int width, int height);
    // Every frame loop, nested ones included, returns at its next check.
    void Stop();
    void EndInnerLoop() { innerLoopEnd = true; }
    void ClearInnerLoopEnd() { innerLoopEnd = false; }

    // A window at x or y -1 is centred on that axis first.
    void PushWindow(Window* window);
    // Removes the top window and gives the focus back to the one below; true when there was none below (the top
    // window is then forgotten).
    bool PopWindow();
    void TickTop();
    void PaintFrame();
    void SetMeasuredFps(float fps);
    void SetDesktopSize(int width, int height);
    void SetScreenSize(int width, int height);

    void InputKeyDown(int key, int character, bool shift, bool ctrl, bool alt);
    void InputKeyUp(int key, int character, bool shift, bool ctrl, bool alt);
    void InputButtonDown(int x, int y, int button);
    void InputButtonUp(int x, int y, int button);
    void InputPointerMove(int x, int y);
    // delta +1 is a step away from the user, -1 towards.
    void InputWheel(int x, int y, int delta);
    // The desktop asks to close the program's window.
    void InputCloseRequest();

    // Takes every window off the stack and deletes each once, top first, together with the closed windows and
    // removed components still waiting for deletion. Runs before the surface goes.
    void Shutdown();

    Canvas* Surface() const { return surface; }
    void SetSurface(Canvas* canvas) { surface = canvas; }
    // The window system's services; without one installed, an inert stand-in answers.
    Desktop& GetDesktop() const;
    void SetDesktop(Desktop* services) { desktop = services; }
    Window* TopWindow() const { return topWindow; }
    int StackDepth() const { return static_cast<int>(coveredWindows.size()) + (topWindow ? 1 : 0); }
    float FrameRateCap() const { return frameRateCap; }
    float MeasuredFps() const { return measuredFps; }
    float FrameStep() const { return frameStep; }
    int PixelScale() const { return scale; }
    void SetPixelScale(int value) { scale = value; }
    bool FullscreenMode() const { return fullscreen; }
    void SetFullscreenMode(bool value) { fullscreen = value; }
    int AnaglyphDepth() const { return anaglyphDepth; }
    void SetAnaglyphDepth(int value) { anaglyphDepth = value; }
    bool QuitAtOnce() const { return quitAtOnce; }
    void SetQuitAtOnce(bool value) { quitAtOnce = value; }
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    int DesktopWidth() const { return desktopWidth; }
    int DesktopHeight() const { return desktopHeight; }
    int PointerX() const { return pointerX; }
    int PointerY() const { return pointerY; }
    bool IsRunning() const { return running; }
    bool InnerLoopEnded() const { return innerLoopEnd; }

    // The lifetime rules of windows and components; the window's own operations call these.
    void EnterDispatch() { ++dispatchDepth; }
    // Dispatches running now, nested ones included.
    int DispatchDepth() const { return dispatchDepth; }
    void LeaveDispatch();
    void AdoptClosedWindow(Window* window);
    void RetireComponent(std::unique_ptr<Component> component, Window* window);
    void ForgetWindow(Window* window);

    // Deletes the object once no dispatch is running (at once when none is). An owner that lets a closed screen, a
    // window or a widget go from a tick, a callback or a listener hands it here: a nested frame that started inside
    // the object (a paste waiting on the clipboard, a blocking dialogue) returns into it after that owner has run.
    template <typename T> void DeleteWhenSettled(std::unique_ptr<T> object)
    {
        if (!object)
            return;
        settling.push_back(std::make_unique<Settling<T>>(std::move(object)));
        if (dispatchDepth == 0)
            DeleteSettled();
    }

private:
    struct Unsettled
    {
        virtual ~Unsettled() = default;
    };
    template <typename T> struct Settling final : Unsettled
    {
        explicit Settling(std::unique_ptr<T> object) : object(std::move(object)) {}
        std::unique_ptr<T> object;
    };
    struct ClosedWindow
    {
        std::unique_ptr<Window> window;
    };
    struct RetiredComponent
    {
        std::unique_ptr<Component> component;
        Window* window; // the window it was taken from; its dispatches can still reach the component
    };
    struct PointerPosition
    {
        int x;
        int y;
    };
    using Screen = std::vector<uint32_t>;

    WindowManager();
    ~WindowManager() override;

    Screen CopySurface() const;
    void DarkenSavedScreen();
    void DeleteSettled();
    void TakeOffStack(Window* window);

    float frameRateCap = 60.0f;
    Canvas* surface = nullptr;
    int scale = 1;
    bool fullscreen = false;
    int anaglyphDepth = 0;
    float frameStep = 0.0f;
    float measuredFps = 0.0f;
    std::optional<Screen> savedScreen; // the picture under the top window; none while the top window is the first
    std::vector<Screen> savedScreens;  // the pictures under the covered windows, most recent last
    std::vector<Window*> coveredWindows;
    std::vector<PointerPosition> savedPointers;
    Window* topWindow = nullptr;
    int fadeFrames = 0;
    bool running = false;
    bool innerLoopEnd = false;
    bool quitAtOnce = true;
    int pointerX = 0;
    int pointerY = 0;
    int lastPointerX = 0;
    int lastPointerY = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int desktopWidth = 0;
    int desktopHeight = 0;

    Desktop* desktop = nullptr;
    int dispatchDepth = 0;
    std::vector<ClosedWindow> closedWindows;
    std::vector<RetiredComponent> retiredComponents;
    std::vector<std::unique_ptr<Unsettled>> settling; // handed over by their owners, deleted in the order given
    bool deleting = false; // guards against deleting again from inside a destructor run by DeleteSettled
};

// Takes a closed screen, window or widget from its owner, who may be running inside it, and deletes it once nothing
// runs inside it any more.
template <typename T> void DeleteLater(std::unique_ptr<T>& owner)
{
    WindowManager::Instance().DeleteWhenSettled(std::move(owner));
}

} // namespace ui
