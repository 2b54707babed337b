/*
 * Turns the view's input into changes of the model and the simulation: zoom, brush, tools, menus,
 * colours, area copies and placed saves. A tool call looks up the slot's tool and the current
 * brush, sets the strength where it applies, then lets the tool act on the simulation. Copied,
 * stamped or opened saves pass through PutInPlacingMode, after which they can be nudged,
 * transformed and dropped. Dropping a save also records a snapshot, which RestoreHistory can
 * apply. Tools and brush may be null, so they are checked before use.
 */
#include "screens/game/GameController.h"

#include "base/Maths.h"
#include "client/Client.h"
#include "console/CommandInterface.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/PropertyWindow.h"
#include "game/brushes/DrawingBrush.h"
#include "game/tools/PropertyTool.h"
#include "game/tools/Tool.h"
#include "particles/Simulation.h"
#include "particles/Snapshot.h"
#include "rendering/Renderer.h"
#include "saves/GameSave.h"

#include <algorithm>

namespace {

constexpr int LastFieldX = SimWidth - 1;
constexpr int LastFieldY = SimHeight - 1;
constexpr int CellSize = 4;
constexpr int SmallestZoomScope = 5;
constexpr int LargestZoomScope = 64;
// The magnification is this divided by the scope side, rounded down, so the window never exceeds
// it: side 64 gives 4 and a window of 256, side 5 gives 51 and a window of 255.
constexpr int ZoomWindowSide = 256; // magnification x scope side, at most
constexpr int LargestBrushRadius = 200;
// Index of the gravity wall in the walls menu, whose tools follow the wall ids.
constexpr int GravityWallTool = 14;
// Lines, boxes and fills always draw at full strength; only freehand drawing takes the modifier keys' strength.
constexpr float FullStrength = 1.0f;

ui::Vec2 ClampToField(int x, int y)
{
    return {std::clamp(x, 0, LastFieldX), std::clamp(y, 0, LastFieldY)};
}

} // namespace

// Clamped twice: first so that the zoom lookup gets a point inside the field, then so that callers
// do too, whatever the lookup returned.
ui::Vec2 GameController::MapToSimulation(int x, int y) const
{
    const ui::Vec2 clamped = ClampToField(x, y);
    const ui::Vec2 mapped = model->ZoomToSimulation(clamped.x, clamped.y);
    return ClampToField(mapped.x, mapped.y);
}

bool GameController::PointInZoom(int x, int y) const
{
    const ui::Vec2 clamped = ClampToField(x, y);
    return model->InZoomWindow(clamped.x, clamped.y);
}

// Integer division drops the remainder, giving the cell's top left corner: x = 11 becomes 11 / 4 *
// 4 = 8. Division truncates towards zero, so -3 becomes 0, not -4.
ui::Vec2 GameController::SnapToCell(int x, int y) const
{
    return {x / CellSize * CellSize, y / CellSize * CellSize};
}

void GameController::SetZoomOn(bool on)
{
    model->EnableZoom(on);
}

void GameController::ResizeZoom(int d, bool logarithmic)
{
    int side = model->ZoomScopeSize();
    // Logarithmic steps are a tenth of the side, so large scopes change faster. With side 40 and d
    // = 2 the step is 4 and the side becomes 48. Sides up to 9 step by 1, since a tenth of them
    // would round to 0 and the scope would stop changing.
    const int step = logarithmic && side > 9 ? side / 10 : 1;
    side = std::clamp(side + d * step, SmallestZoomScope, LargestZoomScope);
    model->SetZoomScopeSize(side);
    // Follows from the clamped side, which is at least 5, so the division cannot hit zero. Side 48
    // gives 256 / 48 = 5.
    model->SetZoomMagnification(ZoomWindowSide / side);
}

