#pragma once

#include "client/Client.h"
#include "client/UpdateInstaller.h"
#include "console/ConsoleGame.h"
#include "game/QuickOption.h"
#include "rendering/DebugOverlays.h"
#include "screens/game/Hud.h"
#include "screens/local/elementsearch/ToolSelector.h"
#include "screens/online/update/UpdateActivity.h"
#include "ui/Colour.h"
#include "ui/Vec2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Canvas;
class CommandInterface;
class ConsoleController;
class GameModel;
class GameSave;
class GameView;
class LocalBrowserController;
class LoginController;
class Notification;
class OnlineSave;
class OptionsController;
class PreviewController;
class RenderController;
class SaveFile;
class SearchController;
class Simulation;
class TagsController;
class Tool;
struct SignRecord;

// The controller of the game screen. It owns the screen's view and model, the console interpreter, the debug
// overlays and the child screens it opens. The view hands it every input event first (the interpreter's hooks see
// them before anything else), and its tick ends in AdvanceFrame, which steps the simulation. Main thread only.
//
// The controller is deleted before the window manager shuts down: its destructor deletes the view, which leaves the
// window stack wherever it lies.
class GameController : public ClientListener,
                       public ConsoleOpener,
                       public ConsoleGameController,
                       public SavePreviewOpener,
                       public HudQueries,
                       public ToolSelector,
                       public GuideLineSource,
                       public ParticleDebugHost
{
public:
    // The debug overlays' bits in debugOverlayMask.
    static constexpr int PartsOverlay = 1;
    static constexpr int PopulationOverlay = 2;
    static constexpr int LinesOverlay = 4;
    static constexpr int ParticleOverlay = 8;

    // The process-wide client and the window manager's canvas.
    GameController();
    GameController(Client& client, Canvas& canvas);
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    GameView* View() const { return view.get(); }
    GameModel* Model() const { return model.get(); }

    // --- Frame ---

    // The view calls it at the end of its tick: probes under the pointer, steps the simulation unless it is paused,
    // hands the stick figures their element and deletes the child screens that have closed.
    void AdvanceFrame();
    // After the window and its components have painted.
    void PaintOverlays();

    // --- Queries of the HUD ---

    std::string ElementDisplayName(int type, int ctype) const override;
    bool IsElementAvailable(int id) const override;
    std::string WallDisplayName(int id) const override;
    bool AmbientHeatOn() const override;

    // --- Coordinates and zoom ---

    // A window point clamped to the field, then through the zoom window.
    ui::Vec2 MapToSimulation(int x, int y) const;
    ui::Vec2 MapToSimulation(ui::Vec2 point) const override { return MapToSimulation(point.x, point.y); }
    bool PointInZoom(int x, int y) const;
    ui::Vec2 SnapToCell(int x, int y) const;
    ui::Vec2 SnapToCell(ui::Vec2 point) const override { return SnapToCell(point.x, point.y); }
    void SetZoomOn(bool on);
    void ResizeZoom(int d, bool logarithmic);
    void MoveZoomTo(int x, int y);

    // --- Brush and strength ---

    void ResizeBrush(int d, bool logarithmic, bool xOnly, bool yOnly);
    void NextBrush();
    void SetStrokeStrength(float strength);

    // --- Applying the tool of a selection slot (field points) ---

    // Held: the stroke from (x1, y1) to (x2, y2); otherwise the point (x2, y2). Both with the model's strength.
    void ApplyToolStroke(int slot, int x1, int y1, int x2, int y2, bool held);
    void ApplyToolLine(int slot, int x1, int y1, int x2, int y2);
    void ApplyToolBox(int slot, int x1, int y1, int x2, int y2);
    void ApplyToolFill(int slot, int x, int y);
    void ApplyToolClick(int slot, int x, int y);

    // --- Tool and menu selection ---

    void SelectTool(int slot, Tool* tool) override;
    Tool* SelectedTool(int slot) const override;
    void NoteLastTool(Tool* tool);
    // The interpreter's answer to a changed slot.
    bool AnnounceSelectedTool(int slot, Tool* tool);
    // Bit 1 replace mode, bit 2 specific delete.
    int ReplaceModeFlags() const override;
    void SetReplaceModeFlags(int flags);
    void OpenMenuSection(int menu);
    void RefreshFavouritesMenu();
    void SelectColourPreset(int index);
    void SetDecorationColour(ui::Colour colour);

    // --- Stamps, copies and placing ---

    // The new stamp's id; empty when the stamp could not be written.
    std::string StampArea(int x1, int y1, int x2, int y2);
    void CopyArea(int x1, int y1, int x2, int y2);
    void CutArea(int x1, int y1, int x2, int y2);
    // False when nothing was copied, or when the copy is damaged (there is then no save to place).
    bool PasteClipboard();
    // False, with no save to place, when the save is damaged.
    bool BeginPlacingSave(const GameSave* save);
    void NudgePlacedSave(int dx, int dy);
    void TransformPlacedSave(float a, float b, float c, float d);
    void DropPlacedSave(int x, int y);

    // --- Undo: one snapshot, kept after it was applied ---

    void RecordHistory();
    void RestoreHistory();

    // --- Input hooks: true lets the view go on with its own handling ---

    bool OnPointerMove(int x, int y, int dx, int dy);
    bool OnButtonDown(int x, int y, int button);
    // Kind 0 a release, 1 a gesture broken off, 2 the pointer left the zoom area while drawing.
    bool OnButtonUp(int x, int y, int button, int kind);
    bool OnWheel(int x, int y, int d);
    bool OnKeyDown(int key, int character, bool shift, bool ctrl, bool alt);
    bool OnKeyUp(int key, int character, bool shift, bool ctrl, bool alt);
    // False: the view cancels its drawing gesture.
    bool OnTick();
    // The sign whose box holds the field point, the newest first; null when none.
    SignRecord* SignUnderPoint(int x, int y) const;

    // --- Simulation and display switches ---

    void CycleGravityMode();
    void CycleAirMode();
    void ToggleAmbientHeat();
    void ToggleNewtonianGravity();
    void ApplyPause(bool paused);
    void TogglePause();
    void StepOneFrame();
    void SetDecorationsOn(bool on);
    void ToggleDecorations();
    void ToggleGravityGrid();
    void StepGridSize(int d);
    void ClearAir();
    void ReverseAirFlow();
    void RevertSparks() override;
    // n from 0 to 10.
    void SelectViewPreset(int n);

    // --- Child screens ---

    void OpenStampBrowser();
    void OpenSimulationOptions();
    void OpenConsole() override;
    void OpenRenderSettings();
    void OpenLocalBrowse();
    void OpenColourPicker();
    void OpenElementFinder();
    // The online save search, made at the first call; a query that is not empty is searched for at once.
    void OpenSaveSearch(const std::string& query);
    void OpenSignIn();
    // The profile of the logged-in user; the login screen for nobody.
    void OpenUserProfile();
    // The tags of the current online save; an error without one.
    void OpenTagEditor();
    // A date of 0 asks for the latest version of the save.
    void OpenPreview(int saveId, int saveDate, bool openAtOnce) override;
    // The preview of the online save in the game; nothing without one.
    void OpenCurrentSavePreview();
    SavePreviewOpener* PreviewOpener() override { return this; }

    // --- Client events and desktop installation ---

    void NotifyLoginChanged(Client* source) override;
    void NotifyNewNotification(Client* source, ServerNotice notice) override;
    void NotifyUpdateAvailable(Client* source) override;
    void DismissNotification(Notification* notification);
    void Install();

    // --- Saving and the current save ---

    // With overwrite and a current local file, writes over that file at once; otherwise asks for a name.
    void OpenLocalSaveWindow(bool overwrite);
    // Uploading needs a logged-in user; the current save is uploaded over only when that user is its author.
    void OpenSaveWindow();
    void SaveAsCurrent();
    void CastVote(int direction);
    void ReloadSave();
    void EraseAll();
    // The model copies the record; the caller keeps its own.
    void LoadLocalSave(const SaveFile* file);
    void LoadOnlineSave(const OnlineSave* save);

    // The debug mode: an overlay whose bit is set is drawn and offered keys.
    uint32_t DebugOverlayMask() const { return debugOverlayMask; }

    // Seams of the debug overlays.
    std::optional<GuideLine> LineBeingDrawn() const override;
    void AddLogEntry(const std::string& text) override;
    void ZoomToSimulation(int& x, int& y) const override;
    void AddFramesToRender(int frames) override;
    void SetPausedState(bool paused) override;

    class StampsCallback;
    class OptionsCallback;
    class SearchCallback;
    class SaveOpenCallback;
    class LocalSaveOpenCallback;
    class ColourPickerCallback;
    class LocalSaveCallback;
    class LinkNotification;
    class InstallConfirmation;
    class UpdateNotification;
    class UpdateConfirmation;
    class TagsCallback;

    // What puts a downloaded update in place of the running program.
    UpdateInstallStep updateInstallStep = InstallUpdate;

private:
    void AnnounceAllSlots();
    void StepFrameIfRunning();
    void ChooseStickmanElements();
    void DeleteExitedScreens();
    void OpenSignLink(const SignRecord& sign);
    // Empty, or why the save could not be decoded (there is then nothing to place).
    std::string PutInPlacingMode(const GameSave* save);
    // The whole simulation as a save with the game's pause state.
    std::unique_ptr<GameSave> BuildSave() const;
    void WriteOverLocalSave(const SaveFile& record);

    class ConsoleModelLink;

    Client& client;
    // Whether the last press that the pointer hook accepted hit a sign.
    bool pressedSign = false;
    std::unique_ptr<GameView> view;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<ConsoleModelLink> consoleModel;
    std::unique_ptr<RenderController> renderSettings;
    std::unique_ptr<ConsoleController> console;
    std::unique_ptr<LocalBrowserController> stampBrowser;
    std::unique_ptr<OptionsController> simulationOptions;
    // Made at the first opening and kept: closing the search only hides it.
    std::unique_ptr<SearchController> search;
    std::unique_ptr<LoginController> login;
    std::unique_ptr<TagsController> tagEditor;
    std::unique_ptr<PreviewController> preview;
    std::unique_ptr<CommandInterface> commandInterface;
    std::vector<std::unique_ptr<DebugInfo>> debugOverlays;
    uint32_t debugOverlayMask = 0;
};
