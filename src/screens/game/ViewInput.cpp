/*
 * Turns pointer, wheel, key and tick events of the game view into drawing, selections, zooming and
 * commands on the controller. The controller sees an event first and can keep it from the window.
 * A press picks a tool slot and starts a gesture, moves and ticks carry it on, and the release
 * completes it; isMouseDown, drawMode and selectMode hold its state in between. A running
 * selection takes precedence over drawing, and a zoom that still follows the pointer takes presses
 * and releases from both. The held flags of shift, ctrl and alt choose draw mode, strength and
 * snapping.
 */
#include "screens/game/GameView.h"

#include "base/Maths.h"
#include "base/Numbers.h"
#include "client/Client.h"
#include "client/SaveFile.h"
#include "game/GameModel.h"
#include "game/ToolButton.h"
#include "game/tools/Tool.h"
#include "particles/SignRecord.h"
#include "rendering/Renderer.h"
#include "screens/game/GameController.h"
#include "ui/Desktop.h"
#include "ui/Keys.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

namespace KeyCode {
constexpr int Insert = 277;
constexpr int F1 = 282;
constexpr int F2 = 283;
constexpr int F3 = 284;
constexpr int F5 = 286;
constexpr int Backquote = 96;
} // namespace KeyCode

// What a gesture is told when it ends without a release of its own.
constexpr int ReleaseKind = 0;
// Sent when the window loses focus in the middle of a gesture.
constexpr int BrokenOffKind = 1;
// Sent when a point or fill gesture crosses the edge of the zoom window.
constexpr int LeftZoomKind = 2;

constexpr float StrongStrength = 10.0f;
constexpr float FineStrength = 0.1f;
constexpr float NormalStrength = 1.0f;

// The two flags are separate bits, so both modes can be on together, as the value 3.
constexpr int ReplaceModeFlag = 1;
constexpr int SpecificDeleteFlag = 2;
constexpr int ViewPresetCount = 10;
constexpr int DebugViewPreset = 10;
constexpr int ElementIdRange = 256;

// The tool row: rows shorter than this fit without scrolling.
constexpr int RowFitWidth = 597;
constexpr int RowScrollSpan = 595;
// This is RowScrollSpan squared: divided by the row's total width it gives the share of the row
// that fits, scaled to RowScrollSpan pixels. A row of 1190 gives 297.5, floored to 297.
constexpr float BarWidthScale = 354025.0f;
constexpr int MaxBarWidth = 611;
// About 1/612, which turns a pointer x into a fraction of the bar's way.
constexpr float BarTravel = 0.0016339869f;
constexpr float ScrollTravel = 609.0f;
constexpr int ScrollCentre = 610;

const ui::Colour Black{0, 0, 0, 255};
const ui::Colour White{255, 255, 255, 255};
const ui::Colour DarkGrey{20, 20, 20, 255};

// The colour code that the instructions of an area selection start with.
const std::string SelectionTipColour = "\x0F\xEF\xEF\x10";

bool InField(int x, int y)
{
    return x >= 0 && x < GameView::FieldWidth && y >= 0 && y < GameView::FieldHeight;
}

// A button without a slot of its own keeps the slot used before.
int SlotOfButton(int button, int previous)
{
    switch (button) {
    case ui::MouseButton::Left:
        return Slot::Left;
    case ui::MouseButton::Right:
        return Slot::Right;
    case ui::MouseButton::Middle:
        return Slot::Middle;
    default:
        return previous;
    }
}

} // namespace

// --- Dispatch: the controller sees every event first ---

void GameView::DispatchTick(float frameStep)
{
    // A false from the controller cancels the gesture and the selection, yet the window's own tick
    // still runs.
    if (controller && !controller->OnTick()) {
        isMouseDown = false;
        selectMode = SelectNone;
        drawMode = DrawPoints;
    }
    ui::Window::DispatchTick(frameStep);
}

void GameView::DispatchPaint()
{
    // The window paints first, so the controller's overlays lie on top.
    ui::Window::DispatchPaint();
    if (controller)
        controller->PaintOverlays();
}

void GameView::DispatchPointerMove(int x, int y, int dx, int dy)
{
    // A handler that returns false has consumed the event. Without a controller the window gets
    // everything, and the same holds for the other events below.
    if (!controller || controller->OnPointerMove(x, y, dx, dy))
        ui::Window::DispatchPointerMove(x, y, dx, dy);
    // Runs even when the controller consumed the move, so the tool row keeps following the
    // pointer.
    ScrollToolRow(x, y);
}

