#include "e2e/Harness.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"
#include "support/Processes.h"
#include "support/servers/StandInSaveServer.h"
#include "support/servers/StandInServer.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// The online screens in the real window against a save server on loopback: every step is checked in what the server
// received or holds and in what the screen shows, and each screen is kept as a screenshot beside the data folder.
namespace {

// Where the bottom bar's buttons take a click, in window pixels. The save and login buttons are split: the part
// left of the divider does one thing, the rest another.
constexpr int BarY = 415;
constexpr int SearchButtonX = 9;
constexpr int UploadPartX = 100;
constexpr int UpVoteX = 200;
constexpr int TagsButtonX = 350;
constexpr int SignInPartX = 493;
constexpr int ProfilePartX = 540;

// Windows that centre themselves in the 629 x 424 game window.
const e2e::Geometry LoginWindow{214, 168, 200, 87};
const e2e::Geometry UploadWindow{94, 112, 440, 200};
const e2e::Geometry SaveIdWindow{184, 147, 244, 90};
const e2e::Geometry PreviewWindow{56, 41, 516, 342};
const e2e::Geometry TagsWindow{217, 87, 195, 250};
const e2e::Geometry ProfileWindow{196, 62, 236, 300};
// The search screen fills the window: its query box, and the first three of its five tiles a row.
const e2e::Geometry QueryBox{60, 10, 391, 17};
const e2e::Geometry FirstTile{2, 29, 123, 92};
const e2e::Geometry SecondTile{127, 29, 123, 92};
const e2e::Geometry ThirdTile{252, 29, 123, 92};

// The stone of the other player's save, in field cells.
constexpr int StoneLeft = 300;
constexpr int StoneTop = 200;
constexpr int StoneWidth = 10;
constexpr int StoneHeight = 5;

// A paused save with a box of STNE, as its container bytes.
std::string StoneSave()
{
    const std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    for (int y = StoneTop; y < StoneTop + StoneHeight; ++y)
        for (int x = StoneLeft; x < StoneLeft + StoneWidth; ++x)
            sim->PlaceParticle(-1, x, y, ElementId::STNE, 0);
    const std::unique_ptr<GameSave> save = sim->ExportSave();
    save->paused = true;
    const std::vector<char> bytes = save->Encode();
    return std::string(bytes.begin(), bytes.end());
}

std::array<int, 3> StoneColour()
{
    const std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    const unsigned colour = sim->elementTable[ElementId::STNE].Colour;
    return {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>(colour & 0xFF)};
}

// The particles of each element in a save's bytes.
std::vector<int> CountElements(const std::string& data)
{
    const GameSave save(data.data(), static_cast<int>(data.size()));
    std::vector<int> counts(ElementId::TableSize, 0);
    for (int i = 0; i < save.particleCount; ++i)
        if (save.particles[i].type > 0 && save.particles[i].type < ElementId::TableSize)
            ++counts[static_cast<size_t>(save.particles[i].type)];
    return counts;
}

bool Light(const std::array<int, 3>& pixel)
{
    return pixel[0] >= 150 && pixel[1] >= 150 && pixel[2] >= 150;
}

bool Lit(const std::array<int, 3>& pixel)
{
    return pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0;
}

size_t CountRequests(const standin::Server& server, const std::string& method, const std::string& path)
{
    const std::vector<standin::Request> received = server.Received();
    return static_cast<size_t>(std::count_if(received.begin(), received.end(), [&](const standin::Request& request) {
        return request.method == method && request.path == path;
    }));
}

// The game with its servers pointed at a stand-in.
class OnlineGame : public e2e::Player
{
public:
    OnlineGame(const std::string& folderName, const std::string& serverAddress, std::vector<std::string> arguments = {},
               std::map<std::string, std::string> environment = {})
        : Player(folderName, std::move(arguments), WithServers(std::move(environment), serverAddress))
    {}

    static std::map<std::string, std::string> WithServers(std::map<std::string, std::string> environment,
                                                          const std::string& serverAddress)
    {
        for (const char* name : {"KELVANE_SAVE_SERVER", "KELVANE_STATIC_SERVER", "KELVANE_UPDATE_SERVER"})
            environment[name] = serverAddress;
        return environment;
    }

