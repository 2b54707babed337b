/*
 * Moves saves between the field, local files and the model's current save. A local save is built
 * from the running simulation, then either handed to the save window, whose callback makes the
 * written file current, or written straight over the current file. Loading, reloading and erasing
 * go through the model, which holds the current online and local saves that the other methods
 * read.
 */
#include "screens/game/GameController.h"

#include "client/Client.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "game/GameModel.h"
#include "game/ScreenCallbacks.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"
#include "screens/local/localsave/LocalSaveActivity.h"
#include "ui/dialogues/ErrorMessage.h"

namespace {

constexpr const char* LocalSaveFolder = "Saves";

} // namespace

// The file the save window wrote becomes the current local save.
class GameController::LocalSaveCallback : public FileSavedCallback
{
public:
    explicit LocalSaveCallback(GameController& controller) : controller(controller) {}

    void FileWritten(const SaveFile& file) override { controller.model->ApplyLocalSave(&file); }

private:
    GameController& controller;
};

// The caller owns the result. The pause state is added here because it is read from the model, not
// the simulation.
std::unique_ptr<GameSave> GameController::BuildSave() const
{
    Simulation& sim = *model->Sim();
    std::unique_ptr<GameSave> save = sim.ExportSave();
    sim.StoreSettings(save.get());
    save->paused = model->PausedState();
    return save;
}

void GameController::OpenLocalSaveWindow(bool overwrite)
{
    SaveFile record("");
    const SaveFile* current = model->CurrentLocalSave();
    if (current) {
        record.SetFilePath(current->GetFilePath());
        record.SetTitle(current->GetTitle());
    }
    record.SetContent(BuildSave());
    // Overwriting needs a current file; without one, the request falls back to the save window.
    if (!overwrite || !current) {
        new LocalSaveActivity(record, std::make_unique<LocalSaveCallback>(*this));
        return;
    }
    WriteOverLocalSave(record);
}

// The record becomes the current file before it is written; a write that fails leaves the file as it was.
void GameController::WriteOverLocalSave(const SaveFile& record)
{
    model->ApplyLocalSave(&record);
    client.CreateFolder(LocalSaveFolder);
    const std::vector<char> bytes = record.GetContent()->Encode();
    // An empty encoding counts as a failure and is tested first, so it never reaches the file.
    if (bytes.empty() || client.WriteWholeFile(bytes, record.GetFilePath()) != 0) {
        new ErrorMessage("Error", "Unable to write save file.", nullptr);
        return;
    }
    model->SetInfoTipText("Saved Successfully");
}

void GameController::CastVote(int direction)
{
    const OnlineSave* save = model->CurrentOnlineSave();
    // A vote needs a logged-in user and a save with an id on which this user has no vote yet;
    // otherwise the call does nothing.
    if (!save || model->LoggedUser().UserID == 0 || save->GetID() == 0 || save->GetScoreMine() != 0)
        return;
    try {
        model->VoteOnSave(direction);
    } catch (const GameModelException& error) {
        new ErrorMessage("Error while voting", error.what(), nullptr);
    }
}

void GameController::ReloadSave()
{
    // The online save comes first; one without content falls through to the local save, and if
    // neither has content nothing changes.
    if (const OnlineSave* online = model->CurrentOnlineSave(); online && online->GetContent())
        model->ApplyOnlineSave(online);
    else if (const SaveFile* local = model->CurrentLocalSave(); local && local->GetContent())
        model->ApplyLocalSave(local);
}

void GameController::EraseAll()
{
    model->ApplyOnlineSave(nullptr);
    model->ResetSimulation();
}

void GameController::LoadLocalSave(const SaveFile* file)
{
    model->ApplyLocalSave(file);
}

// Exceptions are not caught here; the preview and search callbacks that call this turn them into
// error messages.
void GameController::LoadOnlineSave(const OnlineSave* save)
{
    model->ApplyOnlineSave(save);
}