void GameView::DispatchButtonDown(int x, int y, int button)
{
    CutIntroText();
    if (!controller || controller->OnButtonDown(x, y, button))
        ui::Window::DispatchButtonDown(x, y, button);
}

void GameView::DispatchButtonUp(int x, int y, int button)
{
    if (!controller || controller->OnButtonUp(x, y, button, ReleaseKind))
        ui::Window::DispatchButtonUp(x, y, button);
}

void GameView::DispatchWheel(int x, int y, int delta)
{
    if (!controller || controller->OnWheel(x, y, delta))
        ui::Window::DispatchWheel(x, y, delta);
}

void GameView::DispatchKeyDown(int key, int character, bool shift, bool ctrl, bool alt)
{
    if (!controller || controller->OnKeyDown(key, character, shift, ctrl, alt))
        ui::Window::DispatchKeyDown(key, character, shift, ctrl, alt);
}

void GameView::DispatchKeyUp(int key, int character, bool shift, bool ctrl, bool alt)
{
    if (!controller || controller->OnKeyUp(key, character, shift, ctrl, alt))
        ui::Window::DispatchKeyUp(key, character, shift, ctrl, alt);
}

// --- Tool row ---

void GameView::ScrollToolRow(int x, int y)
{
    if (toolButtons.empty())
        return;
    const int count = static_cast<int>(toolButtons.size());
    // Each button takes its width plus one pixel of gap: 40 buttons of width 30 make a row of
    // 1240. All buttons are taken to be as wide as the first.
    const int total = count * (toolButtons.front()->size.x + 1);
    const int barWidth = std::min(SaturateToInt(std::floor(BarWidthScale / static_cast<float>(total))), MaxBarWidth);
    // A row that fits is reset to scroll 0, which also undoes an offset left by a longer menu.
    if (total <= RowFitWidth) {
        scrollBar->position.x = 1;
        scrollBar->size.x = barWidth;
        SetToolScroll(0);
        return;
    }

    const int px = std::min(x, FieldWidth);
    scrollBar->position.x =
        SaturateToInt(std::floor(static_cast<float>(px) * BarTravel * static_cast<float>(FieldWidth - barWidth)));
    // Left of the centre the offset turns negative, moving the row right to show its left end.
    int newScroll = 0;
    // At px = 610 the inner division would be by zero, and the offset is 0 anyway. For a row of
    // 1240, px = 1 gives 645 / (609 / -609) = -645, the far left end.
    if (px != ScrollCentre)
        newScroll = SaturateToInt(std::floor(static_cast<float>(total - RowScrollSpan) /
                                             (ScrollTravel / static_cast<float>(px - ScrollCentre))));
    SetToolScroll(newScroll);

    const ToolButton* first = toolButtons.front();
    // Scrolling shifts the buttons under a pointer that may be level with them, so hover is worked
    // out again from their new positions.
    if (y > first->position.y && y < first->position.y + first->size.y) {
        for (ToolButton* button : toolButtons) {
            if (x > button->position.x && x < button->position.x + button->size.x)
                button->HandlePointerEnter(x, y);
            else
                button->HandlePointerLeave(x, y);
        }
    }
    scrollBar->size.x = barWidth;
}

// --- Modifiers ---

int GameView::DrawModeFor(bool shift, bool ctrl) const
{
    // Both modifiers together must be tested first, or shift alone would win and fill could not be
    // reached. With a simulation tool the pair draws points instead.
    if (shift && ctrl)
        return lastToolIsSimTool ? DrawPoints : DrawFill;
    if (shift)
        return DrawLine;
    if (ctrl)
        return DrawBox;
    return DrawPoints;
}

float GameView::StrengthFor(bool shift, bool ctrl) const
{
    // Shift wins when both are held, so a fill works at the strong strength.
    if (shift)
        return StrongStrength;
    if (ctrl)
        return FineStrength;
    return NormalStrength;
}

void GameView::RefreshDrawMode()
{
    drawMode = DrawModeFor(shiftHeld, ctrlHeld);
}

void GameView::RefreshToolStrength()
{
    if (controller)
        controller->SetStrokeStrength(StrengthFor(shiftHeld, ctrlHeld));
}

void GameView::ShiftPressed()
{
    // Repeated key-down events for a held key end here, so the work below is done once for each
    // press.
    if (shiftHeld)
        return;
    shiftHeld = true;
    // A gesture in progress keeps the mode it began with; HandleButtonUp picks up the new
    // modifiers afterwards. The strength, by contrast, changes at once.
    if (!IsDrawing())
        RefreshDrawMode();
    RefreshToolStrength();
}

