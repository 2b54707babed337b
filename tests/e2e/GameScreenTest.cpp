#include "e2e/Harness.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int FieldWidth = 612;
constexpr int FieldHeight = 384;

// The pixels that are not black inside the rectangle.
int CountLit(const e2e::Screenshot& shot, int left, int top, int width, int height)
{
    int lit = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const auto pixel = shot.At(x, y);
            if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0)
                ++lit;
        }
    return lit;
}

int CountLit(const e2e::Screenshot& shot)
{
    return CountLit(shot, 0, 0, shot.width, shot.height);
}

// Whether a pixel of the rectangle, given in window pixels, passes the test.
template <typename Test>
bool HasPixel(const e2e::Screenshot& shot, const e2e::Geometry& window, const e2e::Geometry& area, Test&& test)
{
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (test(shot.At(window.x + x, window.y + y)))
                return true;
    return false;
}

// The game screen's player also reads the field screenshots that the game itself writes.
class PlayedGame : public e2e::Player
{
public:
    using Player::Player;

    // A section's button in the menu column opens its tools at the pointer's next move over it.
    void HoverMenu(int y) const
    {
        MoveTo(620, y);
        MoveTo(621, y + 1);
    }

    // Asks the game for a screenshot and reads the file it writes into its folder.
    e2e::Screenshot FieldScreenshot()
    {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot_%06d.png", screenshots++);
        const std::string path = game.DataFolder() + "/" + name;
        Key("p");
        e2e::Screenshot shot;
        if (!e2e::WaitFor([&] { return std::filesystem::exists(path); }))
            return shot;
        const e2e::ToolResult raw = display.Run({"convert", path, "-depth", "8", "rgb:-"});
        const e2e::ToolResult size = display.Run({"identify", "-format", "%w %h", path});
        std::istringstream(size.output) >> shot.width >> shot.height;
        shot.rgb.assign(raw.output.begin(), raw.output.end());
        if (shot.rgb.size() != static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height) * 3)
            shot = {};
        return shot;
    }

    // Waits until the pixel of the program's screen has the colour.
    bool WaitForPixel(int x, int y, std::array<int, 3> colour, const std::string& name) const
    {
        return e2e::WaitFor([&] {
            const e2e::Screenshot shot = Screen(name);
            return shot.width > origin.x + x && shot.height > origin.y + y &&
                   shot.At(origin.x + x, origin.y + y) == colour;
        });
    }

    int screenshots = 0;
};

constexpr std::array<int, 3> Black = {0, 0, 0};

std::array<int, 3> ColourOf(const Simulation& sim, int element)
{
    const unsigned colour = sim.elementTable[element].Colour;
    return {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>(colour & 0xFF)};
}

} // namespace

// Paused, a box of STNE dragged with ctrl from (100, 100) to (109, 109) is all the 'p' screenshot holds: a PNG of
// the field with exactly its 100 pixels lit, in the game's folder.
TEST(GameScreen, ScreenshotHoldsTheFieldAsDrawn)
{
    PlayedGame play("stone");
    ASSERT_TRUE(play.Start()) << play.Output();
    play.Key("space");
    // STNE is the only tool of the powders section.
    play.HoverMenu(312);
    ASSERT_TRUE(play.WaitForPixel(575, 387, {160, 160, 160}, "stone-menu"));
    play.Click(588, 394);
    play.MoveTo(100, 100);
    play.Xdotool({"keydown", "ctrl"});
    play.Xdotool({"mousedown", "1"});
    play.MoveTo(105, 105);
    play.MoveTo(109, 109);
    play.Xdotool({"mouseup", "1"});
    play.Xdotool({"keyup", "ctrl"});

    const e2e::Screenshot shot = play.FieldScreenshot();
    ASSERT_EQ(shot.width, FieldWidth);
    ASSERT_EQ(shot.height, FieldHeight);
    EXPECT_EQ(CountLit(shot), 100);
    EXPECT_EQ(CountLit(shot, 100, 100, 10, 10), 100);
    EXPECT_EQ(play.Quit(), 0) << play.Output();
}

// From an empty folder the game opens on its own screen with the five starting elements, each alone in its menu,
// and no menu for the sections still undiscovered.
TEST(GameScreen, FirstStartOffersTheFiveStartingElements)
{
    PlayedGame play("first");
    ASSERT_TRUE(play.Start()) << play.Output();
    const std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();

    // The menu column holds nine sections, from the walls at y 248 to the favourites at 376.
    ASSERT_TRUE(play.WaitForPixel(613, 248, {200, 200, 200}, "first-start"));
    const e2e::Screenshot screen = play.Screen("first-start");
    for (int y = 248; y <= 376; y += 16)
        EXPECT_NE(screen.At(play.origin.x + 613, play.origin.y + y), Black) << y;
    EXPECT_EQ(screen.At(play.origin.x + 613, play.origin.y + 232), Black);

    const struct
    {
        int menuY;
        int element;
    } menus[] = {
        {264, ElementId::FIRE},
        {280, ElementId::O2},
        {296, ElementId::WATR},
        {312, ElementId::STNE},
    };
    for (const auto& menu : menus) {
        play.HoverMenu(menu.menuY);
        EXPECT_TRUE(play.WaitForPixel(575, 387, ColourOf(*sim, menu.element), "first-menu")) << menu.element;
        const e2e::Screenshot shot = play.Screen("first-menu");
        // Alone in its menu: nothing left of its button.
        EXPECT_EQ(shot.At(play.origin.x + 560, play.origin.y + 394), Black) << menu.element;
    }
    // NONE, the eraser, is the special section's only tool; its button carries the right-hand slot's blue frame.
    play.HoverMenu(328);
    EXPECT_TRUE(play.WaitForPixel(573, 385, {0, 0, 255}, "first-none"));
    EXPECT_EQ(play.Screen("first-none").At(play.origin.x + 560, play.origin.y + 394), Black);
    EXPECT_EQ(play.Quit(), 0) << play.Output();
}

