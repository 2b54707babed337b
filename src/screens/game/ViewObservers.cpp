/*
 * Keeps the game window's widgets in step with the model: when the model reports a change, a
 * Notify handler reads the new state back from it and updates flags, captions, highlights or a
 * whole group of buttons. Groups are rebuilt rather than patched, so the old buttons are removed
 * before new ones are made, and raw pointers to the new ones are kept for later updates. Some
 * handlers end in others: a login change runs the save handler, and a new decoration colour
 * rebuilds the tool row. The colour presets and the picker move between the window and a held
 * store, and `decorationControlsShown` tells which of the two owns them.
 */
#include "screens/game/GameView.h"

#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/Notification.h"
#include "game/QuickOption.h"
#include "game/ToolButton.h"
#include "game/brushes/DrawingBrush.h"
#include "game/tools/DecorationTool.h"
#include "game/tools/Tool.h"
#include "graphics/Font.h"
#include "rendering/Renderer.h"
#include "rendering/SaveRenderer.h"
#include "screens/game/GameController.h"
#include "ui/Palette.h"

namespace {

constexpr int ColumnX = 613;
constexpr int ColumnButtonSide = 15;
// The button side of 15 plus one pixel of gap; the quick options start at y 1, 17, 33 and so on.
constexpr int ColumnStep = 16;
constexpr int LowestMenuY = 376;

constexpr int ToolRowY = 385;
constexpr int FirstToolX = 573;
constexpr int ToolStep = 31;
constexpr ui::Vec2 ToolButtonSize{30, 18};
constexpr int IconWidth = 26;
constexpr int IconHeight = 14;
// Compared with 31 pixels per tool, the button width plus one: 19 tools take 589 and fit, 20 take
// 620 and can be scrolled.
constexpr int RowFitWidth = 597;

constexpr int FirstPresetX = 5;

constexpr int NotificationRight = 582;
constexpr int LowestNotificationY = 361;
constexpr int NotificationStep = 17;
constexpr int CloseButtonX = 592;
// Kept unsigned because 170 is outside the range of a signed char; it is cast to char only where
// the caption string is built.
constexpr unsigned char CloseGlyph = 170;

constexpr int WallResolution = 4;
constexpr int ElementIdRange = 256;

const ui::Colour Black{0, 0, 0, 255};
const ui::Colour PlainDisabledBorder{100, 100, 100, 255};
const ui::Colour UpVotedBackground{0, 108, 10, 255};
const ui::Colour DownVotedBackground{108, 0, 10, 255};
const ui::Colour NoticeHover{255, 175, 0, 255};

// The decoration tools' modes.
namespace DecorationMode {
constexpr int Set = 0;
constexpr int Add = 1;
constexpr int Subtract = 2;
constexpr int Multiply = 3;
constexpr int Divide = 4;
constexpr int Smudge = 5;
constexpr int Clear = 6;
} // namespace DecorationMode

constexpr uint32_t BlankIconColour = 0x313131;

// The cross of the clear tool's icon: the columns marked in each row from row 3 on.
const std::vector<std::vector<int>> ClearCross = {
    {9, 10, 16, 17}, {10, 11, 15, 16}, {11, 12, 14, 15}, {12, 13, 14},
    {12, 13, 14},    {11, 12, 14, 15}, {10, 11, 15, 16}, {9, 10, 16, 17},
};
constexpr int ClearCrossTop = 3;

bool Holds(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Pixels outside the image are dropped, so callers may draw shapes without clipping them first.
// Pixels are stored row by row: in an image 26 wide, x 3 on row 2 is index 55.
void PutPixel(ImageBuffer& image, int x, int y, uint32_t colour)
{
    if (x >= 0 && y >= 0 && x < image.width && y < image.height)
        image.pixels[static_cast<size_t>(y) * image.width + x] = colour;
}

std::string JoinTags(const std::vector<std::string>& tags)
{
    std::string joined;
    for (const std::string& tag : tags) {
        // The separator goes in only once there is text before it, so "a" and "b" give "a b" with
        // no space at either end. No tags give an empty string, which the save handler turns into
        // a placeholder caption.
        if (!joined.empty())
            joined += ' ';
        joined += tag;
    }
    return joined;
}

// Finds the tool through the button's action. The result is null when the button has no action or
// one of another type, because dynamic_cast passes null through and fails to null; callers have to
// test it.
Tool* ToolOf(const ToolButton* button)
{
    const auto* action = dynamic_cast<const GameView::ToolAction*>(button->Action());
    return action ? action->ActionTool() : nullptr;
}

} // namespace

// Takes each component of the group out of the window and then empties the list, so that no
// pointer to a removed button is left for later handlers to use. It suits only components that are
// in the window at that moment.
template <typename T> void GameView::RetireGroup(std::vector<T*>& group)
{
    for (T* component : group)
        RemoveComponent(component);
    group.clear();
}

void GameView::NotifySimulationObjectChanged(GameModel*) {}

void GameView::NotifySceneRendererChanged(GameModel* model)
{
    renderer = model->SceneRenderer();
}

void GameView::NotifyPausedStateChanged(GameModel* model)
{
    pauseButton->SetToggled(model->PausedState());
}

void GameView::NotifyToolTipTextChanged(GameModel* model)
{
    toolTipText = model->ToolTipText();
}

void GameView::NotifyInfoTipTextChanged(GameModel* model)
{
    infoTipText = model->InfoTipText();
    // Set on every report, even for an unchanged text, so a repeated tip starts again at full
    // presence.
    infoTipPresence = TipFull;
}

void GameView::NotifyCurrentBrushChanged(GameModel* model)
{
    activeBrush = model->CurrentBrush();
}

void GameView::NotifyZoomStateChanged(GameModel* model)
{
    zoomEnabled = model->ZoomOn();
}

void GameView::NotifyLogLineAdded(GameModel*, const std::string& text)
{
    // The newest line is at the front. One line is added per call, so dropping a single one from
    // the back is enough to hold the list at LogLimit.
    logEntries.push_front({text, LogFrames});
    if (logEntries.size() > LogLimit)
        logEntries.pop_back();
}

void GameView::NotifyRecentToolChanged(GameModel* model)
{
    const Tool* tool = model->RecentTool();
    // Without a recent tool both flags keep the values of the last one.
    if (!tool)
        return;
    lastToolIsWall = tool->resolution == WallResolution;
    lastToolIsSimTool = Holds(tool->Identifier(), "DEFAULT_TOOL_");
}

// Repaints the slot marks of the existing tool buttons without rebuilding the row, then passes the
// slots on to the renderer and the controller. Buttons of tools that fill no slot are reset, which
// clears the marks of the previous selection.
void GameView::NotifySlotToolsChanged(GameModel* model)
{
    Tool* slots[Slot::Count];
    for (int k = 0; k < Slot::Count; k++)
        slots[k] = model->SlotTool(k);
    // An empty slot gets an empty identifier, so the text searches below need no null test of
    // their own.
    const std::string leftIdentifier = slots[Slot::Left] ? slots[Slot::Left]->Identifier() : std::string();
    const std::string rightIdentifier = slots[Slot::Right] ? slots[Slot::Right]->Identifier() : std::string();

    // Cleared first because the loop only ever sets it: one shown decoration tool in the left or
    // right slot is enough to turn it on.
    decorationToolActive = false;
    for (ToolButton* button : toolButtons) {
        const Tool* tool = ToolOf(button);
        // A tool may fill several slots but a button shows one mark, so the order of these tests
        // is the priority: left, right, middle, replace. The test for a null tool keeps a button
        // without a tool from matching an empty slot.
        if (tool && tool == slots[Slot::Left]) {
            button->SetSlotHighlight(ToolButton::LeftSlot);
            windToolActive = Holds(leftIdentifier, "DEFAULT_UI_WIND");
            if (Holds(leftIdentifier, "DEFAULT_DECOR_"))
                decorationToolActive = true;
        } else if (tool && tool == slots[Slot::Right]) {
            button->SetSlotHighlight(ToolButton::RightSlot);
            if (Holds(rightIdentifier, "DEFAULT_DECOR_"))
                decorationToolActive = true;
        } else if (tool && tool == slots[Slot::Middle]) {
            button->SetSlotHighlight(ToolButton::MiddleSlot);
        } else if (tool && tool == slots[Slot::Replace]) {
            button->SetSlotHighlight(ToolButton::ReplaceSlot);
        } else {
            button->SetSlotHighlight(ToolButton::NoSlot);
        }
    }

    if (controller)
        controller->AnnounceSelectedTool(Slot::Left, slots[Slot::Left]);
    // The find-element mode highlights the element of the left slot.
    if (renderer && renderer->highlightedElement != 0) {
        const Tool* left = slots[Slot::Left];
        renderer->highlightedElement = left && Holds(left->Identifier(), "_PT_") ? left->toolId % ElementIdRange : 0;
    }
    if (controller) {
        // The left slot has already been announced above, so the loop starts at the right one.
        for (int k = Slot::Right; k < Slot::Count; k++)
            controller->AnnounceSelectedTool(k, slots[k]);
    }
}

// The colour picker and the presets are taken out of the window, without their parent, while they are hidden.
void GameView::ShowDecorationControls(bool shown)
{
    // Controls that are in the window are first moved to the held store whatever `shown` asks for.
    // A second call with true therefore takes them out and puts them back instead of inserting
    // them twice, and a second call with false does nothing.
    if (decorationControlsShown) {
        for (ToolButton* button : colourPresetButtons) {
            if (std::unique_ptr<ui::Component> detached = DetachComponent(button)) {
                detached->SetParentWindow(nullptr);
                // Ownership passes from the window to the held list without destroying the button,
                // so the raw pointers in colourPresetButtons stay valid while the presets are
                // hidden. The cast is needed because the window hands back the base type.
                heldPresetButtons.emplace_back(static_cast<ToolButton*>(detached.release()));
            }
        }
        if (std::unique_ptr<ui::Component> picker = DetachComponent(colourPicker)) {
            picker->SetParentWindow(nullptr);
            heldColourPicker.reset(static_cast<ui::Button*>(picker.release()));
        }
    }
    decorationControlsShown = shown;
    if (shown) {
        for (std::unique_ptr<ToolButton>& button : heldPresetButtons)
            InsertComponent(std::move(button));
        // The moved-from pointers are null by now; left in the list, they would be inserted as
        // null components the next time the controls are shown.
        heldPresetButtons.clear();
        InsertComponent(std::move(heldColourPicker));
    }
}

void GameView::NotifyColourPanelShownChanged(GameModel* model)
{
    // Hiding comes first in both cases, so a shown panel is always inserted afresh.
    ShowDecorationControls(false);
    if (model->ColourPanelShown()) {
        ShowDecorationControls(true);
        if (controller)
            controller->SelectColourPreset(-1);
    }
}

// Marks the picked preset as if it were in the left slot and clears the others. A picked index
// that matches no button, such as -1, leaves every preset unmarked.
void GameView::RefreshPresetHighlights(GameModel* model)
{
    const int picked = model->PickedPreset();
    for (size_t i = 0; i < colourPresetButtons.size(); i++)
        colourPresetButtons[i]->SetSlotHighlight(static_cast<int>(i) == picked ? ToolButton::LeftSlot
                                                                               : ToolButton::NoSlot);
}

void GameView::NotifyPickedPresetChanged(GameModel* model)
{
    RefreshPresetHighlights(model);
}

void GameView::NotifyColourPresetsChanged(GameModel* model)
{
    // Only presets that are in the window can be removed from it. Hidden ones belong to
    // heldPresetButtons and are destroyed when that list is cleared, so colourPresetButtons has to
    // be cleared as well or it would keep dangling pointers.
    if (decorationControlsShown)
        RetireGroup(colourPresetButtons);
    heldPresetButtons.clear();
    colourPresetButtons.clear();

    const std::vector<ui::Colour> colours = model->PresetColours();
    for (size_t i = 0; i < colours.size(); i++) {
        // Presets run from left to right, 31 pixels apart: index 0 is at x 5, index 2 at 67.
        auto button = std::make_unique<ToolButton>(ui::Vec2{FirstPresetX + ToolStep * static_cast<int>(i), ToolRowY},
                                                   ToolButtonSize, "", "", "Decoration Presets.");
        button->style.backgroundIdle = colours[i];
        button->SetAction(std::make_unique<ColourPresetAction>(this, static_cast<int>(i)));
        // The raw pointer is stored before the button is moved away, since the unique_ptr is null
        // afterwards. The list thus covers shown and held presets alike, in the order of their
        // colours.
        colourPresetButtons.push_back(button.get());
        if (decorationControlsShown)
            InsertComponent(std::move(button));
        else
            heldPresetButtons.push_back(std::move(button));
    }
    // New buttons carry no mark yet, so the model's current pick is applied to them.
    RefreshPresetHighlights(model);
}

void GameView::NotifyDecorationColourChanged(GameModel* model)
{
    const ui::Colour colour = model->DecorationColour();
    colourPicker->style.backgroundIdle = colour;
    colourPicker->style.backgroundHover = colour;
    // The decoration icons are painted from the tools' colours once, when their buttons are made,
    // so the row is rebuilt to show the new ones.
    NotifyShownToolsChanged(model);
}

void GameView::NotifyPasteSaveChanged(GameModel* model)
{
    // The old thumbnail goes in either case; without a save to paste, none is left behind and the
    // selection mode ends.
    placeSaveThumb.reset();
    if (const GameSave* save = model->PasteSave()) {
        placeSaveThumb = SaveRenderer::Instance().RenderSave(save, true, true);
        selectMode = SelectPlace;
        // Places the pasted save at the pointer at once, without waiting for the next movement.
        selectPoint2 = mousePosition;
    } else {
        selectMode = SelectNone;
    }
}

// Derives the title, reload, vote and tag buttons from the current save. An online save takes
// precedence over a local one, and the defaults set here stand for whatever a branch does not
// change, so a local save or none switches voting and tags off. Every call also records history
// through the controller, including calls that come from a login change.
void GameView::NotifyCurrentSaveChanged(GameModel* model)
{
    const User user = model->LoggedUser();
    const bool loggedIn = user.UserID != 0;
    bool canVote = false;
    ui::Colour upDisabled = Black;
    ui::Colour downDisabled = Black;
    bool tagsEnabled = false;
    std::string tags;

    if (const OnlineSave* save = model->CurrentOnlineSave()) {
        CutIntroText();
        saveSimulationButton->SetCaption(save->GetName());
        // The split button is offered only to the save's own author; a local save shows it while
        // Ctrl is held instead.
        saveSimulationButton->showSplit = save->GetUsername() == user.Username;
        reloadButton->enabled = true;
        const bool hasId = save->GetID() != 0;
        // A vote can be cast once: it needs a save with an id, a logged-in user and a score of 0.
        // After an up vote the score is 1, both buttons are disabled and the up button's disabled
        // background turns green.
        canVote = hasId && loggedIn && save->GetScoreMine() == 0;
        if (hasId && loggedIn && save->GetScoreMine() == 1)
            upDisabled = UpVotedBackground;
        if (save->GetScoreMine() == -1)
            downDisabled = DownVotedBackground;
        tagsEnabled = hasId;
        if (hasId)
            tags = JoinTags(save->GetTags());
        saveKind = OnlineSaveLoaded;
    } else if (const SaveFile* file = model->CurrentLocalSave()) {
        saveSimulationButton->showSplit = ctrlHeld;
        saveSimulationButton->SetCaption(file->GetTitle());
        reloadButton->enabled = true;
        saveKind = LocalSaveLoaded;
    } else {
        saveSimulationButton->showSplit = false;
        saveSimulationButton->SetCaption("[untitled simulation]");
        reloadButton->enabled = false;
        saveKind = NoSaveLoaded;
    }

    const bool onlineLook = saveKind == OnlineSaveLoaded && loggedIn;
    for (ui::Button* vote : {upVoteButton, downVoteButton}) {
        vote->enabled = canVote;
        // The normal border is kept on disabled buttons for a logged-in user with an online save,
        // so a vote already cast does not look like a control that is unavailable.
        vote->style.borderDisabled = onlineLook ? vote->style.borderIdle : PlainDisabledBorder;
    }
    upVoteButton->style.backgroundDisabled = upDisabled;
    downVoteButton->style.backgroundDisabled = downDisabled;
    tagSimulationButton->enabled = tagsEnabled;
    // The placeholder covers an online save without tags as well as a local save or none.
    tagSimulationButton->SetCaption(tags.empty() ? "[no tags set]" : tags);

    saveSimulationButton->enabled = saveButtonEnabledFlag || ctrlHeld;
    RefreshSaveButtonTips();
    if (controller)
        controller->RecordHistory();
}

void GameView::NotifyLoggedUserChanged(GameModel* model)
{
    const User user = model->LoggedUser();
    if (user.UserID != 0) {
        loginButton->SetCaption(user.Username);
        loginButton->showSplit = true;
        loginButton->toolTip2 = "Edit profile";
    } else {
        loginButton->SetCaption("[sign in]");
        loginButton->showSplit = false;
        loginButton->toolTip2 = "Sign in to simulation server";
    }
    // Has to be set before the save handler runs, since that handler reads it to enable the save
    // button. The handler is needed here because voting and the split button depend on the user as
    // well as on the save.
    saveButtonEnabledFlag = true;
    NotifyCurrentSaveChanged(model);
}

void GameView::NotifyQuickOptionSetChanged(GameModel* model)
{
    RetireGroup(quickOptionButtons);
    // Replaces the token of the previous set. Every listener made below receives the new one
    // together with its button, so listeners added to the same option in different rounds carry
    // different tokens.
    quickOptionRebuild = std::make_shared<const char>('\0');
    const std::vector<QuickOption*> options = model->QuickOptionSet();
    for (size_t i = 0; i < options.size(); i++) {
        QuickOption* option = options[i];
        auto* button = InsertComponent(std::make_unique<ui::Button>(
            ui::Vec2{ColumnX, 1 + ColumnStep * static_cast<int>(i)}, ui::Vec2{ColumnButtonSide, ColumnButtonSide},
            option->icon, option->description));
        button->SetToggleMode(true);
        button->SetAction(std::make_unique<OptionAction>(option));
        option->AddListener(std::make_unique<OptionListener>(button, quickOptionRebuild));
        quickOptionButtons.push_back(button);
    }
}

void GameView::NotifyMenusChanged(GameModel* model)
{
    // The tool buttons go together with the menus, and the row stays empty until
    // NotifyShownToolsChanged fills it.
    RetireGroup(menuButtons);
    RetireGroup(toolButtons);
    const std::vector<Menu*> menus = model->Menus();
    int y = LowestMenuY;
    // Runs from the last menu to the first because the column is filled from the bottom up. y
    // moves only for visible menus, so hidden ones leave no gap: with menu 1 of three hidden, menu
    // 2 is at y 376 and menu 0 at 360.
    for (int index = static_cast<int>(menus.size()) - 1; index >= 0; index--) {
        const Menu* menu = menus[static_cast<size_t>(index)];
        if (!menu->Visible())
            continue;
        auto* button = InsertComponent(std::make_unique<ui::Button>(ui::Vec2{ColumnX, y},
                                                                    ui::Vec2{ColumnButtonSide, ColumnButtonSide},
                                                                    std::string(1, menu->Icon()), menu->Description()));
        button->style.margin = SideButtonMargin;
        button->SetToggleMode(true);
        // The action keeps the index in the model's full list, not the place in the column.
        // NotifyShownToolsChanged compares it with the open menu's index, so the two must count
        // hidden menus alike.
        button->SetAction(std::make_unique<MenuAction>(this, index, index == MenuIndex::Decoration));
        menuButtons.push_back(button);
        y -= ColumnStep;
    }
}

// Paints a decoration tool's icon by its mode, which is the tool's id: a background for every
// pixel first, then a cross or a glyph on top. A tool of another type gets zero for all four
// channels.
std::unique_ptr<ImageBuffer> GameView::DecorationIcon(const Tool& tool) const
{
    auto image = std::make_unique<ImageBuffer>(IconWidth, IconHeight);
    const auto* decoration = dynamic_cast<const DecorationTool*>(&tool);
    const uint32_t r = decoration ? decoration->decoRed : 0;
    const uint32_t g = decoration ? decoration->decoGreen : 0;
    const uint32_t b = decoration ? decoration->decoBlue : 0;
    const uint32_t a = decoration ? decoration->decoAlpha : 0;
    const int mode = tool.toolId;

    // Scales each channel by alpha and packs them as 0xRRGGBB. Shifting by 8 divides by 256 rather
    // than 255, so opaque white gives 65025 >> 8 = 254 per channel, or 0xFEFEFE. Green already
    // lies in bits 8 to 15 after the product and only needs the mask.
    const uint32_t premultiplied = (((r * a) >> 8) << 16) | ((g * a) & 0xFF00) | ((b * a) >> 8);
    for (int y = 0; y < IconHeight; y++) {
        for (int x = 0; x < IconWidth; x++) {
            uint32_t pixel = BlankIconColour;
            if (mode == DecorationMode::Smudge) {
                const uint32_t v = 65025 - 1275 * static_cast<uint32_t>(x);
                pixel = ((130050 - v) >> 8) | (v & ~0xFFu);
            } else if (mode == DecorationMode::Set || mode == DecorationMode::Clear) {
                pixel = premultiplied;
            }
            PutPixel(*image, x, y, pixel);
        }
    }

    if (mode == DecorationMode::Clear) {
        // Moves a channel half way round its range so that the cross stands out from the colour: 0
        // becomes 126 and 200 becomes 70.
        auto opposite = [](uint32_t c) { return (((c + 127) % 256) * 255) >> 8; };
        const uint32_t cross = (opposite(r) << 16) | (opposite(g) << 8) | opposite(b);
        for (size_t row = 0; row < ClearCross.size(); row++)
            for (int column : ClearCross[row])
                PutPixel(*image, column, ClearCrossTop + static_cast<int>(row), cross);
    }

    struct Mark
    {
        int mode;
        char glyph;
        int y;
    };
    constexpr Mark Marks[] = {{DecorationMode::Add, '+', 4},
                              {DecorationMode::Subtract, '-', 4},
                              {DecorationMode::Multiply, 'x', 3},
                              {DecorationMode::Divide, '/', 4}};
    // Modes that are not in the table, such as Set and Smudge, match nothing and keep the plain
    // background.
    for (const Mark& mark : Marks) {
        if (mark.mode == mode)
            image->AddGlyph(11, mark.y, static_cast<unsigned char>(mark.glyph), static_cast<int>(r),
                            static_cast<int>(g), static_cast<int>(b), 255);
    }
    return image;
}

void GameView::NotifyShownToolsChanged(GameModel* model)
{
    const int openMenu = model->OpenMenuIndex();
    for (ui::Button* button : menuButtons) {
        const auto* action = dynamic_cast<const MenuAction*>(button->Action());
        // A button whose action is not a menu action is switched off rather than left as it was.
        button->SetToggled(action && action->Section() == openMenu);
    }

    RetireGroup(toolButtons);
    const std::vector<Tool*> tools = model->ShownTools();
    const bool decorations = openMenu == MenuIndex::Decoration;
    for (size_t i = 0; i < tools.size(); i++) {
        Tool* tool = tools[i];
        std::unique_ptr<ImageBuffer> icon = decorations ? DecorationIcon(*tool) : tool->MakeIcon(IconWidth, IconHeight);
        // The row is filled from the right: tool 0 is at x 573, tool 1 at 542. The name serves as
        // the caption only when the tool has no icon.
        auto button = std::make_unique<ToolButton>(ui::Vec2{FirstToolX - ToolStep * static_cast<int>(i), ToolRowY},
                                                   ToolButtonSize, icon ? std::string() : tool->Name(),
                                                   tool->Identifier(), tool->Description());
        if (icon)
            button->style.SetTexture(icon.get());
        button->SetAction(std::make_unique<ToolAction>(this, tool));
        button->style.backgroundIdle = {static_cast<uint8_t>(tool->colourR), static_cast<uint8_t>(tool->colourG),
                                        static_cast<uint8_t>(tool->colourB), 255};
        for (int slot = Slot::Left; slot < Slot::Count; slot++) {
            if (model->SlotTool(slot) == tool) {
                // The slot number is used directly as the highlight value, so the two numberings
                // have to agree. The first slot that holds the tool wins.
                button->SetSlotHighlight(slot);
                break;
            }
        }
        button->style.verticalAlign = ui::Alignment::Middle;
        button->style.horizontalAlign = ui::Alignment::Middle;
        toolButtons.push_back(InsertComponent(std::move(button)));
    }
    // The decoration menu is never remembered here, so lastMenu still names the menu that was open
    // before it.
    if (openMenu != MenuIndex::Decoration)
        lastMenu = openMenu;

    // A row that fits is never scrolled, so none of its buttons can be pushed out of reach.
    if (static_cast<int>(tools.size()) * (ToolButtonSize.x + 1) <= RowFitWidth)
        toolScroll = 0;
    // The new buttons stand at their unscrolled places, so the scroll kept from before has to be
    // applied to them.
    PlaceToolButtons(toolScroll);
}

void GameView::NotifyNotificationsChanged(GameModel* model)
{
    RetireGroup(notificationComponents);
    const std::vector<Notification*> notifications = model->Notifications();
    for (size_t k = 0; k < notifications.size(); k++) {
        Notification* notification = notifications[k];
        // Notifications stack upwards from the lowest row: the first is at y 361, the second at
        // 344.
        const int y = LowestNotificationY - NotificationStep * static_cast<int>(k);
        const int width = Font::MeasureWidth(notification->message);
        // Right-aligned whatever the length of the text: the left edge is 582 - width and the
        // button is width + 8 wide, so it ends at 590, two pixels before the close button.
        auto message = std::make_unique<ui::Button>(ui::Vec2{NotificationRight - width, y},
                                                    ui::Vec2{width + 8, ColumnButtonSide}, notification->message);
        message->SetAction(std::make_unique<NotificationButtonAction>(notification));
        auto close =
            std::make_unique<ui::Button>(ui::Vec2{CloseButtonX, y}, ui::Vec2{ColumnButtonSide, ColumnButtonSide},
                                         std::string(1, static_cast<char>(CloseGlyph)));
        close->SetAction(std::make_unique<CloseNotificationButtonAction>(this, notification));
        close->style.margin.left -= 1;
        close->style.margin.top -= 1;
        for (ui::Button* button : {message.get(), close.get()}) {
            button->style.textIdle = ui::Palette::NoticeHeading;
            button->style.borderIdle = ui::Palette::NoticeHeading;
            button->style.textHover = NoticeHover;
            button->style.borderHover = NoticeHover;
        }
        // Both buttons go into the same group, so the next change removes a message together with
        // its close button.
        notificationComponents.push_back(InsertComponent(std::move(message)));
        notificationComponents.push_back(InsertComponent(std::move(close)));
    }
}