void GameView::ShiftReleased()
{
    if (!shiftHeld)
        return;
    shiftHeld = false;
    if (!IsDrawing())
        RefreshDrawMode();
    RefreshToolStrength();
}

void GameView::CtrlPressed()
{
    if (ctrlHeld)
        return;
    // The flag must be set before ApplyOfflineLook, whose tooltips read ctrlHeld.
    ctrlHeld = true;
    if (!IsDrawing())
        RefreshDrawMode();
    RefreshToolStrength();
    ApplyOfflineLook(true);
}

void GameView::CtrlReleased()
{
    if (!ctrlHeld)
        return;
    ctrlHeld = false;
    if (!IsDrawing())
        RefreshDrawMode();
    RefreshToolStrength();
    ApplyOfflineLook(false);
}

void GameView::AltPressed()
{
    if (altHeld)
        return;
    altHeld = true;
    // Line and box ends snap while alt is held; FinishDrawing reads this flag at the release.
    drawSnap = true;
}

void GameView::AltReleased()
{
    if (!altHeld)
        return;
    altHeld = false;
    drawSnap = false;
}

// With ctrl held the search and save buttons turn to the files on this computer.
void GameView::ApplyOfflineLook(bool offline)
{
    for (ui::Button* button : {static_cast<ui::Button*>(saveSimulationButton), searchButton}) {
        button->style.backgroundIdle = offline ? White : Black;
        button->style.backgroundHover = offline ? White : DarkGrey;
        button->style.textIdle = offline ? Black : White;
        button->style.textHover = offline ? Black : White;
    }
    // Saving to disk needs no online permission, so ctrl enables the button whatever
    // saveButtonEnabledFlag says; releasing ctrl returns to the flag.
    saveSimulationButton->enabled = offline || saveButtonEnabledFlag;
    RefreshSaveButtonTips();
    searchButton->SetToolTip(offline ? "Open a simulation from your hard drive."
                                     : "Find & open a simulation. Hold Ctrl to load offline saves.");
    // For a save opened from disk the split of the button follows ctrl.
    if (saveKind == LocalSaveLoaded)
        saveSimulationButton->showSplit = offline;
}

// SetToolTip describes the left half of the button and toolTip2 the right half. The login test
// comes first because, logged out, both halves save locally with or without ctrl.
void GameView::RefreshSaveButtonTips()
{
    const bool loggedIn = Client::Instance().GetLoggedInUser().UserID != 0;
    if (!loggedIn) {
        saveSimulationButton->SetToolTip("Overwrite the open simulation on your hard drive.");
        saveSimulationButton->toolTip2 = "Save the simulation to your hard drive. Login to save online.";
    } else if (ctrlHeld) {
        saveSimulationButton->SetToolTip("Overwrite the open simulation on your hard drive.");
        saveSimulationButton->toolTip2 = "Save the simulation to your hard drive.";
    } else if (saveSimulationButton->showSplit) {
        saveSimulationButton->SetToolTip("Re-upload the current simulation");
        saveSimulationButton->toolTip2 = "Modify simulation properties";
    } else {
        saveSimulationButton->SetToolTip("Re-upload the current simulation");
        saveSimulationButton->toolTip2 = "Upload a new simulation. Hold Ctrl to save offline.";
    }
}

// --- Selections ---

void GameView::BeginAreaSelection(int mode, const std::string& instruction)
{
    // A corner at -1 means not chosen yet; HandleButtonDown and FinishSelection both test for it.
    selectMode = mode;
    selectPoint1 = {-1, -1};
    selectPoint2 = {-1, -1};
    // Drops a gesture in progress, so its release can't be taken for the end of the new selection.
    isMouseDown = false;
    buttonTipText = SelectionTipColour + instruction;
    buttonTipPresence = TipFull;
}

void GameView::StartStampSelection()
{
    BeginAreaSelection(SelectStamp, "Click-and-drag to specify an area to create a stamp (right click = cancel)");
}

// Needs a controller; the callers check for one before they come here.
ui::Vec2 GameView::Mapped(ui::Vec2 point) const
{
    return controller->MapToSimulation(point.x, point.y);
}

// --- Snapping ---

