/*
 * Drives a ToolButton through a simulated window and checks its caption, slot highlight, border
 * colour, fill, texture and tooltip. Tests that need input or drawing create a Driver, show a
 * ToolRow in it, add one button and then send pointer events. Drawn results are read back as
 * canvas pixels after a frame, with the top byte masked off. The favourites list lives in a
 * singleton shared by the whole process, so the test that changes it also empties it at the end.
 */
#include "game/ToolButton.h"
#include "game/FavoritesStore.h"
#include "graphics/ImageBuffer.h"
#include "support/driver/Driver.h"
#include "ui/Keys.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Covers the canvas from its origin, so a button's position inside the row is also the position
// the tests give the driver for pointer events and pixel reads.
class ToolRow : public ui::Window
{
public:
    ToolRow() : ui::Window({0, 0}, {CanvasWidth, CanvasHeight}) {}
    // Keeps the text of each request in order and ignores the position. Repeated requests for one
    // tooltip add repeated entries.
    void ShowToolTip(ui::Vec2, const std::string& text) override { toolTips.push_back(text); }
    std::vector<std::string> toolTips;
};

// Records the slot the button asked for at the moment its action ran.
class SlotRecorder : public ui::ButtonAction
{
public:
    // Stores a reference, so the vector has to outlive any press of the button that owns this
    // action.
    explicit SlotRecorder(std::vector<int>& slots) : slots(slots) {}
    // The cast is unchecked: this action may only be attached to a ToolButton. Reading the slot
    // here, not after the click, is what shows that the highlight was set before the action ran.
    void Pressed(ui::Button* sender) override { slots.push_back(static_cast<ToolButton*>(sender)->SlotHighlight()); }

private:
    std::vector<int>& slots;
};

constexpr ui::Vec2 ButtonPosition{100, 100};
constexpr ui::Vec2 ButtonSize{30, 18};

// Packs red, green and blue into 0xRRGGBB and drops alpha, to match pixels masked with 0xFFFFFF.
// For example {0, 255, 0, 255} gives 0x00FF00.
uint32_t Rgb(ui::Colour c)
{
    return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

ToolButton* AddButton(ToolRow& row, const std::string& caption = "DUST",
                      const std::string& identifier = "DEFAULT_PT_DUST")
{
    // Ownership moves to the row; the returned pointer is a plain view for the test and is valid
    // while the row keeps the button.
    return row.InsertComponent(
        std::make_unique<ToolButton>(ButtonPosition, ButtonSize, caption, identifier, "Very light dust."));
}

} // namespace

TEST(ToolButton, ShowsAtMostSevenCharactersOfItsCaption)
{
    const struct
    {
        const char* caption;
        const char* shown;
    } cases[] = {{"ABCDEFGHI", "ABCDEFG"}, {"ABCDEFG", "ABCDEFG"}, {"WIND", "WIND"}, {"", ""}};
    // Nine characters are cut to seven and exactly seven are kept whole. Caption() must still
    // return the full text, so the cut affects only what is shown.
    for (const auto& c : cases) {
        const ToolButton button({0, 0}, ButtonSize, c.caption, "id", "");
        EXPECT_EQ(button.ShownCaption(), c.shown);
        EXPECT_EQ(button.Caption(), c.caption);
    }
}

