/*
 * Draws a dialogue with a scrolling list over a tiled screen, saves the frame as a PNG and checks
 * a few of its pixels. Tile supplies both the pattern underneath and the rows and buttons of
 * Dialogue, painting straight onto the window manager's canvas. The driver turns the wheel over
 * the list and runs frames until the picture has settled, since pixels read earlier could catch
 * the list moving or the screen half darkened.
 */
#include "base/Numbers.h"
#include "graphics/Canvas.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "ui/Palette.h"
#include "ui/ScrollPanel.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A captioned box that lights up under the pointer, as the simplest widgets look.
class Tile : public ui::Component
{
public:
    Tile(ui::Vec2 position, ui::Vec2 size, std::string caption) : Component(position, size), caption(std::move(caption))
    {}
    void HandlePointerEnter(int, int) override { hovered = true; }
    void HandlePointerLeave(int, int) override { hovered = false; }
    void Paint(ui::Vec2 at) override
    {
        if (!drawn)
            PlaceText(caption);
        Component::Paint(at);
        Canvas& canvas = *ui::WindowManager::Instance().Surface();
        const ui::Colour background = hovered ? style.backgroundHover : style.backgroundIdle;
        const ui::Colour border = hovered ? style.borderHover : style.borderIdle;
        canvas.FillBox(at.x, at.y, size.x, size.y, background.r, background.g, background.b, 255);
        canvas.StrokeBox(at.x, at.y, size.x, size.y, border.r, border.g, border.b, 255);
        const ui::Vec2 text = at + textPosition;
        canvas.WriteText(text.x, text.y, caption, style.textIdle.r, style.textIdle.g, style.textIdle.b, 255);
    }
    std::string caption;
    bool hovered = false;
};

class Dialogue : public ui::Window
{
public:
    // -1 asks for centring on that axis: on the 629 by 424 canvas this gives (629 - 300) / 2 = 164
    // and (424 - 200) / 2 = 112.
    Dialogue() : Window({-1, -1}, {300, 200}) {}
    void HandlePaint() override
    {
        Canvas& canvas = *ui::WindowManager::Instance().Surface();
        // Erased first, or it would wipe the frame and title. The box starts 2 pixels up and left
        // of the window, and the 3 added to its size covers that shift with 1 to spare.
        canvas.EraseBox(position.x - 2, position.y - 2, size.x + 3, size.y + 3);
        canvas.StrokeBox(position.x, position.y, size.x, size.y, 200, 200, 200, 255);
        const ui::Colour title = ui::Palette::NoticeHeading;
        canvas.WriteText(position.x + 8, position.y + 8, "Choose a save", title.r, title.g, title.b, 255);
    }
};

} // namespace

TEST(Picture, WindowWithComponentsAndAScrollPanel)
{
    Driver driver;
    // A patterned screen underneath, to show it darkened behind the dialogue.
    auto* below = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{CanvasWidth, CanvasHeight});
    for (int i = 0; i < 8; ++i)
        below->InsertComponent(std::make_unique<Tile>(ui::Vec2{10 + 75 * i, 10}, ui::Vec2{70, 16}, "Under"));
    // The tiles must be painted before the dialogue appears, because the darkened backdrop is a
    // picture taken at that moment.
    driver.Frame();

    auto* dialogue = driver.Show<Dialogue>();
    auto* list = dialogue->InsertComponent(std::make_unique<ui::ScrollPanel>(ui::Vec2{8, 24}, ui::Vec2{284, 140}));
    for (int i = 0; i < 12; ++i)
        list->InsertChild(
            std::make_unique<Tile>(ui::Vec2{2, 2 + 20 * i}, ui::Vec2{270, 18}, "Save number " + std::to_string(i + 1)));
    // Twelve rows 20 apart after a margin of 2 make 242, against a panel 140 high, so 102 pixels
    // lie out of view.
    list->InnerSize = {284, 2 + 20 * 12};
    dialogue->InsertComponent(std::make_unique<Tile>(ui::Vec2{8, 172}, ui::Vec2{140, 20}, "Cancel"));
    dialogue->InsertComponent(std::make_unique<Tile>(ui::Vec2{152, 172}, ui::Vec2{140, 20}, "Open"));

    const ui::Vec2 at = dialogue->position; // centred: (164, 112)
    ASSERT_EQ(at, (ui::Vec2{164, 112}));
    driver.MoveTo(at.x + 200, at.y + 100);
    driver.Wheel(at.x + 200, at.y + 100, ui::WheelDown);
    // Zero velocity alone could also hold before the wheel step takes effect, so the position must
    // have moved too.
    ASSERT_TRUE(driver.RunUntil([&] { return list->Velocity() == 0 && list->ScrollPosition() > 0; }));
    // The darkening reaches full strength on the twentieth frame, which the last pixel check
    // relies on.
    driver.Frames(20);

    const std::string path = KeptPicturePath("kelvane-dialogue.png");
    ASSERT_TRUE(driver.WritePng(path, 2));
    std::printf("picture: %s\n", path.c_str());

    const ImageBuffer picture = driver.Picture();
    auto pixel = [&](int x, int y) { return picture.pixels[static_cast<size_t>(y) * picture.width + x]; };
    // The frame, the list scrolled by the wheel (the first rows gone above its top), the bar's thumb at the right.
    EXPECT_EQ(pixel(at.x, at.y + 50), 0xC8C8C8u);
    EXPECT_EQ(list->ViewportOffset.y, -SaturateToInt(list->ScrollPosition()));
    // Both points lie at canvas x 454, 2 pixels inside the panel's right edge. The thumb covers
    // the one 80 down and has left the one 2 below the top.
    EXPECT_EQ(pixel(at.x + 8 + 284 - 2, at.y + 24 + 80), 0xFFFFFFu);
    EXPECT_NE(pixel(at.x + 8 + 284 - 2, at.y + 24 + 2), 0xFFFFFFu);
    // The screen below is darkened to about two thirds: a tile's border of 200 shows as 133.
    EXPECT_EQ(pixel(10, 12), 0x858585u);
}