ui::Vec2 GameView::SnapLineEnd(ui::Vec2 start, ui::Vec2 end)
{
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    if (std::abs(dx / 2) > std::abs(dy))
        return {end.x, start.y};
    if (std::abs(dx) < std::abs(dy / 2))
        return {start.x, end.y};
    if (dx * dy > 0) {
        const int m = (dx + dy) / 2;
        return {start.x + m, start.y + m};
    }
    // Reached when the offsets differ in sign or one is 0: (10, -6) becomes (8, -8).
    return {start.x + (dx - dy) / 2, start.y + (dy - dx) / 2};
}

// Makes the box a square whose side is the mean of both offsets: (10, 4) from (0, 0) becomes (7,
// 7). A purely horizontal drag to (10, 0) takes the last line and becomes (5, -5).
ui::Vec2 GameView::SnapBoxCorner(ui::Vec2 start, ui::Vec2 end)
{
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    if (dx * dy > 0) {
        const int m = (dx + dy) / 2;
        return {start.x + m, start.y + m};
    }
    return {start.x + (dx - dy) / 2, start.y + (dy - dx) / 2};
}

// --- Pointer ---

void GameView::HandleButtonDown(int x, int y, int button)
{
    currentMouse = {x, y};
    if (!controller)
        return;
    // Alt alone turns any mouse button into the middle one.
    if (altHeld && !shiftHeld && !ctrlHeld)
        button = ui::MouseButton::Middle;
    // The first click while the zoom follows the pointer only pins it, at the release.
    if (IsZoomFollowingPointer())
        return;
    if (selectMode != SelectNone) {
        // Any button marks the press, but only the left one sets a corner. Releasing another
        // button therefore reaches FinishSelection, which does nothing, and the selection ends.
        isMouseDown = true;
        if (button == ui::MouseButton::Left && selectPoint1.x == -1) {
            selectPoint1 = Mapped({x, y});
            selectPoint2 = selectPoint1;
        }
        return;
    }
    // A press that a widget over the field took (a notification) draws nothing beneath it.
    if (!InField(x, y) || Focused())
        return;

    activeSlot = SlotOfButton(button, activeSlot);
    controller->NoteLastTool(controller->SelectedTool(activeSlot));
    // Modifiers may have changed during the last gesture, so the mode is worked out afresh before
    // it is used.
    RefreshDrawMode();
    isMouseDown = true;
    // History is recorded before the tool first acts, so that undo brings back the field as it was
    // before this gesture.
    controller->RecordHistory();

    const ui::Vec2 point = Mapped({x, y});
    switch (drawMode) {
    case DrawLine:
    case DrawBox:
        // Lines and boxes only note their start here; FinishDrawing applies them at the release.
        drawPoint1 = point;
        break;
    case DrawFill:
        controller->ApplyToolFill(activeSlot, point.x, point.y);
        break;
    default:
        pointCurrent = point;
        // Both ends are equal, so a click without movement already marks its point.
        pointLast = point;
        controller->ApplyToolStroke(activeSlot, pointLast.x, pointLast.y, pointCurrent.x, pointCurrent.y, false);
        break;
    }
}

void GameView::HandlePointerMove(int x, int y, int, int)
{
    if (!controller)
        return;
    const bool inZoom = controller->PointInZoom(x, y);
    currentMouse = {x, y};
    mousePosition = Mapped({x, y});

    if (selectMode != SelectNone) {
        // While a save is being placed both corners follow the pointer. For an area, the second
        // corner follows only once the press has set the first.
        if (selectMode == SelectPlace)
            selectPoint1 = mousePosition;
        if (selectPoint1.x != -1)
            selectPoint2 = mousePosition;
    } else if (isMouseDown) {
        // Crossing the zoom edge makes the mapped position jump, and a stroke would draw a streak
        // across the gap. Point and fill gestures therefore end here and need a new press, while
        // lines and boxes, which use just their two ends, carry on.
        const bool endsAtZoomEdge = drawMode == DrawPoints || drawMode == DrawFill;
        if (inZoom != pointerWasInZoom && endsAtZoomEdge) {
            isMouseDown = false;
            drawMode = DrawPoints;
            controller->OnButtonUp(x, y, 0, LeftZoomKind);
        } else if (drawMode == DrawPoints) {
            pointCurrent = mousePosition;
            controller->ApplyToolStroke(activeSlot, pointLast.x, pointLast.y, pointCurrent.x, pointCurrent.y, true);
            // The tool has acted for this move already; HandleTick sees the flag and skips its own
            // application once.
            skipDraw = true;
            pointLast = pointCurrent;
        } else if (drawMode == DrawFill) {
            controller->ApplyToolFill(activeSlot, mousePosition.x, mousePosition.y);
            skipDraw = true;
        }
    }
    pointerWasInZoom = inZoom;

    if (pendingMenu != -1) {
        const int menu = pendingMenu;
        // Cleared before the menu opens, so one hover opens it once.
        pendingMenu = -1;
        controller->OpenMenuSection(menu);
    }
}

