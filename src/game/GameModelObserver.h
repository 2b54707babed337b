/*
 * Defines the events by which GameModel tells its views of changes. Handlers are empty by default,
 * so a view overrides just those it needs. The model calls them on attachment and after changes,
 * over a copy of its observer list, so a view attached inside a handler joins from the next event.
 */
#pragma once

#include <string>

// GameModel.h includes this header, so a forward declaration avoids a circular include.
class GameModel;

// What the game screen's view is told when the model changes. It reads what it needs back through the model.
class GameModelObserver
{
public:
    virtual ~GameModelObserver() = default;

    virtual void NotifySimulationObjectChanged(GameModel*) {}
    virtual void NotifySceneRendererChanged(GameModel*) {}
    virtual void NotifyPausedStateChanged(GameModel*) {}
    virtual void NotifyCurrentSaveChanged(GameModel*) {}
    virtual void NotifyCurrentBrushChanged(GameModel*) {}
    virtual void NotifyMenusChanged(GameModel*) {}
    virtual void NotifyShownToolsChanged(GameModel*) {}
    virtual void NotifySlotToolsChanged(GameModel*) {}
    virtual void NotifyRecentToolChanged(GameModel*) {}
    virtual void NotifyLoggedUserChanged(GameModel*) {}
    virtual void NotifyZoomStateChanged(GameModel*) {}
    virtual void NotifyColourPanelShownChanged(GameModel*) {}
    virtual void NotifyDecorationColourChanged(GameModel*) {}
    virtual void NotifyColourPresetsChanged(GameModel*) {}
    virtual void NotifyPickedPresetChanged(GameModel*) {}
    virtual void NotifyQuickOptionSetChanged(GameModel*) {}
    virtual void NotifyInfoTipTextChanged(GameModel*) {}
    virtual void NotifyToolTipTextChanged(GameModel*) {}
    virtual void NotifyPasteSaveChanged(GameModel*) {}
    // The text is passed by reference, so a view that keeps it must copy it.
    virtual void NotifyLogLineAdded(GameModel*, const std::string&) {}
    virtual void NotifyNotificationsChanged(GameModel*) {}
};
