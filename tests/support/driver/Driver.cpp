/*
 * Drives the window manager as a player would: the constructor installs a canvas and a fake
 * desktop, the input calls pass events straight to the manager, and Frame ticks and then paints.
 * The destructor takes the same installation apart. The manager is a process-wide instance, so
 * state left by earlier use is cleared at both ends.
 */
#include "support/driver/Driver.h"

#include "base/File.h"
#include "graphics/ImageEncoders.h"

#include <chrono>
#include <string_view>

namespace {

constexpr float SteadyFps = 60.0f;
// Far longer than any reply over loopback or any worker's step takes, even on a machine loaded many times over.
constexpr auto PatienceForOtherThreads = std::chrono::seconds(60);

} // namespace

Driver::Driver() : manager(ui::WindowManager::Instance()), canvas(std::make_unique<Canvas>())
{
    // Drops whatever an earlier user left in the shared manager before the new surface and desktop
    // go in.
    manager.Shutdown();
    canvas->ClearAll();
    manager.SetSurface(canvas.get());
    manager.SetDesktop(&desktop);
    manager.SetPixelScale(1);
    manager.SetFullscreenMode(false);
    manager.SetAnaglyphDepth(0);
    manager.SetQuitAtOnce(true);
    manager.ClearInnerLoopEnd();
    manager.Start(CanvasWidth, CanvasHeight);
    manager.SetMeasuredFps(SteadyFps);
    manager.InputPointerMove(0, 0);
}

// The body runs before the canvas and desktop members are destroyed, so the manager lets go of
// both pointers while they are still valid.
Driver::~Driver()
{
    manager.Shutdown();
    manager.Stop();
    manager.ClearInnerLoopEnd();
    manager.SetDesktop(nullptr);
    manager.SetSurface(nullptr);
}

void Driver::Press(int x, int y, int button)
{
    manager.InputButtonDown(x, y, button);
}

void Driver::Release(int x, int y, int button)
{
    manager.InputButtonUp(x, y, button);
}

void Driver::Click(int x, int y, int button)
{
    MoveTo(x, y);
    Press(x, y, button);
    Release(x, y, button);
}

void Driver::Wheel(int x, int y, int delta)
{
    manager.InputWheel(x, y, delta);
}

namespace {

int ModifierBits(Driver::Modifiers held)
{
    return (held.shift ? ui::ModifierShift : 0) | (held.ctrl ? ui::ModifierCtrl : 0) | (held.alt ? ui::ModifierAlt : 0);
}

} // namespace

void Driver::KeyDown(int key, int character, Modifiers held)
{
    // Set before the event, so a handler that queries the desktop's modifiers sees the same keys
    // as the event carries.
    desktop.modifiers = ModifierBits(held);
    manager.InputKeyDown(key, character, held.shift, held.ctrl, held.alt);
}

void Driver::KeyUp(int key, int character, Modifiers held)
{
    manager.InputKeyUp(key, character, held.shift, held.ctrl, held.alt);
    desktop.modifiers = 0;
}

void Driver::Key(int key, int character, Modifiers held)
{
    KeyDown(key, character, held);
    KeyUp(key, character, held);
}

void Driver::Type(const std::string& text)
{
    // The unsigned type keeps bytes above 127 from turning into negative key codes.
    for (const unsigned char c : text)
        Key(c, c);
}

void Driver::Frame()
{
    manager.TickTop();
    manager.PaintFrame();
}

void Driver::Frames(int count)
{
    for (int i = 0; i < count; ++i)
        Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, int frameLimit)
{
    const auto giveUp = std::chrono::steady_clock::now() + PatienceForOtherThreads;
    for (int i = 0; i < frameLimit || std::chrono::steady_clock::now() < giveUp; ++i) {
        if (condition())
            return true;
        Frame();
    }
    // The last frame may have met the condition, so it is checked once more.
    return condition();
}

bool Driver::WritePng(const std::string& path, int scale) const
{
    ImageBuffer picture = Picture();
    if (scale > 1)
        picture.ScaleTo(picture.width * scale, picture.height * scale, false, false);
    const std::vector<uint8_t> png = EncodePng(picture);
    if (png.empty())
        return false;
    return ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}