void GameController::MoveZoomTo(int x, int y)
{
    // Placement depends on the side and magnification the model holds now, so a resize has to be
    // done before this call to be taken into account.
    const int side = model->ZoomScopeSize();
    const int half = side / 2;
    // The scope is centred on the pointer and then pushed back inside the field. With side 20 and
    // x = 7 the corner would be -3 and becomes 0; at the far edge it stops at SimWidth - 20.
    int scopeX = std::max(x - half, 0);
    if (scopeX >= SimWidth - side)
        scopeX = SimWidth - side;
    int scopeY = std::max(y - half, 0);
    if (scopeY >= SimHeight - side)
        scopeY = SimHeight - side;
    model->PlaceZoomScope(scopeX, scopeY);
    // The window sits on the side away from the pointer.
    const int windowX = x <= SimWidth / 2 - 1 ? SimWidth - side * model->ZoomMagnification() : 0;
    // A pointer in the left half puts the window flush with the right edge of the field, otherwise
    // it starts at 0. It stays at the top either way.
    model->PlaceZoomWindow(windowX, 0);
}

void GameController::ResizeBrush(int d, bool logarithmic, bool xOnly, bool yOnly)
{
    DrawingBrush* brush = model->CurrentBrush();
    // Asking for x only and y only at once is contradictory and changes nothing.
    if (!brush || (xOnly && yOnly))
        return;
    const int oldX = brush->radiusX;
    const int oldY = brush->radiusY;
    int stepX = 1;
    int stepY = 1;
    // Each axis steps by a fifth of its own radius, so an uneven brush grows roughly in
    // proportion. Radius 23 with d = -3 steps by 4 and becomes 11. Radii up to 4 keep a step of 1,
    // as a fifth would round to 0 and the brush could never grow again.
    if (logarithmic) {
        if (oldX > 4)
            stepX = oldX / 5;
        if (oldY > 4)
            stepY = oldY / 5;
    }
    const int newX = std::clamp(oldX + d * stepX, 0, LargestBrushRadius);
    const int newY = std::clamp(oldY + d * stepY, 0, LargestBrushRadius);
    // Both new radii are worked out above; the axis that was not asked for is passed back with its
    // old value.
    if (xOnly)
        brush->Resize(newX, oldY);
    else if (yOnly)
        brush->Resize(oldX, newY);
    else
        brush->Resize(newX, newY);
}

void GameController::NextBrush()
{
    model->SelectBrush(model->BrushIndex() + 1);
}

void GameController::SetStrokeStrength(float strength)
{
    model->SetStrength(strength);
}

// Each application notes the tool first and reads nothing of it afterwards: a discovery during the call rebuilds
// the tools, and the model frees the old ones only once the frame has ended.
void GameController::ApplyToolStroke(int slot, int x1, int y1, int x2, int y2, bool held)
{
    Tool* tool = model->SlotTool(slot);
    model->NoteRecentTool(tool);
    DrawingBrush* brush = model->CurrentBrush();
    if (!tool || !brush)
        return;
    // Has to be set before the tool is applied, as the same tool may still carry full strength
    // from a line, box or fill.
    tool->strength = model->Strength();
    // A held stroke joins the previous point to the current one, so fast pointer moves leave no
    // gaps. The first press draws at the second point alone and ignores x1 and y1.
    if (held)
        tool->ApplyLine(*model->Sim(), brush, {x1, y1}, {x2, y2}, true);
    else
        tool->ApplyPoint(*model->Sim(), brush, {x2, y2});
}

void GameController::ApplyToolLine(int slot, int x1, int y1, int x2, int y2)
{
    Tool* tool = model->SlotTool(slot);
    model->NoteRecentTool(tool);
    DrawingBrush* brush = model->CurrentBrush();
    if (!tool || !brush)
        return;
    tool->strength = FullStrength;
    // The last argument is false here and true in ApplyToolStroke; it is how the tool tells a
    // finished line from a freehand piece.
    tool->ApplyLine(*model->Sim(), brush, {x1, y1}, {x2, y2}, false);
}

