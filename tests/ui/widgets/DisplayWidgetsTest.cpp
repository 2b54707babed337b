/*
 * Checks the slider, progress bar and spinner, partly by calling them directly and partly inside a
 * window driven by simulated input. Slider tests map pointer positions to values and record
 * reported changes, while the two animated widgets are advanced by hand with HandleTick so that
 * their phase is known exactly. The progress bar's sliding block is verified by reading pixels
 * from the painted picture.
 */
#include "support/driver/Driver.h"
#include "ui/Palette.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Spinner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class CountingChanges : public ui::SliderAction
{
public:
    explicit CountingChanges(std::vector<int>& values) : values(values) {}
    void ValueChanged(ui::Slider* slider) override { values.push_back(slider->GetValue()); }
    std::vector<int>& values;
};

// Compares one pixel, stored row by row as red, green and blue in the low 24 bits, with the fill
// colour. There is no bounds check, so x and y must lie inside the picture.
bool IsFill(const ImageBuffer& picture, int x, int y)
{
    const ui::Colour fill = ui::Palette::NoticeHeading;
    return picture.pixels[static_cast<size_t>(y * picture.width + x)] ==
           (static_cast<uint32_t>(fill.r) << 16 | static_cast<uint32_t>(fill.g) << 8 | fill.b);
}

} // namespace

TEST(Slider, PressAndDragPickTheValueUnderThePointer)
{
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{400, 100});
    // The handle travels from x = 3 to x = 103, which is 100 pixels for 10 steps, or 10 per step.
    // Position 53 thus gives (53 - 3) / 10 = 5, and positions before 3 or after 103 give the end
    // values.
    auto* slider = window->InsertComponent(std::make_unique<ui::Slider>(ui::Vec2{100, 20}, ui::Vec2{106, 16}, 10));
    std::vector<int> values;
    slider->SetAction(std::make_unique<CountingChanges>(values));

    const struct
    {
        int x;
        int value;
    } presses[] = {{53, 5}, {2, 0}, {105, 10}, {103, 10}, {200, 10}, {-40, 0}};
    for (const auto& press : presses) {
        // Points off the slider are reached by a drag; the value is the same as for its nearest end.
        driver.Press(100 + std::clamp(press.x, 0, 105), 28);
        driver.MoveTo(100 + press.x, 28);
        driver.Release(100 + press.x, 28);
        EXPECT_EQ(slider->GetValue(), press.value) << press.x;
    }
    // Six gestures yield 5, 0, 10, 10, 10, 0, and the repeated tens are not reported.
    EXPECT_EQ(values, (std::vector<int>{5, 0, 10, 0})) << "only a change is reported";

    values.clear();
    driver.Press(100 + 13, 28);
    driver.MoveTo(100 + 33, 28);
    driver.MoveTo(100 + 300, 90); // the drag goes on outside the slider
    driver.Release(100 + 300, 90);
    // This position stands for 0, so a drag still active after the release would add a 0 to the
    // list.
    driver.MoveTo(100 + 3, 28);
    EXPECT_EQ(values, (std::vector<int>{1, 3, 10}));
}

TEST(Slider, StepsBoundTheValueAndNoStepsPutTheHandleLeft)
{
    ui::Slider slider({0, 0}, {106, 16}, 10);
    slider.SetValue(15);
    EXPECT_EQ(slider.GetValue(), 10);
    EXPECT_EQ(slider.HandleX(), 103);
    slider.SetSteps(4);
    // Fewer steps pull the current value down with them, here from 10 to 4.
    EXPECT_EQ(slider.GetValue(), 4);
    // A negative count becomes 0. The value and the handle then stay at the left end, even for a
    // position in the middle of the track.
    slider.SetSteps(-3);
    EXPECT_EQ(slider.GetSteps(), 0);
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(slider.HandleX(), 3);
    slider.SetValueFromPosition(60);
    EXPECT_EQ(slider.GetValue(), 0);
}

TEST(ProgressBar, PercentIsCappedAndAnUnknownProgressSlidesAround)
{
    ui::ProgressBar bar({0, 0}, {104, 20}, 150, "");
    EXPECT_EQ(bar.Percent(), 100);
    // Only the upper end is capped; negative values are kept as given.
    bar.SetPercent(-5);
    EXPECT_EQ(bar.Percent(), -5);

    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{400, 100});
    auto* sliding = window->InsertComponent(
        std::make_unique<ui::ProgressBar>(ui::Vec2{0, 0}, ui::Vec2{104, 20}, ui::ProgressBar::Indeterminate, ""));
    sliding->HandleTick(80);
    driver.Manager().PaintFrame();
    // At phase 80 the 40-pixel block wraps: 21 pixels at the right end, 19 at the left.
    const ImageBuffer picture = driver.Picture();
    // The block starts at 2 + 80 = 82. The pairs 81 and 82, then 20 and 21, pin down its left edge
    // and the end of its wrapped part.
    EXPECT_TRUE(IsFill(picture, 82, 10));
    EXPECT_TRUE(IsFill(picture, 101, 10));
    EXPECT_FALSE(IsFill(picture, 81, 10));
    EXPECT_TRUE(IsFill(picture, 2, 10));
    EXPECT_TRUE(IsFill(picture, 20, 10));
    EXPECT_FALSE(IsFill(picture, 21, 10));

    // 80 + 21 = 101 passes the limit, and the phase goes back to 0 instead of carrying over the
    // extra 1.
    sliding->HandleTick(21);
    EXPECT_EQ(sliding->Phase(), 0) << "the phase restarts past 100";
}

TEST(Spinner, TurnsAQuarterRadianEveryFourTicks)
{
    ui::Spinner spinner({0, 0}, {20, 20});
    for (int i = 0; i < 3; ++i)
        spinner.HandleTick(1);
    EXPECT_EQ(spinner.Rotation(), 0);
    spinner.HandleTick(1);
    EXPECT_FLOAT_EQ(spinner.Rotation(), 0.25f);
    // Twelve ticks have now passed in total, which makes three turns of 0.25.
    for (int i = 0; i < 8; ++i)
        spinner.HandleTick(1);
    EXPECT_FLOAT_EQ(spinner.Rotation(), 0.75f);
}