void GameView::HandleButtonUp(int x, int y, int button)
{
    currentMouse = {x, y};
    if (!controller)
        return;
    if (IsZoomFollowingPointer()) {
        // This release ends the click that pins the zoom. HandleButtonDown ignored its press, so
        // there is nothing to draw.
        zoomCursorFixed = true;
        drawMode = DrawPoints;
        isMouseDown = false;
        RefreshDrawMode();
        return;
    }

    if (isMouseDown) {
        isMouseDown = false;
        if (selectMode != SelectNone) {
            // FinishSelection reads selectMode, so the mode is cleared only afterwards.
            FinishSelection(y, button);
            selectMode = SelectNone;
            return;
        }
        FinishDrawing(Mapped({x, y}));
    } else if (button != ui::MouseButton::Left && selectMode != SelectNone) {
        selectMode = SelectNone;
    }
    RefreshDrawMode();
}

// Only a left release with both corners chosen acts; any release ends the selection.
void GameView::FinishSelection(int y, int button)
{
    const bool cornersSet =
        selectPoint1.x != -1 && selectPoint1.y != -1 && selectPoint2.x != -1 && selectPoint2.y != -1;
    if (button != ui::MouseButton::Left || !cornersSet)
        return;
    if (selectMode != SelectPlace)
        ActOnSelectedArea();
    else if (y < BottomBarY && placeSaveThumb)
        DropSaveAtPointer();
}

// The save being placed is centred on the pointer and kept inside the field.
void GameView::DropSaveAtPointer()
{
    const int w = placeSaveThumb->width;
    const int h = placeSaveThumb->height;
    // A save 100 wide with the pointer at x = 30 would start at -20 and is moved to 0. The checks
    // below do the same for the right and lower edges.
    int px = std::max(0, selectPoint2.x - w / 2);
    int py = std::max(0, selectPoint2.y - h / 2);
    if (px + w > FieldWidth - 1)
        px = FieldWidth - w;
    if (py + h > FieldHeight - 1)
        py = FieldHeight - h;
    controller->DropPlacedSave(px, py);
}

void GameView::ActOnSelectedArea()
{
    // The corners are put in order, so a drag may run in any direction: from (50, 40) to (20, 60)
    // the area is (20, 40) to (50, 60).
    const int x1 = std::min(selectPoint1.x, selectPoint2.x);
    const int y1 = std::min(selectPoint1.y, selectPoint2.y);
    const int x2 = std::max(selectPoint1.x, selectPoint2.x);
    const int y2 = std::max(selectPoint1.y, selectPoint2.y);
    if (selectMode == SelectStamp)
        controller->StampArea(x1, y1, x2, y2);
    else if (selectMode == SelectCopy)
        controller->CopyArea(x1, y1, x2, y2);
    else
        controller->CutArea(x1, y1, x2, y2);
}

// Applies the tool as the released draw mode asks, ending at the field point under the pointer.
void GameView::FinishDrawing(ui::Vec2 end)
{
    switch (drawMode) {
    case DrawLine:
    case DrawBox: {
        drawPoint2 = end;
        // The start was mapped at the press already; mapping a field point again keeps it.
        const ui::Vec2 start = Mapped(drawPoint1);
        if (drawSnap)
            end = drawMode == DrawLine ? SnapLineEnd(start, drawPoint2) : SnapBoxCorner(start, drawPoint2);
        if (drawMode == DrawBox)
            controller->ApplyToolBox(activeSlot, start.x, start.y, end.x, end.y);
        else
            controller->ApplyToolLine(activeSlot, start.x, start.y, end.x, end.y);
        break;
    }
    case DrawFill:
        controller->ApplyToolFill(activeSlot, end.x, end.y);
        break;
    default:
        // Closes the gap from the last handled point to the release, then applies the click action
        // once, at the end of the gesture.
        controller->ApplyToolStroke(activeSlot, pointLast.x, pointLast.y, end.x, end.y, true);
        controller->ApplyToolClick(activeSlot, end.x, end.y);
        break;
    }
}

