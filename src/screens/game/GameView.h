#pragma once

#include "game/GameModelObserver.h"
#include "game/QuickOption.h"
#include "graphics/ImageBuffer.h"
#include "particles/ProbeResult.h"
#include "rendering/Renderer.h"
#include "screens/game/SplitButton.h"
#include "ui/Vec2.h"
#include "ui/Window.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/widgets/Button.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class Brush;
class GameController;
class GameModel;
class Renderer;
class Tool;
class Notification;
class QuickOption;
class ToolButton;

// The game screen's window: the field at the top left, the tool row and the bottom bar below it, the quick options
// and menu sections down the right edge. It keeps the state of the player's gestures, turns pointer and keys into
// calls of its controller, and follows the model as one of its observers. Painting of the field and the HUD is the
// paint hook's.
class GameView : public ui::Window, public GameModelObserver
{
public:
    static constexpr int Width = 629;
    static constexpr int Height = 424;
    static constexpr int FieldWidth = 612;
    static constexpr int FieldHeight = 384;
    static constexpr int BottomBarY = Height - 16;
    // A tip counter at this value shows its text at full strength.
    static constexpr int TipFull = 120;
    // Frames of the intro text: at start, after any input (at most), and when called back with ctrl+h or F1.
    static constexpr int IntroFrames = 2048;
    static constexpr int IntroCut = 50;
    static constexpr int IntroRecall = 8047;
    // Frames a new log line starts with, and the lines kept.
    static constexpr int LogFrames = 600;
    static constexpr size_t LogLimit = 20;

    // What the bottom bar shows.
    static constexpr int NoSaveLoaded = 0;
    static constexpr int OnlineSaveLoaded = 1;
    static constexpr int LocalSaveLoaded = 2;

    // drawMode
    static constexpr int DrawPoints = 0;
    static constexpr int DrawLine = 1;
    static constexpr int DrawBox = 2;
    static constexpr int DrawFill = 3;

    // selectMode
    static constexpr int SelectNone = 0;
    static constexpr int SelectStamp = 1;
    static constexpr int SelectCopy = 2;
    static constexpr int SelectCut = 3;
    static constexpr int SelectPlace = 4;

    struct LogEntry
    {
        std::string text;
        int framesLeft = LogFrames;
    };

    // Where the right part of the bottom bar's split buttons begins.
    static constexpr int SplitWidth = 19;
    // Tool buttons whose right edge lies beyond this are hidden.
    static constexpr int ToolRowRight = 609;
    // Margins of the one-glyph buttons of the menu column.
    static constexpr ui::BoxSides SideButtonMargin{0, 2, 3, 2};

    // Actions of the fixed widgets.
    class ViewAction;
    class SearchAction;
    class ReloadAction;
    class SaveSimulationAction;
    class LoginAction;
    // Actions of the widgets built from the model.
    class OptionAction;
    class OptionListener;
    class MenuAction;
    class ToolAction;
    class ColourPresetAction;
    class NotificationButtonAction;
    class CloseNotificationButtonAction;
    // Answers of the prompts.
    class ExitConfirmation;
    class RecordingConfirmation;

    GameView();
    ~GameView() override;