    // Into the text box under the pointer, which a click has focused.
    void TypeInto(int x, int y, const std::string& text) const
    {
        Click(x, y);
        Xdotool({"type", "--delay", "30", text});
    }

    std::array<int, 3> At(const e2e::Screenshot& shot, int x, int y) const
    {
        return shot.At(origin.x + x, origin.y + y);
    }
    template <typename Test> bool Any(const e2e::Screenshot& shot, const e2e::Geometry& area, Test&& test) const
    {
        if (shot.width < origin.x + area.x + area.width || shot.height < origin.y + area.y + area.height)
            return false;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (test(At(shot, x, y)))
                    return true;
        return false;
    }
    // A window's frame is drawn light over the dark game.
    bool Shows(const e2e::Screenshot& shot, const e2e::Geometry& window) const
    {
        const e2e::Geometry top{window.x, window.y, window.width, 1};
        const e2e::Geometry left{window.x, window.y, 1, window.height};
        return Any(shot, top, Light) && Any(shot, left, Light);
    }
    // Takes screenshots under the name until one passes the test; the last one stays on disk.
    template <typename Test> bool WaitForScreen(const std::string& name, Test&& test) const
    {
        return e2e::WaitFor([&] { return test(Screen(name)); }, std::chrono::seconds(60));
    }
    bool WaitForWindow(const std::string& name, const e2e::Geometry& window) const
    {
        return WaitForScreen(name, [&](const e2e::Screenshot& shot) { return Shows(shot, window); });
    }
    bool WaitForWindowGone(const std::string& name, const e2e::Geometry& window) const
    {
        return WaitForScreen(name, [&](const e2e::Screenshot& shot) { return shot.width > 0 && !Shows(shot, window); });
    }

    std::string Preferences() const { return e2e::ReadFile(game.DataFolder() + "/kelvane.pref"); }
};

// Polls the stand-in's copy of a save until it passes the test.
template <typename Test> bool WaitForSave(const standin::StandInSaveServer& server, int id, Test&& test)
{
    return e2e::WaitFor(
        [&] {
            const std::optional<standin::StandInSaveServer::StoredSave> save = server.FindSave(id);
            return save && test(*save);
        },
        std::chrono::seconds(60));
}

} // namespace