void GameView::HandleWheel(int, int, int delta)
{
    if (delta == 0 || selectMode != SelectNone || !controller)
        return;
    // While the zoom follows the pointer the wheel changes its size instead of the brush's.
    if (IsZoomFollowingPointer())
        controller->ResizeZoom(delta, false);
    else
        controller->ResizeBrush(delta, false, shiftHeld, ctrlHeld);
}

// --- Tick ---

void GameView::ShowLinkSignTip()
{
    const SignRecord* sign = controller->SignUnderPoint(mousePosition.x, mousePosition.y);
    if (!sign)
        return;
    char kind = 0;
    const int bar = SignRecord::ParseLink(sign->text.c_str(), &kind);
    constexpr int TargetStart = 3;
    // Covers both a sign that is no link and a link with an empty target. With the bar at index 7,
    // the target is the four characters from index 3 to 6.
    if (bar <= TargetStart)
        return;
    const std::string target = sign->text.substr(TargetStart, static_cast<size_t>(bar - TargetStart));
    std::string tip;
    if (kind == 'c')
        tip = "Go to save ID:" + target;
    else if (kind == 't')
        tip = "Open forum thread " + target + " in browser";
    else if (kind == 's')
        tip = "Search for " + target;
    else
        return;
    ShowToolTip({0, Height}, tip);
}

void GameView::HandleTick(float frameStep)
{
    // Placing needs the thumbnail of the save; once that is gone the mode ends, since a click
    // could drop nothing.
    if (selectMode == SelectPlace && !placeSaveThumb)
        selectMode = SelectNone;
    if (!controller)
        return;
    if (IsZoomFollowingPointer())
        controller->MoveZoomTo(currentMouse.x, currentMouse.y);

    if (skipDraw) {
        skipDraw = false;
    } else if (selectMode == SelectNone && isMouseDown) {
        if (drawMode == DrawFill) {
            const ui::Vec2 point = Mapped(currentMouse);
            controller->ApplyToolFill(activeSlot, point.x, point.y);
        } else if (drawMode == DrawPoints) {
            // A tool held still keeps acting every frame.
            controller->ApplyToolStroke(activeSlot, pointLast.x, pointLast.y, pointCurrent.x, pointCurrent.y, true);
            pointLast = pointCurrent;
        } else if (drawMode == DrawLine && windToolActive) {
            const ui::Vec2 start = Mapped(drawPoint1);
            const ui::Vec2 end = altHeld ? SnapLineEnd(start, currentMouse) : currentMouse;
            controller->ApplyToolLine(activeSlot, start.x, start.y, end.x, end.y);
        }
    }

    ShowLinkSignTip();
    FadeTips(frameStep);
    // The frame advances last, after the tools of this tick have acted.
    controller->AdvanceFrame();
}

void GameView::HandleFocusLost()
{
    // Key releases may not reach a window without focus, so they are played here. Going through
    // these methods also restores the strength and the look of the buttons.
    AltReleased();
    CtrlReleased();
    ShiftReleased();
    isMouseDown = false;
    drawMode = DrawPoints;
    if (!controller)
        return;
    // Tells the controller that the gesture was broken off, so that it isn't left waiting for a
    // release.
    controller->OnButtonUp(0, 0, 0, BrokenOffKind);
    if (ui::QueryModifierKeys() != 0)
        controller->OnKeyUp(0, 0, false, false, false);
}

// --- Keys ---

void GameView::ToggleFindElement()
{
    // Works on the tool of the left slot. An element with ID 5 sets the highlight to 5, and a
    // second call with the same tool sets it back to 0; a tool that is no element clears it too.
    const Tool* tool = controller->SelectedTool(Slot::Left);
    if (!renderer)
        return;
    if (tool && tool->Identifier().find("_PT_") != std::string::npos && tool->toolId != renderer->highlightedElement)
        renderer->highlightedElement = tool->toolId % ElementIdRange;
    else
        renderer->highlightedElement = 0;
}

void GameView::OpenStampBrowser()
{
    // An unfinished selection is dropped first, so it doesn't go on when the browser closes.
    selectMode = SelectNone;
    selectPoint1 = {-1, -1};
    selectPoint2 = {-1, -1};
    controller->OpenStampBrowser();
}

// Sets both corners at once, so the save can be dropped by a click even if the pointer hasn't
// moved since; FinishSelection refuses corners at -1.
void GameView::FollowPlacedSave()
{
    isMouseDown = false;
    selectPoint1 = mousePosition;
    selectPoint2 = mousePosition;
}

