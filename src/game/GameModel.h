#pragma once

#include "client/User.h"
#include "game/Achievement.h"
#include "game/GameModelObserver.h"
#include "game/tools/SampleTool.h"
#include "game/tools/SignTool.h"
#include "particles/DiscoveryListener.h"
#include "ui/Colour.h"
#include "ui/Vec2.h"

#include <array>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

class Canvas;
class Client;
class ConsoleOpener;
class DrawingBrush;
class GameSave;
class Menu;
class Notification;
class OnlineSave;
class QuickOption;
class Renderer;
class SaveFile;
class Simulation;
class Tool;
struct Snapshot;

// The menus, one per menu section of the simulation.
namespace MenuIndex {
constexpr int Walls = 0;
constexpr int Powders = 8;
constexpr int GameOfLife = 12;
constexpr int Tools = 13;
constexpr int Decoration = 14;
constexpr int Favourites = 15;
constexpr int Count = 16;
} // namespace MenuIndex

// The selection slots: the mouse buttons and the element replace mode acts on.
namespace Slot {
constexpr int Left = 0;
constexpr int Right = 1;
constexpr int Middle = 2;
constexpr int Replace = 3;
constexpr int Count = 4;
} // namespace Slot

// A vote that the save server did not take.
class GameModelException : public std::exception
{
public:
    explicit GameModelException(std::string message) : message(std::move(message)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

// Everything of the game screen that is not the window: the simulation and its renderer, the tool menus and the
// selection slots, the brushes, the open save, the user, the clipboard, the undo history, the decoration colours,
// the log, the notifications and the short texts over the field. Most setters tell the observers, in the order
// they were attached; those whose state no view shows tell nobody. Main thread only.
//
// Every discovery rebuilds all tools. Tools, menus and notifications that are replaced or dismissed while a call
// of theirs may still be running are kept until EndFrame, so the caller's tool or notification stays valid until
// its call returns; the slots and the open menu always point at live tools.
class GameModel : public DiscoveryListener, public SampleTarget, public SignPlacementView
{
public:
    // The process-wide client and the window manager's canvas.
    GameModel();
    GameModel(Client& client, Canvas& canvas);
    ~GameModel() override;
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    Simulation* Sim() const { return simulation.get(); }
    Renderer* SceneRenderer() const { return renderer.get(); }

    // Observers
    void AttachView(GameModelObserver* view);

    // Menus and tools
    void RebuildToolMenus();
    void RebuildFavoritesMenu();
    void OpenMenu(int menu);
    std::vector<Menu*> Menus() const;
    std::vector<Tool*> ShownTools() const { return shownTools; }
    std::vector<Tool*> SpareTools() const;
    int OpenMenuIndex() const { return openMenuIndex; }
    Tool* FindTool(const std::string& identifier) const;
    Tool* ElementToolById(int id) override;
    Tool* SlotTool(int slot) const { return (*slotTools)[slot]; }
    void AssignSlot(int slot, Tool* tool) override;
    Tool* RecentTool() const { return recentTool; }
    void NoteRecentTool(Tool* tool);

    // Brushes and strength
    DrawingBrush* CurrentBrush() const { return brushes[brushIndex].get(); }
    std::vector<DrawingBrush*> Brushes() const;
    unsigned BrushIndex() const { return brushIndex; }
    void SelectBrush(unsigned n);
    float Strength() const { return strength; }
    void SetStrength(float value) { strength = value; }

    // Simulation and display switches
    int EdgeMode() const { return edgeMode; }
    void ApplyEdgeMode(int mode);
    bool PausedState() const;
    void SetPausedState(bool paused);
    void AddFramesToRender(int frames);
    bool AmbientHeatOn() const;
    void EnableAmbientHeat(bool on);
    bool DecorationsShown() const;
    void ShowDecorations(bool on);
    bool GravityFieldShown() const;
    void ShowGravityField(bool on);

    // Zoom
    bool ZoomOn() const;
    int ZoomScopeSize() const;
    int ZoomMagnification() const;
    ui::Vec2 ZoomScopePosition() const;
    ui::Vec2 ZoomWindowPosition() const;
    void EnableZoom(bool on);
    void PlaceZoomScope(int x, int y);
    void PlaceZoomWindow(int x, int y);
    void SetZoomScopeSize(int size);
    void SetZoomMagnification(int magnification);
    bool InZoomWindow(int x, int y) const;
    // A point in the zoom window as the simulation pixel it magnifies; any other point unchanged.
    ui::Vec2 ZoomToSimulation(int x, int y) const override;

    // Decoration colour and presets
    bool ColourPanelShown() const override { return colourPanelShown; }
    void ShowColourPanel(bool shown);
    ui::Colour DecorationColour() const { return decorationColour; }
    void SetDecorationColour(ui::Colour colour);
    std::vector<ui::Colour> PresetColours() const { return presetColours; }
    int PickedPreset() const { return presetIndex - 1; }
    void PickPreset(int preset);
    void StorePresetColour(ui::Colour colour);

    // Texts over the field
    std::string InfoTipText() const { return infoTipText; }
    void SetInfoTipText(const std::string& text);
    std::string ToolTipText() const { return toolTipText; }
    void SetToolTipText(const std::string& text);

    // User, saves and clipboard
    User LoggedUser() const { return user; }
    void StoreUser(const User& newUser);
    OnlineSave* CurrentOnlineSave() const { return onlineSave.get(); }
    SaveFile* CurrentLocalSave() const { return localSave.get(); }
    void ApplyOnlineSave(const OnlineSave* save);
    void ApplyLocalSave(const SaveFile* file);
    void ResetSimulation();
    void VoteOnSave(int direction);
    GameSave* CopiedSave() const { return copiedSave.get(); }
    void StoreCopiedSave(std::unique_ptr<GameSave> save);
    GameSave* PasteSave() const { return pasteSave.get(); }
    // Places a copy of the save; the caller keeps its own.
    void SetPasteSave(const GameSave* save);
    std::deque<std::unique_ptr<Snapshot>>& UndoHistory() { return undoHistory; }
    void ReplaceUndoHistory(std::deque<std::unique_ptr<Snapshot>> history);

    // Log and notifications
    void AddLogEntry(const std::string& text, bool echo);
    std::deque<std::string> LogLines() const { return logLines; }
    // The model keeps the notification.
    void PostNotification(std::unique_ptr<Notification> notification);
    // Removes the notification; it is freed at the end of the frame, so it may dismiss itself while it is clicked.
    void DismissNotification(Notification* notification);
    std::vector<Notification*> Notifications() const;

    // Achievements
    void CheckAchievement(unsigned n);
    void CheckAllAchievements();
    std::vector<unsigned> EarnedAchievements() const { return achievements.EarnedList(); }

    // Quick options
    void CreateQuickOptions(ConsoleOpener* controller);
    void RefreshQuickOptions();
    std::vector<QuickOption*> QuickOptionSet() const;

    // Writes every setting the model keeps into the preferences document (the destructor does too); the caller
    // writes the file.
    void StorePreferences();
    // Called once the frame, with every tool call in it, has finished: frees what was replaced during the frame and,
    // after a discovery, stores the discoveries and achievements and writes the preferences file, so that neither
    // is lost to a crash.
    void EndFrame();

private:
    void ElementDiscovered(int type, const std::string& logLine) override;
    int SampledColour() const override;
    void SetDecorationColour(int r, int g, int b, int a) override;
    std::vector<Tool*> MenuTools(int menu) override;

    void ReadPreferences();
    void StoreDiscoveries();
    void BuildElementTools();
    void BuildFixedTools();
    void RetireTools();
    void LoadSettingsOf(const GameSave& save);
    template <typename Notify> void NotifyAll(Notify notify)
    {
        for (GameModelObserver* view : std::vector<GameModelObserver*>(observerViews))
            notify(*view);
    }

    Client& client;
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<Renderer> renderer;

    std::vector<std::unique_ptr<Menu>> menus;
    std::vector<std::unique_ptr<Tool>> spareTools;
    std::vector<Tool*> shownTools;
    std::vector<Tool*> elementToolIndex;
    // Replaced during this frame and freed at its end.
    std::vector<std::unique_ptr<Menu>> retiredMenus;
    std::vector<std::unique_ptr<Tool>> retiredTools;
    std::vector<std::unique_ptr<Notification>> retiredNotifications;
    bool discoveredThisFrame = false;

    int openMenuIndex = -1;
    std::array<Tool*, Slot::Count> regularSlots{};
    std::array<Tool*, Slot::Count> decorationSlots{};
    std::array<Tool*, Slot::Count>* slotTools = &regularSlots;
    Tool* recentTool = nullptr;

    std::vector<std::unique_ptr<DrawingBrush>> brushes;
    unsigned brushIndex = 0;
    float strength = 1.0f;
    std::vector<std::unique_ptr<QuickOption>> quickOptionSet;

    std::unique_ptr<OnlineSave> onlineSave;
    std::unique_ptr<SaveFile> localSave;
    User user;
    std::unique_ptr<GameSave> copiedSave;
    std::unique_ptr<GameSave> pasteSave;
    std::deque<std::unique_ptr<Snapshot>> undoHistory;

    std::vector<ui::Colour> presetColours;
    int presetIndex = 0; // the picked preset plus one; 0 for none
    bool colourPanelShown = false;
    ui::Colour decorationColour{255, 0, 0, 255};
    int edgeMode = 0; // the player's own choice, which loaded saves do not change

    AchievementRecord achievements;
    std::deque<std::string> logLines;
    std::vector<std::unique_ptr<Notification>> pendingNotifications;
    std::string infoTipText;
    std::string toolTipText;
    std::vector<GameModelObserver*> observerViews;
};
