/*
 * Builds the game screen, runs its frames and takes it apart again. The constructor links the
 * model and view, then adds the script interface and the debug overlays, which keep plain pointers
 * to the earlier parts. Each AdvanceFrame passes the pointer to the renderer, stores a probe for
 * the view, steps the simulation if it may run, drops closed screens and ends the model's frame.
 * PaintOverlays is a separate call for drawing. The rest are lookups and small requests answered
 * from the model, several of them range-checked because ids can come from outside.
 */
#include "screens/game/GameController.h"

#include "console/CommandInterface.h"
#include "console/ConsoleController.h"
#include "console/KLVScriptInterface.h"
#include "elements/ElementIds.h"
#include "elements/special/Element_STKM.h"
#include "game/GameModel.h"
#include "game/tools/Tool.h"
#include "particles/ProbeResult.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "rendering/Renderer.h"
#include "screens/game/GameView.h"
#include "screens/local/options/OptionsController.h"
#include "screens/local/render/RenderController.h"
#include "screens/local/stamps/LocalBrowserController.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/tags/TagsController.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace {

constexpr int LastFieldX = SimWidth - 1;
constexpr int LastFieldY = SimHeight - 1;
// Id 0 is left out on purpose: range checks built on this treat it as no usable element.
constexpr int FirstElementTool = 1;
constexpr int LastElementTool = ElementId::TableSize - 1;
constexpr const char* ElementToolPrefix = "DEFAULT_PT_";

} // namespace

// The console sees the game's model through this: the model's own Sim() hands out a pointer.
class GameController::ConsoleModelLink : public ConsoleGameModel
{
public:
    explicit ConsoleModelLink(GameModel& model) : model(model) {}
    Simulation& Sim() override { return *model.Sim(); }
    void AddLogEntry(const std::string& text, bool echo) override { model.AddLogEntry(text, echo); }

private:
    GameModel& model;
};

GameController::GameController() : GameController(Client::Instance(), *ui::WindowManager::Instance().Surface()) {}

// The order matters: the view must exist before it is attached to the model, and the script
// interface needs the console link, which needs the model.
GameController::GameController(Client& client, Canvas& canvas) : client(client)
{
    view = std::make_unique<GameView>();
    model = std::make_unique<GameModel>(client, canvas);
    model->CreateQuickOptions(this);
    view->controller = this;
    model->AttachView(view.get());
    view->SetDebugHudVisible(client.ReadPrefBool("Renderer.DebugMode", false));

    consoleModel = std::make_unique<ConsoleModelLink>(*model);
    commandInterface = std::make_unique<KLVScriptInterface>(this, consoleModel.get());
    // The slots were filled before the script interface existed, so it is told about all of them
    // once here.
    AnnounceAllSlots();
    // Registered last among the links, so that a client event finds the model and interface in
    // place.
    client.AttachListener(this);

    Simulation* sim = model->Sim();
    debugOverlays.push_back(std::make_unique<DebugParts>(PartsOverlay, sim, &canvas));
    debugOverlays.push_back(std::make_unique<ElementPopulationDebug>(PopulationOverlay, sim, &canvas));
    debugOverlays.push_back(std::make_unique<DebugLines>(LinesOverlay, this, &canvas));
    debugOverlays.push_back(std::make_unique<ParticleDebug>(ParticleOverlay, sim, this));
}

GameController::~GameController()
{
    // Detached first, so that no client event reaches a controller whose parts are already gone.
    client.DetachListener(this);
    // The screens go before the model because several hold pointers into it, such as the options
    // screen and the render settings; the console also points at the command interface.
    search.reset();
    renderSettings.reset();
    login.reset();
    tagEditor.reset();
    console.reset();
    preview.reset();
    stampBrowser.reset();
    simulationOptions.reset();
    // The overlays hold the model's simulation by plain pointer, so they cannot outlive it.
    debugOverlays.clear();
    // The interpreter goes before the model it reaches.
    commandInterface.reset();
    consoleModel.reset();
    model.reset();
    view.reset();
}

void GameController::AnnounceAllSlots()
{
    for (int slot = 0; slot < Slot::Count; ++slot)
        commandInterface->HookToolSelected(slot, model->SlotTool(slot));
}

void GameController::AdvanceFrame()
{
    Simulation& sim = *model->Sim();
    const ui::Vec2 pointer = view->PointerPosition();
    const ui::Vec2 inField = MapToSimulation(pointer);
    Renderer& renderer = *model->SceneRenderer();
    // The renderer gets the position clamped to the field and mapped through the zoom, so it stays
    // valid when the pointer is over the surrounding interface.
    renderer.mouseX = inField.x;
    renderer.mouseY = inField.y;

    // Past the right or bottom edge the zoom does not apply, and the raw position is probed.
    // Elsewhere negative coordinates are raised to 0 before the mapping.
    if (pointer.x > LastFieldX || pointer.y > LastFieldY) {
        view->StoreProbeResult(sim.Probe(pointer.x, pointer.y));
    } else {
        const ui::Vec2 probed = model->ZoomToSimulation(std::max(pointer.x, 0), std::max(pointer.y, 0));
        view->StoreProbeResult(sim.Probe(probed.x, probed.y));
    }

    // Preparation runs even while paused; just the stepping after it is optional.
    sim.PrepareFrame();
    StepFrameIfRunning();
    ChooseStickmanElements();
    DeleteExitedScreens();
    // Comes last because tools replaced during the frame are freed at its end, and
    // ChooseStickmanElements above still reads one.
    model->EndFrame();
}

