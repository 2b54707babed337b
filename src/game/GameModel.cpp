/*
 * Implements the state of the game screen: set-up and shutdown, frame end, zoom, colours, texts,
 * saves and quick options. Switches such as pause, ambient heat and zoom live in the simulation or
 * the renderer, and the model reads them back from there instead of keeping its own copy. A
 * typical setter changes the state and then calls NotifyAll, and the observers fetch the new value
 * through the model. Pointers handed out by the list getters stay owned by the model.
 */
#include "game/GameModel.h"

#include "client/Client.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "game/GameModelObserver.h"
#include "game/Menu.h"
#include "game/Notification.h"
#include "game/QuickOption.h"
#include "game/brushes/BitmapBrush.h"
#include "game/tools/DecorationTool.h"
#include "game/tools/Tool.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "particles/Snapshot.h"
#include "rendering/Renderer.h"
#include "saves/GameSave.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace {

// The constructor copies these into presetColours, so StorePresetColour changes the model's copy
// and a new model starts with these again.
constexpr ui::Colour StartPresets[] = {
    {255, 255, 255, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}, {255, 255, 0, 255},
    {255, 0, 0, 255},     {0, 255, 0, 255},   {0, 0, 255, 255},   {0, 0, 0, 255},
};

} // namespace

GameModel::GameModel() : GameModel(Client::Instance(), *ui::WindowManager::Instance().Surface()) {}

GameModel::GameModel(Client& client, Canvas& canvas)
    : client(client), simulation(std::make_unique<Simulation>()),
      renderer(std::make_unique<Renderer>(&canvas, simulation.get()))
{
    renderer->ReplaceRenderModes({RenderFire, RenderEffects, RenderPoint});
    renderer->ReplaceDisplayModes({});
    renderer->SelectColourMode(0);
    ReadPreferences();
    const User loggedIn = client.GetLoggedInUser();
    // User id 0 means nobody is logged in; the default user then stays.
    if (loggedIn.UserID != 0)
        user = loggedIn;
    RebuildToolMenus();
    brushes = MakeBrushList(ListBrushFiles());
    auto decorationByte = [&](const char* path, int fallback) {
        return static_cast<uint8_t>(std::min(client.ReadPrefInt(path, fallback), 255));
    };
    // This must come after RebuildToolMenus, because SetDecorationColour indexes the decoration
    // menu and writes the colour into its tools.
    SetDecorationColour(ui::Colour{decorationByte("Decoration.Red", 200), decorationByte("Decoration.Green", 100),
                                   decorationByte("Decoration.Blue", 50), decorationByte("Decoration.Alpha", 255)});
    presetColours.assign(std::begin(StartPresets), std::end(StartPresets));
    simulation->discoveryListener = this;
}

GameModel::~GameModel()
{
    // The simulation is a member and still exists here; the members are destroyed after this body
    // has run.
    simulation->discoveryListener = nullptr;
    StorePreferences();
    // The favourites menu only lists tools of the other menus.
    if (menus.size() > MenuIndex::Favourites)
        menus[MenuIndex::Favourites]->ClearTools();
}

// Replays the current state to the new view alone, so it can be attached at any time after
// construction. The closing RefreshQuickOptions differs: it reaches the listeners of the options,
// whichever view they belong to.
void GameModel::AttachView(GameModelObserver* view)
{
    observerViews.push_back(view);
    view->NotifySimulationObjectChanged(this);
    view->NotifySceneRendererChanged(this);
    view->NotifyPausedStateChanged(this);
    view->NotifyCurrentSaveChanged(this);
    view->NotifyCurrentBrushChanged(this);
    view->NotifyMenusChanged(this);
    view->NotifyShownToolsChanged(this);
    view->NotifyLoggedUserChanged(this);
    view->NotifyZoomStateChanged(this);
    view->NotifyColourPanelShownChanged(this);
    view->NotifyDecorationColourChanged(this);
    view->NotifyColourPresetsChanged(this);
    view->NotifyPickedPresetChanged(this);
    view->NotifyQuickOptionSetChanged(this);
    view->NotifyRecentToolChanged(this);
    RefreshQuickOptions();
}

void GameModel::EndFrame()
{
    retiredNotifications.clear();
    retiredTools.clear();
    retiredMenus.clear();
    if (discoveredThisFrame) {
        discoveredThisFrame = false;
        // The discoveries go into the preferences document first, since the next call writes that
        // document to the file.
        StoreDiscoveries();
        client.SavePreferences();
    }
}

// The slot must be 0 to 3, as it is not checked. The tool goes into the set slotTools points to,
// regular or decoration, and the other set keeps its own choice.
void GameModel::AssignSlot(int slot, Tool* tool)
{
    (*slotTools)[slot] = tool;
    NotifyAll([this](GameModelObserver& view) { view.NotifySlotToolsChanged(this); });
}

void GameModel::NoteRecentTool(Tool* tool)
{
    if (tool == recentTool)
        return;
    recentTool = tool;
    NotifyAll([this](GameModelObserver& view) { view.NotifyRecentToolChanged(this); });
}

