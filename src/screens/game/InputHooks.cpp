/*
 * Turns mouse, key and tick events into actions on the simulation, the model and the renderer.
 * Each event first goes to the command interface's hook; a false answer holds back the game's own
 * reaction, and each handler's result tells its caller whether the event may go further. Following
 * a sign's link takes two events: the press notes in pressedSign that a sign was hit, and the
 * release looks the sign up again and runs its link. The remaining methods step modes, flip
 * switches and clean up the field, some of them showing the new state as an info tip.
 */
#include "screens/game/GameController.h"

#include "base/Process.h"
#include "base/Settings.h"
#include "console/CommandInterface.h"
#include "elements/ElementIds.h"
#include "game/GameModel.h"
#include "game/tools/Tool.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"
#include "particles/SignRecord.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "screens/game/GameView.h"
#include "ui/Keys.h"

#include <sstream>

namespace {

// The last pixels inside the field: a pointer exactly on them still counts as on the field, one
// further does not.
constexpr int LastFieldX = SimWidth - 1;
constexpr int LastFieldY = SimHeight - 1;
constexpr const char* SignToolIdentifier = "DEFAULT_UI_SIGN";
// A link's target starts after its opening brace, kind letter and separator: "{c:".
constexpr size_t LinkTargetStart = 3;

// A save link's id, read as a text stream reads an int; 0 when the text does not start with one.
int LeadingSaveId(const std::string& text)
{
    // Text after the number is ignored, so "123abc" gives 123; a number too large for an int fails
    // the read and gives 0.
    std::istringstream in(text);
    int id = 0;
    if (!(in >> id))
        return 0;
    return id;
}

// The stick figures' command bits.
constexpr unsigned char MoveLeft = 0x1;
constexpr unsigned char MoveRight = 0x2;
constexpr unsigned char MoveUp = 0x4;
constexpr unsigned char MoveDown = 0x8;
// The mask 0xC clears both sideways bits and keeps up and down: 0x5 (left and up) becomes 0x4.
constexpr unsigned char KeepVertical = MoveUp | MoveDown;

constexpr int KeyUp = 273;
constexpr int KeyDown = 274;
constexpr int KeyRight = 275;
constexpr int KeyLeft = 276;

constexpr int GravityModeCount = 3;
constexpr int AirModeCount = 5;
constexpr int GridSizeCount = 10;

// Indexed by mode number, so the order must follow the modes. Raising a count without adding its
// text would leave a null pointer at the end.
const char* const GravityModeTexts[GravityModeCount] = {"Gravity: Vertical", "Gravity: Off", "Gravity: Radial"};
const char* const AirModeTexts[AirModeCount] = {"Air: On", "Air: Pressure Off", "Air: Velocity Off", "Air: Off",
                                                "Air: No Update"};

bool IsSignTool(const Tool* tool)
{
    // An empty slot counts as holding some other tool.
    return tool && tool->Identifier() == SignToolIdentifier;
}

// The next of count modes; a mode out of range starts again at the first.
int NextMode(int mode, int count)
{
    // With three modes, 0 gives 1, 2 wraps to 0, and a stray -1 or 7 also gives 0, so the result
    // can index a text table directly.
    return mode >= 0 && mode < count - 1 ? mode + 1 : 0;
}

} // namespace

bool GameController::OnPointerMove(int x, int y, int dx, int dy)
{
    return commandInterface->HookMouseMove(x, y, dx, dy);
}

bool GameController::OnButtonDown(int x, int y, int button)
{
    const bool passed = commandInterface->HookMouseDown(x, y, button);
    if (!passed || y > LastFieldY || x > LastFieldX || view->IsSelectingArea() || view->IsZoomFollowingPointer())
        return passed;
    const ui::Vec2 point = model->ZoomToSimulation(x, y);
    // With the sign tool in the left slot, a left press goes on to the tool even over a link;
    // other buttons still reach the link.
    if (IsSignTool(model->SlotTool(Slot::Left)) && button == ui::MouseButton::Left)
        return passed;
    const SignRecord* sign = SignUnderPoint(point.x, point.y);
    // Set for a sign without a link too; the release decides whether there is anything to follow.
    pressedSign = sign != nullptr;
    if (!sign)
        return passed;
    char kind = 0;
    // A press on a link is the link's; the view does not draw.
    return SignRecord::ParseLink(sign->text.c_str(), &kind) == 0;
}

bool GameController::OnButtonUp(int x, int y, int button, int kind)
{
    bool passed = commandInterface->HookMouseUp(x, y, button, kind);
    // Only a release of kind 0 can follow a link; other kinds leave pressedSign as it was.
    if (kind != 0)
        return passed;
    if (passed && y <= LastFieldY && pressedSign && x <= LastFieldX && !view->IsSelectingArea()) {
        const ui::Vec2 point = model->ZoomToSimulation(x, y);
        if (!(IsSignTool(model->SlotTool(Slot::Left)) && button == ui::MouseButton::Left)) {
            // The sign is looked up afresh because pressedSign holds only a flag. The link
            // followed is therefore that of the sign under the release point, which need not be
            // the one pressed.
            if (const SignRecord* sign = SignUnderPoint(point.x, point.y)) {
                char linkKind = 0;
                if (SignRecord::ParseLink(sign->text.c_str(), &linkKind) > 0) {
                    // The sign may go while its link runs; the link works on a copy.
                    const SignRecord link = *sign;
                    OpenSignLink(link);
                    passed = false;
                }
            }
        }
    }
    pressedSign = false;
    return passed;
}

