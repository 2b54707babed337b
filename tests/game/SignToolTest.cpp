/*
 * Drives the sign tool and its window with simulated clicks and keys, and reads the results from
 * the simulation's sign list. A click with the tool edits the sign whose box holds the point, or
 * else starts a new one; either way the tests fetch the SignWindow back as the manager's top
 * window. An existing sign's text changes in the list while it is typed, whereas a new sign joins
 * the list only on OK.
 */
#include "game/tools/SignTool.h"
#include "game/SignWindow.h"
#include "graphics/ImageBuffer.h"
#include "particles/SignRecord.h"
#include "particles/Simulation.h"
#include "support/Scene.h"
#include "support/driver/Driver.h"
#include "ui/Keys.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// A zoom that shows the simulation at twice its size from the top-left corner.
class DoubledView : public SignPlacementView
{
public:
    // Halves in whole numbers, so (60, 80) on the screen is (30, 40) in the simulation and an odd
    // pixel rounds down.
    ui::Vec2 ZoomToSimulation(int x, int y) const override { return {x / 2, y / 2}; }
};

// Gives null when no window is open and also when the top one is of another kind, so the tests
// assert the result before using it.
SignWindow* OpenWindow(Driver& driver)
{
    return dynamic_cast<SignWindow*>(driver.Manager().TopWindow());
}

// The title has to stay the window's first component: the static cast checks nothing and would
// treat another widget there as a label.
std::string Title(const ui::Window& window)
{
    return static_cast<const ui::Label*>(window.ComponentAt(0))->Content();
}

// Null for a missing caption is a result in its own right: the tests use it to show that a new
// sign offers neither Move nor Delete.
ui::Button* FindButton(const ui::Window& window, const std::string& caption)
{
    for (int i = 0; i < window.CountComponents(); i++) {
        auto* button = dynamic_cast<ui::Button*>(window.ComponentAt(i));
        if (button && button->Caption() == caption)
            return button;
    }
    return nullptr;
}

void ClickButton(Driver& driver, const ui::Window& window, const std::string& caption)
{
    const ui::Button* button = FindButton(window, caption);
    // A failed ASSERT leaves only this helper, so the calling test carries on without the click.
    ASSERT_NE(button, nullptr) << caption;
    // A button's position is relative to its window, so the two are added; three pixels further in
    // lands inside the button.
    driver.Click(window.position.x + button->position.x + 3, window.position.y + button->position.y + 3);
}

void Retype(Driver& driver, SignWindow& window, const std::string& text)
{
    window.SignText()->SetContent("");
    driver.Type(text);
}

} // namespace

TEST(SignTool, ClicksInsideASignsBoxEditItAndClicksElsewherePlaceANewOne)
{
    Scene scene;
    scene.sim.signs.emplace_back("Hello", 100, 100, SignRecord::Left);
    int left, top, width, height;
    const SignRecord& sign = scene.sim.signs[0];
    sign.Bounds(sign.DisplayText(&scene.sim), left, top, width, height);
    // The box's edges don't count as inside. Across, a hit runs from left + 1 to left + width - 1,
    // so left and left + width both miss, and the same holds for top and height.
    const struct
    {
        ui::Vec2 click;
        const char* title;
    } cases[] = {
        {{left + 1, top + 1}, "Edit sign"},
        {{left + width - 1, top + height - 1}, "Edit sign"},
        {{left, top + 5}, "New sign"},
        {{left + 5, top}, "New sign"},
        {{left + width, top + 5}, "New sign"},
        {{left + 5, top + height}, "New sign"},
        {{300, 300}, "New sign"},
    };
    SignTool tool(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.click.x) + "," + std::to_string(c.click.y));
        // The rows leave their windows open, so each gets its own Driver and finds only its own
        // window on top.
        Driver driver;
        tool.ApplyClick(scene.sim, nullptr, c.click);
        SignWindow* window = OpenWindow(driver);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Title(*window), c.title);
        const bool editing = std::string(c.title) == "Edit sign";
        EXPECT_EQ(FindButton(*window, "Move") != nullptr, editing);
        EXPECT_EQ(FindButton(*window, "Delete") != nullptr, editing);
        EXPECT_EQ(window->SignText()->Content(), editing ? "Hello" : "");
        EXPECT_EQ(window->SignPosition(), (editing ? ui::Vec2{100, 100} : c.click));
    }
}

TEST(SignTool, SixteenSignsLeaveRoomForEditingOnly)
{
    Scene scene;
    for (int i = 0; i < SignRecord::MaxSigns; i++)
        scene.sim.signs.emplace_back("s" + std::to_string(i), 30, 30 + 20 * i, SignRecord::Left);
    SignTool tool(nullptr);
    Driver driver;
    tool.ApplyClick(scene.sim, nullptr, {400, 200});
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
    // Sign 5 stands at y 30 + 20 * 5 = 130 with its box above that point, so y 120 falls inside
    // the box, clear of the neighbours 20 pixels away.
    tool.ApplyClick(scene.sim, nullptr, {33, 30 + 20 * 5 - 10});
    ASSERT_NE(OpenWindow(driver), nullptr);
    EXPECT_EQ(OpenWindow(driver)->SignText()->Content(), "s5");
}

