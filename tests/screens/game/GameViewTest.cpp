/*
 * Checks the game view as a player meets it: layout, tool tips, prompts, menus, the save bar,
 * notifications and drawn pixels. Tests change the model or controller and read the view's
 * widgets, or click on widgets through the driver and read the model. Such changes can make the
 * view rebuild its rows of buttons, so a pointer to a button may be good only until the next
 * rebuild; tests look buttons up again or copy what they need first. Pixel checks need a frame
 * drawn after the change they look for.
 */
#include "GameControllerFixture.h"
#include "support/ScratchDirectory.h"

#include "base/Settings.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "game/Menu.h"
#include "game/Notification.h"
#include "game/QuickOption.h"
#include "game/ToolButton.h"
#include "graphics/Font.h"
#include "support/HostileTexts.h"
#include "ui/Keys.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int LeftCtrlKey = ui::Key::LeftCtrl;
constexpr int LeftShiftKey = ui::Key::LeftShift;
constexpr int LeftAltKey = ui::Key::LeftAlt;

// The search runs from the last component to the first, so where two overlap the one with the
// higher index wins. Contains gets the point relative to the component, and hidden components are
// passed over. Returns null where nothing visible lies.
ui::Component* ComponentAt(const ui::Window& window, ui::Vec2 point)
{
    for (int i = window.CountComponents(); i-- > 0;) {
        ui::Component* component = window.ComponentAt(i);
        if (component->visible && component->Contains(point - component->position))
            return component;
    }
    return nullptr;
}

// Compares addresses and never reads through component, so it also serves for a widget that is
// outside the window, such as the colour picker.
bool InWindow(const ui::Window& window, const ui::Component* component)
{
    for (int i = 0; i < window.CountComponents(); i++)
        if (window.ComponentAt(i) == component)
            return true;
    return false;
}

// Packs a colour as 0xRRGGBB, the form in which pixels are compared: Rgb(126, 126, 126) is
// 0x7E7E7E. Each part must lie in 0 to 255, since nothing is masked and a larger one would spill
// into its neighbour.
uint32_t Rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

// Adds one to the caller's counter for each activation. It holds a reference, so the counter has
// to live for as long as the notification can still be activated.
class ClickCounter : public Notification
{
public:
    explicit ClickCounter(int& clicks) : Notification("Something happened"), clicks(clicks) {}
    void Activate() override { ++clicks; }

private:
    int& clicks;
};

// A default User{} is what these tests use for nobody signed in, so the id is set as well as the
// name.
User LoggedIn(const std::string& name)
{
    User user;
    user.UserID = 7;
    user.Username = name;
    return user;
}

// A window that keeps every tool tip asked of it.
class TipWindow : public ui::Window
{
public:
    TipWindow() : ui::Window({0, 0}, {CanvasWidth, CanvasHeight}) {}
    void ShowToolTip(ui::Vec2, const std::string& text) override { tips.push_back(text); }
    std::vector<std::string> tips;
};

// The button takes ownership of the recorder, so the test reads the fired parts from its own
// vector, which has to outlive the presses.
class PartRecorder : public SplitButtonAction
{
public:
    explicit PartRecorder(std::vector<std::string>& parts) : parts(parts) {}
    void LeftPressed(SplitButton*) override { parts.push_back("left"); }
    void RightPressed(SplitButton*) override { parts.push_back("right"); }

private:
    std::vector<std::string>& parts;
};

class GameViewTest : public GameControllerTest
{
protected:
    // The intro is switched off so it cannot lie over the pixels being checked; tests about the
    // intro set the presence back themselves.
    GameViewTest() { View().introTextPresence = 0; }

    // Searches the row of the section that is open now; null means the tool is not in that row.
    // Ask again after a click that may rebuild the row.
    ToolButton* ButtonOfTool(const std::string& identifier)
    {
        for (ToolButton* button : View().toolButtons)
            if (button->ToolIdentifier() == identifier)
                return button;
        return nullptr;
    }
    // Favourites is skipped because a favourite tool is listed there as well as in its own
    // section. An unknown identifier marks the test as failed but lets it run on with section 0.
    int MenuOf(const std::string& identifier)
    {
        const std::vector<Menu*> menus = Model().Menus();
        for (size_t i = 0; i < menus.size(); i++)
            for (const Tool* tool : menus[i]->Tools())
                if (tool->Identifier() == identifier && static_cast<int>(i) != MenuIndex::Favourites)
                    return static_cast<int>(i);
        ADD_FAILURE() << identifier << " is in no menu";
        return 0;
    }
    ui::Vec2 Centre(const ui::Component& component)
    {
        return component.position + ui::Vec2{component.size.x / 2, component.size.y / 2};
    }
    // Moves there and lets a frame pass, as a player's click would: a rebuild ends the dispatch it happens in.
    void ClickOn(const ui::Component& component, int button = ui::MouseButton::Left)
    {
        // Read once, before the pointer moves: hovering can rebuild buttons, and nothing after
        // this line touches component again.
        const ui::Vec2 at = Centre(component);
        driver.MoveTo(at.x, at.y);
        driver.Frame();
        driver.Press(at.x, at.y, button);
        driver.Release(at.x, at.y, button);
    }
    std::string SavePicture(const std::string& name)
    {
        const std::string path = KeptPicturePath("kelvane-view-" + name + ".png");
        EXPECT_TRUE(driver.WritePng(path));
        return path;
    }
};

} // namespace