void GameController::ApplyToolBox(int slot, int x1, int y1, int x2, int y2)
{
    Tool* tool = model->SlotTool(slot);
    model->NoteRecentTool(tool);
    DrawingBrush* brush = model->CurrentBrush();
    if (!tool || !brush)
        return;
    tool->strength = FullStrength;
    tool->ApplyBox(*model->Sim(), brush, {x1, y1}, {x2, y2});
}

void GameController::ApplyToolFill(int slot, int x, int y)
{
    Tool* tool = model->SlotTool(slot);
    model->NoteRecentTool(tool);
    DrawingBrush* brush = model->CurrentBrush();
    if (!tool || !brush)
        return;
    tool->strength = FullStrength;
    tool->ApplyFill(*model->Sim(), brush, {x, y});
}

// Unlike the drawing calls, a click neither notes the tool as recent nor touches its strength.
void GameController::ApplyToolClick(int slot, int x, int y)
{
    Tool* tool = model->SlotTool(slot);
    DrawingBrush* brush = model->CurrentBrush();
    if (!tool || !brush)
        return;
    tool->ApplyClick(*model->Sim(), brush, {x, y});
}

void GameController::SelectTool(int slot, Tool* tool)
{
    // While the decoration menu is open the middle slot is not assigned; a tool picked for it
    // lands in the left slot instead.
    const int target = model->OpenMenuIndex() == MenuIndex::Decoration && slot == Slot::Middle ? Slot::Left : slot;
    model->AssignSlot(target, tool);
    Renderer& renderer = *model->SceneRenderer();
    // Switched off first and turned on again below if the left, right or middle slot holds the
    // gravity wall. This runs after the assignment, so replacing the last gravity wall hides the
    // zones.
    renderer.showGravityZones = false;
    // Clearing the replace slot with a null tool leaves the previous target in the simulation.
    if (slot == Slot::Replace && tool)
        model->Sim()->replaceTarget = tool->toolId;
    model->NoteRecentTool(tool);

    const std::vector<Menu*> menus = model->Menus();
    if (!menus.empty()) {
        const std::vector<Tool*> walls = menus[MenuIndex::Walls]->Tools();
        if (walls.size() > GravityWallTool)
            for (int held : {Slot::Left, Slot::Right, Slot::Middle})
                if (model->SlotTool(held) == walls[GravityWallTool])
                    renderer.showGravityZones = true;
    }

    // The identifier picks out the property tool and the cast confirms the type, so the window is
    // opened with a real PropertyTool.
    if (tool && tool->Identifier() == "DEFAULT_UI_PROPERTY")
        if (auto* property = dynamic_cast<PropertyTool*>(tool))
            OpenPropertyWindow(property, model->Sim());
}

Tool* GameController::SelectedTool(int slot) const
{
    return model->SlotTool(slot);
}

void GameController::NoteLastTool(Tool* tool)
{
    model->NoteRecentTool(tool);
}

bool GameController::AnnounceSelectedTool(int slot, Tool* tool)
{
    return commandInterface->HookToolSelected(slot, tool);
}

int GameController::ReplaceModeFlags() const
{
    return model->Sim()->replaceFlags;
}

void GameController::SetReplaceModeFlags(int flags)
{
    model->Sim()->replaceFlags = flags;
}

void GameController::OpenMenuSection(int menu)
{
    model->OpenMenu(menu);
    // Runs on every section change, so leaving the decoration menu also hides the colour panel.
    model->ShowColourPanel(menu == MenuIndex::Decoration);
}

void GameController::RefreshFavouritesMenu()
{
    model->RebuildFavoritesMenu();
}

void GameController::SelectColourPreset(int index)
{
    model->PickPreset(index);
}

void GameController::SetDecorationColour(ui::Colour colour)
{
    // The colour becomes the current one and is stored as a preset too, so that both stay in step.
    model->SetDecorationColour(colour);
    model->StorePresetColour(colour);
}

