#include "e2e/Harness.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"
#include "screens/online/update/SignedUpdate.h"
#include "support/servers/StandInServer.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// The updater in the real program: a copy of the built executable, started from its own folder, is offered a newer
// build by a stand-in update server, downloads the signed package, puts it in place of itself and starts again as
// the new program with the same data folder. A package that fails its check changes nothing on disk.
namespace {

// Where the newest notification's button lies in the game window, and the colour of its frame.
constexpr int NoticeX = 560;
constexpr int NoticeY = 368;
constexpr int NoticeFrameX = 585;
constexpr int NoticeFrameY = 361;
constexpr std::array<int, 3> NoticeColour = {255, 216, 32};
// The prompts are 250 pixels wide and centred: their left frame passes through this point, which the 240-pixel
// task window leaves alone.
constexpr int PromptFrameX = 189;
constexpr int PromptFrameY = 205;
constexpr int PromptFrameRun = 15;
// The game screen's menu column, drawn once the view is up.
constexpr int MenuColumnX = 613;
constexpr int MenuColumnY = 248;
constexpr std::array<int, 3> MenuColour = {200, 200, 200};
// A spot off the field and clear of every button, where the pointer rests while keys are pressed.
constexpr int RestX = 5;
constexpr int RestY = 395;

// Hot enough to melt at the first frames; stone is a starting element, lava is not.
constexpr float MeltingTemperature = 3000.0f;

// The sanitizer build runs several times slower: every wait allows for it.
constexpr auto LongWait = std::chrono::seconds(180);

constexpr const char* OfferedFile = "/builds/2";

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A running save file with a slab of stone far above its melting point.
std::string HotStoneSave()
{
    const std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    for (int y = 300; y < 305; ++y)
        for (int x = 200; x < 240; ++x) {
            const int i = sim->PlaceParticle(-1, x, y, ElementId::STNE, 0);
            if (i >= 0)
                sim->particles[i].temp = MeltingTemperature;
        }
    const std::vector<char> bytes = sim->ExportSave()->Encode();
    return std::string(bytes.begin(), bytes.end());
}

// The preferences file's value at a dotted path; null when the file or the member is missing.
Json::Value Preference(const std::string& folder, const std::string& path)
{
    Json::Value root;
    std::istringstream text(ReadFile(folder + "/kelvane.pref"));
    if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &root, nullptr))
        return Json::Value();
    Json::Value node = root;
    std::istringstream names(path);
    std::string name;
    while (std::getline(names, name, '.')) {
        if (!node.isObject() || !node.isMember(name))
            return Json::Value();
        node = node[name];
    }
    return node;
}

bool Discovered(const std::string& folder, int element)
{
    const Json::Value acquired = Preference(folder, "Simulation.ElementsAcquired");
    return acquired.isArray() && acquired.size() > static_cast<unsigned>(element) &&
           acquired[static_cast<unsigned>(element)].asBool();
}

// What the process is running now: its program name and the file of its image.
std::string CommandName(pid_t id)
{
    const std::string line = ReadFile("/proc/" + std::to_string(id) + "/cmdline");
    return line.substr(0, line.find('\0'));
}

std::string ImagePath(pid_t id)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/" + std::to_string(id) + "/exe", error).string();
}

// The update server: the start-up reply offers the snapshot build until the package has been fetched, and the
// package is served at the offered location.
class UpdateServer
{
public:
    explicit UpdateServer(std::string package) : package(std::move(package))
    {
        http.Route("GET", "/KLV/Startup.json", [this](const standin::Request&) {
            ++startups;
            if (fetched)
                return standin::Reply::Text("{}");
            return standin::Reply::Text(R"({"Updates": {"Snapshot": {"Snapshot": 2, "File": ")" +
                                        std::string(OfferedFile) + R"(", "Changelog": "Faster lava"}}})");
        });
        http.Route("GET", std::string("/KLV") + OfferedFile, [this](const standin::Request&) {
            fetched = true;
            return standin::Reply::Text(this->package);
        });
    }

    bool Fetched() const { return fetched; }
    int StartupRequests() const { return startups; }
    std::string Address() const { return http.Address(); }

private:
    std::string package;
    std::atomic<bool> fetched = false;
    std::atomic<int> startups = 0;
    standin::Server http;
};