void GameView::LoadNewestStamp()
{
    Client& client = Client::Instance();
    // Asks for one stamp only; with none stored the browser opens instead.
    const std::vector<std::string> newest = client.ListStamps(0, 1);
    if (newest.empty()) {
        OpenStampBrowser();
        return;
    }
    // A stamp whose file is gone or damaged leaves the game as it was.
    const std::unique_ptr<SaveFile> stamp = client.LoadStamp(newest.front());
    if (!stamp || !stamp->GetContent() || !controller->BeginPlacingSave(stamp->GetContent()))
        return;
    FollowPlacedSave();
}

// Tried before the other key groups while a save is being placed, so r turns the save rather than
// reloading or recording. Keys that return false keep their usual meaning.
bool GameView::HandlePlacingKey(int key, bool shift, bool ctrl)
{
    switch (key) {
    case 'r':
        // The four numbers form a 2 by 2 matrix: shift and ctrl flip top to bottom, shift mirrors
        // left to right, and r alone makes a quarter turn.
        if (shift && ctrl)
            controller->TransformPlacedSave(1, 0, 0, -1);
        else if (shift)
            controller->TransformPlacedSave(-1, 0, 0, 1);
        else
            controller->TransformPlacedSave(0, 1, -1, 0);
        return true;
    case ui::Key::Up:
        controller->NudgePlacedSave(0, -1);
        return true;
    case ui::Key::Down:
        controller->NudgePlacedSave(0, 1);
        return true;
    case ui::Key::Right:
        controller->NudgePlacedSave(1, 0);
        return true;
    case ui::Key::Left:
        controller->NudgePlacedSave(-1, 0);
        return true;
    default:
        return false;
    }
}

bool GameView::HandleSimulationKey(int key, bool ctrl)
{
    GameController& control = *controller;
    switch (key) {
    case ui::Key::Space:
        control.TogglePause();
        return true;
    case 'f':
        if (ctrl)
            ToggleFindElement();
        else
            control.StepOneFrame();
        return true;
    case '=':
        if (ctrl)
            control.RevertSparks();
        else
            control.ClearAir();
        return true;
    case 'i':
        if (ctrl)
            control.Install();
        else
            control.ReverseAirFlow();
        return true;
    case 'n':
        control.ToggleNewtonianGravity();
        return true;
    case 'u':
        control.ToggleAmbientHeat();
        return true;
    case 'y':
        control.CycleAirMode();
        return true;
    case 'r':
        if (ctrl)
            control.ReloadSave();
        else
            record();
        return true;
    case KeyCode::F5:
        control.ReloadSave();
        return true;
    default:
        return false;
    }
}

bool GameView::HandleDrawingKey(int key, bool shift, bool ctrl, bool alt)
{
    GameController& control = *controller;
    switch (key) {
    case ui::Key::Tab:
        control.NextBrush();
        return true;
    case ';':
        // Exclusive or flips one bit and keeps the other: from 1, ctrl with this key gives 3, and
        // the key alone then gives 2.
        control.SetReplaceModeFlags(control.ReplaceModeFlags() ^ (ctrl ? SpecificDeleteFlag : ReplaceModeFlag));
        return true;
    case KeyCode::Insert:
        control.SetReplaceModeFlags(control.ReplaceModeFlags() ^ ReplaceModeFlag);
        return true;
    case ui::Key::Delete:
        control.SetReplaceModeFlags(control.ReplaceModeFlags() ^ SpecificDeleteFlag);
        return true;
    case '[':
    case ']': {
        const int step = key == '[' ? -1 : 1;
        if (IsZoomFollowingPointer())
            control.ResizeZoom(step, !alt);
        else
            control.ResizeBrush(step, !alt, shiftHeld, ctrlHeld);
        return true;
    }
    case 'b':
        if (ctrl) {
            // Ctrl switches the decorations themselves. Without it the key opens the decoration
            // controls, turning decorations on and pausing, or returns to the last menu if they
            // are shown already.
            control.ToggleDecorations();
        } else if (decorationControlsShown) {
            if (lastMenu >= 0)
                control.OpenMenuSection(lastMenu);
        } else {
            control.SetDecorationsOn(true);
            control.ApplyPause(true);
            control.OpenMenuSection(MenuIndex::Decoration);
        }
        return true;
    case 'g':
        if (ctrl)
            control.ToggleGravityGrid();
        else
            control.StepGridSize(shift ? -1 : 1);
        return true;
    case 'z':
        // The key is swallowed while an area is being dragged, so neither undo nor zoom disturbs
        // the selection.
        if (selectMode != SelectNone && isMouseDown)
            return true;
        // Undo is refused during a drawing gesture; ctrl+z then takes the zoom branch, which ends
        // the gesture.
        if (ctrl && !isMouseDown) {
            control.RestoreHistory();
        } else {
            // The zoom follows the pointer until a click pins it.
            isMouseDown = false;
            zoomCursorFixed = false;
            control.SetZoomOn(true);
        }
        return true;
    default:
        return false;
    }
}