    // Window
    void ShowToolTip(ui::Vec2 position, const std::string& text) override;
    void DispatchTick(float frameStep) override;
    void DispatchPaint() override;
    void DispatchPointerMove(int x, int y, int dx, int dy) override;
    void DispatchButtonDown(int x, int y, int button) override;
    void DispatchButtonUp(int x, int y, int button) override;
    void DispatchWheel(int x, int y, int delta) override;
    void DispatchKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void DispatchKeyUp(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandleTick(float frameStep) override;
    void HandlePaint() override;
    void HandleFocusLost() override;
    void HandlePointerMove(int x, int y, int dx, int dy) override;
    void HandleButtonDown(int x, int y, int button) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandleWheel(int x, int y, int delta) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandleKeyUp(int key, int character, bool shift, bool ctrl, bool alt) override;

    // Model observer
    void NotifySimulationObjectChanged(GameModel* model) override;
    void NotifySceneRendererChanged(GameModel* model) override;
    void NotifyPausedStateChanged(GameModel* model) override;
    void NotifyCurrentSaveChanged(GameModel* model) override;
    void NotifyCurrentBrushChanged(GameModel* model) override;
    void NotifyMenusChanged(GameModel* model) override;
    void NotifyShownToolsChanged(GameModel* model) override;
    void NotifySlotToolsChanged(GameModel* model) override;
    void NotifyRecentToolChanged(GameModel* model) override;
    void NotifyLoggedUserChanged(GameModel* model) override;
    void NotifyZoomStateChanged(GameModel* model) override;
    void NotifyColourPanelShownChanged(GameModel* model) override;
    void NotifyDecorationColourChanged(GameModel* model) override;
    void NotifyColourPresetsChanged(GameModel* model) override;
    void NotifyPickedPresetChanged(GameModel* model) override;
    void NotifyQuickOptionSetChanged(GameModel* model) override;
    void NotifyInfoTipTextChanged(GameModel* model) override;
    void NotifyToolTipTextChanged(GameModel* model) override;
    void NotifyPasteSaveChanged(GameModel* model) override;
    void NotifyLogLineAdded(GameModel* model, const std::string& text) override;
    void NotifyNotificationsChanged(GameModel* model) override;

    // Used by the controller
    void StoreProbeResult(const ProbeResult& result) { probe = result; }
    void SetHudVisible(bool visible) { hudVisible = visible; }
    bool IsHudVisible() const { return hudVisible; }
    // The renderer draws its own debug marks, and keeps the choice for the next start, with the debug HUD.
    void SetDebugHudVisible(bool visible)
    {
        debugHudVisible = visible;
        if (renderer)
            renderer->debugLines = visible;
    }
    bool IsDebugHudVisible() const { return debugHudVisible; }
    ui::Vec2 PointerPosition() const { return currentMouse; }
    bool IsSelectingArea() const { return selectMode != SelectNone; }
    bool IsZoomFollowingPointer() const { return zoomEnabled && !zoomCursorFixed; }
    void StartStampSelection();
    void RequestScreenshot() { screenshotRequested = true; }
    void SetToolScroll(int offset);
    void ExitPrompt();
    void record();

    // Modifier keys and what follows from them
    void ShiftPressed();
    void ShiftReleased();
    void CtrlPressed();
    void CtrlReleased();
    void AltPressed();
    void AltReleased();
    void RefreshDrawMode();
    void RefreshToolStrength();
    void RefreshSaveButtonTips();

    // The snapped end of a line (horizontal, vertical or diagonal) and the square corner of a box.
    static ui::Vec2 SnapLineEnd(ui::Vec2 start, ui::Vec2 end);
    static ui::Vec2 SnapBoxCorner(ui::Vec2 start, ui::Vec2 end);

    bool isMouseDown = false;
    // A pointer move has applied the tool this frame already.
    bool skipDraw = false;
    bool zoomEnabled = false;
    // The zoom window is pinned and no longer follows the pointer.
    bool zoomCursorFixed = false;
    bool pointerWasInZoom = false;
    bool drawSnap = false;
    bool shiftHeld = false;
    bool ctrlHeld = false;
    bool altHeld = false;
    bool hudVisible = true;
    bool debugHudVisible = false;
    // The menu section that the next pointer move opens; -1 for none.
    int pendingMenu = -1;
    bool lastToolIsWall = false;
    bool lastToolIsSimTool = false;
    bool decorationToolActive = false;
    bool windToolActive = false;
    // Selection slot of the current gesture.
    int activeSlot = 0;
    int saveKind = NoSaveLoaded;
    // The last menu section shown other than the decoration section.
    int lastMenu = -1;
    // Fade counters run from 0 to TipFull; the texts show while they are above 0.
    int toolTipPresence = 0;
    std::string toolTipText;
    bool toolTipRequested = false;
    ui::Vec2 toolTipPosition{-1, -1};
    int infoTipPresence = 0;
    std::string infoTipText;
    int buttonTipPresence = 0;
    // Tool tips of the bottom bar, sign links and selection instructions.
    std::string buttonTipText;
    bool buttonTipRequested = false;
    // Frames left of the intro text.
    int introTextPresence = IntroFrames;
    std::string introText;
    bool screenshotRequested = false;
    bool recording = false;
    int screenshotIndex = 0;
    int recordingIndex = 0;
    // Newest and previous point of a freehand stroke, field pixels.
    ui::Vec2 pointCurrent;
    ui::Vec2 pointLast;
    GameController* controller = nullptr;
    Renderer* renderer = nullptr;
    Brush* activeBrush = nullptr;
    std::vector<ui::Button*> quickOptionButtons;
    std::vector<ui::Button*> menuButtons;
    std::vector<ToolButton*> toolButtons;
    // Each notification's button followed by its close button.
    std::vector<ui::Component*> notificationComponents;
    // Newest first.
    std::deque<LogEntry> logEntries;
    ui::Button* scrollBar = nullptr;
    ui::Button* searchButton = nullptr;
    ui::Button* reloadButton = nullptr;
    SplitButton* saveSimulationButton = nullptr;
    // Set by every change of the logged-in user; until then the save button works only with ctrl held.
    bool saveButtonEnabledFlag = false;
    ui::Button* downVoteButton = nullptr;
    ui::Button* upVoteButton = nullptr;
    ui::Button* tagSimulationButton = nullptr;
    ui::Button* clearSimButton = nullptr;
    SplitButton* loginButton = nullptr;
    ui::Button* simulationOptionButton = nullptr;
    ui::Button* displayModeButton = nullptr;
    ui::Button* pauseButton = nullptr;
    // In the window only while the decoration controls are shown.
    ui::Button* colourPicker = nullptr;
    std::vector<ToolButton*> colourPresetButtons;
    int drawMode = DrawPoints;
    // Start and end of a line or box, field pixels.
    ui::Vec2 drawPoint1;
    ui::Vec2 drawPoint2;
    int selectMode = SelectNone;
    // Corners of the selection, field pixels; -1 while not set.
    ui::Vec2 selectPoint1;
    ui::Vec2 selectPoint2;
    // Window pixels.
    ui::Vec2 currentMouse;
    // The pointer mapped into the field through the zoom.
    ui::Vec2 mousePosition;
    // The save being placed, as drawn.
    std::unique_ptr<ImageBuffer> placeSaveThumb;
    ProbeResult probe{.valid = true};
    // Horizontal scroll offset of the tool row.
    int toolScroll = 0;

private:
    void BuildBottomBar();
    void BuildScrollBar();
    void BuildSaveControls();
    void BuildVoteAndTagControls();
    void BuildRightControls();
    void BuildSideControls();
    void BuildIntroText();
    void FadeTips(float frameStep);
    void CutIntroText();
    void ScrollToolRow(int x, int y);
    void PlaceToolButtons(int shift);
    void ShowLinkSignTip();
    void ApplyOfflineLook(bool offline);
    int DrawModeFor(bool shift, bool ctrl) const;
    float StrengthFor(bool shift, bool ctrl) const;
    bool IsDrawing() const { return isMouseDown && selectMode == SelectNone; }
    ui::Vec2 Mapped(ui::Vec2 point) const;
    // The stages of a button release: an area selection or a placed save, or the end of a drawing.
    void FinishSelection(int y, int button);
    void DropSaveAtPointer();
    void ActOnSelectedArea();
    void FinishDrawing(ui::Vec2 end);
    void BeginAreaSelection(int mode, const std::string& instruction);
    void LoadNewestStamp();
    // Drops any area selection before the stamps browser opens.
    void OpenStampBrowser();
    // The save being placed follows the pointer from where it is now.
    void FollowPlacedSave();
    void ToggleFindElement();
    // Turns or nudges the save being placed; false for a key that does neither.
    bool HandlePlacingKey(int key, bool shift, bool ctrl);
    // The groups of the game screen's keys; each is false for a key that is not its own.
    bool HandleSimulationKey(int key, bool ctrl);
    bool HandleDrawingKey(int key, bool shift, bool ctrl, bool alt);
    bool HandleClipboardKey(int key, bool ctrl);
    bool HandleScreenKey(int key, bool ctrl);
    bool HandleModifierKeyDown(int key);
    // Takes a group of widgets out of the window; they are freed once no running call can reach them.
    template <typename T> void RetireGroup(std::vector<T*>& group);
    void ShowDecorationControls(bool shown);
    void RefreshPresetHighlights(GameModel* model);
    std::unique_ptr<ImageBuffer> DecorationIcon(const Tool& tool) const;

    // The colour picker and the presets while they wait outside the window.
    std::unique_ptr<ui::Button> heldColourPicker;
    std::vector<std::unique_ptr<ToolButton>> heldPresetButtons;
    bool decorationControlsShown = false;
    // Renewed by every rebuild of the quick option buttons; the listeners of older rebuilds see it expired.
    std::shared_ptr<const char> quickOptionRebuild;
};

// A button action that reaches the controller through the view.
class GameView::ViewAction : public ui::ButtonAction
{
public:
    explicit ViewAction(GameView* view) : view(view) {}

protected:
    GameView* view;
};

class GameView::SearchAction : public ViewAction
{
public:
    using ViewAction::ViewAction;
    void Pressed(ui::Button*) override;
};

class GameView::ReloadAction : public ViewAction
{
public:
    using ViewAction::ViewAction;
    void Pressed(ui::Button*) override;
    void AlternatePressed(ui::Button*) override;
};

class GameView::SaveSimulationAction : public SplitButtonAction
{
public:
    explicit SaveSimulationAction(GameView* view) : view(view) {}
    void LeftPressed(SplitButton*) override;
    void RightPressed(SplitButton*) override;

private:
    GameView* view;
};

class GameView::LoginAction : public SplitButtonAction
{
public:
    explicit LoginAction(GameView* view) : view(view) {}
    void LeftPressed(SplitButton*) override;
    void RightPressed(SplitButton*) override;

private:
    GameView* view;
};

class GameView::OptionAction : public ui::ButtonAction
{
public:
    explicit OptionAction(QuickOption* option) : option(option) {}
    void Pressed(ui::Button*) override;

private:
    QuickOption* option;
};

// Keeps a quick option's button in step with the option. The option keeps its listeners for good, so a listener
// outlives the buttons of a rebuild: it acts only while the rebuild that made it is the view's newest.
class GameView::OptionListener : public QuickOptionListener
{
public:
    OptionListener(ui::Button* button, std::weak_ptr<const char> rebuild) : button(button), rebuild(std::move(rebuild))
    {}
    void OptionChanged(QuickOption* option) override;

private:
    ui::Button* button;
    std::weak_ptr<const char> rebuild;
};

// Hovering a section opens it, except for the click-only decoration section.
class GameView::MenuAction : public ViewAction
{
public:
    MenuAction(GameView* view, int menu, bool clickOnly) : ViewAction(view), menu(menu), clickOnly(clickOnly) {}
    void Pressed(ui::Button*) override;
    void PointerEntered(ui::Button*) override;
    int Section() const { return menu; }

private:
    int menu;
    bool clickOnly;
};

class GameView::ToolAction : public ViewAction
{
public:
    ToolAction(GameView* view, Tool* tool) : ViewAction(view), tool(tool) {}
    void Pressed(ui::Button* sender) override;
    Tool* ActionTool() const { return tool; }

private:
    Tool* tool;
};

class GameView::ColourPresetAction : public ViewAction
{
public:
    ColourPresetAction(GameView* view, int preset) : ViewAction(view), preset(preset) {}
    void Pressed(ui::Button* sender) override;

private:
    int preset;
};

class GameView::NotificationButtonAction : public ui::ButtonAction
{
public:
    explicit NotificationButtonAction(Notification* notification) : notification(notification) {}
    void Pressed(ui::Button*) override;

private:
    Notification* notification;
};

class GameView::CloseNotificationButtonAction : public ViewAction
{
public:
    CloseNotificationButtonAction(GameView* view, Notification* notification)
        : ViewAction(view), notification(notification)
    {}
    void Pressed(ui::Button*) override;
    void AlternatePressed(ui::Button*) override;

private:
    Notification* notification;
};

class GameView::ExitConfirmation : public ConfirmDialogueCallback
{
public:
    void Answered(DialogueAnswer answer) override;
};

class GameView::RecordingConfirmation : public ConfirmDialogueCallback
{
public:
    explicit RecordingConfirmation(GameView* view) : view(view) {}
    void Answered(DialogueAnswer answer) override;

private:
    GameView* view;
};