// One player's evening online: sign in, draw, upload, find the upload by search, preview another player's save,
// comment on it, favour it, open it, vote for it, tag it, look at the own profile and sign out.
TEST(GameOnline, JourneyThroughTheOnlineScreens)
{
    standin::StandInSaveServer server;
    const int me = server.AddAccount("Journey", "secret");
    const int ann = server.AddAccount("ann", "hidden");
    standin::StandInSaveServer::StoredSave bridge;
    bridge.owner = "ann";
    bridge.name = "lava bridge";
    bridge.description = "stone over lava";
    bridge.data = StoneSave();
    bridge.upVoters = {ann};
    const int bridgeId = server.AddSave(bridge);
    const standin::Server& http = server.Http();

    OnlineGame play("online", server.Address());
    ASSERT_TRUE(play.Start()) << play.Output();
    play.Key("space");

    // Sign in: the login window takes the name and password, and closes once the server has said yes.
    play.Click(SignInPartX, BarY);
    ASSERT_TRUE(play.WaitForWindow("journey-01-login", LoginWindow));
    play.TypeInto(LoginWindow.x + 92, LoginWindow.y + 33, "Journey");
    play.TypeInto(LoginWindow.x + 92, LoginWindow.y + 54, "secret");
    play.Screen("journey-01-login");
    play.Key("Return");
    ASSERT_TRUE(e2e::WaitFor([&] { return CountRequests(http, "POST", "/Login.json") == 1; }));
    ASSERT_TRUE(play.WaitForWindowGone("journey-02-signed-in", LoginWindow)) << play.Output();

    // Draw: one click of the round brush lays 49 particles of water on the paused field.
    play.Click(100, 100);
    ASSERT_TRUE(play.WaitForScreen("journey-03-drawn", [&](const e2e::Screenshot& shot) {
        return shot.width > 0 && Lit(play.At(shot, 100, 100));
    }));

    // Upload it, published, under a name of its own; the server then tells its number.
    play.Click(UploadPartX, BarY);
    ASSERT_TRUE(play.WaitForWindow("journey-04-upload", UploadWindow));
    play.TypeInto(UploadWindow.x + 60, UploadWindow.y + 33, "stone bridge");
    play.Click(UploadWindow.x + 14, UploadWindow.y + 53);
    play.Screen("journey-04-upload");
    play.Key("Return");
    const int uploadId = bridgeId + 1;
    ASSERT_TRUE(WaitForSave(server, uploadId, [](const auto&) { return true; })) << play.Output();
    {
        const standin::StandInSaveServer::StoredSave upload = *server.FindSave(uploadId);
        EXPECT_EQ(upload.name, "stone bridge");
        EXPECT_EQ(upload.owner, "Journey");
        EXPECT_TRUE(upload.published);
        const std::vector<int> counts = CountElements(upload.data);
        EXPECT_EQ(counts[ElementId::WATR], 49);
    }
    ASSERT_TRUE(play.WaitForWindow("journey-05-save-id", SaveIdWindow));
    play.Key("Escape");
    ASSERT_TRUE(play.WaitForWindowGone("journey-05-dismissed", SaveIdWindow));

    // Search: both bridges match, the other player's first by its score; the third tile stays empty.
    play.Click(SearchButtonX, BarY);
    ASSERT_TRUE(play.WaitForScreen("journey-06-search",
                                   [&](const e2e::Screenshot& shot) { return play.Any(shot, QueryBox, Light); }));
    play.TypeInto(QueryBox.x + 100, QueryBox.y + 8, "bridge");
    play.Key("Return");
    ASSERT_TRUE(e2e::WaitFor([&] {
        for (const standin::Request& request : http.Received())
            if (request.path == "/Browse.json" && request.query.count("Search_Query") != 0 &&
                request.query.at("Search_Query").find("bridge") != std::string::npos)
                return true;
        return false;
    }));
    ASSERT_TRUE(play.WaitForScreen("journey-06-search", [&](const e2e::Screenshot& shot) {
        return play.Any(shot, FirstTile, Lit) && play.Any(shot, SecondTile, Lit);
    }));
    EXPECT_FALSE(play.Any(play.Screen("journey-06-search"), ThirdTile, Light));

    // Preview the other player's save from its tile.
    play.Click(FirstTile.x + FirstTile.width / 2, FirstTile.y + FirstTile.height / 2);
    ASSERT_TRUE(e2e::WaitFor([&] { return CountRequests(http, "GET", "/Browse/View.json") >= 1; }));
    ASSERT_TRUE(play.WaitForWindow("journey-07-preview", PreviewWindow));
    const int buttonsY = PreviewWindow.y + PreviewWindow.height - 10;
    // The comment entry comes with the comments, its Submit button framed at the bottom right.
    ASSERT_TRUE(e2e::WaitFor([&] { return CountRequests(http, "GET", "/Browse/Comments.json") >= 1; }));
    const e2e::Geometry submit{PreviewWindow.x + PreviewWindow.width - 40, PreviewWindow.y + PreviewWindow.height - 19,
                               40, 19};
    ASSERT_TRUE(play.WaitForScreen("journey-07-preview", [&](const e2e::Screenshot& shot) {
        return play.Any(shot, {submit.x, submit.y, submit.width, 1}, Light);
    }));

    // Comment, then favour.
    play.TypeInto(PreviewWindow.x + 330, buttonsY, "nice bridge");
    play.Click(PreviewWindow.x + PreviewWindow.width - 20, buttonsY);
    ASSERT_TRUE(WaitForSave(server, bridgeId, [&](const auto& save) {
        return save.comments.size() == 1 && save.comments.front().text == "nice bridge" &&
               save.comments.front().userId == me;
    }));
    play.Screen("journey-08-commented");
    play.Click(PreviewWindow.x + 75, buttonsY);
    ASSERT_TRUE(WaitForSave(server, bridgeId, [&](const auto& save) { return save.favouredBy.count(me) == 1; }));
    play.Screen("journey-09-favoured");

    // Open: the preview gives way to the game with the save's stone in the field.
    play.Click(PreviewWindow.x + 25, buttonsY);
    const std::array<int, 3> stone = StoneColour();
    ASSERT_TRUE(play.WaitForScreen("journey-10-opened", [&](const e2e::Screenshot& shot) {
        return shot.width > 0 && !play.Shows(shot, PreviewWindow) &&
               play.At(shot, StoneLeft + 2, StoneTop + 2) == stone;
    })) << play.Output();

    // Vote it up.
    play.Click(UpVoteX, BarY);
    ASSERT_TRUE(WaitForSave(server, bridgeId, [&](const auto& save) { return save.upVoters.count(me) == 1; }));
    play.Screen("journey-11-voted");

    // Tag it.
    play.Click(TagsButtonX, BarY);
    ASSERT_TRUE(play.WaitForWindow("journey-12-tags", TagsWindow));
    play.TypeInto(TagsWindow.x + 70, TagsWindow.y + TagsWindow.height - 32, "arch");
    play.Click(TagsWindow.x + 167, TagsWindow.y + TagsWindow.height - 32);
    ASSERT_TRUE(
        WaitForSave(server, bridgeId, [](const auto& save) { return save.tags == std::vector<std::string>{"arch"}; }));
    play.Screen("journey-12-tags");
    play.Click(TagsWindow.x + TagsWindow.width / 2, TagsWindow.y + TagsWindow.height - 8);
    ASSERT_TRUE(play.WaitForWindowGone("journey-12-closed", TagsWindow));

    // The own profile, fetched by name.
    play.Click(ProfilePartX, BarY);
    ASSERT_TRUE(e2e::WaitFor([&] { return CountRequests(http, "GET", "/User.json") >= 1; }));
    ASSERT_TRUE(play.WaitForWindow("journey-13-profile", ProfileWindow));
    // Once the reply is in, the details fill the frame.
    const e2e::Geometry details{ProfileWindow.x + 2, ProfileWindow.y + 2, ProfileWindow.width - 4,
                                ProfileWindow.height - 20};
    EXPECT_TRUE(play.WaitForScreen("journey-13-profile",
                                   [&](const e2e::Screenshot& shot) { return play.Any(shot, details, Light); }));
    play.Click(ProfileWindow.x + 40, ProfileWindow.y + ProfileWindow.height - 8);
    ASSERT_TRUE(play.WaitForWindowGone("journey-13-closed", ProfileWindow));

    // Sign out: the login window's left button leaves nobody signed in, and the login is not kept.
    play.Click(SignInPartX, BarY);
    ASSERT_TRUE(play.WaitForWindow("journey-14-sign-out", LoginWindow));
    play.Click(LoginWindow.x + 50, LoginWindow.y + 78);
    ASSERT_TRUE(play.WaitForWindowGone("journey-15-signed-out", LoginWindow));
    EXPECT_EQ(play.Quit(), 0) << play.Output();
    const std::string preferences = play.Preferences();
    EXPECT_FALSE(preferences.empty());
    EXPECT_EQ(preferences.find(server.FindAccount(me)->sessionId), std::string::npos) << preferences;
}

