/*
 * Drives the colour picker with simulated mouse and keyboard input and checks its state, its text
 * boxes and the pixels it draws. A press or drag in the field sets hue and saturation, one on the
 * bar sets brightness, and boxes and hex label follow. The chosen colour leaves through a
 * callback, which the tests replace with one that records colours and its own destruction. Screen
 * positions are worked out from the picker's place on the screen, so moving or resizing its parts
 * means changing the constants here.
 */
#include "screens/local/colourpicker/ColourPickerActivity.h"

#include "base/Colour.h"
#include "game/ScreenCallbacks.h"
#include "support/driver/Driver.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The picker stands centred on the screen.
constexpr int WindowX = 181;
constexpr int WindowY = 124;
// The bar starts at the same left edge, so this serves as the origin for bar columns too.
constexpr int FieldX = WindowX + ColourPickerActivity::AreaLeft;
constexpr int FieldY = WindowY + ColourPickerActivity::FieldTop;
constexpr int BarY = WindowY + ColourPickerActivity::BarTop;
constexpr int BoxY = WindowY + 152 + 8;
// Box positions are points to click, 35 pixels apart: 201 for red, then 236, 271 and 306. The Done
// button is clicked at 422.
constexpr int RedBoxX = WindowX + 5 + 15;
constexpr int GreenBoxX = RedBoxX + 35;
constexpr int BlueBoxX = GreenBoxX + 35;
constexpr int AlphaBoxX = BlueBoxX + 35;
constexpr int DoneX = WindowX + 221 + 20;
// The two shades of a contrast line: over light pixels, and over dark ones.
constexpr uint32_t MarkOverLight = 0x404040;
constexpr uint32_t MarkOverDark = 0xC0C0C0;

struct Reports
{
    std::vector<ui::Colour> colours;
    int deletions = 0;
};

// Counts its own destruction, so a test can tell that the picker lets go of its callback exactly
// once, whether or not a colour was reported.
class RecordingCallback final : public ColourPickedCallback
{
public:
    explicit RecordingCallback(Reports& reports) : reports(reports) {}
    ~RecordingCallback() override { ++reports.deletions; }
    void ColourChosen(ui::Colour colour) override { reports.colours.push_back(colour); }

private:
    Reports& reports;
};

// Packs the converted colour as 0xRRGGBB without alpha, the form in which pixels are compared. Red
// 200 with green and blue 40 gives 0xC82828.
uint32_t Rgb(int hue, int saturation, int value)
{
    int r = 0, g = 0, b = 0;
    ConvertHsvToRgb(hue, saturation, value, r, g, b);
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

class ColourPickerTest : public testing::Test
{
protected:
    Driver driver;
    Reports reports;

    ColourPickerActivity* Open(ui::Colour colour)
    {
        // No push follows and no test deletes the result: the picker puts itself on the window
        // stack, and closing it destroys it along with its callback. The pointer must not be used
        // after that.
        return new ColourPickerActivity(colour, std::make_unique<RecordingCallback>(reports));
    }

    static std::vector<std::string> Boxes(const ColourPickerActivity& picker)
    {
        return {picker.RedBox()->Content(), picker.GreenBox()->Content(), picker.BlueBox()->Content(),
                picker.AlphaBox()->Content()};
    }

    // The boxes as the state's colour converts, with the picker's alpha.
    static std::vector<std::string> BoxesForState(const ColourPickerActivity& picker)
    {
        // Comparing this with Boxes shows whether the boxes kept up with hue, saturation and
        // brightness. Red needs no mask, as nothing lies above it in the packed value.
        const uint32_t rgb = Rgb(picker.Hue(), picker.Saturation(), picker.Brightness());
        return {std::to_string(rgb >> 16), std::to_string(rgb >> 8 & 0xFF), std::to_string(rgb & 0xFF),
                std::to_string(picker.Opacity())};
    }

    void ClearBox(int x)
    {
        driver.Click(x, BoxY);
        // The caret goes behind the last digit, from where three backspaces empty the box even at
        // 255.
        driver.Key(ui::Key::End);
        for (int i = 0; i < 3; ++i)
            driver.Key(ui::Key::Backspace, ui::Key::Backspace);
    }
};

} // namespace