// A save file named on the command line opens in the game; a file that is no save, is empty or is missing, and a
// save link that cannot be loaded, say so over the game with its empty field.
TEST(GameScreen, CommandLineOpensASaveFile)
{
    const std::string folder = e2e::MakeFreshFolder("open-files");
    const std::string savePath = folder + "/box.kvs";
    {
        const std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
        for (int y = 200; y < 205; ++y)
            for (int x = 300; x < 310; ++x)
                sim->PlaceParticle(-1, x, y, ElementId::STNE, 0);
        // Paused, so that the stone lies still until the screenshot.
        const std::unique_ptr<GameSave> save = sim->ExportSave();
        save->paused = true;
        const std::vector<char> bytes = save->Encode();
        std::ofstream(savePath, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string junkPath = folder + "/junk.kvs";
    std::ofstream(junkPath) << "not a save";
    const std::string emptyPath = folder + "/empty.kvs";
    std::ofstream{emptyPath};

    {
        PlayedGame play("open", {"open", savePath});
        ASSERT_TRUE(play.Start()) << play.Output();
        const e2e::Screenshot shot = play.FieldScreenshot();
        EXPECT_EQ(CountLit(shot, 300, 200, 10, 5), 50);
        EXPECT_EQ(CountLit(shot), 50);
        EXPECT_EQ(play.Quit(), 0) << play.Output();
    }
    // A save link that is no number, and one to a save server that is down (nothing listens on port 1).
    const struct
    {
        std::vector<std::string> arguments;
        const char* name;
    } failures[] = {
        {{"open", junkPath}, "open-junk"},
        {{"open", emptyPath}, "open-empty"},
        {{"open", folder + "/missing.kvs"}, "open-missing"},
        {{"kvsave", "kvsave:abc"}, "link-bad"},
        {{"kvsave", "kvsave:12"}, "link-server-down"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        PlayedGame play(failure.name, failure.arguments, {{"KELVANE_SAVE_SERVER", "127.0.0.1:1"}});
        ASSERT_TRUE(play.Start()) << play.Output();
        // The error message: a framed box in the middle with its title in red, over the game darkened behind it:
        // the menu column's top button and the bottom bar's frame still show.
        const auto messageShown = [&](const e2e::Screenshot& screen) {
            return screen.width > 0 && HasPixel(screen, play.origin, {200, 160, 230, 100}, [](auto pixel) {
                       return pixel[0] > 200 && pixel[1] < 120 && pixel[2] < 120;
                   });
        };
        const auto gameBehind = [&](const e2e::Screenshot& screen) {
            const auto lit = [](auto pixel) { return pixel[0] > 60 && pixel[1] > 60 && pixel[2] > 60; };
            return HasPixel(screen, play.origin, {613, 248, 1, 1}, lit) &&
                   HasPixel(screen, play.origin, {0, 384, 629, 40}, lit);
        };
        EXPECT_TRUE(e2e::WaitFor([&] {
            const e2e::Screenshot screen = play.Screen(failure.name);
            return messageShown(screen) && gameBehind(screen);
        }));
        // Dismissed, it uncovers the game, which goes on with an empty field.
        play.Key("Return");
        EXPECT_TRUE(play.WaitForPixel(613, 248, {200, 200, 200}, "open-dismissed"));
        EXPECT_FALSE(messageShown(play.Screen("open-dismissed")));
        EXPECT_EQ(CountLit(play.FieldScreenshot()), 0);
        EXPECT_EQ(play.Quit(), 0) << play.Output();
        if (failure.arguments[1] == junkPath) {
            EXPECT_NE(play.Output().find("No data"), std::string::npos) << play.Output();
        }
    }
}

// Paused, a WATR click covers the round brush; Tab gives the square and then the triangle, and undo takes back only
// the last stroke.
TEST(GameScreen, BrushesPaintTheirShapesAndUndoTakesBackTheLastStroke)
{
    PlayedGame play("brushes");
    ASSERT_TRUE(play.Start()) << play.Output();
    play.Key("space");

    play.Click(100, 100);
    e2e::Screenshot shot = play.FieldScreenshot();
    ASSERT_EQ(shot.width, FieldWidth);
    EXPECT_EQ(CountLit(shot, 80, 80, 40, 40), 49);
    EXPECT_EQ(CountLit(shot), 49);

    play.Key("Tab");
    play.Click(200, 100);
    play.Key("Tab");
    play.Click(300, 100);
    shot = play.FieldScreenshot();
    EXPECT_EQ(CountLit(shot, 80, 80, 40, 40), 49);
    EXPECT_EQ(CountLit(shot, 180, 80, 40, 40), 81);
    EXPECT_EQ(CountLit(shot, 280, 80, 40, 40), 41);
    EXPECT_EQ(CountLit(shot), 49 + 81 + 41);

    play.Key("ctrl+z");
    shot = play.FieldScreenshot();
    EXPECT_EQ(CountLit(shot, 80, 80, 40, 40), 49);
    EXPECT_EQ(CountLit(shot, 180, 80, 40, 40), 81);
    EXPECT_EQ(CountLit(shot), 49 + 81);

    EXPECT_EQ(play.Quit(), 0) << play.Output();
}