// A save link on the command line opens that save from the server: its stone lies in the field.
TEST(GameOnline, SaveLinkOnTheCommandLineOpensTheSave)
{
    standin::Server server;
    const std::string data = StoneSave();
    server.Route("GET", "/Browse/View.json", [](const standin::Request&) {
        Json::Value record;
        record["ID"] = 42;
        record["Date"] = 1700000000;
        record["Version"] = 7;
        record["ScoreUp"] = 1;
        record["ScoreDown"] = 0;
        record["Username"] = "ann";
        record["Name"] = "lava bridge";
        record["Description"] = "stone over lava";
        record["Comments"] = 0;
        record["Views"] = 3;
        record["Published"] = true;
        record["Tags"] = Json::Value(Json::arrayValue);
        return standin::Reply::Text(Json::writeString(Json::StreamWriterBuilder(), record));
    });
    server.Route("GET", "/42.kvb", [&](const standin::Request&) { return standin::Reply::Text(data); });

    OnlineGame play("save-link", server.Address(), {"kvsave", "kvsave:42"});
    ASSERT_TRUE(play.Start()) << play.Output();
    const std::array<int, 3> stone = StoneColour();
    EXPECT_TRUE(play.WaitForScreen("save-link", [&](const e2e::Screenshot& shot) {
        return shot.width > 0 && play.At(shot, StoneLeft + 2, StoneTop + 2) == stone &&
               play.At(shot, StoneLeft + StoneWidth + 2, StoneTop + 2) == std::array<int, 3>{0, 0, 0};
    })) << play.Output();
    bool askedForRecord = false;
    for (const standin::Request& request : server.Received())
        askedForRecord = askedForRecord || (request.path == "/Browse/View.json" && request.query.count("ID") != 0 &&
                                            request.query.at("ID") == "42");
    EXPECT_TRUE(askedForRecord);
    EXPECT_EQ(play.Quit(), 0) << play.Output();
}