TEST(SignWindow, PlacesANewSignOnOkOnly)
{
    Scene scene;
    SignTool tool(nullptr);
    Driver driver;
    tool.ApplyClick(scene.sim, nullptr, {200, 150});
    SignWindow* window = OpenWindow(driver);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->HasFocus(window->SignText()));
    EXPECT_EQ(window->JustificationBox()->CurrentOption().second, SignRecord::Centre);
    driver.Type("Hot");
    window->JustificationBox()->SelectByValue(SignRecord::Right);
    // Typing and choosing change only the window so far; the list stays empty until OK.
    EXPECT_TRUE(scene.sim.signs.empty());
    ClickButton(driver, *window, "OK");
    ASSERT_EQ(scene.sim.signs.size(), 1u);
    EXPECT_EQ(scene.sim.signs[0].text, "Hot");
    EXPECT_EQ(scene.sim.signs[0].x, 200);
    EXPECT_EQ(scene.sim.signs[0].y, 150);
    EXPECT_EQ(scene.sim.signs[0].justification, SignRecord::Right);
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);

    // An empty text places nothing, nor does leaving.
    tool.ApplyClick(scene.sim, nullptr, {300, 150});
    driver.Key(ui::Key::Return, '\r');
    tool.ApplyClick(scene.sim, nullptr, {300, 150});
    driver.Type("gone");
    driver.Key(ui::Key::Escape, 27);
    EXPECT_EQ(scene.sim.signs.size(), 1u);
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
}

TEST(SignWindow, EditsTextAtOnceAndJustificationOnOk)
{
    Scene scene;
    scene.sim.signs.emplace_back("Old", 100, 100, SignRecord::Left);
    SignTool tool(nullptr);
    Driver driver;
    // The point lies just right of the sign's x and ten pixels above it, which is inside a
    // left-justified box and a centred one, but not a right-justified one.
    auto open = [&] {
        tool.ApplyClick(scene.sim, nullptr, {103, 90});
        return OpenWindow(driver);
    };

    SignWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->JustificationBox()->CurrentOption().second, SignRecord::Left);
    window->JustificationBox()->SelectByValue(SignRecord::NoPointer);
    driver.Key(ui::Key::Escape, 27);
    EXPECT_EQ(scene.sim.signs[0].justification, SignRecord::Left);

    window = open();
    ASSERT_NE(window, nullptr);
    window->JustificationBox()->SelectByValue(SignRecord::Right);
    // Typing writes the chosen justification along with the text. Choosing alone does not, as the
    // Escape above showed.
    driver.Type("!");
    EXPECT_EQ(scene.sim.signs[0].text, "Old!");
    EXPECT_EQ(scene.sim.signs[0].justification, SignRecord::Right);
    // Escape does not take back what was typed, because the text is already in the list.
    driver.Key(ui::Key::Escape, 27);
    EXPECT_EQ(scene.sim.signs[0].text, "Old!");

    // The right-justified box now ends at the sign's x.
    tool.ApplyClick(scene.sim, nullptr, {97, 90});
    window = OpenWindow(driver);
    ASSERT_NE(window, nullptr);
    window->JustificationBox()->SelectByValue(SignRecord::Centre);
    ClickButton(driver, *window, "OK");
    EXPECT_EQ(scene.sim.signs[0].justification, SignRecord::Centre);
    EXPECT_EQ(scene.sim.signs[0].text, "Old!");

    // Clearing the text empties the sign at once; OK then changes nothing more.
    window = open();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 4; i++)
        driver.Key(ui::Key::Backspace, 8);
    EXPECT_EQ(scene.sim.signs[0].text, "");
    driver.Key(ui::Key::Return, '\r');
    ASSERT_EQ(scene.sim.signs.size(), 1u);
    EXPECT_EQ(scene.sim.signs[0].text, "");
}

TEST(SignWindow, TextStopsAtFortyFiveCharacters)
{
    Scene scene;
    SignTool tool(nullptr);
    Driver driver;
    tool.ApplyClick(scene.sim, nullptr, {200, 200});
    SignWindow* window = OpenWindow(driver);
    ASSERT_NE(window, nullptr);
    // One character over the limit: the 46th is dropped, and the first 45 stay.
    Retype(driver, *window, std::string(46, 'a'));
    EXPECT_EQ(window->SignText()->Content(), std::string(45, 'a'));
}