TEST(ToolButton, AClickMarksTheSlotOfItsMouseButtonBeforeTheActionRuns)
{
    const struct
    {
        int mouseButton;
        int slot;
        ui::Colour border;
    } cases[] = {
        {ui::MouseButton::Left, ToolButton::LeftSlot, {255, 0, 0, 255}},
        {ui::MouseButton::Right, ToolButton::RightSlot, {0, 0, 255, 255}},
        {ui::MouseButton::Middle, ToolButton::MiddleSlot, {0, 255, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mouseButton);
        Driver driver;
        auto* row = driver.Show<ToolRow>();
        ToolButton* button = AddButton(*row);
        std::vector<int> fired;
        button->SetAction(std::make_unique<SlotRecorder>(fired));
        driver.Click(ButtonPosition.x + 5, ButtonPosition.y + 5, c.mouseButton);
        // Comparing with a one-element vector checks two things at once: the action fired exactly
        // once, and the slot already matched the mouse button at that moment.
        EXPECT_EQ(fired, std::vector<int>{c.slot});
        EXPECT_EQ(button->style.borderIdle, c.border);
        // Move the pointer off the button and draw a frame, so the corner pixel is checked in the
        // idle state against the same colour as borderIdle.
        driver.MoveTo(0, 0);
        driver.Frame();
        EXPECT_EQ(driver.PixelAt(ButtonPosition.x, ButtonPosition.y) & 0xFFFFFF, Rgb(c.border));
    }
}

TEST(ToolButton, APressThatEndsOutsideFiresNothing)
{
    Driver driver;
    auto* row = driver.Show<ToolRow>();
    ToolButton* button = AddButton(*row);
    std::vector<int> fired;
    button->SetAction(std::make_unique<SlotRecorder>(fired));
    // The press starts inside the button and its release lands at (300, 300), which ends the press
    // without a click. The second release has no press of its own, so it must not complete the
    // earlier one.
    driver.MoveTo(ButtonPosition.x + 5, ButtonPosition.y + 5);
    driver.Press(ButtonPosition.x + 5, ButtonPosition.y + 5, ui::MouseButton::Right);
    driver.MoveTo(300, 300);
    driver.Release(300, 300, ui::MouseButton::Right);
    // Nor does a later release over it.
    driver.MoveTo(ButtonPosition.x + 5, ButtonPosition.y + 5);
    driver.Release(ButtonPosition.x + 5, ButtonPosition.y + 5, ui::MouseButton::Right);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(button->SlotHighlight(), ToolButton::NoSlot);
    // The border is still opaque black, so an abandoned press leaves no trace in the style either.
    EXPECT_EQ(button->style.borderIdle, (ui::Colour{0, 0, 0, 255}));
}

// A known slot wins over hover, and hover wins over favourite: RightSlot with both others set
// stays blue. The unknown slot 7 gives black even while hovered, so hover applies only when no
// slot is set.
TEST(ToolButton, BorderShowsTheSlotThenHoverThenFavourite)
{
    const struct
    {
        int slot;
        bool hovered;
        bool favourite;
        uint32_t border;
    } cases[] = {
        {ToolButton::NoSlot, false, false, 0x000000},     {ToolButton::NoSlot, true, false, 0xFF0000},
        {ToolButton::NoSlot, false, true, 0xFFFF00},      {ToolButton::NoSlot, true, true, 0xFF0000},
        {ToolButton::RightSlot, true, true, 0x0000FF},    {ToolButton::MiddleSlot, false, true, 0x00FF00},
        {ToolButton::ReplaceSlot, true, false, 0x00FFFF}, {7, true, false, 0x000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + (c.hovered ? " hovered" : "") + (c.favourite ? " favourite" : ""));
        Driver driver;
        // The other cases list a different identifier instead of an empty list, so the border has
        // to depend on this button's own identifier and not on whether favourites exist.
        FavoritesStore::Instance().SetList(c.favourite ? std::vector<std::string>{"DEFAULT_PT_DUST"}
                                                       : std::vector<std::string>{"DEFAULT_PT_WATR"});
        auto* row = driver.Show<ToolRow>();
        ToolButton* button = AddButton(*row);
        button->SetSlotHighlight(c.slot);
        driver.MoveTo(c.hovered ? ButtonPosition.x + 5 : 0, c.hovered ? ButtonPosition.y + 5 : 0);
        driver.Frame();
        // Reads the top right corner of the border, x = 100 + 30 - 1 = 129 and y = 100.
        EXPECT_EQ(driver.PixelAt(ButtonPosition.x + ButtonSize.x - 1, ButtonPosition.y) & 0xFFFFFF, c.border);
    }
    // The store outlives this test, so a list left behind would turn up in later ones.
    FavoritesStore::Instance().SetList({});
}

// The switch lies somewhere between grey 80, which gets white text, and grey 100, which already
// counts as light.
TEST(ToolButton, CaptionIsBlackOnLightFillsAndWhiteOnDarkOnes)
{
    const struct
    {
        ui::Colour fill;
        uint32_t text;
    } cases[] = {
        {{255, 255, 0, 255}, 0x000000},
        {{100, 100, 100, 255}, 0x000000},
        {{80, 80, 80, 255}, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Rgb(c.fill));
        Driver driver;
        auto* row = driver.Show<ToolRow>();
        ToolButton* button = AddButton(*row);
        button->style.backgroundIdle = c.fill;
        driver.Frame();
        int textPixels = 0, fillPixels = 0;
        // Skips two pixels on each side so the border is not counted. That leaves 26 x 14 = 364
        // pixels.
        for (int y = ButtonPosition.y + 2; y < ButtonPosition.y + ButtonSize.y - 2; y++) {
            for (int x = ButtonPosition.x + 2; x < ButtonPosition.x + ButtonSize.x - 2; x++) {
                const uint32_t pixel = driver.PixelAt(x, y) & 0xFFFFFF;
                textPixels += pixel == c.text;
                fillPixels += pixel == Rgb(c.fill);
            }
        }
        // Only exact colour matches are counted, so pixels of any in-between shade fall in neither
        // total. The limits are loose on purpose of the glyph shapes: some text must be visible,
        // and fill must outnumber it.
        EXPECT_GT(textPixels, 10);
        EXPECT_GT(fillPixels, textPixels);
    }
}

TEST(ToolButton, TextureReplacesTheFill)
{
    Driver driver;
    auto* row = driver.Show<ToolRow>();
    // An empty caption keeps text from covering the sampled texture pixels.
    ToolButton* button = AddButton(*row, "");
    // The texture is 26 x 14, which leaves a two pixel margin on each side of the 30 x 18 button;
    // its first pixel is expected at offset (2, 2).
    ImageBuffer texture(ButtonSize.x - 4, ButtonSize.y - 4);
    for (uint32_t& pixel : texture.pixels)
        pixel = 0x123456;
    button->style.SetTexture(&texture);
    // A contrasting fill makes the check meaningful: if it were drawn over the texture, the
    // samples would read 0xC80000.
    button->style.backgroundIdle = {200, 0, 0, 255};
    driver.Frame();
    EXPECT_EQ(driver.PixelAt(ButtonPosition.x + 2, ButtonPosition.y + 2) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(driver.PixelAt(ButtonPosition.x + 10, ButtonPosition.y + 8) & 0xFFFFFF, 0x123456u);
}

TEST(ToolButton, HoveringAsksForTheToolTip)
{
    Driver driver;
    auto* row = driver.Show<ToolRow>();
    AddButton(*row);
    // A frame without hovering comes first, to show that drawing alone does not ask for a tooltip.
    driver.Frame();
    EXPECT_TRUE(row->toolTips.empty());
    driver.MoveTo(ButtonPosition.x + 5, ButtonPosition.y + 5);
    driver.Frame();
    ASSERT_FALSE(row->toolTips.empty());
    // Looks at the latest request only, since the number of requests made while hovering is not
    // part of the check.
    EXPECT_EQ(row->toolTips.back(), "Very light dust.");
}