// --- Split button ---

TEST(SplitButton, ThePartWhereThePressBeganFiresAndShowsItsTip)
{
    Driver driver;
    auto* window = driver.Show<TipWindow>();
    auto* button = window->InsertComponent(
        std::make_unique<SplitButton>(ui::Vec2{100, 100}, ui::Vec2{150, 15}, "Save", "left tip"));
    // The button starts at x 100, so the divide lies at 119: presses at 105 hit the left part and
    // presses at 130 the right.
    button->splitPosition = 19;
    std::vector<std::string> parts;
    button->SetSplitAction(std::make_unique<PartRecorder>(parts));

    // The part is decided by pressX alone, even when the release lands on the other one. A null
    // tipAtPress means that no tip may be asked for, as when the right part's tip is empty.
    const struct
    {
        int pressX, releaseX;
        bool split;
        const char* tip2;
        const char* part;
        const char* tipAtPress;
    } cases[] = {
        {105, 200, true, "right tip", "left", "left tip"},
        {130, 105, true, "right tip", "right", "right tip"},
        // With the split hidden the first pixels still fire the left part, under the right part's tip.
        {105, 105, false, "right tip", "left", "right tip"},
        {130, 130, true, "", "right", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressX);
        button->showSplit = c.split;
        button->toolTip2 = c.tip2;
        parts.clear();
        // The pointer leaves the button first, so that moving to pressX enters it anew and asks
        // for a tip. Clearing the list after that keeps the previous case's tips out.
        driver.MoveTo(0, 0);
        driver.Frame();
        window->tips.clear();
        driver.MoveTo(c.pressX, 105);
        driver.Frame();
        if (c.tipAtPress)
            EXPECT_EQ(window->tips.back(), c.tipAtPress);
        else
            EXPECT_TRUE(window->tips.empty());
        driver.Press(c.pressX, 105);
        driver.MoveTo(c.releaseX, 105);
        driver.Release(c.releaseX, 105);
        EXPECT_EQ(parts, std::vector<std::string>{c.part});
    }

    button->showSplit = true;
    driver.Frame();
    // The dividing line is drawn at 100 + 19 = 119 while the split shows, in a grey of 180 per
    // channel.
    EXPECT_EQ(driver.PixelAt(119, 105), 0xB4B4B4u);
    button->showSplit = false;
    driver.Frame();
    EXPECT_NE(driver.PixelAt(119, 105), 0xB4B4B4u);
}

// --- Layout ---

TEST_F(GameViewTest, TheFixedButtonsLieWhereThePlayerLooksForThem)
{
    const struct
    {
        ui::Vec2 at;
        const char* toolTip;
    } cases[] = {
        {{5, 410}, "Find & open a simulation. Hold Ctrl to load offline saves."},
        {{25, 410}, "Reload the simulation"},
        {{200, 410}, "Like this save"},
        {{230, 410}, "Dislike this save"},
        {{300, 410}, "Add simulation tags"},
        {{475, 410}, "Erase everything"},
        {{585, 410}, "Simulation options"},
        {{600, 410}, "Renderer options"},
        {{615, 410}, "Pause/Resume the simulation"},
        {{615, 395}, "Search for elements"},
    };
    for (const auto& c : cases) {
        // The cast gives null both for an empty spot and for a component that is no button, and
        // the assert catches either. A button covered by a component of higher index fails too.
        const auto* button = dynamic_cast<const ui::Button*>(ComponentAt(View(), c.at));
        ASSERT_NE(button, nullptr) << c.toolTip;
        EXPECT_EQ(button->ToolTip(), c.toolTip);
    }
    EXPECT_EQ(View().saveSimulationButton->Caption(), "[untitled simulation]");
    EXPECT_EQ(View().loginButton->Caption(), "[sign in]");
    EXPECT_EQ(View().tagSimulationButton->Caption(), "[no tags set]");
    // The colour picker waits outside the window until the decoration section opens.
    EXPECT_FALSE(InWindow(View(), View().colourPicker));
    EXPECT_EQ(View().colourPicker->ParentWindow(), nullptr);
}