std::string GameController::StampArea(int x1, int y1, int x2, int y2)
{
    std::unique_ptr<GameSave> save = model->Sim()->ExportArea(x1, y1, x2, y2);
    // The pause state comes from the model and is written onto the export, so a stamp of a paused
    // game is marked as paused.
    save->paused = model->PausedState();
    return client.StoreStamp(save.get());
}

void GameController::CopyArea(int x1, int y1, int x2, int y2)
{
    std::unique_ptr<GameSave> save = model->Sim()->ExportArea(x1, y1, x2, y2);
    save->paused = model->PausedState();
    model->StoreCopiedSave(std::move(save));
}

void GameController::CutArea(int x1, int y1, int x2, int y2)
{
    // The copy must come first: after ClearRegion there would be nothing left to export.
    // ClearRegion takes a width and height, so x1 = 10 and x2 = 30 pass 20.
    CopyArea(x1, y1, x2, y2);
    model->Sim()->ClearRegion(x1, y1, x2 - x1, y2 - y1);
}

// The save is decoded before the view hears of it, so that a save that does not decode is never placed.
std::string GameController::PutInPlacingMode(const GameSave* save)
{
    // Unpacking is done on a copy, because the caller's save is const and may be the clipboard or
    // a stamp. A null save gives a null copy and no error text.
    std::unique_ptr<GameSave> placed = save ? std::make_unique<GameSave>(*save) : nullptr;
    std::string error;
    if (placed && placed->IsPacked()) {
        try {
            placed->Unpack();
        } catch (const ParseException& exception) {
            error = exception.what();
            // A failed unpack may leave the copy half filled, so it is dropped and the model
            // receives null instead.
            placed.reset();
        }
    }
    model->SetPasteSave(placed.get());
    return error;
}

bool GameController::PasteClipboard()
{
    if (!model->CopiedSave())
        return false;
    PutInPlacingMode(model->CopiedSave());
    // The error text is not passed on; success is judged by whether the model now has a save to
    // place.
    return model->PasteSave() != nullptr;
}

bool GameController::BeginPlacingSave(const GameSave* save)
{
    PutInPlacingMode(save);
    return model->PasteSave() != nullptr;
}

void GameController::NudgePlacedSave(int dx, int dy)
{
    GameSave* placed = model->PasteSave();
    if (!placed)
        return;
    // The matrix is the identity, so the save keeps its orientation and is shifted by dx and dy
    // alone.
    placed->Reorient(MakeFloat2x2(1, 0, 0, 1), MakeFloat2(static_cast<float>(dx), static_cast<float>(dy)));
    model->SetPasteSave(placed);
}

void GameController::TransformPlacedSave(float a, float b, float c, float d)
{
    GameSave* placed = model->PasteSave();
    if (!placed)
        return;
    placed->Reorient(MakeFloat2x2(a, b, c, d), MakeFloat2(0, 0));
    // The save was changed in place, so it is handed to the model again to make the change known.
    model->SetPasteSave(placed);
}

void GameController::DropPlacedSave(int x, int y)
{
    GameSave* placed = model->PasteSave();
    if (!placed)
        return;
    model->Sim()->ImportSaveAt(x, y, placed);
    // Dropping a paused save pauses the game, but dropping a running one never resumes a game that
    // was paused.
    model->SetPausedState(placed->paused || model->PausedState());
    RecordHistory();
}

void GameController::RecordHistory()
{
    std::deque<std::unique_ptr<Snapshot>> history = std::move(model->UndoHistory());
    history.clear();
    history.push_back(model->Sim()->TakeSnapshot());
    model->ReplaceUndoHistory(std::move(history));
}

void GameController::RestoreHistory()
{
    const std::deque<std::unique_ptr<Snapshot>>& history = model->UndoHistory();
    // Reading back() from an empty deque is undefined, so nothing happens without a snapshot. The
    // snapshot is not removed, so a second call applies the same one again.
    if (history.empty())
        return;
    model->Sim()->ApplySnapshot(history.back().get());
}
