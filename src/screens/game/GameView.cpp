/*
 * Builds the game window's fixed widgets and its intro text at construction, then keeps its tips,
 * tool row and two prompts going. The window owns the inserted widgets, while the view keeps raw
 * pointers to those it changes later. A tip takes two steps: ShowToolTip stores the text and
 * raises a request flag, and FadeTips turns the flags into presence counters and clears them. The
 * tool row scrolls by moving the buttons themselves, so toolScroll must match the shift they have
 * already had. Button presses go to the controller, some directly and some through the view.
 */
#include "screens/game/GameView.h"

#include "base/Settings.h"
#include "game/ToolButton.h"
#include "graphics/Font.h"
#include "screens/game/GameController.h"
#include "ui/Forwarding.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ui::Colour ScrollBarBorder{200, 200, 200, 255};

// The bar begins at y 408 in a window 424 high, so a button of 15 ends one pixel above the
// window's lower edge.
constexpr int BarButtonHeight = 15;
constexpr int ColumnX = 613;
// Works out as 613, the same x as ColumnX: whatever starts at or right of it counts as part of the
// menu column.
constexpr int MenuColumnEdge = GameView::Width - 16;
constexpr int ToolTipRight = 27;
constexpr int LowToolTipY = GameView::Height - 50;
constexpr int LowestColumnTipY = GameView::Height - 40;
constexpr int MaxFadeStep = 5;

// The bottom bar's icons.
constexpr IconCode SearchIcon = 1;
constexpr IconCode ReloadIcon = 2;
constexpr IconCode SaveIcon = 3;
constexpr IconCode UpVoteIcon = 4;
constexpr IconCode DownVoteIcon = 5;
constexpr IconCode TagIcon = 6;
constexpr IconCode ClearIcon = 7;
constexpr IconCode LoginIcon = 8;
constexpr IconCode RendererIcon = 9;
constexpr IconCode OptionsIcon = 10;
constexpr IconCode PauseIcon = 11;

constexpr unsigned char RuleGlyph = 127;
constexpr int RuleLength = 19;
constexpr unsigned char ElementSearchGlyph = 229;

// Blank icons of the bottom bar sit two pixels further right than the default margin.
void NudgeLeft(ui::Button& button)
{
    // Adds to the margin the button already has, so a second call on the same button would shift
    // its icon by two more pixels.
    button.style.margin.left += 2;
}

// Fits action types whose constructor takes just the view. The action keeps that raw pointer, so
// it must not be used after the view is gone.
template <typename Action> std::unique_ptr<Action> ActionFor(GameView* view)
{
    return std::make_unique<Action>(view);
}

// The buttons that only hand their press on to the controller.
using UpVoteAction = ui::ForwardPress<&GameController::CastVote, 1>;
using DownVoteAction = ui::ForwardPress<&GameController::CastVote, -1>;
using ClearSimAction = ui::ForwardPress<&GameController::EraseAll>;
using TagSimulationAction = ui::ForwardPress<&GameController::OpenTagEditor>;
using SimulationOptionAction = ui::ForwardPress<&GameController::OpenSimulationOptions>;
using DisplayModeAction = ui::ForwardPress<&GameController::OpenRenderSettings>;
using ElementSearchAction = ui::ForwardPress<&GameController::OpenElementFinder>;
using ColourPickerAction = ui::ForwardPress<&GameController::OpenColourPicker>;
using PauseAction = ui::ForwardToggle<&GameController::ApplyPause>;

} // namespace

// The member initialisers in the header have run by now, so the widget pointers are null until the
// build methods fill them.
GameView::GameView() : ui::Window({0, 0}, {Width, Height})
{
    BuildIntroText();
    BuildBottomBar();
    BuildSideControls();
}

// Defined here and not in the header because heldPresetButtons deletes ToolButton objects, and the
// header only forward-declares that type.
GameView::~GameView() = default;