TEST_F(GameViewTest, TheIntroNamesTheConfiguredAddressesAndNoPerson)
{
    View().introTextPresence = GameView::IntroFrames;
    driver.Frame();
    SavePicture("intro");
    const std::string& intro = View().introText;
    const std::string firstLine = intro.substr(0, intro.find('\n'));
    EXPECT_NE(firstLine.find(GetSettings().webAddress), std::string::npos);
    EXPECT_NE(firstLine.find(GetSettings().chatAddress), std::string::npos);
    EXPECT_NE(intro.find("Contributors: the Kelvane developers\n"), std::string::npos);
    // Compared with the very end of the text, so the trailing space counts and no newline may
    // follow. A change to that last line has to be repeated here.
    const std::string lastLine = "91.3.328 LIN32 X86 X86_SSE X86_SSE2 GRAVFFT ";
    EXPECT_EQ(intro.substr(intro.size() - lastLine.size()), lastLine);
}

// The intro's lines lie Font::LineSpacing apart from y 20; each block's text is drawn in one colour, the brightest of
// its line. The credits block (lines 20 to 23) keeps the orange of the block above it (lines 14 to 18).
TEST_F(GameViewTest, TheIntroCreditsKeepTheColourOfTheBlockAbove)
{
    View().introTextPresence = GameView::IntroFrames;
    driver.Frame();
    // Adds up the three channels of each pixel in the line's glyph rows and keeps the pixel with
    // the largest sum, so the dimmer edges of letters lose. On a tie the first pixel stays.
    const auto brightestOfLine = [&](int line) {
        uint32_t brightest = 0;
        int best = -1;
        const int top = 20 + line * Font::LineSpacing;
        for (int y = top; y < top + Font::GlyphHeight; ++y)
            for (int x = 16; x < 400; ++x) {
                const uint32_t pixel = driver.PixelAt(x, y);
                const int sum = static_cast<int>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF));
                if (sum > best) {
                    best = sum;
                    brightest = pixel;
                }
            }
        return brightest;
    };
    const uint32_t orange = brightestOfLine(18);
    // Guards the reference itself: orange has more red than blue, while on a black or grey line
    // the two are equal and the comparisons below would prove little.
    ASSERT_GT(orange >> 16 & 0xFF, orange & 0xFF);
    for (int line = 20; line <= 23; ++line)
        EXPECT_EQ(brightestOfLine(line), orange) << line;
    EXPECT_NE(brightestOfLine(25), orange); // the red warning after them
}

TEST_F(GameViewTest, ToolTipsGoWhereTheirWidgetAsks)
{
    const std::string text = "Some help";
    // The tip is right-aligned wherever the widget is; only y depends on the widget. The cases fit
    // y + 3, held at 374 at most: 100 gives 103 and 360 gives 363, while 372 would give 375 and
    // stops at 374.
    const int x = GameView::Width - Font::MeasureWidth(text) - 27;
    const struct
    {
        ui::Vec2 widget;
        ui::Vec2 shownAt;
    } cases[] = {{{100, 385}, {x, 374}}, {{613, 100}, {x, 103}}, {{613, 372}, {x, 374}}, {{613, 360}, {x, 363}}};
    for (const auto& c : cases) {
        View().ShowToolTip(c.widget, text);
        EXPECT_EQ(View().toolTipPosition, c.shownAt) << c.widget.y;
        EXPECT_EQ(View().toolTipText, text);
    }

    // A widget on the bottom bar uses the other tip text, and the tip shown before must stay as it
    // was.
    View().ShowToolTip({37, GameView::BottomBarY}, "Bottom");
    EXPECT_EQ(View().buttonTipText, "Bottom");
    EXPECT_EQ(View().toolTipText, text);
}

TEST_F(GameViewTest, TipsFadeInWhileAskedForAndOutAfterwards)
{
    driver.MoveTo(475, 410);
    // Seventy frames over the button are enough to reach the full value. Once the pointer has
    // left, 1 remains after 119 frames and nothing after 120.
    driver.Frames(70);
    EXPECT_EQ(View().buttonTipText, "Erase everything");
    EXPECT_EQ(View().buttonTipPresence, GameView::TipFull);
    driver.MoveTo(300, 200);
    driver.Frames(119);
    EXPECT_EQ(View().buttonTipPresence, 1);
    driver.Frame();
    EXPECT_EQ(View().buttonTipPresence, 0);
}

TEST_F(GameViewTest, AnyKeyShortensTheIntroText)
{
    View().introTextPresence = GameView::IntroFrames;
    driver.Frame();
    EXPECT_EQ(View().introTextPresence, GameView::IntroFrames - 1);
    // Until here the presence fell by one per frame. The key drops it straight to IntroCut, so
    // that many more frames end it.
    driver.Key('y', 'y');
    EXPECT_EQ(View().introTextPresence, GameView::IntroCut);
    driver.Frames(GameView::IntroCut);
    EXPECT_EQ(View().introTextPresence, 0);
}

