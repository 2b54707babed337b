/*
 * Puts an online or a local save into the running simulation, resets the simulation, and votes on
 * the current online save. The model holds at most one of the two records after a load, since each
 * Apply method resets the other. Both apply the save's settings, switch the gravity worker, clear,
 * and only then import the particles. Observers are told after the state has changed, so they read
 * the new one.
 */
#include "client/Client.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "game/GameModel.h"
#include "game/GameModelObserver.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "saves/GameSave.h"

// A paused simulation stays paused; a running one pauses when the save was stored paused. The player's own edge
// mode is kept aside for clearing.
void GameModel::LoadSettingsOf(const GameSave& save)
{
    Simulation& sim = *simulation;
    // Observers are notified here, before the other settings below are copied, so this
    // notification can only be relied on for the pause state.
    sim.paused = sim.paused || save.paused ? 1 : 0;
    NotifyAll([this](GameModelObserver& view) { view.NotifyPausedStateChanged(this); });
    sim.gravityMode = save.gravityMode;
    sim.airField->airMode = save.airMode;
    sim.edgeMode = save.edgeMode;
    sim.legacyEnable = save.legacyEnable;
    sim.waterEEnabled = save.waterEEnabled;
    sim.aheat_enable = save.aheat_enable;
}

void GameModel::ApplyOnlineSave(const OnlineSave* save)
{
    // Passing the model's own record reloads it in place without a copy; null drops the record.
    // Any other save is copied, so the caller keeps its own object.
    if (save != onlineSave.get())
        onlineSave = save ? std::make_unique<OnlineSave>(*save) : nullptr;
    localSave.reset();
    if (onlineSave && onlineSave->GetContent()) {
        GameSave& content = *onlineSave->GetContent();
        LoadSettingsOf(content);
        simulation->loadedFromSave = true;
        if (content.gravityEnable)
            simulation->newtonianGravity->StartWorker();
        else
            simulation->newtonianGravity->StopWorker();
        // The old particles go first, then what the renderer has accumulated of them, so the
        // import starts from a cleared simulation and picture.
        simulation->ClearAll();
        renderer->ResetAccumulation();
        simulation->ImportSave(&content);
    }
    // Runs even when there was nothing to import, so observers also learn that the record was
    // replaced or dropped.
    NotifyAll([this](GameModelObserver& view) { view.NotifyCurrentSaveChanged(this); });
    RefreshQuickOptions();
}

void GameModel::ApplyLocalSave(const SaveFile* file)
{
    if (file != localSave.get())
        localSave = file ? std::make_unique<SaveFile>(*file) : nullptr;
    onlineSave.reset();
    if (localSave && localSave->GetContent()) {
        GameSave& content = *localSave->GetContent();
        LoadSettingsOf(content);
        NewtonianGravity& gravity = *simulation->newtonianGravity;
        if (content.gravityEnable && !gravity.gravityEnable)
            gravity.StartWorker();
        else if (!content.gravityEnable && gravity.gravityEnable)
            gravity.StopWorker();
        simulation->ClearAll();
        renderer->ResetAccumulation();
        simulation->ImportSave(&content);
    }
    NotifyAll([this](GameModelObserver& view) { view.NotifyCurrentSaveChanged(this); });
    RefreshQuickOptions();
}

// Returns to the player's own edge mode from `edgeMode`, undoing what a loaded save set. The
// settings are reset before ClearAll, and observers hear of it last.
void GameModel::ResetSimulation()
{
    Simulation& sim = *simulation;
    sim.gravityMode = 0;
    sim.airField->airMode = 0;
    sim.legacyEnable = 0;
    sim.waterEEnabled = 0;
    sim.loadedFromSave = false;
    sim.ApplyEdgeMode(edgeMode);
    sim.ClearAll();
    renderer->ResetAccumulation();
    NotifyAll([this](GameModelObserver& view) { view.NotifyCurrentSaveChanged(this); });
    RefreshQuickOptions();
}

void GameModel::VoteOnSave(int direction)
{
    if (!onlineSave)
        return;
    // A non-zero result means failure. The exception leaves before the score is recorded, so views
    // never show a vote that was not accepted.
    if (client.CastVote(onlineSave->GetID(), direction) != 0)
        throw GameModelException("Could not vote: " + client.LastErrorText());
    onlineSave->SetScoreMine(direction);
    NotifyAll([this](GameModelObserver& view) { view.NotifyCurrentSaveChanged(this); });
}