namespace {

// A field of the game's /proc status ("VmRSS", "VmHWM"), in bytes; 0 once the process has gone.
long long StatusBytes(pid_t game, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(game) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

size_t CountLines(const std::string& text, const std::string& line)
{
    size_t count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

} // namespace

// A static server that sends thumbnails of a few hundred bytes, each declaring 8000 x 8000 pixels, for a whole page
// of the browser: the game stays small, and shows the pictures as placeholders.
TEST(GameOnline, HugeThumbnailsDoNotExhaustMemory)
{
    constexpr long long Limit = 300LL << 20;
    standin::StandInSaveServer server;
    standin::StandInSaveServer::StoredSave save;
    save.owner = "ann";
    save.packedThumbnail = standin::StandInSaveServer::PackedBlankPicture(8000, 8000);
    ASSERT_LT(save.packedThumbnail.size(), 1000u);
    for (int i = 0; i < 20; ++i) {
        save.name = "huge " + std::to_string(i);
        server.AddSave(save);
    }
    OnlineGame play("huge-thumbnails", server.Address());
    ASSERT_TRUE(play.Start()) << play.Output();
    const pid_t game = play.game.Child().Id();

    // The front listing shows fewer tiles; a search fills the page with twenty.
    play.Click(SearchButtonX, BarY);
    ASSERT_TRUE(play.WaitForScreen("huge-thumbnails-search",
                                   [&](const e2e::Screenshot& shot) { return play.Any(shot, QueryBox, Light); }));
    play.TypeInto(QueryBox.x + 100, QueryBox.y + 8, "huge");
    play.Key("Return");
    ASSERT_TRUE(e2e::WaitFor(
        [&] {
            return StatusBytes(game, "VmHWM") > Limit ||
                   CountLines(play.Output(), "Image too large, 8000 x 8000\n") == 20;
        },
        std::chrono::seconds(120)));
    // The placeholder's x shows inside the first tile's frame.
    const e2e::Geometry firstPicture{FirstTile.x + 8, FirstTile.y + 4, 90, 55};
    ASSERT_TRUE(play.WaitForScreen("huge-thumbnails-page", [&](const e2e::Screenshot& shot) {
        return StatusBytes(game, "VmHWM") > Limit || play.Any(shot, firstPicture, Light);
    }));
    const long long peak = StatusBytes(game, "VmHWM");
    std::cout << "resident now " << (StatusBytes(game, "VmRSS") >> 20) << " MiB, at most " << (peak >> 20) << " MiB\n";
    EXPECT_LT(peak, Limit);
}

namespace {

// Whether the process has ended: it is gone, or it is a zombie whose parent has still to reap it.
bool HasEnded(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos || line.rfind(')') + 2 >= line.size())
        return true;
    return line[line.rfind(')') + 2] == 'Z';
}

} // namespace

// Without a desktop the opener runs the browser in the foreground until it is closed. The stand-in opener on the
// game's search path does the same (it waits for the test's word, or gives up after a minute); meanwhile the game
// goes on, and the opener is never left as a zombie of the game's.
TEST(GameOnline, TheGameGoesOnWhileTheBrowserRuns)
{
    standin::StandInSaveServer server;
    standin::StandInSaveServer::StoredSave save;
    save.owner = "ann";
    save.name = "stone";
    save.data = StoneSave();
    const int id = server.AddSave(save);

    std::string folder = testing::TempDir() + "kelvane_e2e_opener_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    {
        std::ofstream script(folder + "/xdg-open");
        script << "#!/bin/sh\n"
               << "printf '%s' \"$1\" > '" << folder << "/argument'\n"
               << "echo $$ > '" << folder << "/pid.new' && mv '" << folder << "/pid.new' '" << folder << "/pid'\n"
               << "n=0; while [ ! -e '" << folder << "/release' ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n+1)); done\n";
    }
    std::filesystem::permissions(folder + "/xdg-open", std::filesystem::perms::owner_all);
    const char* searchPath = std::getenv("PATH");
    OnlineGame play("browser-opener", server.Address(), {},
                    {{"PATH", folder + ":" + std::string(searchPath ? searchPath : "/usr/bin:/bin")}});
    ASSERT_TRUE(play.Start()) << play.Output();
    const pid_t game = play.game.Child().Id();