TEST_F(GameViewTest, RecordingStartsOnlyWhenConfirmedAndStopsAtOnce)
{
    driver.Key('r', 'r');
    // 'r' puts a prompt over the view instead of recording at once. Escape closes the prompt and
    // Return accepts it; stopping later asks nothing, so the view stays on top.
    ASSERT_NE(driver.Manager().TopWindow(), &View());
    driver.Key(ui::Key::Escape);
    EXPECT_EQ(driver.Manager().TopWindow(), &View());
    EXPECT_FALSE(View().recording);

    driver.Key('r', 'r');
    driver.Key(ui::Key::Return);
    driver.Frame();
    EXPECT_TRUE(View().recording);

    driver.Key('r', 'r');
    EXPECT_FALSE(View().recording);
    EXPECT_EQ(driver.Manager().TopWindow(), &View());
}

TEST_F(GameViewTest, TheQuitPromptStopsTheGameOnlyWhenConfirmed)
{
    ASSERT_TRUE(driver.Manager().IsRunning());
    driver.Key('q', 'q');
    ASSERT_TRUE(TopWindowSays("You are about to quit"));
    driver.Key(ui::Key::Escape);
    EXPECT_TRUE(driver.Manager().IsRunning());

    // The first Escape went to the prompt and closed it. This one reaches the view, where Escape
    // asks to quit just as 'q' does, and Return then confirms.
    driver.Key(ui::Key::Escape);
    driver.Key(ui::Key::Return);
    EXPECT_FALSE(driver.Manager().IsRunning());
}

// --- Observers ---

TEST_F(GameViewTest, VisibleMenusStackUpFromTheBottomWithoutGaps)
{
    int visible = 0;
    for (const Menu* menu : Model().Menus())
        visible += menu->Visible() ? 1 : 0;
    ASSERT_EQ(static_cast<int>(View().menuButtons.size()), visible);
    // At least one menu has to be hidden, or the check for gaps would pass without testing
    // anything. The buttons count visible menus only: y 376, 360, 344 and so on upwards.
    ASSERT_LT(visible, static_cast<int>(Model().Menus().size()));
    for (size_t i = 0; i < View().menuButtons.size(); i++)
        EXPECT_EQ(View().menuButtons[i]->position, (ui::Vec2{613, 376 - 16 * static_cast<int>(i)}));
}

TEST_F(GameViewTest, ALongToolRowScrollsWithThePointerAndAShortOneNeverDoes)
{
    std::vector<std::string> favourites;
    for (const Menu* menu : Model().Menus())
        for (const Tool* tool : menu->Tools())
            if (favourites.size() < 20)
                favourites.push_back(tool->Identifier());
    // Twenty tools at 31 pixels each need 620, more than the 597 a row may take without scrolling.
    // The first button sits at 573 and each next one 31 further left, so the last is at 573 - 19 *
    // 31 = -16.
    ASSERT_EQ(favourites.size(), 20u);
    FavoritesStore::Instance().SetList(favourites);
    controller->RefreshFavouritesMenu();
    controller->OpenMenuSection(MenuIndex::Favourites);
    ASSERT_EQ(View().toolButtons.size(), 20u);
    EXPECT_EQ(View().toolButtons.front()->position.x, 573);
    EXPECT_EQ(View().toolButtons.back()->position.x, -16);

    // The pointer at the left end of the row brings its far end into reach.
    driver.MoveTo(0, 395);
    // A negative scroll moves the row to the right. That brings the last button to 0 or beyond and
    // carries the first one past the right end, where it is hidden.
    EXPECT_LT(View().toolScroll, 0);
    EXPECT_GE(View().toolButtons.back()->position.x, 0);
    EXPECT_FALSE(View().toolButtons.front()->visible);

    controller->OpenMenuSection(MenuOf("DEFAULT_PT_WATR"));
    ASSERT_FALSE(View().toolButtons.empty());
    // Nineteen buttons take 589 and still fit, so this confirms a short row. The pointer still
    // rests at the left end, where a long row would have scrolled.
    ASSERT_LE(View().toolButtons.size() * 31, 597u);
    EXPECT_EQ(View().toolScroll, 0);
    for (const ToolButton* button : View().toolButtons)
        EXPECT_TRUE(button->visible);
    EXPECT_EQ(View().toolButtons.front()->position.x, 573);
}

TEST_F(GameViewTest, TheLogKeepsTheNewestTwentyLines)
{
    View().logEntries.clear();
    for (int i = 1; i <= 21; i++)
        Model().AddLogEntry("line " + std::to_string(i), false);
    ASSERT_EQ(View().logEntries.size(), 20u);
    EXPECT_EQ(View().logEntries.front().text, "line 21");
    EXPECT_EQ(View().logEntries.front().framesLeft, GameView::LogFrames);
    EXPECT_EQ(View().logEntries.back().text, "line 2");
}