void GameView::BuildIntroText()
{
    // The addresses are copied into the text once, at construction; a later change of the settings
    // does not reach introText.
    const Settings& settings = GetSettings();
    introText = "\blThe Kelvane - Version 91.3 with the Quintara Mod - " + settings.webAddress + ", " +
                settings.chatAddress + "\n";
    // The count constructor repeats one byte, giving a rule of 19 glyphs followed by an empty
    // line.
    introText += std::string(RuleLength, static_cast<char>(RuleGlyph)) + "\n\n";
    introText += "\bgControl+C/V/X are Copy, Paste and cut respectively.\n"
                 "To choose a material, hover over one of the icons on the right, it will show a selection of "
                 "elements in that group.\n"
                 "Pick your material from the menu using mouse left/right buttons.\n"
                 "Draw freeform lines by dragging your mouse left/right button across the drawing area.\n"
                 "Shift+drag will create straight lines of particles.\n"
                 "Ctrl+drag will result in filled rectangles.\n"
                 "Ctrl+Shift+click will flood-fill a closed area.\n"
                 "Use the mouse scroll wheel, or '[' and ']', to change the tool size for particles.\n"
                 "Middle click or Alt+Click to \"sample\" the particles.\n"
                 "Ctrl+Z will act as Undo.\n"
                 "\n"
                 "\boUse 'Z' for a zoom tool. Click to make the drawable zoom window stay around. Use the wheel to "
                 "change the zoom strength.\n"
                 "The spacebar can be used to pause physics. Use 'F' to step ahead by one frame.\n"
                 "Use 'S' to save parts of the window as 'stamps'. 'L' loads the most recent stamp, 'K' shows a "
                 "library of stamps you saved.\n"
                 "Use 'P' to take a screenshot and save it into the current directory.\n"
                 "Use 'H' to toggle the HUD. Use 'D' to toggle debug mode in the HUD.\n"
                 "\n"
                 "Contributors: the Kelvane developers\n"
                 "Window, keyboard and mouse: SDL 1.2 and Xlib\n"
                 "Gravity: FFTW; saves: bzip2, zlib and libbson\n"
                 "Server replies: JsonCpp\n"
                 "\n"
                 "\brThis is a mod, you cannot save things publicly. If you are planning on publishing any saves, "
                 "use the release version\n"
                 "\n"
                 "\bt91.3.328 LIN32 X86 X86_SSE X86_SSE2 GRAVFFT ";
}

void GameView::BuildBottomBar()
{
    BuildScrollBar();
    BuildSaveControls();
    BuildVoteAndTagControls();
    BuildRightControls();
}

void GameView::BuildScrollBar()
{
    // Lies at y 405 and 406, above the bottom bar's 408. It gets no action, and its hover and
    // pressed borders share a colour, so pressing it does not change the border.
    auto bar = InsertComponent(std::make_unique<ui::Button>(ui::Vec2{0, 405}, ui::Vec2{FieldWidth, 2}));
    bar->style.borderHover = ScrollBarBorder;
    bar->style.borderPressed = ScrollBarBorder;
    scrollBar = bar;
}