std::vector<DrawingBrush*> GameModel::Brushes() const
{
    std::vector<DrawingBrush*> list;
    for (const auto& brush : brushes)
        list.push_back(brush.get());
    return list;
}

void GameModel::SelectBrush(unsigned n)
{
    // Numbers past the end wrap round: with 5 brushes, 7 selects brush 2. The list must not be
    // empty, or this divides by zero.
    brushIndex = n % static_cast<unsigned>(brushes.size());
    NotifyAll([this](GameModelObserver& view) { view.NotifyCurrentBrushChanged(this); });
}

void GameModel::ApplyEdgeMode(int mode)
{
    edgeMode = mode;
    simulation->ApplyEdgeMode(mode);
}

bool GameModel::PausedState() const
{
    return simulation->paused != 0;
}

void GameModel::SetPausedState(bool paused)
{
    simulation->paused = paused ? 1 : 0;
    NotifyAll([this](GameModelObserver& view) { view.NotifyPausedStateChanged(this); });
}

void GameModel::AddFramesToRender(int frames)
{
    // Requests add up: two calls with 1 before the simulation steps ask for two frames.
    simulation->framesToStep += frames;
}

bool GameModel::AmbientHeatOn() const
{
    return simulation->aheat_enable != 0;
}

void GameModel::EnableAmbientHeat(bool on)
{
    simulation->aheat_enable = on ? 1 : 0;
    RefreshQuickOptions();
    // Unlike ShowDecorations, this has no early return, so setting the same state again still
    // shows the tip.
    SetInfoTipText(on ? "Ambient Heat: On" : "Ambient Heat: Off");
}

bool GameModel::DecorationsShown() const
{
    return renderer->decorationsEnabled != 0;
}

void GameModel::ShowDecorations(bool on)
{
    // Without this return, a call that changes nothing would still refresh the options and replace
    // the info tip.
    if (DecorationsShown() == on)
        return;
    renderer->decorationsEnabled = on ? 1 : 0;
    RefreshQuickOptions();
    SetInfoTipText(on ? "Decorations Layer: On" : "Decorations Layer: Off");
}

bool GameModel::GravityFieldShown() const
{
    return renderer->showGravityField;
}

void GameModel::ShowGravityField(bool on)
{
    renderer->showGravityField = on;
    SetInfoTipText(on ? "Gravity Grid: On" : "Gravity Grid: Off");
}

bool GameModel::ZoomOn() const
{
    return renderer->zoomEnabled;
}

int GameModel::ZoomScopeSize() const
{
    return renderer->zoomScopeSize;
}

int GameModel::ZoomMagnification() const
{
    return renderer->zoomFactor;
}

ui::Vec2 GameModel::ZoomScopePosition() const
{
    return {renderer->zoomScopeX, renderer->zoomScopeY};
}

ui::Vec2 GameModel::ZoomWindowPosition() const
{
    return {renderer->zoomWindowX, renderer->zoomWindowY};
}

// This and the four zoom setters below raise the same event, so a view rereads the whole zoom
// state each time. Moving both scope and window notifies twice.
void GameModel::EnableZoom(bool on)
{
    renderer->zoomEnabled = on;
    NotifyAll([this](GameModelObserver& view) { view.NotifyZoomStateChanged(this); });
}

void GameModel::PlaceZoomScope(int x, int y)
{
    renderer->zoomScopeX = x;
    renderer->zoomScopeY = y;
    NotifyAll([this](GameModelObserver& view) { view.NotifyZoomStateChanged(this); });
}

void GameModel::PlaceZoomWindow(int x, int y)
{
    renderer->zoomWindowX = x;
    renderer->zoomWindowY = y;
    NotifyAll([this](GameModelObserver& view) { view.NotifyZoomStateChanged(this); });
}

void GameModel::SetZoomScopeSize(int size)
{
    renderer->zoomScopeSize = size;
    NotifyAll([this](GameModelObserver& view) { view.NotifyZoomStateChanged(this); });
}

void GameModel::SetZoomMagnification(int magnification)
{
    renderer->zoomFactor = magnification;
    NotifyAll([this](GameModelObserver& view) { view.NotifyZoomStateChanged(this); });
}

bool GameModel::InZoomWindow(int x, int y) const
{
    // With zoom off no point is inside, which also makes ZoomToSimulation return its input
    // unchanged.
    if (!renderer->zoomEnabled)
        return false;
    const ui::Vec2 corner = ZoomWindowPosition();
    const int side = renderer->zoomScopeSize * renderer->zoomFactor;
    return x >= corner.x && x <= corner.x + side && y >= corner.y && y <= corner.y + side;
}

ui::Vec2 GameModel::ZoomToSimulation(int x, int y) const
{
    if (!InZoomWindow(x, y))
        return {x, y};
    const ui::Vec2 corner = ZoomWindowPosition();
    const int m = renderer->zoomFactor;
    // The offset into the window is divided by the magnification, rounding down, and added to the
    // scope corner. With the window at x 100, magnification 8 and the scope at x 40, screen x 117
    // gives 17 / 8 = 2, so pixel 42.
    return {(x - corner.x) / m + renderer->zoomScopeX, (y - corner.y) / m + renderer->zoomScopeY};
}

