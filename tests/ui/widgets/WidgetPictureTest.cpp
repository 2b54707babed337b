/*
 * Lays out the toolkit's widgets on one screen, plays a short session of mouse and key input, and
 * saves pictures of the result. The first picture is also checked: each widget except an empty
 * label must have changed at least one pixel of a known background colour. Later pictures show a
 * text selection, an open list and a context menu, and each step closes what the one before it
 * opened. The input uses fixed screen coordinates, so moving a widget means changing the clicks
 * that aim at it.
 */
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "ui/Palette.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Checkbox.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/CopyTextButton.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/RichLabel.h"
#include "ui/widgets/SaveButton.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Spinner.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Fills the canvas with one flat colour on each paint, 24, 24, 32, which is 0x181820 in hex. The
// check in Painted compares against that value, so the two must change together.
class Backdrop : public ui::Window
{
public:
    Backdrop() : Window({0, 0}, {CanvasWidth, CanvasHeight}) {}
    void HandlePaint() override
    {
        Canvas& canvas = *ui::WindowManager::Instance().Surface();
        canvas.FillBox(0, 0, CanvasWidth, CanvasHeight, 24, 24, 32, 255);
    }
};

// Inserts a new widget and returns a plain pointer while the window keeps ownership. Callers have
// to write ui::Vec2 out, since a bare braced list cannot be deduced through the forwarded
// arguments.
template <typename T, typename... Args> T* Add(ui::Window* window, Args&&... args)
{
    return window->InsertComponent(std::make_unique<T>(std::forward<Args>(args)...));
}

// Every pixel of the component's rectangle less its outline, to see that something is drawn there.
bool Painted(const ImageBuffer& picture, ui::Vec2 at, ui::Vec2 size)
{
    // The mask drops the top byte, so only colour is compared. The first differing pixel settles
    // the answer. A size of 2 or less in either direction leaves no inner pixels and gives false.
    // The rectangle must lie inside the picture, as the index is not checked.
    for (int y = at.y + 1; y < at.y + size.y - 1; ++y)
        for (int x = at.x + 1; x < at.x + size.x - 1; ++x)
            if ((picture.pixels[static_cast<size_t>(y * picture.width + x)] & 0xFFFFFF) != 0x181820)
                return true;
    return false;
}

} // namespace