// A copy of the built program in a folder of its own, beside a data folder, run on a private display.
class UpdatingGame
{
public:
    UpdatingGame(const e2e::VirtualDisplay& display, const std::string& name) : display(display)
    {
        dataFolder = e2e::MakeFreshFolder(name);
        const std::filesystem::path programFolder = std::filesystem::path(dataFolder).parent_path() / "bin";
        std::filesystem::create_directories(programFolder);
        program = programFolder / "kelvane";
        std::filesystem::copy_file(KELVANE_EXECUTABLE, program, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(program, std::filesystem::perms(0755));
        original = ReadFile(program);
        savePath = std::filesystem::path(dataFolder).parent_path() / "hot-stone.kvs";
        WriteFile(savePath, HotStoneSave());
    }

    void Start(const std::string& serverAddress, const std::string& key)
    {
        game = std::make_unique<e2e::Game>(display, dataFolder, std::vector<std::string>{"open", savePath},
                                           std::map<std::string, std::string>{{"KELVANE_SAVE_SERVER", serverAddress},
                                                                              {"KELVANE_STATIC_SERVER", serverAddress},
                                                                              {"KELVANE_UPDATE_SERVER", serverAddress},
                                                                              {"KELVANE_UPDATE_KEY", key}},
                                           program);
    }

    bool WaitForWindow()
    {
        if (!game->WaitForWindow() || !game->WaitForSize(629, 424))
            return false;
        origin = game->WindowGeometry();
        return true;
    }

    void Xdotool(std::vector<std::string> words) const
    {
        words.insert(words.begin(), "xdotool");
        display.Run(words);
    }
    void MoveTo(int x, int y) const
    {
        Xdotool({"mousemove", std::to_string(origin.x + x), std::to_string(origin.y + y)});
    }
    void Click(int x, int y) const
    {
        MoveTo(x, y);
        Xdotool({"click", "1"});
    }
    void Key(const std::string& key) const
    {
        MoveTo(RestX, RestY);
        Xdotool({"key", key});
    }

    e2e::Screenshot Screen(const std::string& name) const { return game->TakeScreenshot(name); }
    template <typename Test> bool WaitForScreen(const std::string& name, Test&& test) const
    {
        return e2e::WaitFor([&] { return test(Screen(name)); }, LongWait);
    }
    bool Notified(const e2e::Screenshot& shot) const
    {
        return shot.width > origin.x + NoticeFrameX && shot.height > origin.y + NoticeFrameY &&
               shot.At(origin.x + NoticeFrameX, origin.y + NoticeFrameY) == NoticeColour;
    }
    // An unbroken light line down the prompt's left edge: text that happens to lie there is not one.
    bool Prompted(const e2e::Screenshot& shot) const
    {
        if (shot.width <= origin.x + PromptFrameX || shot.height <= origin.y + PromptFrameY + PromptFrameRun)
            return false;
        for (int y = PromptFrameY; y < PromptFrameY + PromptFrameRun; ++y) {
            const std::array<int, 3> pixel = shot.At(origin.x + PromptFrameX, origin.y + y);
            if (!std::all_of(pixel.begin(), pixel.end(), [](int channel) { return channel >= 150; }))
                return false;
        }
        return true;
    }
    // The game's own windows on the display.
    std::vector<std::string> Windows() const
    {
        std::vector<std::string> ids;
        std::istringstream found(display.Run({"xdotool", "search", "--name", "^The Kelvane$"}).output);
        for (std::string id; std::getline(found, id);)
            if (!id.empty())
                ids.push_back(id);
        return ids;
    }

    // Clicks the update notice and accepts the "Run Updater" prompt.
    bool AcceptUpdate(const std::string& shotName)
    {
        if (!WaitForScreen(shotName + "-notice", [this](const e2e::Screenshot& shot) { return Notified(shot); }))
            return false;
        Click(NoticeX, NoticeY);
        if (!WaitForScreen(shotName + "-prompt", [this](const e2e::Screenshot& shot) { return Prompted(shot); }))
            return false;
        Key("Return");
        return true;
    }

    // Answers the failure prompt once it shows, and gives the program's exit status.
    int AnswerFailure(const std::string& shotName)
    {
        // A prompt seen before it was repainted away sends a Return to the task window, which has no buttons.
        e2e::WaitFor(
            [&] {
                if (Prompted(Screen(shotName + "-waiting")) && Prompted(Screen(shotName)))
                    Key("Return");
                return game->Child().HasExited();
            },
            LongWait);
        return game->Child().WaitForExit(std::chrono::seconds(1));
    }

    std::string Output() const { return ReadFile(dataFolder + "/output.txt"); }
    bool LeftoverUpdateFile() const { return std::filesystem::exists(program + "-update"); }

    const e2e::VirtualDisplay& display;
    std::string dataFolder;
    std::string program;
    std::string original;
    std::string savePath;
    std::unique_ptr<e2e::Game> game;
    e2e::Geometry origin;
};

} // namespace