void GameModel::ShowColourPanel(bool shown)
{
    if (colourPanelShown == shown)
        return;
    colourPanelShown = shown;
    NotifyAll([this](GameModelObserver& view) { view.NotifyColourPanelShownChanged(this); });
}

void GameModel::SetDecorationColour(ui::Colour colour)
{
    decorationColour = colour;
    // Each decoration tool carries its own copy of the colour, so all of them are updated here.
    // The cast skips tools of other kinds in this menu.
    for (Tool* tool : menus[MenuIndex::Decoration]->Tools()) {
        if (auto* decoration = dynamic_cast<DecorationTool*>(tool)) {
            decoration->decoRed = colour.r;
            decoration->decoGreen = colour.g;
            decoration->decoBlue = colour.b;
            decoration->decoAlpha = colour.a;
        }
    }
    NotifyAll([this](GameModelObserver& view) { view.NotifyDecorationColourChanged(this); });
}

void GameModel::SetDecorationColour(int r, int g, int b, int a)
{
    // The casts keep only the low eight bits, so the values must be 0 to 255; 256 would become 0.
    SetDecorationColour(
        ui::Colour{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a)});
}

int GameModel::SampledColour() const
{
    return renderer->sampledColour;
}

void GameModel::PickPreset(int preset)
{
    // The first pick of preset 2 stores 3. Picking it again finds 3 already there and puts the
    // decoration set tool in the left slot.
    if (presetIndex == preset + 1) {
        (*slotTools)[Slot::Left] = FindTool("DEFAULT_DECOR_SET");
        NotifyAll([this](GameModelObserver& view) { view.NotifySlotToolsChanged(this); });
    } else {
        presetIndex = preset + 1;
    }
    NotifyAll([this](GameModelObserver& view) { view.NotifyPickedPresetChanged(this); });
}

void GameModel::StorePresetColour(ui::Colour colour)
{
    // With no preset picked the index is 0 and the colour is dropped. Otherwise index 3 writes
    // element 2.
    if (presetIndex < 1 || presetIndex > static_cast<int>(presetColours.size()))
        return;
    presetColours[presetIndex - 1] = colour;
    NotifyAll([this](GameModelObserver& view) { view.NotifyColourPresetsChanged(this); });
}

void GameModel::SetInfoTipText(const std::string& text)
{
    infoTipText = text;
    // Observers are told even when the text is the same, so a view can show a repeated tip afresh.
    NotifyAll([this](GameModelObserver& view) { view.NotifyInfoTipTextChanged(this); });
}

void GameModel::SetToolTipText(const std::string& text)
{
    toolTipText = text;
    NotifyAll([this](GameModelObserver& view) { view.NotifyToolTipTextChanged(this); });
}

void GameModel::StoreUser(const User& newUser)
{
    user = newUser;
    NotifyAll([this](GameModelObserver& view) { view.NotifyLoggedUserChanged(this); });
}

void GameModel::StoreCopiedSave(std::unique_ptr<GameSave> save)
{
    // The previous copy is freed here, so a pointer taken from CopiedSave earlier is no longer
    // valid.
    copiedSave = std::move(save);
}

void GameModel::SetPasteSave(const GameSave* save)
{
    // Passing the model's own paste save keeps the object and avoids a needless copy; null clears
    // it. Observers are told in either case.
    if (save != pasteSave.get())
        pasteSave = save ? std::make_unique<GameSave>(*save) : nullptr;
    NotifyAll([this](GameModelObserver& view) { view.NotifyPasteSaveChanged(this); });
}

void GameModel::ReplaceUndoHistory(std::deque<std::unique_ptr<Snapshot>> history)
{
    // The model takes over the snapshots, and those still in the old history are freed.
    undoHistory = std::move(history);
}

void GameModel::CreateQuickOptions(ConsoleOpener* controller)
{
    // This frees the old options, so pointers from an earlier QuickOptionSet call end here.
    quickOptionSet.clear();
    quickOptionSet.push_back(std::make_unique<SandEffectOption>(this));
    quickOptionSet.push_back(std::make_unique<DrawGravOption>(this));
    quickOptionSet.push_back(std::make_unique<DecorationsOption>(this));
    quickOptionSet.push_back(std::make_unique<NGravityOption>(this));
    quickOptionSet.push_back(std::make_unique<AHeatOption>(this));
    quickOptionSet.push_back(std::make_unique<ConsoleShowOption>(this, controller));
    // Views hear of the new set first, so listeners they attach while handling this are reached by
    // the refresh below.
    NotifyAll([this](GameModelObserver& view) { view.NotifyQuickOptionSetChanged(this); });
    RefreshQuickOptions();
}

void GameModel::RefreshQuickOptions()
{
    // Before CreateQuickOptions has run the set is empty and this does nothing, so setters may
    // call it at any time.
    for (const auto& option : quickOptionSet)
        option->NotifyListeners();
}

std::vector<QuickOption*> GameModel::QuickOptionSet() const
{
    std::vector<QuickOption*> list;
    for (const auto& option : quickOptionSet)
        list.push_back(option.get());
    return list;
}
