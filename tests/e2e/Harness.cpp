#include "e2e/Harness.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// libX11 keeps a few small strings of its own for as long as the process lives; they are not ours to free.
constexpr const char* LeakSuppressions = "leak:libX11.so\n";

extern "C" const char* __lsan_default_suppressions()
{
    return LeakSuppressions;
}

namespace e2e {

namespace {

constexpr auto PollInterval = std::chrono::milliseconds(20);

// Runs in the child between fork and exec: only calls that are safe there.
[[noreturn]] void ExecChild(const std::vector<std::string>& arguments,
                            const std::map<std::string, std::string>& environment)
{
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

int DecodeStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    return text;
}

} // namespace

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

Process::Process(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                 const std::string& outputPath)
{
    const int output = outputPath.empty() ? -1 : open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    id = fork();
    if (id == 0) {
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        ExecChild(arguments, environment);
    }
    if (output >= 0)
        close(output);
    if (id < 0)
        throw std::runtime_error("cannot start " + arguments.front());
}

Process::~Process()
{
    if (!HasExited()) {
        Signal(SIGKILL);
        WaitForExit();
    }
}

void Process::Signal(int signal) const
{
    if (id > 0)
        kill(id, signal);
}

bool Process::HasExited()
{
    if (reaped || id <= 0)
        return true;
    int raw = 0;
    if (waitpid(id, &raw, WNOHANG) == id) {
        reaped = true;
        status = DecodeStatus(raw);
    }
    return reaped;
}

int Process::WaitForExit(std::chrono::milliseconds limit)
{
    WaitFor([this] { return HasExited(); }, limit);
    return reaped ? status : -1;
}

ToolResult RunTool(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                   const std::string& input)
{
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        throw std::runtime_error("cannot make pipes");
    const pid_t id = fork();
    if (id == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        // The tools' warnings about the bare server say nothing about the program under test.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(toChild[1]);
        close(fromChild[0]);
        ExecChild(arguments, environment);
    }
    close(toChild[0]);
    close(fromChild[1]);
    if (!input.empty() && write(toChild[1], input.data(), input.size()) < 0) {
        // The tool did not want its input; its status tells.
    }
    close(toChild[1]);
    ToolResult result;
    result.output = ReadAll(fromChild[0]);
    close(fromChild[0]);
    int raw = 0;
    waitpid(id, &raw, 0);
    result.status = DecodeStatus(raw);
    return result;
}

VirtualDisplay::VirtualDisplay(int width, int height)
{
    int numbers[2];
    if (pipe(numbers) != 0)
        throw std::runtime_error("cannot make a pipe");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The server writes the display number it found free to the descriptor, once it accepts clients. It must not
    // reset when its last client leaves: a program that connects while it resets is turned away.
    fcntl(numbers[0], F_SETFD, FD_CLOEXEC);
    server = std::make_unique<Process>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numbers[1]),
                                                                "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                                       std::map<std::string, std::string>{});
    close(numbers[1]);
    std::string number;
    char digit = 0;
    while (read(numbers[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(numbers[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
        number.pop_back();
    if (number.empty())
        throw std::runtime_error("the X server did not start");
    name = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    server->Signal(SIGTERM);
    server->WaitForExit();
}

std::array<int, 3> Screenshot::At(int x, int y) const
{
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

Game::Game(const VirtualDisplay& display, const std::string& dataFolder, std::vector<std::string> arguments,
           const std::map<std::string, std::string>& extraEnvironment, const std::string& executable)
    : display(display), dataFolder(dataFolder)
{
    std::vector<std::string> command = {executable.empty() ? KELVANE_EXECUTABLE : executable, "ddir", dataFolder};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::map<std::string, std::string> environment = display.Environment();
    environment["HOME"] = dataFolder;
    environment["XDG_DATA_HOME"] = dataFolder;
    // A program built with the leak checker reports its own leaks only.
    const std::string suppressions = std::filesystem::path(dataFolder).parent_path() / "leaks.supp";
    std::ofstream(suppressions) << LeakSuppressions;
    const char* inherited = std::getenv("LSAN_OPTIONS");
    environment["LSAN_OPTIONS"] = std::string(inherited ? inherited : "") + ":suppressions=" + suppressions;
    for (const auto& [name, value] : extraEnvironment)
        environment[name] = value;
    process = std::make_unique<Process>(command, environment, dataFolder + "/output.txt");
}

bool Game::WaitForWindow()
{
    return WaitFor([this] {
        const ToolResult found = display.Run({"xdotool", "search", "--name", "^The Kelvane$"});
        if (found.status != 0 || found.output.empty())
            return false;
        windowId = found.output.substr(0, found.output.find('\n'));
        return true;
    });
}

Geometry Game::WindowGeometry() const
{
    Geometry geometry;
    const ToolResult shown = display.Run({"xdotool", "getwindowgeometry", "--shell", windowId});
    std::istringstream lines(shown.output);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X")
            geometry.x = value;
        else if (key == "Y")
            geometry.y = value;
        else if (key == "WIDTH")
            geometry.width = value;
        else if (key == "HEIGHT")
            geometry.height = value;
    }
    return geometry;
}

bool Game::WaitForSize(int width, int height)
{
    return WaitFor([&] {
        const Geometry geometry = WindowGeometry();
        return geometry.width == width && geometry.height == height;
    });
}

void Game::PressKey(const std::string& key) const
{
    display.Run({"xdotool", "mousemove", "--window", windowId, "10", "10"});
    display.Run({"xdotool", "key", "--window", windowId, key});
}

Screenshot Game::TakeScreenshot(const std::string& name) const
{
    const std::string base = std::filesystem::path(dataFolder).parent_path() / name;
    display.Run({"import", "-window", "root", base + ".png"});
    const ToolResult raw = display.Run({"convert", base + ".png", "-depth", "8", "rgb:-"});
    const ToolResult size = display.Run({"identify", "-format", "%w %h", base + ".png"});
    Screenshot shot;
    std::istringstream(size.output) >> shot.width >> shot.height;
    shot.rgb.assign(raw.output.begin(), raw.output.end());
    if (shot.rgb.size() != static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height) * 3)
        shot = {};
    return shot;
}

namespace {

// Removes the folders made for a test once it has passed; a failed test's folders stay, and are named.
class FolderSweeper : public testing::EmptyTestEventListener
{
public:
    void Keep(const std::filesystem::path& folder) { folders.push_back(folder); }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        for (const std::filesystem::path& folder : folders) {
            if (test.result()->Passed()) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            } else {
                std::printf("The folder of %s.%s, with its screenshots, is kept at %s\n", test.test_suite_name(),
                            test.name(), folder.c_str());
            }
        }
        folders.clear();
    }

private:
    std::vector<std::filesystem::path> folders;
};

// The test framework owns the sweeper once it is appended; it lives until the process ends.
FolderSweeper& Sweeper()
{
    static FolderSweeper* const sweeper = [] {
        auto* made = new FolderSweeper;
        testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *sweeper;
}

// The pointer rests here, off the field and clear of every button: keys go to the window under it, and the brush
// outline is not drawn there.
constexpr int RestX = 5;
constexpr int RestY = 395;
constexpr int GameWidth = 629;
constexpr int GameHeight = 424;
constexpr int DisplayWidth = 1280;
constexpr int DisplayHeight = 1024;
// The level of each channel from which a pixel counts as light.
constexpr int LightLevel = 150;

} // namespace

std::string MakeFreshFolder(const std::string& name)
{
    const std::filesystem::path folder = ::MakeFreshFolder("kelvane-e2e-" + name);
    std::filesystem::create_directories(folder / "data");
    Sweeper().Keep(folder);
    return folder / "data";
}

Player::Player(const std::string& folderName, std::vector<std::string> arguments,
               const std::map<std::string, std::string>& extraEnvironment)
    : display(DisplayWidth, DisplayHeight),
      game(display, MakeFreshFolder(folderName), std::move(arguments), extraEnvironment)
{}

bool Player::Start()
{
    if (!game.WaitForWindow() || !game.WaitForSize(GameWidth, GameHeight))
        return false;
    origin = game.WindowGeometry();
    // The window maps before the program has run a frame; input is sent once light frames (the bottom bar's, or a
    // message's over the darkened game) show that its first screen is up and reading events.
    return WaitFor(
        [this] {
            const Screenshot shot = game.TakeScreenshot("first-frame");
            if (shot.width < origin.x + GameWidth || shot.height < origin.y + GameHeight)
                return false;
            for (int y = 0; y < GameHeight; ++y)
                for (int x = 0; x < GameWidth; ++x) {
                    const std::array<int, 3> pixel = shot.At(origin.x + x, origin.y + y);
                    if (pixel[0] >= LightLevel && pixel[1] >= LightLevel && pixel[2] >= LightLevel)
                        return true;
                }
            return false;
        },
        std::chrono::seconds(60));
}

void Player::Xdotool(std::vector<std::string> words) const
{
    words.insert(words.begin(), "xdotool");
    display.Run(words);
}

void Player::MoveTo(int x, int y) const
{
    // Waits until the pointer has arrived, so that a press sent next lands where it was meant to. A pointer that is
    // there already would never report its arrival, so it is not moved.
    const std::string screenX = std::to_string(origin.x + x);
    const std::string screenY = std::to_string(origin.y + y);
    const ToolResult location = display.Run({"xdotool", "getmouselocation", "--shell"});
    if (location.status == 0 && location.output.find("X=" + screenX + "\n") != std::string::npos &&
        location.output.find("Y=" + screenY + "\n") != std::string::npos)
        return;
    Xdotool({"mousemove", "--sync", screenX, screenY});
}

void Player::Click(int x, int y) const
{
    MoveTo(x, y);
    Xdotool({"click", "1"});
}

void Player::Key(const std::string& key) const
{
    MoveTo(RestX, RestY);
    Xdotool({"key", key});
}

int Player::Quit(std::chrono::milliseconds limit)
{
    game.Child().Signal(SIGTERM);
    return game.Child().WaitForExit(limit);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Player::Output() const
{
    return ReadFile(game.DataFolder() + "/output.txt");
}

} // namespace e2e