// Finding, reloading and saving the simulation, at the left end of the bar.
void GameView::BuildSaveControls()
{
    // The bar is laid out by hand: a button's x plus its width, plus one pixel of gap, gives the
    // next x. Here 1 + 17 + 1 = 19, where the reload button starts. Changing a width means moving
    // the neighbours too.
    searchButton =
        InsertComponent(std::make_unique<ui::Button>(ui::Vec2{1, BottomBarY}, ui::Vec2{17, BarButtonHeight}, "",
                                                     "Find & open a simulation. Hold Ctrl to load offline saves."));
    searchButton->SetIconId(SearchIcon);
    searchButton->SetToggleMode(false);
    searchButton->SetAction(ActionFor<SearchAction>(this));

    reloadButton = InsertComponent(std::make_unique<ui::Button>(ui::Vec2{19, BottomBarY}, ui::Vec2{17, BarButtonHeight},
                                                                "", "Reload the simulation"));
    reloadButton->SetIconId(ReloadIcon);
    NudgeLeft(*reloadButton);
    reloadButton->SetAction(ActionFor<ReloadAction>(this));

    saveSimulationButton = InsertComponent(std::make_unique<SplitButton>(
        ui::Vec2{37, BottomBarY}, ui::Vec2{150, BarButtonHeight}, "[untitled simulation]", ""));
    saveSimulationButton->showSplit = true;
    // The left part takes 19 of the button's 150 pixels; the rest belongs to the right part.
    // SaveSimulationAction has a separate handler for each.
    saveSimulationButton->splitPosition = SplitWidth;
    saveSimulationButton->toolTip2.clear();
    saveSimulationButton->style.horizontalAlign = ui::Alignment::Near;
    // The save's name, and below the tags and the user's name, come from the server.
    saveSimulationButton->SetCaptionClipped(true);
    saveSimulationButton->SetIconId(SaveIcon);
    saveSimulationButton->SetSplitAction(std::make_unique<SaveSimulationAction>(this));
    // Both tips were left empty above, so this call comes once the button exists.
    RefreshSaveButtonTips();
}

void GameView::BuildVoteAndTagControls()
{
    upVoteButton = InsertComponent(
        std::make_unique<ui::Button>(ui::Vec2{188, BottomBarY}, ui::Vec2{39, BarButtonHeight}, "", "Like this save"));
    upVoteButton->SetIconId(UpVoteIcon);
    upVoteButton->style.margin.top += 2;
    upVoteButton->style.margin.left += 2;
    upVoteButton->SetAction(std::make_unique<UpVoteAction>(controller));

    // Starts at 226, which is also the last column of the up-vote button (188 + 39 - 1), so the
    // pair shares one pixel column instead of leaving a gap.
    downVoteButton = InsertComponent(std::make_unique<ui::Button>(
        ui::Vec2{226, BottomBarY}, ui::Vec2{15, BarButtonHeight}, "", "Dislike this save"));
    downVoteButton->SetIconId(DownVoteIcon);
    downVoteButton->style.margin.bottom += 2;
    downVoteButton->style.margin.left += 2;
    downVoteButton->SetAction(std::make_unique<DownVoteAction>(controller));

    tagSimulationButton = InsertComponent(std::make_unique<ui::Button>(
        ui::Vec2{242, BottomBarY}, ui::Vec2{227, BarButtonHeight}, "[no tags set]", "Add simulation tags"));
    tagSimulationButton->style.horizontalAlign = ui::Alignment::Near;
    tagSimulationButton->SetCaptionClipped(true);
    tagSimulationButton->SetIconId(TagIcon);
    tagSimulationButton->SetAction(std::make_unique<TagSimulationAction>(controller));
}

