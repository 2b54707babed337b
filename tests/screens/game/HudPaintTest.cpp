#include "screens/game/GameControllerFixture.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A recorded frame: binary PPM of the field.
struct Frame
{
    int width = 0;
    int height = 0;
    std::string rgb;

    std::array<int, 3> At(int x, int y) const
    {
        const size_t at = (static_cast<size_t>(y) * width + x) * 3;
        return {static_cast<unsigned char>(rgb[at]), static_cast<unsigned char>(rgb[at + 1]),
                static_cast<unsigned char>(rgb[at + 2])};
    }
    bool BlackIn(int left, int top, int w, int h) const
    {
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x)
                if (At(x, y) != std::array<int, 3>{0, 0, 0})
                    return false;
        return true;
    }
};

Frame ReadFrame(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    Frame frame;
    file >> magic >> frame.width >> frame.height >> maximum;
    file.get();
    frame.rgb.assign(std::istreambuf_iterator<char>(file), {});
    if (magic != "P6" || maximum != 255 || frame.rgb.size() != static_cast<size_t>(frame.width) * frame.height * 3)
        return {};
    return frame;
}

int Brightness(std::array<int, 3> pixel)
{
    return pixel[0] + pixel[1] + pixel[2];
}

int Brightness(uint32_t pixel)
{
    return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
}

} // namespace

class HudPaint : public GameControllerTest
{
protected:
    HudPaint()
    {
        Model().SetPausedState(true);
        View().introTextPresence = 0;
    }

    // The brightest pixel of a window rectangle as last painted.
    int BrightestIn(int left, int top, int w, int h)
    {
        int brightest = 0;
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x)
                brightest = std::max(brightest, Brightness(driver.PixelAt(x, y)));
        return brightest;
    }
    bool HasColourIn(int left, int top, int w, int h, bool (*test)(int r, int g, int b))
    {
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x) {
                const uint32_t pixel = driver.PixelAt(x, y);
                if (test((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF))
                    return true;
            }
        return false;
    }
};

// The picture is taken before the HUD is drawn: a copy selection's shade and dotted frame are in it, the log and
// the texts over the field are not, though the screen shows them.
TEST_F(HudPaint, ScreenshotDuringASelectionHoldsTheShadeButNoHud)
{
    for (int y = 90; y < 160; ++y)
        for (int x = 50; x < 250; ++x)
            Sim().PlaceParticle(-1, x, y, ElementId::STNE, 0);
    Model().AddLogEntry("A line of the log", false);
    driver.KeyDown('c', 'c', {.ctrl = true});
    driver.KeyUp('c', 'c', {.ctrl = true});
    driver.Press(100, 100);
    driver.MoveTo(200, 150);
    driver.Frame();
    driver.Key('p', 'p');
    View().recording = true;
    driver.Frame();
    View().recording = false;

    ASSERT_TRUE(std::filesystem::exists("screenshot_000000.png"));
    const Frame frame = ReadFrame("frame_000000.ppm");
    ASSERT_EQ(frame.width, 612);
    ASSERT_EQ(frame.height, 384);
    const int inside = Brightness(frame.At(150, 120));
    const int outside = Brightness(frame.At(60, 120));
    EXPECT_GT(outside, 0);
    EXPECT_LT(outside, inside);
    EXPECT_EQ(Brightness(frame.At(230, 95)), outside);
    // Every second pixel of the selection's edge is marked.
    EXPECT_NE(frame.At(100, 100), frame.At(150, 120));
    EXPECT_EQ(frame.At(101, 100), frame.At(150, 120));
    // Neither the log nor the status line nor the particle information.
    EXPECT_TRUE(frame.BlackIn(17, 330, 150, 31));
    EXPECT_TRUE(frame.BlackIn(12, 12, 100, 15));
    EXPECT_TRUE(frame.BlackIn(420, 12, 180, 15));
    // The screen has them all.
    EXPECT_GT(BrightestIn(20, 350, 100, 10), 600);
    EXPECT_GT(BrightestIn(16, 16, 40, 10), 300);
    EXPECT_GT(BrightestIn(520, 16, 76, 10), 300);
}

// Hiding the HUD takes away the status line and the particle information only.
TEST_F(HudPaint, HiddenHudKeepsLogTipsIntroAndRecordingIndicator)
{
    const auto cyan = [](int r, int g, int b) { return b > 100 && g > 80 && r < g / 2; };
    const auto recordRed = [](int r, int g, int b) { return r > 150 && g < r / 3 && b < r / 3; };
    Model().AddLogEntry("A line of the log", false);
    driver.Frame();
    EXPECT_TRUE(HasColourIn(16, 16, 50, 10, cyan));
    EXPECT_GT(BrightestIn(520, 16, 76, 10), 300);

    driver.Key('h', 'h');
    View().buttonTipText = "A bottom bar tip";
    View().buttonTipPresence = 120;
    View().introTextPresence = 0;
    driver.Frame();
    EXPECT_FALSE(HasColourIn(12, 12, 100, 15, cyan));
    EXPECT_EQ(BrightestIn(400, 12, 200, 15), 0);
    EXPECT_GT(BrightestIn(20, 350, 100, 10), 600);
    EXPECT_GT(BrightestIn(16, 360, 100, 10), 600);

    View().recording = true;
    driver.Frame();
    View().recording = false;
    EXPECT_TRUE(HasColourIn(540, 16, 60, 10, recordRed));

    View().introTextPresence = GameView::IntroFrames;
    driver.Frame();
    EXPECT_GT(BrightestIn(16, 20, 300, 60), 300);
}
