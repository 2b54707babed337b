#pragma once

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "support/driver/FakeDesktop.h"
#include "ui/Keys.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

// The modifier keys held during a key event.
struct HeldModifiers
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// Runs windows without a display: it sets the process's window manager up over a real canvas and the fake desktop,
// sends the input a player would give, runs frames and hands out the picture. One driver at a time; it leaves the
// window manager empty and stopped, deleting every window still on its stack.
class Driver
{
public:
    using Modifiers = HeldModifiers;

    Driver();
    ~Driver();

    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    ui::WindowManager& Manager() { return manager; }
    Canvas& Surface() { return *canvas; }
    FakeDesktop& Desktop() { return desktop; }

    // Shows a window on top. Pushing a window that closes itself hands it to the toolkit's lifetime rules.
    void Push(ui::Window* window) { manager.PushWindow(window); }
    // Builds a window, pushes it and returns it; the window manager deletes it at the latest when the driver goes.
    template <typename T, typename... Args>
    requires std::is_base_of_v<ui::Window, T> T* Show(Args&&... args)
    {
        T* window = new T(std::forward<Args>(args)...);
        manager.PushWindow(window);
        return window;
    }

    void MoveTo(int x, int y) { manager.InputPointerMove(x, y); }
    void Press(int x, int y, int button = ui::MouseButton::Left);
    void Release(int x, int y, int button = ui::MouseButton::Left);
    // Moves there, presses and releases.
    void Click(int x, int y, int button = ui::MouseButton::Left);
    void Wheel(int x, int y, int delta);
    void KeyDown(int key, int character = 0, Modifiers held = {});
    void KeyUp(int key, int character = 0, Modifiers held = {});
    // Down and up.
    void Key(int key, int character = 0, Modifiers held = {});
    // Each character as a key going down and up, as the desktop reports typing.
    void Type(const std::string& text);

    // One frame of the frame loop: the top window ticks, then the frame is painted.
    void Frame();
    void Frames(int count);
    // Runs frames until the condition holds; false when it did not within the limit. The condition mostly waits on
    // other threads and sockets, which a loaded machine may keep waiting while any number of frames run, so it gives
    // up only once it has run that many frames and a generous time has passed as well.
    bool RunUntil(const std::function<bool()>& condition, int frameLimit = 1000);

    ImageBuffer Picture() const { return canvas->CopyToImage(); }
    uint32_t PixelAt(int x, int y) const { return canvas->pixels[static_cast<size_t>(y) * CanvasWidth + x]; }
    // Writes the picture as a PNG, each pixel scale x scale; false when the file could not be written.
    bool WritePng(const std::string& path, int scale = 1) const;

private:
    ui::WindowManager& manager;
    std::unique_ptr<Canvas> canvas;
    FakeDesktop desktop;
};