// Erasing, signing in, the options, the renderer and the pause, at the right end of the bar.
void GameView::BuildRightControls()
{
    // From here on positions count back from Width. With 629 this is 470, one pixel after the tag
    // button's end at 242 + 227 = 469, so a different Width would open a gap or an overlap at this
    // seam.
    clearSimButton = InsertComponent(std::make_unique<ui::Button>(
        ui::Vec2{Width - 159, BottomBarY}, ui::Vec2{17, BarButtonHeight}, "", "Erase everything"));
    clearSimButton->SetIconId(ClearIcon);
    NudgeLeft(*clearSimButton);
    clearSimButton->SetAction(std::make_unique<ClearSimAction>(controller));

    loginButton = InsertComponent(std::make_unique<SplitButton>(
        ui::Vec2{Width - 141, BottomBarY}, ui::Vec2{92, BarButtonHeight}, "[sign in]", "Sign into simulation server"));
    loginButton->showSplit = true;
    loginButton->splitPosition = SplitWidth;
    loginButton->toolTip2 = "Edit Profile";
    loginButton->style.horizontalAlign = ui::Alignment::Near;
    loginButton->SetCaptionClipped(true);
    loginButton->SetIconId(LoginIcon);
    loginButton->SetSplitAction(std::make_unique<LoginAction>(this));

    simulationOptionButton = InsertComponent(std::make_unique<ui::Button>(
        ui::Vec2{Width - 48, BottomBarY}, ui::Vec2{15, BarButtonHeight}, "", "Simulation options"));
    simulationOptionButton->SetIconId(OptionsIcon);
    NudgeLeft(*simulationOptionButton);
    simulationOptionButton->SetAction(std::make_unique<SimulationOptionAction>(controller));

    displayModeButton = InsertComponent(std::make_unique<ui::Button>(
        ui::Vec2{Width - 32, BottomBarY}, ui::Vec2{15, BarButtonHeight}, "", "Renderer options"));
    displayModeButton->SetIconId(RendererIcon);
    NudgeLeft(*displayModeButton);
    displayModeButton->SetAction(std::make_unique<DisplayModeAction>(controller));

    pauseButton = InsertComponent(std::make_unique<ui::Button>(
        ui::Vec2{Width - 16, BottomBarY}, ui::Vec2{15, BarButtonHeight}, "", "Pause/Resume the simulation"));
    pauseButton->SetIconId(PauseIcon);
    // ApplyPause takes a bool, so this button needs an on/off state, unlike the plain push buttons
    // beside it.
    pauseButton->SetToggleMode(true);
    pauseButton->SetAction(std::make_unique<PauseAction>(controller));
}

void GameView::BuildSideControls()
{
    // The glyph code 229 is above 127, so it is cast to char and passed as a single byte, not
    // written as a character literal.
    auto elementSearch = InsertComponent(
        std::make_unique<ui::Button>(ui::Vec2{ColumnX, 392}, ui::Vec2{15, 15},
                                     std::string(1, static_cast<char>(ElementSearchGlyph)), "Search for elements"));
    elementSearch->style.margin = SideButtonMargin;
    elementSearch->SetAction(std::make_unique<ElementSearchAction>(controller));

    // Not inserted into the window here: the view owns the picker while the decoration controls
    // are hidden.
    heldColourPicker = std::make_unique<ui::Button>(ui::Vec2{298, 385}, ui::Vec2{16, 16}, "", "Pick Colour");
    heldColourPicker->SetAction(std::make_unique<ColourPickerAction>(controller));
    // A plain pointer to the same object. It stays valid when ownership moves between the view and
    // the window, since the button itself does not move.
    colourPicker = heldColourPicker.get();
}

// Sorts a tip by the height of its widget: from y 408 down it becomes the bottom bar's tip, above
// that the general tool tip. Each kind has its own text, flag and counter, so both can show at
// once.
void GameView::ShowToolTip(ui::Vec2 at, const std::string& text)
{
    if (at.y >= BottomBarY) {
        // While an area is being selected, buttonTipText holds the instructions for it, so a
        // hovered bar button must not overwrite them. The request is dropped, not kept for later.
        if (selectMode == SelectNone || selectMode == SelectPlace) {
            buttonTipText = text;
            buttonTipRequested = true;
        }
        return;
    }
    const int width = Font::MeasureWidth(text);
    toolTipText = text;
    // Right-aligns the text: its end stays 27 pixels from the window's right edge whatever its
    // width. A text 100 pixels wide starts at 629 - 100 - 27 = 502.
    const int x = Width - width - ToolTipRight;
    // Tips from outside the menu column share the low line at y 374. Column tips sit 3 pixels
    // below their widget's y, but from y 372 on they use the low line too. A widget at y 371 gives
    // 374 as well, so no tip goes lower.
    if (at.x < MenuColumnEdge || at.y + 12 >= LowestColumnTipY)
        toolTipPosition = {x, LowToolTipY};
    else
        toolTipPosition = {x, at.y + 3};
    toolTipRequested = true;
}