// The letters c, x and v count as handled even without ctrl, though they do nothing then.
bool GameView::HandleClipboardKey(int key, bool ctrl)
{
    switch (key) {
    case 'c':
        if (ctrl)
            BeginAreaSelection(SelectCopy, "Click-and-drag to specify an area to copy (right click = cancel)");
        return true;
    case 'x':
        if (ctrl)
            BeginAreaSelection(SelectCut, "Click-and-drag to specify an area to copy then cut (right click = cancel)");
        return true;
    case 'v':
        // Only a successful paste moves the corners; a failed one leaves the selection state
        // alone.
        if (ctrl && controller->PasteClipboard())
            FollowPlacedSave();
        return true;
    case 'l':
        LoadNewestStamp();
        return true;
    case 'k':
        OpenStampBrowser();
        return true;
    default:
        return false;
    }
}

bool GameView::HandleScreenKey(int key, bool ctrl)
{
    switch (key) {
    case ui::Key::Escape:
    case 'q':
        ExitPrompt();
        return true;
    case KeyCode::Backquote:
        controller->OpenConsole();
        return true;
    case 'e':
        controller->OpenElementFinder();
        return true;
    case 'h':
        if (ctrl)
            introTextPresence = introTextPresence == 0 ? IntroRecall : 0;
        else
            hudVisible = !hudVisible;
        return true;
    case KeyCode::F1:
        introTextPresence = introTextPresence == 0 ? IntroRecall : 0;
        return true;
    case 'p':
    case KeyCode::F2:
        // Only a request is noted here; no picture is taken while the key is handled.
        screenshotRequested = true;
        return true;
    case KeyCode::F3:
        SetDebugHudVisible(!debugHudVisible);
        return true;
    default:
        return false;
    }
}

bool GameView::HandleModifierKeyDown(int key)
{
    switch (key) {
    case ui::Key::RightShift:
    case ui::Key::LeftShift:
        ShiftPressed();
        return true;
    case ui::Key::RightCtrl:
    case ui::Key::LeftCtrl:
        CtrlPressed();
        return true;
    case ui::Key::RightAlt:
    case ui::Key::LeftAlt:
        AltPressed();
        return true;
    default:
        return false;
    }
}

void GameView::HandleKeyDown(int key, int, bool shift, bool ctrl, bool alt)
{
    CutIntroText();
    if (!controller)
        return;
    // Placing keys must be tried first, since r also belongs to the simulation group.
    if (selectMode == SelectPlace && HandlePlacingKey(key, shift, ctrl))
        return;

    // Each key belongs to one group at the most; the digits belong to none and choose a view.
    if (HandleSimulationKey(key, ctrl) || HandleDrawingKey(key, shift, ctrl, alt) || HandleClipboardKey(key, ctrl) ||
        HandleScreenKey(key, ctrl) || HandleModifierKeyDown(key))
        return;
    // Shift+1 reaches the extra preset 10 only while the debug display is shown; otherwise it
    // selects preset 1 like the plain digit.
    if (shift && debugHudVisible && key == '1')
        controller->SelectViewPreset(DebugViewPreset);
    else if (key >= '0' && key < '0' + ViewPresetCount)
        controller->SelectViewPreset(key - '0');
}

void GameView::HandleKeyUp(int key, int, bool, bool, bool alt)
{
    switch (key) {
    case 'z':
        // Letting go of z closes the zoom unless a click has pinned it or alt is held at the
        // release.
        if (!alt && !zoomCursorFixed && controller)
            controller->SetZoomOn(false);
        break;
    case ui::Key::RightShift:
    case ui::Key::LeftShift:
        ShiftReleased();
        break;
    case ui::Key::RightCtrl:
    case ui::Key::LeftCtrl:
        CtrlReleased();
        break;
    case ui::Key::RightAlt:
    case ui::Key::LeftAlt:
        AltReleased();
        break;
    default:
        break;
    }
}