TEST_F(GameViewTest, TheSaveBarFollowsTheCurrentSave)
{
    Model().StoreUser(LoggedIn("someone"));
    OnlineSave votedDown(42, 0, 1, 5, "author", "Volcano");
    votedDown.SetScoreMine(-1);
    votedDown.SetTags({"lava", "heat"});
    Model().ApplyOnlineSave(&votedDown);
    EXPECT_EQ(View().saveSimulationButton->Caption(), "Volcano");
    // The tags come out in alphabetical order, not in the order given.
    EXPECT_EQ(View().tagSimulationButton->Caption(), "heat lava");
    EXPECT_TRUE(View().tagSimulationButton->enabled);
    // The player's own vote of -1 disables the down button and gives it its red background.
    EXPECT_FALSE(View().downVoteButton->enabled);
    EXPECT_EQ(View().downVoteButton->style.backgroundDisabled, (ui::Colour{108, 0, 10, 255}));
    EXPECT_EQ(View().saveKind, GameView::OnlineSaveLoaded);

    SaveFile file("Saves/tower.kvs");
    file.SetTitle("tower");
    Model().ApplyLocalSave(&file);
    EXPECT_EQ(View().saveSimulationButton->Caption(), "tower");
    // A local save takes no votes: both buttons are disabled, and the down button must lose the
    // red left by the online save.
    for (const ui::Button* vote : {View().upVoteButton, View().downVoteButton}) {
        EXPECT_FALSE(vote->enabled);
        EXPECT_EQ(vote->style.backgroundDisabled, (ui::Colour{0, 0, 0, 255}));
        EXPECT_EQ(vote->style.borderDisabled, (ui::Colour{100, 100, 100, 255}));
    }
    EXPECT_EQ(View().tagSimulationButton->Caption(), "[no tags set]");
    EXPECT_EQ(View().saveKind, GameView::LocalSaveLoaded);

    // An online save with id 0 counts as unsaved: voting and tagging are off, and its tag is not
    // shown although the save carries one.
    OnlineSave unsaved(0, 0, 0, 0, "someone", "Draft");
    unsaved.SetTags({"draft"});
    Model().ApplyOnlineSave(&unsaved);
    EXPECT_FALSE(View().upVoteButton->enabled);
    EXPECT_FALSE(View().tagSimulationButton->enabled);
    EXPECT_EQ(View().tagSimulationButton->Caption(), "[no tags set]");
    EXPECT_TRUE(View().saveSimulationButton->showSplit);

    // A non-zero id without a vote of one's own enables both buttons, which also shows that the
    // disabled state above does not stick.
    OnlineSave fresh(43, 0, 0, 0, "author", "Fresh");
    Model().ApplyOnlineSave(&fresh);
    EXPECT_TRUE(View().upVoteButton->enabled);
    EXPECT_TRUE(View().downVoteButton->enabled);
}

// The save's name and tags come from the server: whatever their length or control bytes, they stay on their buttons.
TEST_F(GameViewTest, TheSavesNameAndTagsStayOnTheirButtons)
{
    // The saves differ in name and tags alone, and the pointer rests at 0,0 each time, so a
    // difference between two pictures comes from those texts.
    const auto barWith = [&](const std::string& name, const std::vector<std::string>& tags) {
        OnlineSave save(42, 0, 1, 5, "author", name);
        save.SetTags(tags);
        Model().ApplyOnlineSave(&save);
        driver.MoveTo(0, 0);
        driver.Frames(2);
        return hostile::CopyOf(driver.Surface());
    };
    const std::vector<hostile::Box> buttons = {
        {View().saveSimulationButton->position, View().saveSimulationButton->size},
        {View().tagSimulationButton->position, View().tagSimulationButton->size}};
    const hostile::Picture plain = barWith("Volcano", {"lava"});
    for (const std::string& text : {hostile::ControlText(), hostile::OverlongText(), std::string("a\nb\nc\nd")}) {
        const hostile::Picture served = barWith(text, {text, "x\ny\nz"});
        // The first comparison looks inside the two buttons and must find a change, which proves
        // the text was drawn at all. The second looks at the rest of the screen and must find
        // none.
        EXPECT_GT(hostile::Differences(plain, served, buttons, true), 0);
        EXPECT_EQ(hostile::Differences(plain, served, buttons, false), 0);
    }
}