void GameController::OpenSignLink(const SignRecord& sign)
{
    char kind = 0;
    const int separator = SignRecord::ParseLink(sign.text.c_str(), &kind);
    const size_t end = static_cast<size_t>(separator);
    // ParseLink's result is the index just past the target: a result of 7 takes the four
    // characters at 3 to 6. A result of 3 or less gives an empty target instead of a wrapped
    // length.
    const std::string target = end > LinkTargetStart ? sign.text.substr(LinkTargetStart, end - LinkTargetStart) : "";
    switch (kind) {
    case 'b':
        model->Sim()->PlaceParticle(-1, sign.x, sign.y, ElementId::SPRK, -1);
        break;
    case 'c':
        // A target that does not start with a number, or starts with 0, opens nothing.
        if (const int saveId = LeadingSaveId(target); saveId != 0)
            OpenPreview(saveId, 0, false);
        break;
    // The braces keep the address in its own scope; without them the later case labels would jump
    // over its initialisation, which C++ forbids.
    case 't': {
        const std::string address =
            "https://" + GetSettings().webAddress + "/Discussions/Thread/View.html?Thread=" + target;
        OpenInBrowser(address);
        break;
    }
    case 's':
        OpenSaveSearch(target);
        break;
    default:
        break;
    }
}

bool GameController::OnWheel(int x, int y, int d)
{
    return commandInterface->HookMouseWheel(x, y, d);
}

bool GameController::OnKeyDown(int key, int character, bool shift, bool ctrl, bool alt)
{
    // A key the hook refuses sets no stick figure bits and reaches neither the shortcuts nor the
    // overlays.
    if (!commandInterface->HookKeyPress(key, character, shift, ctrl, alt))
        return false;
    Simulation& sim = *model->Sim();
    switch (key) {
    case KeyRight:
        sim.stickman1.controls |= MoveRight;
        break;
    case KeyLeft:
        sim.stickman1.controls |= MoveLeft;
        break;
    case KeyUp:
        sim.stickman1.controls |= MoveUp;
        break;
    case KeyDown:
        sim.stickman1.controls |= MoveDown;
        break;
    case 'd':
        sim.stickman2.controls |= MoveRight;
        break;
    case 'a':
        sim.stickman2.controls |= MoveLeft;
        break;
    case 'w':
        sim.stickman2.controls |= MoveUp;
        break;
    case 's':
        sim.stickman2.controls |= MoveDown;
        break;
    default:
        break;
    }

    // While a second stick figure lives these keys steer it, unless ctrl is held.
    if (sim.elementTally[ElementId::STKM2] == 0 || ctrl) {
        if (key == 's')
            view->StartStampSelection();
        else if (key == 'w')
            CycleGravityMode();
        else if (key == 'd')
            view->SetDebugHudVisible(!view->IsDebugHudVisible());
    }

    bool passed = true;
    const ui::Vec2 pointer = view->PointerPosition();
    // The loop does not stop at the first overlay that takes the key: each one enabled in the mask
    // sees it, and a single refusal makes the result false.
    for (const std::unique_ptr<DebugInfo>& overlay : debugOverlays)
        if ((overlay->id & debugOverlayMask) &&
            !overlay->HandleKey(key, character, shift, ctrl, alt, pointer.x, pointer.y))
            passed = false;
    return passed;
}

bool GameController::OnKeyUp(int key, int character, bool shift, bool ctrl, bool alt)
{
    if (!commandInterface->HookKeyRelease(key, character, shift, ctrl, alt))
        return false;
    Simulation& sim = *model->Sim();
    StickmanState& player1 = sim.stickman1;
    switch (key) {
    case KeyRight:
    case KeyLeft:
        // The old bits must be stored before the mask drops them. Releasing either sideways key
        // clears both directions, even if the other key is still down.
        player1.previousControls = player1.controls;
        player1.controls &= KeepVertical;
        break;
    case KeyUp:
        // The mask is 0xB, so only the up bit goes. Unlike a sideways release, this leaves
        // previousControls untouched.
        player1.controls &= static_cast<unsigned char>(~MoveUp & 0xF);
        return true;
    case KeyDown:
        player1.controls &= static_cast<unsigned char>(~MoveDown & 0xF);
        return true;
    default:
        break;
    }
    StickmanState& player2 = sim.stickman2;
    switch (key) {
    case 'a':
    case 'd':
        player2.previousControls = player2.controls;
        player2.controls &= KeepVertical;
        break;
    case 'w':
        player2.controls &= static_cast<unsigned char>(~MoveUp & 0xF);
        break;
    case 's':
        player2.controls &= static_cast<unsigned char>(~MoveDown & 0xF);
        break;
    default:
        break;
    }
    return true;
}