    play.Click(SearchButtonX, BarY);
    ASSERT_TRUE(play.WaitForScreen("opener-search",
                                   [&](const e2e::Screenshot& shot) { return play.Any(shot, QueryBox, Light); }));
    play.TypeInto(QueryBox.x + 100, QueryBox.y + 8, "stone");
    play.Key("Return");
    ASSERT_TRUE(play.WaitForScreen("opener-found",
                                   [&](const e2e::Screenshot& shot) { return play.Any(shot, FirstTile, Lit); }));
    play.Click(FirstTile.x + FirstTile.width / 2, FirstTile.y + FirstTile.height / 2);
    ASSERT_TRUE(play.WaitForWindow("opener-preview", PreviewWindow));
    play.Click(PreviewWindow.x + 199 + 54, PreviewWindow.y + PreviewWindow.height - 10); // "Open in browser"
    ASSERT_TRUE(e2e::WaitFor([&] { return std::filesystem::exists(folder + "/pid"); })) << play.Output();
    EXPECT_EQ(e2e::ReadFile(folder + "/argument"),
              "http://" + server.Address() + "/Browse/View.html?ID=" + std::to_string(id));

    // While the browser runs, the game still takes input: Escape closes the preview.
    play.Key("Escape");
    const e2e::Geometry browserButton{PreviewWindow.x + 199, PreviewWindow.y + PreviewWindow.height - 18, 108, 16};
    EXPECT_TRUE(play.WaitForScreen("opener-preview-closed", [&](const e2e::Screenshot& shot) {
        return shot.width > 0 && !play.Any(shot, browserButton, Light);
    }));
    const pid_t opener = std::stoi(e2e::ReadFile(folder + "/pid"));
    const auto children = ChildrenOf(game);
    EXPECT_TRUE(std::none_of(children.begin(), children.end(),
                             [&](const auto& child) { return child.first == opener || child.second; }));

    // The opener has to see the word before its folder goes: the game does not wait for it, so it may well be
    // nobody's child by now and the game's list of children says nothing of it.
    std::ofstream(folder + "/release") << "go\n";
    EXPECT_TRUE(e2e::WaitFor([&] { return HasEnded(opener); }));
    const auto after = ChildrenOf(game);
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](const auto& child) { return child.second; }))
        << "nothing of the game's is left unreaped";
    EXPECT_EQ(play.Quit(), 0);
    std::filesystem::remove_all(folder);
}
