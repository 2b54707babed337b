/*
 * Checks a component on its own, inside a window and panel, and as the owner of a texture or a
 * menu. The placement and style tests call the objects directly, without a Driver. The tests of
 * screen position, focus and menu ownership show windows through a Driver, since they depend on
 * the window stack.
 */
#include "support/driver/Driver.h"
#include "ui/Panel.h"
#include "ui/Probes.h"

#include <gtest/gtest.h>

TEST(Component, PlacesTextAndIconByAlignmentAndMargins)
{
    // Integer division decides the middle rows: with height 20 and ink height 7, y is 1 + (20 - 2
    // - 7) / 2 = 6.
    const struct
    {
        ui::Alignment horizontal;
        ui::Alignment vertical;
        int icon;
        ui::Vec2 size;
        ui::Vec2 text;
    } cases[] = {
        // An empty text measures 0 x 10: ink width -1, ink height 7.
        {ui::Alignment::Middle, ui::Alignment::Middle, 0, {100, 20}, {50, 6}},
        {ui::Alignment::Near, ui::Alignment::Near, 0, {100, 20}, {4, 3}},
        {ui::Alignment::Far, ui::Alignment::Far, 0, {100, 20}, {97, 12}},
        // An icon makes the block 13 wider and pushes the text 15 right of where the icon goes.
        {ui::Alignment::Middle, ui::Alignment::Middle, 5, {100, 20}, {44 + 15, 6}},
        {ui::Alignment::Near, ui::Alignment::Middle, 5, {100, 20}, {4 + 15, 6}},
        // Nothing clamps a negative position.
        {ui::Alignment::Far, ui::Alignment::Middle, 5, {5, 20}, {-11 + 15, 6}},
    };
    for (const auto& c : cases) {
        ui::Component component({0, 0}, c.size);
        component.style.horizontalAlign = c.horizontal;
        component.style.verticalAlign = c.vertical;
        component.style.iconId = c.icon;
        // A marker no case expects as a result, so a write to the icon position shows even when
        // there is no icon.
        component.iconPosition = {-7, -7};
        component.PlaceText("");
        EXPECT_EQ(component.textPosition, c.text) << static_cast<int>(c.horizontal) << static_cast<int>(c.vertical);
        EXPECT_EQ(component.textSize, (ui::Vec2{0, 10}));
        if (c.icon)
            EXPECT_EQ(component.iconPosition, (ui::Vec2{c.text.x - 15, c.text.y - 1}));
        else
            EXPECT_EQ(component.iconPosition, (ui::Vec2{-7, -7})); // left as it was
    }

    // A real text: two lines measure 12 more than one.
    ui::Component label({0, 0}, {100, 40});
    label.PlaceText("A\nA");
    EXPECT_EQ(label.textSize.y, 22);
    // The ink is 3 less than the measured height, 22 - 3 = 19, so y is 1 + 19 / 2 = 10.
    EXPECT_EQ(label.textPosition.y, 1 + (40 - 2 - 19) / 2);
}

TEST(Component, KnowsItsScreenPositionAndFocus)
{
    Driver driver;
    CallLog log;
    // With no parent window, its own position is its screen position and it cannot hold focus.
    ui::Component loose({5, 5}, {10, 10});
    EXPECT_FALSE(loose.IsFocused());
    EXPECT_EQ(loose.ScreenPosition(), (ui::Vec2{5, 5}));

    auto* window = driver.Show<ProbeWindow>(log, "W", ui::Vec2{100, 50}, ui::Vec2{300, 300});
    auto* panel = window->InsertComponent(std::make_unique<ui::Panel>(ui::Vec2{10, 20}, ui::Vec2{100, 100}));
    auto* child = panel->InsertChild(std::make_unique<ui::Component>(ui::Vec2{3, 40}, ui::Vec2{10, 10}));
    EXPECT_EQ(child->ParentWindow(), window);
    EXPECT_EQ(child->ParentPanel(), panel);
    // Window, panel and child offsets add up: 100 + 10 + 3 across and 50 + 20 + 40 down.
    EXPECT_EQ(child->ScreenPosition(), (ui::Vec2{113, 110}));
    panel->ViewportOffset = {0, -30};
    EXPECT_EQ(child->ScreenPosition(), (ui::Vec2{113, 80}));
    window->SetFocus(child);
    EXPECT_TRUE(child->IsFocused());
    // Holding the returned pointer keeps the child alive, so the focus must be dropped by the
    // detaching, not by the child's deletion.
    std::unique_ptr<ui::Component> detached = panel->DetachChild(child);
    EXPECT_EQ(window->Focused(), nullptr);
}

TEST(ComponentStyle, CopiesHoldTheirOwnTexture)
{
    ImageBuffer image(2, 2);
    image.pixels[0] = 0x123456;
    ui::ComponentStyle style;
    EXPECT_EQ(style.Texture(), nullptr);
    style.SetTexture(&image);
    // Changing the source afterwards proves that the style took a copy of the pixels.
    image.pixels[0] = 0;
    ASSERT_NE(style.Texture(), nullptr);
    EXPECT_EQ(style.Texture()->pixels[0], 0x123456u);

    // The argument is the very image the style holds, so it must not be freed before it has been
    // copied.
    style.SetTexture(style.Texture()); // its own texture: a valid copy remains
    ASSERT_NE(style.Texture(), nullptr);
    EXPECT_EQ(style.Texture()->pixels[0], 0x123456u);

    ui::ComponentStyle copy = style;
    ASSERT_NE(copy.Texture(), nullptr);
    EXPECT_NE(copy.Texture(), style.Texture());
    EXPECT_EQ(copy.Texture()->pixels[0], 0x123456u);
    ui::ComponentStyle& same = copy;
    copy = same; // assigning a style to itself keeps its texture
    EXPECT_NE(copy.Texture(), nullptr);

    // Clearing one style must leave the texture of its copy alone.
    style.SetTexture(nullptr);
    EXPECT_EQ(style.Texture(), nullptr);
    EXPECT_NE(copy.Texture(), nullptr);
}

TEST(Component, DeletingTheOwnerDeletesItsMenuAndTakesItOffTheStack)
{
    Driver driver;
    CallLog log;
    int deleted = 0;
    auto* screen = driver.Show<ProbeWindow>(log, "screen");
    auto owner = std::make_unique<ui::Component>(ui::Vec2{0, 0}, ui::Vec2{10, 10});
    auto menu = std::make_unique<ProbeWindow>(log, "menu", ui::Vec2{0, 0}, ui::Vec2{100, 50});
    menu->deleted = &deleted;
    // The stack gets a plain pointer while ownership goes to the component; this must precede the
    // move, which empties `menu`.
    driver.Push(menu.get());
    owner->menu = std::move(menu);
    // Destroying the owner destroys the menu while it is still on top of the stack, so its entry
    // has to go too, leaving the screen on top.
    owner.reset();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(driver.Manager().TopWindow(), screen);
}