void GameController::StepFrameIfRunning()
{
    Simulation& sim = *model->Sim();
    // A paused simulation still advances while framesToStep is not zero, which allows single
    // stepping.
    if (sim.paused && sim.framesToStep == 0)
        return;
    sim.StepParticles(0, MaxParticles);
    sim.FinishFrame();
}

void GameController::ChooseStickmanElements()
{
    Simulation& sim = *model->Sim();
    // With both stickmen present there is no choice to make, so the tool lookup is skipped.
    if (sim.stickman1.present && sim.stickman2.present)
        return;
    // Dust is the fallback when the right slot is empty or holds something other than an available
    // element, such as a wall.
    int element = ElementId::DUST;
    if (const Tool* tool = model->SlotTool(Slot::Right)) {
        const int id = tool->toolId;
        // The identifier test comes first because other kinds of tool can share the same id
        // numbers. The range test must precede the table lookup, which would otherwise read out of
        // bounds.
        if (tool->Identifier().find(ElementToolPrefix) != std::string::npos && id >= FirstElementTool &&
            id <= LastElementTool && sim.elementTable[id].Available)
            element = id;
    }
    // A stickman already in the field keeps its element; the choice goes to the absent ones.
    if (!sim.stickman1.present)
        Element_STKM::ChooseElement(sim, sim.stickman1, element);
    if (!sim.stickman2.present)
        Element_STKM::ChooseElement(sim, sim.stickman2, element);
}

// Polls the closed flags once a frame instead of deleting from inside a screen's own handler. The
// console is not included, since OpenConsole reuses it.
void GameController::DeleteExitedScreens()
{
    if (renderSettings && renderSettings->closed)
        ui::DeleteLater(renderSettings);
    if (preview && preview->isClosed)
        ui::DeleteLater(preview);
    if (login && login->closed)
        ui::DeleteLater(login);
    if (stampBrowser && stampBrowser->HasExited())
        ui::DeleteLater(stampBrowser);
}

void GameController::PaintOverlays()
{
    for (const std::unique_ptr<DebugInfo>& overlay : debugOverlays)
        if (overlay->id & debugOverlayMask)
            overlay->DrawOverlay();
    // Scripts are called after the overlays, so what they draw lands on top.
    commandInterface->HookFrameDrawn();
}

std::string GameController::ElementDisplayName(int type, int ctype) const
{
    const Simulation& sim = *model->Sim();
    // A LIFE particle is named after its ctype. With a ctype outside the table it falls through to
    // the plain element name, and an unknown type gives an empty string.
    if (type == ElementId::LIFE && ctype >= 0 && ctype < LifeTypeCount)
        return sim.lifeTypes[ctype].name;
    if (type >= 0 && type < ElementId::TableSize)
        return sim.elementTable[type].Name;
    return "";
}

bool GameController::IsElementAvailable(int id) const
{
    // The range checks run first and keep the table lookup within bounds; id 0 and negative ids
    // are reported as unavailable.
    return id >= FirstElementTool && id <= LastElementTool && model->Sim()->elementTable[id].Available;
}

std::string GameController::WallDisplayName(int id) const
{
    if (id < 0 || id >= WallId::Count)
        return "";
    return model->Sim()->wallTypes[id].name;
}

bool GameController::AmbientHeatOn() const
{
    return model->AmbientHeatOn();
}

std::optional<GuideLine> GameController::LineBeingDrawn() const
{
    // There is a line to show just while the button is down in line mode; callers must handle the
    // empty result.
    if (!view->isMouseDown || view->drawMode != GameView::DrawLine)
        return std::nullopt;
    const ui::Vec2 start = view->drawPoint1;
    // The end is mapped to the simulation before snapping, so the snap works in the same
    // coordinates as the guide line returned.
    ui::Vec2 end = MapToSimulation(view->currentMouse);
    if (view->drawSnap)
        end = GameView::SnapLineEnd(start, end);
    return GuideLine{start.x, start.y, end.x, end.y};
}

void GameController::AddLogEntry(const std::string& text)
{
    model->AddLogEntry(text, false);
}

void GameController::ZoomToSimulation(int& x, int& y) const
{
    // Both inputs are read before either is overwritten, since x and y serve as input and output
    // at once.
    const ui::Vec2 point = model->ZoomToSimulation(x, y);
    x = point.x;
    y = point.y;
}

void GameController::AddFramesToRender(int frames)
{
    model->AddFramesToRender(frames);
}

void GameController::SetPausedState(bool paused)
{
    model->SetPausedState(paused);
}