bool GameController::OnTick()
{
    return commandInterface->HookTick();
}

SignRecord* GameController::SignUnderPoint(int x, int y) const
{
    std::vector<SignRecord>& signs = model->Sim()->signs;
    // Searched from the back, so where signs overlap the one latest in the list wins. The result
    // points into the vector and is good only until the list of signs changes.
    for (auto sign = signs.rbegin(); sign != signs.rend(); ++sign) {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        sign->Bounds(sign->DisplayText(model->Sim()), left, top, width, height);
        // Both edges count: a left of 10 with a width of 20 covers x from 10 to 30.
        if (left <= x && x <= left + width && top <= y && y <= top + height)
            return &*sign;
    }
    return nullptr;
}

void GameController::CycleGravityMode()
{
    Simulation& sim = *model->Sim();
    // The new mode is stored first because the text is then looked up by it.
    sim.gravityMode = NextMode(sim.gravityMode, GravityModeCount);
    model->SetInfoTipText(GravityModeTexts[sim.gravityMode]);
}

void GameController::CycleAirMode()
{
    AirField& air = *model->Sim()->airField;
    air.airMode = NextMode(air.airMode, AirModeCount);
    model->SetInfoTipText(AirModeTexts[air.airMode]);
}

void GameController::ToggleAmbientHeat()
{
    model->EnableAmbientHeat(!model->AmbientHeatOn());
}

void GameController::ToggleNewtonianGravity()
{
    NewtonianGravity& gravity = *model->Sim()->newtonianGravity;
    if (gravity.gravityEnable)
        gravity.StopWorker();
    else
        gravity.StartWorker();
    model->RefreshQuickOptions();
}

void GameController::ApplyPause(bool paused)
{
    model->SetPausedState(paused);
}

void GameController::TogglePause()
{
    model->SetPausedState(!model->PausedState());
}

void GameController::StepOneFrame()
{
    model->AddFramesToRender(1);
    model->SetPausedState(true);
}

void GameController::SetDecorationsOn(bool on)
{
    model->ShowDecorations(on);
}

void GameController::ToggleDecorations()
{
    model->ShowDecorations(!model->DecorationsShown());
}

void GameController::ToggleGravityGrid()
{
    model->ShowGravityField(!model->GravityFieldShown());
    model->RefreshQuickOptions();
}

void GameController::StepGridSize(int d)
{
    Renderer& renderer = *model->SceneRenderer();
    // Ten sizes, 0 to 9, in a ring: 9 steps up to 0. Stepping down adds 9 rather than subtracting
    // 1, so 0 becomes 9 and the remainder is never negative. A d of 0 also steps down.
    renderer.gridSize =
        d >= 1 ? (renderer.gridSize + 1) % GridSizeCount : (renderer.gridSize + GridSizeCount - 1) % GridSizeCount;
}

void GameController::ClearAir()
{
    Simulation& sim = *model->Sim();
    sim.airField->ClearFlow();
    // These elements break under a change of pressure: they forget the pressure they had.
    for (ParticleRecord& particle : sim.particles)
        if (particle.type == ElementId::GLAS || particle.type == ElementId::QRTZ || particle.type == ElementId::TUNG) {
            particle.pavg0 = 0;
            particle.pavg1 = 0;
        }
}

void GameController::ReverseAirFlow()
{
    model->Sim()->airField->ReverseFlow();
}

void GameController::RevertSparks()
{
    Simulation& sim = *model->Sim();
    for (int i = 0; i < MaxParticles; ++i) {
        ParticleRecord& particle = sim.particles[i];
        if (particle.type != ElementId::SPRK)
            continue;
        // A spark's ctype is the element it turns back into. The range is tested before the table
        // is indexed, and a spark whose ctype is out of range or names an unavailable element is
        // removed.
        if (particle.ctype >= 0 && particle.ctype < ElementId::TableSize &&
            sim.elementTable[particle.ctype].Available) {
            // The type has to be taken from ctype before ctype is cleared.
            particle.type = particle.ctype;
            particle.life = 0;
            particle.ctype = 0;
        } else {
            sim.RemoveParticle(i);
        }
    }
    // Both values of each channel are cleared as well, so no wireless signal outlasts the sparks.
    for (auto& channel : sim.wirelessChannels) {
        channel[0] = 0;
        channel[1] = 0;
    }
}

void GameController::SelectViewPreset(int n)
{
    Renderer& renderer = *model->SceneRenderer();
    // A number outside the presets changes nothing and shows no tip.
    if (n < 0 || n >= PresetCount)
        return;
    const ViewPreset preset = renderer.presets[n];
    model->SetInfoTipText(preset.Name);
    renderer.ReplaceRenderModes(preset.RenderModes);
    renderer.ReplaceDisplayModes(preset.DisplayModes);
    renderer.SelectColourMode(preset.ColourMode);
}