// The whole update as a player sees it: a discovery, the notice, the prompt, the download; then the program on disk
// is the package's, the same process runs it under its new name with a new window, and the restarted game still
// knows what the first run discovered.
TEST(GameUpdate, ASignedUpdateReplacesTheProgramWhichStartsAgainAndKeepsTheDiscovery)
{
    const e2e::VirtualDisplay display(1280, 1024);
    UpdatingGame play(display, "update");
    // The new build is this one with a marker after its end, which the loader ignores: a file that differs from
    // the old one and still runs.
    const std::string marker = "\nnew build " + std::to_string(getpid()) + "\n";
    const std::string newProgram = play.original + marker;
    const signed_update::KeyPair release;
    UpdateServer server(signed_update::Pack(release.Sign(newProgram)));

    play.Start(server.Address(), release.PublicHex());
    ASSERT_TRUE(play.WaitForWindow()) << play.Output();
    const pid_t id = play.game->Child().Id();
    ASSERT_TRUE(e2e::WaitFor([&] { return Discovered(play.dataFolder, ElementId::LAVA); }, LongWait))
        << "the hot stone melts and the discovery is written at once\n"
        << play.Output();

    ASSERT_TRUE(play.AcceptUpdate("update-01"));
    play.Screen("update-02-downloading");
    ASSERT_TRUE(e2e::WaitFor([&] { return server.Fetched(); }, LongWait));

    // The same process, now running the new file under the updater's program name, opens a new window.
    ASSERT_TRUE(e2e::WaitFor([&] { return CommandName(id) == "kelvane-update"; }, LongWait)) << play.Output();
    EXPECT_EQ(ImagePath(id), play.program);
    EXPECT_EQ(ReadFile(play.program), newProgram);
    EXPECT_EQ(std::filesystem::status(play.program).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0755));
    EXPECT_FALSE(play.LeftoverUpdateFile());
    // The new program runs its own start-up, which asks the update server again, and opens its window; the old
    // image's connection to the display went with the exec, so there is one window (the display may hand the
    // freed window id out again).
    ASSERT_TRUE(e2e::WaitFor([&] { return server.StartupRequests() == 2; }, LongWait)) << play.Output();
    ASSERT_TRUE(e2e::WaitFor([&] { return play.Windows().size() == 1; }, LongWait)) << play.Output();
    ASSERT_TRUE(play.WaitForWindow()) << play.Output();
    EXPECT_TRUE(play.WaitForScreen("update-03-restarted", [&](const e2e::Screenshot& shot) {
        return shot.width > play.origin.x + MenuColumnX &&
               shot.At(play.origin.x + MenuColumnX, play.origin.y + MenuColumnY) == MenuColour;
    }));
    EXPECT_TRUE(Preference(play.dataFolder, "version.update").asBool()) << "marked before the file was replaced";

    play.game->Child().Signal(SIGTERM);
    EXPECT_EQ(play.game->Child().WaitForExit(LongWait), 0) << play.Output();
    EXPECT_TRUE(Discovered(play.dataFolder, ElementId::LAVA)) << ReadFile(play.dataFolder + "/kelvane.pref");
    EXPECT_FALSE(Preference(play.dataFolder, "version.update").asBool()) << "the restarted program cleared it";
    EXPECT_FALSE(play.LeftoverUpdateFile());
}

// A package that does not carry the release key's signature over exactly these bytes is refused before anything is
// written: the prompt reports it, answering ends the program, and the executable is the old one byte for byte. Each
// way of failing the check is a test of its own, so that they run side by side.
namespace {

enum class Refusal
{
    ChangedByte,
    DamagedPackage,
    OtherKey,
    NoKey,
};

std::string RefusalName(const testing::TestParamInfo<Refusal>& info)
{
    switch (info.param) {
    case Refusal::ChangedByte:
        return "ChangedByte";
    case Refusal::DamagedPackage:
        return "DamagedPackage";
    case Refusal::OtherKey:
        return "OtherKey";
    case Refusal::NoKey:
        return "NoKey";
    }
    return "Unknown";
}

class GameUpdateRefused : public testing::TestWithParam<Refusal>
{};

} // namespace

TEST_P(GameUpdateRefused, LeavesTheProgramUntouched)
{
    const e2e::VirtualDisplay display(1280, 1024);
    const signed_update::KeyPair release;
    const signed_update::KeyPair stranger;
    const std::string program = ReadFile(KELVANE_EXECUTABLE) + "\nnew build\n";
    const std::string signedProgram = release.Sign(program);

    std::string package = signed_update::Pack(signedProgram);
    std::string key = release.PublicHex();
    switch (GetParam()) {
    case Refusal::ChangedByte: {
        std::string changedByte = signedProgram;
        changedByte[changedByte.size() / 2] ^= 0x01;
        package = signed_update::Pack(changedByte);
        break;
    }
    case Refusal::DamagedPackage:
        package[package.size() / 2] ^= 0x01;
        break;
    case Refusal::OtherKey:
        key = stranger.PublicHex();
        break;
    case Refusal::NoKey:
        key.clear();
        break;
    }

    const std::string name = "refused-" + RefusalName({GetParam(), 0});
    UpdatingGame play(display, name);
    UpdateServer server(package);
    play.Start(server.Address(), key);
    ASSERT_TRUE(play.WaitForWindow()) << play.Output();
    ASSERT_TRUE(play.AcceptUpdate(name));
    ASSERT_TRUE(e2e::WaitFor([&] { return server.Fetched(); }, LongWait));
    EXPECT_EQ(play.AnswerFailure(name + "-reported"), 0) << play.Output();
    EXPECT_EQ(ReadFile(play.program), play.original);
    EXPECT_FALSE(play.LeftoverUpdateFile());
    EXPECT_FALSE(Preference(play.dataFolder, "version.update").asBool());
}

INSTANTIATE_TEST_SUITE_P(EachCheck, GameUpdateRefused,
                         testing::Values(Refusal::ChangedByte, Refusal::DamagedPackage, Refusal::OtherKey,
                                         Refusal::NoKey),
                         RefusalName);