TEST(WidgetPicture, EveryWidgetOnOneScreen)
{
    Driver driver;
    auto* screen = driver.Show<Backdrop>();

    auto* title = Add<ui::Label>(screen, ui::Vec2{8, 6}, ui::Vec2{300, 16}, "Widgets of the toolkit");
    title->SetTextColour(ui::Palette::InfoHeading);
    title->style.horizontalAlign = ui::Alignment::Near;

    Add<ui::Button>(screen, ui::Vec2{8, 28}, ui::Vec2{80, 18}, "Open", "Opens a save");
    auto* pressed = Add<ui::Button>(screen, ui::Vec2{94, 28}, ui::Vec2{80, 18}, "Toggled");
    pressed->SetToggleMode(true);
    pressed->SetToggled(true);
    auto* disabled = Add<ui::Button>(screen, ui::Vec2{180, 28}, ui::Vec2{80, 18}, "Disabled");
    disabled->enabled = false;
    auto* icon = Add<ui::Button>(screen, ui::Vec2{266, 28}, ui::Vec2{90, 18}, "With an icon that is long");
    icon->SetIconId(1);
    auto* hovered = Add<ui::Button>(screen, ui::Vec2{362, 28}, ui::Vec2{80, 18}, "Hovered");

    auto* checked = Add<ui::Checkbox>(screen, ui::Vec2{8, 54}, ui::Vec2{120, 16}, "Ambient heat");
    checked->SetCheckedState(true);
    Add<ui::Checkbox>(screen, ui::Vec2{134, 54}, ui::Vec2{120, 16}, "Newtonian gravity");

    // Made before the copy button, which takes it as an argument. It has no text and the copy
    // button is not clicked, so the pixel check leaves it out.
    auto* note = Add<ui::Label>(screen, ui::Vec2{370, 78}, ui::Vec2{80, 16}, "");
    Add<ui::CopyTextButton>(screen, ui::Vec2{260, 78}, ui::Vec2{100, 18}, "id:123456", note);

    auto* modes = Add<ui::DropDown>(screen, ui::Vec2{8, 78}, ui::Vec2{110, 16});
    // The first element spells out the pair type, which lets the others be plain braces.
    for (const auto& option : {std::pair<std::string, int>{"Void", 0}, {"Solid", 1}, {"Loop", 2}})
        modes->AppendOption(option);
    // Selects by the number paired with the option, so 1 shows "Solid".
    modes->SelectByValue(1);

    auto* wrapped = Add<ui::Label>(screen, ui::Vec2{8, 102}, ui::Vec2{200, -1},
                                   "A wrapped label: its words flow over several lines and its height follows them.");
    wrapped->style.horizontalAlign = ui::Alignment::Near;
    // Wrapping goes on before the height is fitted, so that the height comes from the wrapped
    // lines. It starts at -1, and a label left like that would have no inner pixels for Painted to
    // find.
    wrapped->SetWrapping(true);
    wrapped->FitHeight();

    auto* selected = Add<ui::Label>(screen, ui::Vec2{220, 102}, ui::Vec2{200, 16}, "Selected part of a label");
    selected->style.horizontalAlign = ui::Alignment::Near;

    Add<ui::RichLabel>(screen, ui::Vec2{8, 158}, ui::Vec2{300, 16},
                       "Rich text with a \x0F\x60\xA0\xFF{a:https://kelvane.example|link}\x0E in it");
    // Broken markup is shown as a parse error message, so this label still draws something.
    Add<ui::RichLabel>(screen, ui::Vec2{310, 158}, ui::Vec2{300, 16}, "broken {markup");

    Add<ui::ProgressBar>(screen, ui::Vec2{8, 182}, ui::Vec2{140, 16}, 35, "35 percent");
    Add<ui::ProgressBar>(screen, ui::Vec2{156, 182}, ui::Vec2{140, 16}, 80, "Almost there");
    Add<ui::ProgressBar>(screen, ui::Vec2{304, 182}, ui::Vec2{140, 16}, ui::ProgressBar::Indeterminate, "Waiting");
    Add<ui::Spinner>(screen, ui::Vec2{470, 180}, ui::Vec2{16, 16});

    auto* slider = Add<ui::Slider>(screen, ui::Vec2{8, 206}, ui::Vec2{200, 18}, 10);
    slider->SetColours({0, 0, 255, 255}, {255, 40, 0, 255});
    slider->SetValue(6);

    // Fields are left-aligned, as the screens lay them out.
    auto* search = Add<ui::Textbox>(screen, ui::Vec2{8, 232}, ui::Vec2{150, 17}, "", "Search for saves");
    auto* typing = Add<ui::Textbox>(screen, ui::Vec2{166, 232}, ui::Vec2{150, 17}, "", "");
    auto* password = Add<ui::Textbox>(screen, ui::Vec2{324, 232}, ui::Vec2{120, 17}, "", "Password");
    for (ui::Textbox* field : {search, typing, password}) {
        field->style.horizontalAlign = ui::Alignment::Near;
        field->SetContent("");
    }
    // Masked before the text is set, so the password is shown as mask glyphs in the picture.
    password->SetMasked(true);
    password->SetContent("secret");

    auto online = std::make_unique<OnlineSave>(1234, 0, 40, 9, "maker", "Volcano with a long name");
    // Has to come before the save is moved into the tile, after which this pointer is empty.
    online->SetPublished(false);
    auto* tile = Add<ui::SaveButton>(screen, ui::Vec2{8, 258}, ui::Vec2{120, 100}, std::move(online));
    tile->SetShowVotes(true);
    tile->SetSelectable(true);
    tile->SetSelected(true);
    tile->BuildMenu(ui::SaveButton::OnlineMenu);
    Add<ui::SaveButton>(screen, ui::Vec2{136, 258}, ui::Vec2{120, 100}, std::make_unique<SaveFile>("local save"));

    driver.Frames(30);
    // The player's state: one button hovered, text typed and part of a label selected.
    driver.Click(200, 240);
    // The click before this fell inside the second field, which spans 166 to 316 across and 232 to
    // 249 down, so the text goes there.
    driver.Type("Typed text");
    // Rests the pointer on the "Hovered" button, which starts at (362, 28) and is 80 by 18. No
    // click follows, so the text field is not disturbed.
    driver.MoveTo(400, 37);
    driver.Frames(5);
    // Captured before any menu or list opens; the pixel checks below use this copy and not the
    // later screens.
    const ImageBuffer picture = driver.Picture();
    ASSERT_TRUE(driver.WritePng(KeptPicturePath("kelvane-widgets.png"), 3));

    for (int i = 0; i < screen->CountComponents(); ++i) {
        const ui::Component* c = screen->ComponentAt(i);
        if (c != note) {
            EXPECT_TRUE(Painted(picture, c->position, c->size)) << "component " << i;
        }
    }
    EXPECT_TRUE(hovered->IsHovered());
    EXPECT_EQ(typing->Content(), "Typed text");

    // The selection, the open list and the context menu, one picture each.
    selected->SetWrapping(false);
    screen->SetFocus(selected);
    // Drags within the single-line label, from 12 to 70 pixels right of its left edge.
    driver.Press(232, 110);
    driver.MoveTo(290, 110);
    driver.Release(290, 110);
    driver.Frame();
    ASSERT_TRUE(selected->SelectionExists());
    driver.Click(40, 86);
    // Moves below the closed drop-down, whose bottom edge is at 94, so that the pointer is over
    // the open list in the picture.
    driver.MoveTo(40, 110);
    driver.Frame();
    ASSERT_NE(modes->OpenList(), nullptr);
    ASSERT_TRUE(driver.WritePng(KeptPicturePath("kelvane-dropdown.png"), 3));
    // Closes the list first, so that the right click below reaches the save tile.
    driver.Key(ui::Key::Escape, 27);
    driver.Frame();
    driver.Click(60, 300, ui::MouseButton::Right);
    driver.MoveTo(70, 320);
    driver.Frame();
    ASSERT_EQ(driver.Manager().TopWindow(), ui::MenuOf(*tile));
    ASSERT_TRUE(driver.WritePng(KeptPicturePath("kelvane-menu.png"), 3));

    // A selection over three wrapped lines.
    driver.Click(600, 400);
    // The click before this landed outside the menu and must have closed it; otherwise the drag
    // below would not reach the label.
    ASSERT_EQ(driver.Manager().TopWindow(), screen);
    // No window position is added, because the backdrop sits at (0, 0).
    const ui::Vec2 text = wrapped->position + wrapped->textPosition;
    driver.MoveTo(text.x + 60, text.y + 4);
    driver.Press(text.x + 60, text.y + 4);
    // Ends 24 pixels lower but 40 further left than it began. The selection still runs forwards,
    // since the lower line comes later in the text.
    driver.MoveTo(text.x + 20, text.y + 28);
    driver.Release(text.x + 20, text.y + 28);
    driver.Frame();
    ASSERT_TRUE(wrapped->SelectionExists());
    ASSERT_TRUE(driver.WritePng(KeptPicturePath("kelvane-selection.png"), 3));
}