TEST_F(ColourPickerTest, OpensWithTheGivenColour)
{
    const struct
    {
        ui::Colour colour;
        // The label puts alpha first: red 1, green 2, blue 3 and alpha 4 read 0x04010203.
        const char* hex;
    } cases[] = {{{255, 255, 255, 255}, "0xFFFFFFFF"}, {{255, 0, 0, 255}, "0xFFFF0000"}, {{1, 2, 3, 4}, "0x04010203"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        ColourPickerActivity* picker = Open(c.colour);
        EXPECT_EQ(picker->position, (ui::Vec2{WindowX, WindowY}));
        EXPECT_EQ(Boxes(*picker), (std::vector<std::string>{std::to_string(c.colour.r), std::to_string(c.colour.g),
                                                            std::to_string(c.colour.b), std::to_string(c.colour.a)}));
        EXPECT_EQ(picker->HexLabel()->Content(), c.hex);
        driver.Key(ui::Key::Escape, ui::Key::Escape);
        driver.Frame();
    }
    EXPECT_TRUE(reports.colours.empty());
    // Three pickers were closed by Escape: none reported a colour, yet each destroyed its
    // callback.
    EXPECT_EQ(reports.deletions, 3);
}

TEST_F(ColourPickerTest, MarkersShowWhiteAtTheFieldsCornerAndTheBarsEnd)
{
    ColourPickerActivity* picker = Open({255, 255, 255, 255});
    EXPECT_EQ(picker->Hue(), 0);
    EXPECT_EQ(picker->Saturation(), 0);
    EXPECT_EQ(picker->Brightness(), 255);
    driver.Frame();
    // Hue 0 is the left column, saturation 0 the bottom row; the centre of the cross is left as the field shows it.
    const int cx = FieldX, cy = FieldY + ColourPickerActivity::FieldRows - 1;
    EXPECT_EQ(driver.PixelAt(cx, cy), Rgb(0, 1, 255)) << "the bottom row shows saturation 1";
    // The cross stands in the field's lower left corner, so its right and upper arms are the ones
    // that can be seen. They are five pixels long, which the check at six pixels below confirms.
    for (int arm = 1; arm <= 5; ++arm) {
        EXPECT_EQ(driver.PixelAt(cx + arm, cy), MarkOverLight);
        EXPECT_EQ(driver.PixelAt(cx, cy - arm), MarkOverLight);
    }
    EXPECT_NE(driver.PixelAt(cx + 6, cy), MarkOverLight);
    // Brightness 255 puts the bar's two-pixel marker at offset 254.
    for (int row = 0; row < ColourPickerActivity::BarRows; ++row) {
        EXPECT_EQ(driver.PixelAt(FieldX + 254, BarY + row), MarkOverLight);
        EXPECT_EQ(driver.PixelAt(FieldX + 255, BarY + row), MarkOverLight);
    }
    // Just left of the marker the bar shows its own colour again, with the column offset as
    // brightness.
    EXPECT_EQ(driver.PixelAt(FieldX + 253, BarY), Rgb(0, 0, 253));
}

TEST_F(ColourPickerTest, TheFieldIsWorkedOutOnceForEachBrightness)
{
    ColourPickerActivity* picker = Open({200, 40, 40, 255});
    driver.Frames(5);
    // Five frames but one computation: the field's picture is kept between frames and worked out
    // again when the brightness changes.
    EXPECT_EQ(picker->FieldComputations(), 1);

    // Hue and saturation move the markers and recolour the bar, but leave the field as it was.
    driver.Click(FieldX + 100, FieldY + 30);
    driver.Frames(5);
    EXPECT_EQ(picker->FieldComputations(), 1);
    // Column 10 of the bar shows brightness 10 in the newly picked hue and saturation, so the bar
    // was recoloured although the field was not.
    EXPECT_EQ(driver.PixelAt(FieldX + 10, BarY + 3), Rgb(picker->Hue(), picker->Saturation(), 10));

    driver.Click(FieldX + 90, BarY + 4);
    ASSERT_EQ(picker->Brightness(), 90);
    driver.Frames(5);
    EXPECT_EQ(picker->FieldComputations(), 2);
    EXPECT_EQ(driver.PixelAt(FieldX, FieldY), Rgb(0, 255, 90));
    EXPECT_EQ(driver.PixelAt(FieldX + 255, FieldY + 127), Rgb(359, 1, 90));
    // The picture has hue 181 in column 128, while a press there picks 180, as the next test
    // expects. The two are worked out separately and need not agree.
    EXPECT_EQ(driver.PixelAt(FieldX + 128, FieldY + 64), Rgb(181, 127, 90));
}

TEST_F(ColourPickerTest, PressesInTheFieldAndOnTheBar)
{
    ColourPickerActivity* picker = Open({255, 255, 255, 255});
    // Rows build on each other. The fourth sets hue 180 and saturation 127, which the two bar
    // presses after it must keep. Saturation falls by two per row, from 255 at the top to 1 in row
    // 127, and ends at 0 in row 128.
    const struct
    {
        int lx, ly;
        int hue, saturation, brightness;
    } cases[] = {
        {0, 127, 0, 1, 255},      {0, 128, 0, 0, 255},       {255, 0, 359, 255, 255},
        {128, 64, 180, 127, 255}, {200, 134, 180, 127, 200}, {0, 142, 180, 127, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.lx << "," << c.ly);
        driver.Click(FieldX + c.lx, FieldY + c.ly);
        EXPECT_EQ(picker->Hue(), c.hue);
        EXPECT_EQ(picker->Saturation(), c.saturation);
        EXPECT_EQ(picker->Brightness(), c.brightness);
        EXPECT_EQ(Boxes(*picker), BoxesForState(*picker));
    }
    // Between the field and the bar, and right of both, a press changes nothing.
    driver.Click(FieldX + 50, FieldY + 130);
    driver.Click(FieldX + 256, FieldY + 10);
    EXPECT_EQ(picker->Hue(), 180);
    EXPECT_EQ(picker->Brightness(), 0);
}

TEST_F(ColourPickerTest, DragsClampAndTheReleaseHasTheLastWord)
{
    ColourPickerActivity* picker = Open({10, 200, 30, 255});
    driver.MoveTo(FieldX + 10, FieldY + 10);
    driver.Press(FieldX + 10, FieldY + 10);
    // Far right of and below the field: the drag goes on outside it, with hue held at 359 and
    // saturation at 0. The move to the screen's corner gives the opposite limits.
    driver.MoveTo(620, 420);
    EXPECT_EQ(picker->Hue(), 359);
    EXPECT_EQ(picker->Saturation(), 0);
    driver.MoveTo(0, 0);
    EXPECT_EQ(picker->Hue(), 0);
    EXPECT_EQ(picker->Saturation(), 255);

    // No move leads here, so the new values come from the release itself. Column 100 gives hue
    // 140, and row 50 gives 255 - 2 * 50 = 155.
    driver.Release(FieldX + 100, FieldY + 50);
    EXPECT_EQ(picker->Hue(), 140);
    EXPECT_EQ(picker->Saturation(), 155);
    EXPECT_EQ(Boxes(*picker), BoxesForState(*picker));
    const uint32_t rgb = Rgb(140, 155, picker->Brightness());
    char hex[16];
    std::snprintf(hex, sizeof hex, "0xFF%06X", rgb);
    EXPECT_EQ(picker->HexLabel()->Content(), hex);
    driver.Frame();
    // Hue 140 lies on column 99, saturation 155 on row 50.
    const uint32_t arm = driver.PixelAt(FieldX + 99 + 1, FieldY + 50);
    EXPECT_TRUE(arm == MarkOverLight || arm == MarkOverDark) << "the marker is at the release";

    // The drag is over: moving on changes nothing.
    driver.MoveTo(FieldX + 200, FieldY + 100);
    EXPECT_EQ(picker->Hue(), 140);

    driver.Press(FieldX + 10, BarY + 5);
    driver.MoveTo(5, BarY);
    EXPECT_EQ(picker->Brightness(), 0);
    driver.MoveTo(628, BarY);
    // The release is far above the bar, and brightness still follows its horizontal position up to
    // the limit of 255.
    driver.Release(628, 0);
    EXPECT_EQ(picker->Brightness(), 255);
    EXPECT_EQ(picker->Hue(), 140) << "a bar drag leaves hue and saturation";
}

TEST_F(ColourPickerTest, BoxesAreLimitedAndDoneReportsWhatTheyHold)
{
    ColourPickerActivity* picker = Open({255, 255, 255, 255});
    ClearBox(RedBoxX);
    driver.Type("300");
    EXPECT_EQ(picker->RedBox()->Content(), "255");
    ClearBox(GreenBoxX);
    EXPECT_EQ(picker->GreenBox()->Content(), "0") << "an emptied box shows 0 at once";
    // Alpha, red and blue are at FF and the emptied green counts as 00, so the label follows the
    // boxes while they are edited.
    EXPECT_EQ(picker->HexLabel()->Content(), "0xFFFF00FF");

    // Tab walks red, green, blue, alpha and round again, selecting what it reaches.
    driver.Click(RedBoxX, BoxY);
    // Starts with green because the click above has put the focus on red; the fourth Tab wraps
    // round to it.
    const std::vector<ui::Textbox*> order = {picker->GreenBox(), picker->BlueBox(), picker->AlphaBox(),
                                             picker->RedBox()};
    for (ui::Textbox* box : order) {
        driver.Key(ui::Key::Tab, ui::Key::Tab);
        EXPECT_TRUE(picker->HasFocus(box));
        EXPECT_TRUE(box->SelectionExists());
    }

    // Typed values go out as typed, not as they come back from hue, saturation and brightness.
    ClearBox(RedBoxX);
    driver.Type("201");
    ClearBox(GreenBoxX);
    driver.Type("99");
    ClearBox(BlueBoxX);
    driver.Type("7");
    ClearBox(AlphaBoxX);
    driver.Type("128");
    EXPECT_EQ(picker->Opacity(), 128);
    driver.Click(DoneX, BoxY);
    driver.Frame();
    ASSERT_EQ(reports.colours.size(), 1u);
    // A trip through whole-number hue, saturation and brightness can shift a channel by rounding,
    // so the exact match shows that the box values themselves are reported.
    EXPECT_EQ(reports.colours[0], (ui::Colour{201, 99, 7, 128}));
    EXPECT_EQ(reports.deletions, 1);
    EXPECT_EQ(driver.Manager().StackDepth(), 0);
}

TEST_F(ColourPickerTest, OnlyDoneAndReturnReport)
{
    const struct
    {
        const char* name;
        std::function<void(Driver&)> close;
        size_t reported;
    } cases[] = {
        {"Done", [](Driver& d) { d.Click(DoneX, BoxY); }, 1},
        {"Return", [](Driver& d) { d.Key(ui::Key::Return, ui::Key::Return); }, 1},
        {"keypad Enter", [](Driver& d) { d.Key(ui::Key::KeypadEnter); }, 1},
        {"Escape", [](Driver& d) { d.Key(ui::Key::Escape, ui::Key::Escape); }, 0},
        {"a press outside", [](Driver& d) { d.Click(20, 20); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback writes into the fixture's record, so it is cleared for each case and the
        // counts below belong to one picker.
        reports = {};
        Open({12, 34, 56, 78});
        c.close(driver);
        driver.Frame();
        EXPECT_EQ(driver.Manager().StackDepth(), 0);
        ASSERT_EQ(reports.colours.size(), c.reported);
        if (c.reported) {
            EXPECT_EQ(reports.colours[0], (ui::Colour{12, 34, 56, 78}));
        }
        // Holds for the cases that report nothing as well: a cancelled picker also has to destroy
        // its callback.
        EXPECT_EQ(reports.deletions, 1);
    }

    // Without a callback, Done only closes.
    new ColourPickerActivity({1, 1, 1, 255}, nullptr);
    driver.Click(DoneX, BoxY);
    driver.Frame();
    EXPECT_EQ(driver.Manager().StackDepth(), 0);
}