TEST_F(GameViewTest, AUserChangeEnablesTheSaveButtonForGood)
{
    Model().StoreUser(LoggedIn("someone"));
    EXPECT_EQ(View().loginButton->Caption(), "someone");
    EXPECT_EQ(View().loginButton->toolTip2, "Edit profile");
    Model().StoreUser(User{});
    EXPECT_EQ(View().loginButton->Caption(), "[sign in]");
    EXPECT_FALSE(View().loginButton->showSplit);
    EXPECT_TRUE(View().saveSimulationButton->enabled);

    // While ctrl is down the search button offers the hard drive and turns white. Letting go
    // restores it, and must not disable the save button on the way.
    driver.KeyDown(LeftCtrlKey);
    EXPECT_EQ(View().searchButton->ToolTip(), "Open a simulation from your hard drive.");
    EXPECT_EQ(View().searchButton->style.backgroundIdle, (ui::Colour{255, 255, 255, 255}));
    driver.KeyUp(LeftCtrlKey);
    EXPECT_EQ(View().searchButton->style.backgroundIdle, (ui::Colour{0, 0, 0, 255}));
    EXPECT_TRUE(View().saveSimulationButton->enabled);
}

TEST_F(GameViewTest, DecorationToolsDrawTheirOwnIcons)
{
    controller->SetDecorationColour({0, 0, 0, 0});
    controller->OpenMenuSection(MenuIndex::Decoration);
    const ToolButton* smudge = ButtonOfTool("DEFAULT_DECOR_SMDG");
    const ToolButton* clear = ButtonOfTool("DEFAULT_DECOR_CLR");
    ASSERT_NE(smudge, nullptr);
    ASSERT_NE(clear, nullptr);
    const ImageBuffer& smudgeIcon = *smudge->style.Texture();
    EXPECT_EQ(smudgeIcon.pixels[0], Rgb(0, 254, 254));
    EXPECT_EQ(smudgeIcon.pixels[1], Rgb(0, 249, 2));
    // Pixels are stored row by row, 26 to a row, so index 25 is the right end of the top row.
    EXPECT_EQ(smudgeIcon.pixels[25], Rgb(0, 129, 122));

    const ImageBuffer& clearIcon = *clear->style.Texture();
    EXPECT_EQ(clearIcon.pixels[0], 0u);
    // Read as row * 26 + column: 3 * 26 + 9 = 87 is row 3, column 9. The two grey points belong to
    // the drawn mark; row 6, column 9 lies beside it.
    EXPECT_EQ(clearIcon.pixels[3 * 26 + 9], Rgb(126, 126, 126));
    EXPECT_EQ(clearIcon.pixels[6 * 26 + 13], Rgb(126, 126, 126));
    EXPECT_EQ(clearIcon.pixels[6 * 26 + 9], 0u);
}

TEST_F(GameViewTest, TheDecorationSectionBringsTheColourControls)
{
    controller->OpenMenuSection(MenuIndex::Decoration);
    EXPECT_TRUE(InWindow(View(), View().colourPicker));
    ASSERT_FALSE(View().colourPresetButtons.empty());
    for (const ToolButton* preset : View().colourPresetButtons)
        EXPECT_TRUE(InWindow(View(), preset));

    // A preset click sets the decoration colour; the rebuilt presets keep the pick.
    ToolButton* second = View().colourPresetButtons[1];
    // Copied before the click, because the click rebuilds the presets and second must not be read
    // afterwards; the last check fetches the button again.
    const ui::Colour colour = second->style.backgroundIdle;
    ClickOn(*second);
    EXPECT_EQ(Model().DecorationColour(), colour);
    EXPECT_EQ(View().colourPicker->style.backgroundIdle, colour);
    EXPECT_EQ(View().colourPresetButtons[1]->SlotHighlight(), ToolButton::LeftSlot);

    driver.Key('b', 'b');
    EXPECT_FALSE(InWindow(View(), View().colourPicker));
    EXPECT_NE(Model().OpenMenuIndex(), MenuIndex::Decoration);
}

TEST_F(GameViewTest, NotificationsStackAboveTheBottomRightAndCloseThemselves)
{
    int clicks = 0;
    Model().PostNotification(std::make_unique<ClickCounter>(clicks));
    // Each notification has two components, the message and then its close button, so the newest
    // pair is the last two.
    const size_t before = View().notificationComponents.size();
    ASSERT_GE(before, 2u);
    const ui::Component* message = View().notificationComponents[before - 2];
    const ui::Component* close = View().notificationComponents[before - 1];
    const int width = Font::MeasureWidth("Something happened");
    // Other notifications may already be there; k is the newest one's place in the stack, counted
    // from 0. With 4 components k is 4 / 2 - 1 = 1, and the row is 361 - 17 = 344.
    const int k = static_cast<int>(before / 2) - 1;
    EXPECT_EQ(message->position, (ui::Vec2{582 - width, 361 - 17 * k}));
    // The message ends at 582 - width + width + 8 = 590, two pixels before its close button at
    // 592.
    EXPECT_EQ(message->size.x, width + 8);
    EXPECT_EQ(close->position, (ui::Vec2{592, 361 - 17 * k}));

    const auto particles = [&] {
        int count = 0;
        for (const ParticleRecord& particle : Sim().particles)
            count += particle.type != 0 ? 1 : 0;
        return count;
    };
    // With water selected and the simulation paused, a click that fell through to the field would
    // leave particles to count.
    controller->ApplyPause(true);
    controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_PT_WATR"));
    ClickOn(*message);
    EXPECT_EQ(clicks, 1);
    // The click is the notification's: nothing is drawn beneath it.
    EXPECT_EQ(particles(), 0);
    // The close button's own click removes it: it is freed only after its call has returned.
    ClickOn(*close, ui::MouseButton::Right);
    driver.Frame();
    EXPECT_EQ(View().notificationComponents.size(), before - 2);
}