TEST(SignWindow, MovedSignFollowsThePointerUntilTheNextClick)
{
    Scene scene;
    scene.sim.signs.emplace_back("Move me", 100, 100, SignRecord::Left);
    DoubledView view;
    SignTool tool(&view);
    Driver driver;
    tool.ApplyClick(scene.sim, nullptr, {105, 90});
    SignWindow* window = OpenWindow(driver);
    ASSERT_NE(window, nullptr);
    window->JustificationBox()->SelectByValue(SignRecord::Right);
    const ui::Button* okay = FindButton(*window, "OK");
    // A pixel of the OK button's outline, half-way along its top.
    const ui::Vec2 okayPixel{window->position.x + okay->position.x + okay->size.x / 2,
                             window->position.y + okay->position.y};
    driver.Frame();
    const uint32_t okayFrame = driver.PixelAt(okayPixel.x, okayPixel.y);
    // The pixel must be lit now, or its absence during the move could not be seen.
    ASSERT_NE(okayFrame & 0xFFFFFF, 0u);

    // Starting the move also stores the justification chosen above, without waiting for OK.
    ClickButton(driver, *window, "Move");
    ASSERT_TRUE(window->IsMovingSign());
    EXPECT_EQ(scene.sim.signs[0].justification, SignRecord::Right);
    driver.MoveTo(60, 80);
    EXPECT_EQ(scene.sim.signs[0].x, 30);
    EXPECT_EQ(scene.sim.signs[0].y, 40);
    // Keys are dropped while moving, and a point mapped outside the field is ignored.
    driver.Type("xyz");
    EXPECT_EQ(scene.sim.signs[0].text, "Move me");
    // This maps to x = SimWidth, one past the last column, so the sign keeps its place.
    driver.MoveTo(2 * SimWidth, 10);
    EXPECT_EQ(scene.sim.signs[0].x, 30);
    // Only the signs are painted: the window's OK button is not there.
    driver.Frame();
    EXPECT_NE(driver.PixelAt(okayPixel.x, okayPixel.y), okayFrame);

    // The press lands on the OK button's place, yet only ends the move.
    driver.Press(okayPixel.x, okayPixel.y);
    // The release comes at the same spot, so if either half of the click reached the OK button the
    // window would close, which the check of the top window would show.
    driver.Release(okayPixel.x, okayPixel.y);
    EXPECT_FALSE(window->IsMovingSign());
    EXPECT_EQ(scene.sim.signs[0].x, 30);
    EXPECT_EQ(driver.Manager().TopWindow(), window);
    driver.Frame();
    EXPECT_EQ(driver.PixelAt(okayPixel.x, okayPixel.y), okayFrame);

    // OK must keep the moved position and not write back the 100, 100 at which the window was
    // opened.
    ClickButton(driver, *window, "OK");
    EXPECT_EQ(scene.sim.signs[0].x, 30);
    EXPECT_EQ(scene.sim.signs[0].y, 40);
    EXPECT_EQ(scene.sim.signs[0].justification, SignRecord::Right);
}

TEST(SignWindow, DeleteRemovesTheSignAndMovesTheLaterOnesDown)
{
    Scene scene;
    // The list's size counts the signs added so far, so the three stand at y 50, 90 and 130, and
    // the click below at y 80 hits the second.
    for (const char* text : {"one", "two", "three"})
        scene.sim.signs.emplace_back(text, 100, 50 + 40 * static_cast<int>(scene.sim.signs.size()), SignRecord::Left);
    SignTool tool(nullptr);
    Driver driver;
    tool.ApplyClick(scene.sim, nullptr, {103, 90 - 10});
    SignWindow* window = OpenWindow(driver);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->SignText()->Content(), "two");
    ClickButton(driver, *window, "Delete");
    ASSERT_EQ(scene.sim.signs.size(), 2u);
    EXPECT_EQ(scene.sim.signs[0].text, "one");
    EXPECT_EQ(scene.sim.signs[1].text, "three");
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
}

TEST(SignWindow, PaintsEverySignWithItsPointerWhereverItLies)
{
    Scene scene;
    scene.sim.signs.emplace_back("plain", 100, 100, SignRecord::Left);
    scene.sim.signs.emplace_back("{b|link}", 100, 10, SignRecord::Right);
    // Signs from files may lie anywhere.
    scene.sim.signs.emplace_back("far", INT_MAX, INT_MIN, SignRecord::Centre);
    scene.sim.signs.emplace_back("odd", -5, 423, 77);
    SignTool tool(nullptr);
    Driver driver;
    // The click misses the signs' boxes, so it opens the window for a new sign and leaves the list
    // as it is while the window paints.
    tool.ApplyClick(scene.sim, nullptr, {500, 300});
    driver.Frame();
    const uint32_t frameGrey = 0xC0C0C0;
    auto rgb = [&](int x, int y) { return driver.PixelAt(x, y) & 0xFFFFFF; };
    // The left-justified pointer runs up and right from the sign's point; the box sits above it.
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(rgb(100 + n, 100 - n), frameGrey) << n;
    EXPECT_EQ(rgb(100, 82), frameGrey);
    // Near the top the pointer runs down, here to the left for a right-justified sign.
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(rgb(100 - n, 10 + n), frameGrey) << n;
}

TEST(SignTool, IconIsAGreyFrameRoundTheSign)
{
    const auto icon = MakeSignToolIcon(0, 26, 14);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixels[0] & 0xFFFFFF, 0x9F9F9Fu);
    EXPECT_EQ(icon->pixels[13 * 26 + 25] & 0xFFFFFF, 0x9F9F9Fu);
    // The first pixel inside the corner stays black, so the frame is one pixel thick.
    EXPECT_EQ(icon->pixels[1 * 26 + 1] & 0xFFFFFF, 0u);
}