namespace {

// A counter that grows by two steps a frame while its text is asked for and falls by one step otherwise.
void Fade(bool requested, int& presence, int step, int doubleStep)
{
    // At a frame step of 1 a tip needs 60 calls to reach 120 and 120 calls to vanish. The counter
    // is clamped at both ends, so an odd step cannot overshoot.
    if (requested) {
        if (presence <= GameView::TipFull - 1)
            presence = std::min(presence + doubleStep, static_cast<int>(GameView::TipFull));
    } else if (presence > 0) {
        presence = std::max(presence - step, 0);
    }
}

} // namespace

void GameView::FadeTips(float frameStep)
{
    // The floor of a frame step below 1 would be 0 and freeze the counters, hence the minimum of
    // 1. The double step is floored after doubling: a frame step of 1.5 gives steps of 1 and 3.
    const int step = std::max(1, static_cast<int>(std::floor(frameStep)));
    const int doubleStep = std::max(1, static_cast<int>(std::floor(2 * frameStep)));
    if (introTextPresence != 0) {
        // The loss is limited to 1 to 5 per call, so one very long frame cannot wipe out the intro
        // text: a frame step of 2.7 takes 2, one of 40 takes 5. The other counters have no such
        // upper limit.
        const int loss = static_cast<int>(std::min(std::max(frameStep, 1.0f), static_cast<float>(MaxFadeStep)));
        introTextPresence = std::max(introTextPresence - loss, 0);
    }
    if (infoTipPresence > 0)
        infoTipPresence = std::max(infoTipPresence - step, 0);

    // The instructions of a running selection stay up without being requested again. Placing a
    // save is left out, which matches ShowToolTip letting bar tips through in that mode.
    const bool selecting = selectMode == SelectStamp || selectMode == SelectCopy || selectMode == SelectCut;
    Fade(buttonTipRequested || selecting, buttonTipPresence, step, doubleStep);
    // A request counts for one call only. A tip that should stay must be asked for again before
    // the next call, otherwise it starts to fade.
    buttonTipRequested = false;
    Fade(toolTipRequested, toolTipPresence, step, doubleStep);
    toolTipRequested = false;
}

void GameView::CutIntroText()
{
    // Only ever shortens the text's life: 2048 becomes 50, while 30 stays 30, so repeated input
    // does not prolong it.
    if (introTextPresence > IntroCut)
        introTextPresence = IntroCut;
}

void GameView::SetToolScroll(int offset)
{
    // Buttons move by the difference from the old offset, so this must run before toolScroll is
    // updated. Going from 10 to 25 shifts them 15 pixels to the left; repeating the same offset
    // shifts nothing and just refreshes their visibility.
    PlaceToolButtons(offset - toolScroll);
    toolScroll = offset;
}

void GameView::PlaceToolButtons(int shift)
{
    // Hidden buttons are moved as well, so the row keeps its spacing and they come back in the
    // right place.
    for (ToolButton* button : toolButtons) {
        button->position.x -= shift;
        const int right = button->position.x + button->size.x - 1;
        // Judged by the last pixel column. A button 30 wide shows at x 580 (right edge 609) and is
        // hidden at 581; on the left it stays until its last column has passed x 0.
        button->visible = right >= 0 && right <= ToolRowRight;
    }
}

void GameView::ExitPrompt()
{
    // The pointer is not kept, so the view cannot reach the prompt afterwards; the answer arrives
    // through the callback handed over here.
    new ConfirmPrompt("You are about to quit", "Are you sure you want to exit the game?",
                      std::make_unique<ExitConfirmation>());
}

void GameView::record()
{
    // Works as a switch: stopping takes effect at once, without a question, while starting asks
    // first. This method never sets recording to true; the callback gets the view for handling the
    // answer.
    if (recording) {
        recording = false;
        return;
    }
    new ConfirmPrompt("Recording",
                      "You're about to start recording all drawn frames. This may use a load of hard disk space.",
                      std::make_unique<RecordingConfirmation>(this));
}