TEST_F(GameViewTest, QuickOptionsKeepTheirButtonsInStepAcrossRebuilds)
{
    ASSERT_FALSE(View().quickOptionButtons.empty());
    for (size_t i = 0; i < View().quickOptionButtons.size(); i++)
        EXPECT_EQ(View().quickOptionButtons[i]->position, (ui::Vec2{613, 1 + 16 * static_cast<int>(i)}));

    View().NotifyQuickOptionSetChanged(&Model());
    driver.Frame();
    // Taken only after the rebuild and a frame, since a pointer to an earlier button may no longer
    // be valid.
    ui::Button* sandEffect = View().quickOptionButtons.front();
    ASSERT_EQ(sandEffect->Caption(), "P");
    const bool before = sandEffect->IsToggled();
    ClickOn(*sandEffect);
    EXPECT_NE(sandEffect->IsToggled(), before);
    // The refresh must keep the same button objects, as sandEffect is read again after it, and
    // must not undo the click.
    Model().RefreshQuickOptions();
    EXPECT_NE(sandEffect->IsToggled(), before);
}

// --- Actions ---

TEST_F(GameViewTest, HoveringASectionOpensItButTheDecorationSectionWantsAClick)
{
    // Hidden menus have no button, so a menu's index is not its place in menuButtons; the section
    // is read from each button's action instead.
    const auto buttonOf = [&](int menu) -> ui::Button* {
        for (ui::Button* button : View().menuButtons)
            if (dynamic_cast<GameView::MenuAction*>(button->Action())->Section() == menu)
                return button;
        return nullptr;
    };
    ui::Button* powders = buttonOf(MenuIndex::Powders);
    ui::Button* decoration = buttonOf(MenuIndex::Decoration);
    ASSERT_NE(powders, nullptr);
    ASSERT_NE(decoration, nullptr);

    // Hovering acts on the move itself, without a frame. Both pointers are used again after
    // sections have opened, so opening one must leave this column in place.
    driver.MoveTo(Centre(*powders).x, Centre(*powders).y);
    EXPECT_EQ(Model().OpenMenuIndex(), MenuIndex::Powders);
    EXPECT_TRUE(powders->IsToggled());

    driver.Frame();
    driver.MoveTo(Centre(*decoration).x, Centre(*decoration).y);
    EXPECT_EQ(Model().OpenMenuIndex(), MenuIndex::Powders);
    ClickOn(*decoration);
    EXPECT_EQ(Model().OpenMenuIndex(), MenuIndex::Decoration);

    // Not during a stroke.
    driver.MoveTo(100, 100);
    driver.Frame();
    // The button goes down over the field, so crossing the section is part of a stroke and must
    // not open it.
    driver.Press(100, 100);
    driver.MoveTo(Centre(*powders).x, Centre(*powders).y);
    EXPECT_EQ(Model().OpenMenuIndex(), MenuIndex::Decoration);
    driver.Release(Centre(*powders).x, Centre(*powders).y);
}

TEST_F(GameViewTest, ToolButtonsSelectIntoTheSlotOfTheirMouseButton)
{
    // Dust goes into the left slot so that water is not already there when its button is checked
    // for the right slot's highlight.
    controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_PT_DUST"));
    controller->OpenMenuSection(MenuOf("DEFAULT_PT_WATR"));
    ToolButton* water = ButtonOfTool("DEFAULT_PT_WATR");
    ASSERT_NE(water, nullptr);
    ClickOn(*water, ui::MouseButton::Right);
    EXPECT_EQ(Model().SlotTool(Slot::Right)->Identifier(), "DEFAULT_PT_WATR");
    EXPECT_EQ(ButtonOfTool("DEFAULT_PT_WATR")->SlotHighlight(), ToolButton::RightSlot);

    driver.KeyDown(LeftCtrlKey);
    driver.KeyDown(LeftAltKey);
    ClickOn(*ButtonOfTool("DEFAULT_PT_WATR"));
    EXPECT_EQ(Model().SlotTool(Slot::Replace)->Identifier(), "DEFAULT_PT_WATR");

    // A wall has no replace slot: ctrl+alt+click selects it as usual.
    controller->OpenMenuSection(MenuIndex::Walls);
    ASSERT_FALSE(View().toolButtons.empty());
    ToolButton* wall = View().toolButtons.front();
    // Copied as a string, since choosing the wall can rebuild the row and take the button with it.
    const std::string wallIdentifier = wall->ToolIdentifier();
    ClickOn(*wall);
    EXPECT_EQ(Model().SlotTool(Slot::Left)->Identifier(), wallIdentifier);
}

