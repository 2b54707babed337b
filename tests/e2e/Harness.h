#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

// Running real programs against a private X server: the server, a child process with its own environment, the
// command-line tools that act on windows, and screenshots. Everything waits for conditions with a generous limit,
// never for a fixed time.
namespace e2e {

// Polls the condition until it holds or the limit passes; the result is whether it held.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30));

// A child process; it is ended and reaped when the object goes, if it has not exited by then.
class Process
{
public:
    // Output (standard output and error together) goes to outputPath when it is not empty.
    Process(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
            const std::string& outputPath = "");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return id; }
    void Signal(int signal) const;
    // The exit status (or 128 + signal), once the process has ended within the limit; -1 if it has not.
    int WaitForExit(std::chrono::milliseconds limit = std::chrono::seconds(30));
    bool HasExited();

private:
    pid_t id = -1;
    bool reaped = false;
    int status = -1;
};

// The output of a tool run to its end, and its exit status.
struct ToolResult
{
    int status = -1;
    std::string output;
};
ToolResult RunTool(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                   const std::string& input = "");

// A private X server with a screen of the given size on a free display number.
class VirtualDisplay
{
public:
    VirtualDisplay(int width, int height);
    // Lets the server shut down in order: one that is killed leaves its lock and socket behind, and servers starting
    // at the same moment in other tests race to clear them.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", for DISPLAY.
    const std::string& Name() const { return name; }
    // The game is held to this display: without it, a display that cannot be opened would leave it drawing as text.
    std::map<std::string, std::string> Environment() const { return {{"DISPLAY", name}, {"SDL_VIDEODRIVER", "x11"}}; }
    ToolResult Run(const std::vector<std::string>& arguments, const std::string& input = "") const
    {
        return RunTool(arguments, Environment(), input);
    }

private:
    std::string name;
    std::unique_ptr<Process> server;
};

struct Geometry
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Screenshot
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    // Red, green, blue of a pixel.
    std::array<int, 3> At(int x, int y) const;
};

// The program under test, started on the display with a fresh home and data folder.
class Game
{
public:
    // The extra environment is set over the display's and the fresh folders' (e.g. the server settings). The
    // executable is the built program unless another (e.g. a copy of it) is named.
    Game(const VirtualDisplay& display, const std::string& dataFolder, std::vector<std::string> arguments = {},
         const std::map<std::string, std::string>& extraEnvironment = {}, const std::string& executable = "");

    // Waits for the program's window; false when it does not appear.
    bool WaitForWindow();
    Geometry WindowGeometry() const;
    bool WaitForSize(int width, int height);
    // Moves the pointer into the window first: without a window manager, keys reach only the window under it.
    void PressKey(const std::string& key) const;
    // The whole screen, also written as a PNG beside the data folder for a person to look at.
    Screenshot TakeScreenshot(const std::string& name) const;
    Process& Child() { return *process; }
    const std::string& DataFolder() const { return dataFolder; }

private:
    const VirtualDisplay& display;
    std::string dataFolder;
    std::string windowId;
    std::unique_ptr<Process> process;
};

// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// A new empty folder, "data", in a folder of the test's own under the temporary folder; screenshots and anything
// else the test keeps go beside it. When the test ends, the test's folder goes if the test passed; if it failed, the
// folder stays for a person to look at, and its path is printed.
std::string MakeFreshFolder(const std::string& name);

// The game on its own 1280 x 1024 display with a fresh data folder, driven as a player would: the pointer and the
// keys go through the X server. Positions are in window pixels.
class Player
{
public:
    // The extra environment is as for Game.
    explicit Player(const std::string& folderName, std::vector<std::string> arguments = {},
                    const std::map<std::string, std::string>& extraEnvironment = {});

    // Waits for the window at the game's size, notes where it is, and waits for the first frame drawn in it.
    bool Start();
    void Xdotool(std::vector<std::string> words) const;
    void MoveTo(int x, int y) const;
    void Click(int x, int y) const;
    // Keys go to the window under the pointer, which waits off the field and clear of every button and window.
    void Key(const std::string& key) const;
    // The program's whole screen as a person would see it, kept beside the data folder.
    Screenshot Screen(const std::string& name) const { return game.TakeScreenshot(name); }
    // Asks the program to end as the desktop would, and waits for its exit status.
    int Quit(std::chrono::milliseconds limit = std::chrono::seconds(60));
    // What the program wrote to its standard output and error.
    std::string Output() const;

    VirtualDisplay display;
    Game game;
    Geometry origin;
};

} // namespace e2e
