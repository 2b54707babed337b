#include "e2e/Harness.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Whether some pixel of the rectangle is brighter than the colour's channels by at least the margin.
bool HasPixelBrighterThan(const e2e::Screenshot& shot, const e2e::Geometry& area, int level)
{
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const auto pixel = shot.At(x, y);
            if (pixel[0] > level && pixel[1] > level && pixel[2] > level)
                return true;
        }
    return false;
}

// The frame of the menu column's first button: at full strength only while nothing covers the game screen, since
// the screen under a dialogue is darkened.
constexpr std::array<int, 3> MenuButtonFrame = {200, 200, 200};

bool GameScreenUncovered(const e2e::Screenshot& shot, int scale)
{
    return shot.width >= 629 * scale && shot.At(613 * scale, 248 * scale) == MenuButtonFrame;
}

} // namespace

// A first start on a large desktop doubles the window and asks whether to keep it; Escape answers Cancel and the
// window returns to its own size. A terminate request is a quit: the preferences keep the size in use.
TEST(GameWindow, FirstStartOnLargeDesktopAsksAboutDoubleSize)
{
    e2e::VirtualDisplay display(1920, 1080);
    e2e::Game game(display, e2e::MakeFreshFolder("large"));
    ASSERT_TRUE(game.WaitForWindow());
    ASSERT_TRUE(game.WaitForSize(1258, 848));

    // The prompt is drawn in the middle of the window, over the darkened game screen.
    bool promptShown = false;
    e2e::WaitFor([&] {
        const e2e::Screenshot shot = game.TakeScreenshot("large-prompt");
        promptShown = shot.width == 1920 && HasPixelBrighterThan(shot, {400, 300, 460, 250}, 150) &&
                      !GameScreenUncovered(shot, 2);
        return promptShown;
    });
    EXPECT_TRUE(promptShown);

    game.PressKey("Escape");
    EXPECT_TRUE(game.WaitForSize(629, 424));
    EXPECT_TRUE(e2e::WaitFor([&] { return GameScreenUncovered(game.TakeScreenshot("large-after-cancel"), 1); }));

    game.Child().Signal(SIGTERM);
    EXPECT_EQ(game.Child().WaitForExit(), 0) << ReadFile(game.DataFolder() + "/output.txt");
    const std::string preferences = ReadFile(game.DataFolder() + "/kelvane.pref");
    EXPECT_NE(preferences.find("\"Scale\" : 1"), std::string::npos) << preferences;
}

TEST(GameWindow, OrdinaryDesktopStartsAtSingleSizeWithoutPrompt)
{
    e2e::VirtualDisplay display(1280, 1024);
    e2e::Game game(display, e2e::MakeFreshFolder("ordinary"));
    ASSERT_TRUE(game.WaitForWindow());
    EXPECT_TRUE(game.WaitForSize(629, 424));
    // The game screen shows at once and nothing comes over it.
    EXPECT_TRUE(e2e::WaitFor([&] { return GameScreenUncovered(game.TakeScreenshot("ordinary"), 1); }));

    game.Child().Signal(SIGTERM);
    EXPECT_EQ(game.Child().WaitForExit(), 0) << ReadFile(game.DataFolder() + "/output.txt");
}

// A fault shows the report screen over the last frame; closing the window then ends the program with status -1.
TEST(GameWindow, FaultShowsTheReportScreenUntilClosed)
{
    e2e::VirtualDisplay display(1280, 1024);
    e2e::Game game(display, e2e::MakeFreshFolder("fault"));
    ASSERT_TRUE(game.WaitForWindow());
    ASSERT_TRUE(game.WaitForSize(629, 424));
    // The window is there before the start-up has set its fault handlers; the first frame of the game screen comes
    // after them.
    ASSERT_TRUE(e2e::WaitFor([&] { return GameScreenUncovered(game.TakeScreenshot("fault-before"), 1); }));

    game.Child().Signal(SIGSEGV);
    // The blue backdrop at alpha 210 over black, and white text in the rows of the three texts.
    e2e::Screenshot shot;
    const bool blue = e2e::WaitFor([&] {
        shot = game.TakeScreenshot("fault");
        if (shot.width != 1280)
            return false;
        const auto pixel = shot.At(5, 5);
        const int expected[] = {17 * 210 / 255, 114 * 210 / 255, 169 * 210 / 255};
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(pixel[channel] - expected[channel]) > 2)
                return false;
        return true;
    });
    ASSERT_TRUE(blue);
    EXPECT_TRUE(HasPixelBrighterThan(shot, {0, 424 / 2 - 86, 629, 10}, 200));
    EXPECT_TRUE(HasPixelBrighterThan(shot, {0, 424 / 2 - 72, 629, 22}, 200));

    game.Child().Signal(SIGTERM);
    EXPECT_EQ(game.Child().WaitForExit(), 255);
}