TEST_F(GameViewTest, ShiftCtrlClicksKeepTheFavourites)
{
    controller->OpenMenuSection(MenuOf("DEFAULT_PT_WATR"));
    const Tool* leftBefore = Model().SlotTool(Slot::Left);
    driver.KeyDown(LeftShiftKey);
    driver.KeyDown(LeftCtrlKey);
    ClickOn(*ButtonOfTool("DEFAULT_PT_WATR"));
    // The second click adds the tool again instead of removing it, so the list holds it twice. The
    // left slot must stay as it was.
    ClickOn(*ButtonOfTool("DEFAULT_PT_WATR"));
    EXPECT_EQ(FavoritesStore::Instance().List(), (std::vector<std::string>{"DEFAULT_PT_WATR", "DEFAULT_PT_WATR"}));
    EXPECT_EQ(Model().SlotTool(Slot::Left), leftBefore);

    ClickOn(*ButtonOfTool("DEFAULT_PT_WATR"), ui::MouseButton::Middle);
    EXPECT_EQ(Model().OpenMenuIndex(), MenuIndex::Favourites);
    ASSERT_NE(ButtonOfTool("DEFAULT_PT_WATR"), nullptr);

    // Removing the favourite rebuilds the row while the clicked button's own call runs.
    ClickOn(*ButtonOfTool("DEFAULT_PT_WATR"), ui::MouseButton::Right);
    // One right click clears both entries at once.
    EXPECT_TRUE(FavoritesStore::Instance().List().empty());
    EXPECT_EQ(ButtonOfTool("DEFAULT_PT_WATR"), nullptr);
    driver.Frame();
}

TEST_F(GameViewTest, ThePauseButtonAndTheModelAgree)
{
    // The starting state is not assumed, only that the click flips it. Space then changes the
    // model without touching the button, which has to follow.
    const bool paused = Model().PausedState();
    ClickOn(*View().pauseButton);
    EXPECT_NE(Model().PausedState(), paused);
    EXPECT_EQ(View().pauseButton->IsToggled(), Model().PausedState());
    driver.Key(ui::Key::Space, ' ');
    EXPECT_EQ(View().pauseButton->IsToggled(), Model().PausedState());
}

// --- The whole screen ---

TEST_F(GameViewTest, TheScreenShowsItsControls)
{
    controller->SelectTool(Slot::Left, ToolNamed("DEFAULT_PT_WATR"));
    controller->OpenMenuSection(MenuOf("DEFAULT_PT_WATR"));
    Model().PostNotification(std::make_unique<Notification>("Welcome to the game"));
    ToolButton* watr = ButtonOfTool("DEFAULT_PT_WATR");
    ASSERT_NE(watr, nullptr);
    driver.MoveTo(Centre(*watr).x, Centre(*watr).y);
    driver.Frames(30);
    SavePicture("liquids");
    // The left slot's border is red; the tool's tip sits over the field.
    EXPECT_EQ(driver.PixelAt(watr->position.x, watr->position.y + 5), Rgb(255, 0, 0));
    // The tool row lies low enough for the tip to meet its lower limit, 374.
    EXPECT_EQ(View().toolTipPosition.y, 374);
    // The menu column's section buttons and the bottom bar's borders.
    const ui::Button* firstMenu = View().menuButtons.front();
    EXPECT_NE(driver.PixelAt(firstMenu->position.x, firstMenu->position.y + 5), 0u);
    EXPECT_NE(driver.PixelAt(View().pauseButton->position.x, View().pauseButton->position.y + 5), 0u);

    controller->OpenMenuSection(MenuIndex::Decoration);
    driver.MoveTo(300, 200);
    driver.Frames(2);
    SavePicture("decoration");
    const ui::Colour colour = Model().DecorationColour();
    EXPECT_EQ(driver.PixelAt(305, 392), Rgb(colour.r, colour.g, colour.b));

    controller->OpenMenuSection(MenuOf("DEFAULT_PT_WATR"));
    driver.Click(150, 150);
    driver.Click(170, 160);
    driver.Frames(2);
    // No click pins the zoom here, so it ends when 'z' is let go. The picture and the check
    // therefore come before KeyUp.
    driver.KeyDown('z', 'z');
    driver.MoveTo(160, 155);
    driver.Frames(2);
    SavePicture("zoom");
    EXPECT_TRUE(Model().ZoomOn());
    driver.KeyUp('z', 'z');
}
