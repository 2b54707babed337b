/*
 * Lets the user give a save its file name, writes it and tells the opener's callback about it. The
 * Save button leads to Save, which checks the name and settles the record's title and path, and
 * from there to WriteSave, either directly or once an overwrite prompt is answered with okay.
 * Errors appear in a dialogue and leave the window open for another try. The thumbnail takes its
 * own path: the constructor requests it, OnRequestDone stores it and HandlePaint draws it once it
 * is there.
 */
#include "screens/local/localsave/LocalSaveActivity.h"

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "game/ScreenCallbacks.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "saves/GameSave.h"
#include "screens/local/localsave/SaveWindowPicture.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <exception>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

constexpr int RowHeight = 16;
constexpr int BoxTop = 25;
constexpr int SaveButtonWidth = 76;
// Cancel is 220 - 75 = 145 wide and Save starts at 220 - 76 = 144, so the two buttons share one
// column and meet without a gap.
constexpr int CancelRoom = 75;
constexpr int ThumbnailWidth = LocalSaveActivity::WindowWidth - 16;
constexpr int ThumbnailTop = 45;
constexpr int FollowsRatio = -1;
constexpr float PictureAlpha = 0.7f;
constexpr const char* Extension = ".kvb";

constexpr ui::Colour CancelBorder{200, 200, 200, 255};
constexpr ui::Colour ThumbnailFrame{180, 180, 180, 255};

void ShowError(const std::string& message)
{
    new ErrorMessage("Error", message, nullptr);
}

// The encoded save, or nothing when it cannot be encoded.
std::vector<char> EncodeSave(const GameSave* save)
{
    // An empty result stands for a missing save as well as for a failed encoding; WriteSave takes
    // it as an error and writes nothing.
    if (!save)
        return {};
    try {
        return save->Encode();
    } catch (const std::exception&) {
        return {};
    }
}

// Whether anything lies at the path, readable or not: a file the player cannot read is still theirs, and writing
// the save replaces whatever is there.
bool SomethingAt(const std::string& path)
{
    struct stat entry;
    // lstat does not follow links, so a link whose target is gone counts as well and the user is
    // asked about it.
    return Client::PathExists(path) || lstat(path.c_str(), &entry) == 0;
}

} // namespace

class LocalSaveActivity::CancelAction : public ui::ButtonAction
{
public:
    explicit CancelAction(LocalSaveActivity& window) : window(window) {}
    void Pressed(ui::Button*) override { window.Finish(); }

private:
    LocalSaveActivity& window;
};

class LocalSaveActivity::SaveAction : public ui::ButtonAction
{
public:
    explicit SaveAction(LocalSaveActivity& window) : window(window) {}
    void Pressed(ui::Button*) override { window.Save(); }

private:
    LocalSaveActivity& window;
};

// The body reads saveFile and not record, because the parameters have been moved from by then.
LocalSaveActivity::LocalSaveActivity(SaveFile record, std::unique_ptr<FileSavedCallback> callback)
    : WindowActivity({-1, -1}, {WindowWidth, WindowHeight}), saveFile(std::move(record)), callback(std::move(callback))
{
    auto title = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{WindowWidth - 8, RowHeight}, "Save to computer:");
    title->style.horizontalAlign = ui::Alignment::Near;
    title->style.verticalAlign = ui::Alignment::Middle;
    title->SetTextColour(ui::Palette::InfoHeading);
    InsertComponent(std::move(title));

    auto box = std::make_unique<ui::Textbox>(ui::Vec2{8, BoxTop}, ui::Vec2{WindowWidth - 16, RowHeight},
                                             saveFile.GetTitle(), "[filename]");
    box->style.horizontalAlign = ui::Alignment::Near;
    box->style.verticalAlign = ui::Alignment::Middle;
    // The window takes over the box; the plain pointer kept here is how Save reads the name.
    filenameBox = InsertComponent(std::move(box));

    auto cancel = std::make_unique<ui::Button>(ui::Vec2{0, WindowHeight - RowHeight},
                                               ui::Vec2{WindowWidth - CancelRoom, RowHeight}, "Cancel");
    cancel->style.horizontalAlign = ui::Alignment::Near;
    cancel->style.verticalAlign = ui::Alignment::Middle;
    cancel->style.borderIdle = CancelBorder;
    cancel->SetAction(std::make_unique<CancelAction>(*this));
    SetCancelButton(InsertComponent(std::move(cancel)));

    auto save = std::make_unique<ui::Button>(ui::Vec2{WindowWidth - SaveButtonWidth, WindowHeight - RowHeight},
                                             ui::Vec2{SaveButtonWidth, RowHeight}, "Save");
    save->style.horizontalAlign = ui::Alignment::Near;
    save->style.verticalAlign = ui::Alignment::Middle;
    save->style.textIdle = ui::Palette::InfoHeading;
    save->SetAction(std::make_unique<SaveAction>(*this));
    SetOkayButton(InsertComponent(std::move(save)));

    // The thumbnail is requested after the widgets are in place. A record without content requests
    // none, and HandlePaint then stops after the window's frame.
    SetFocus(filenameBox);
    if (saveFile.GetContent())
        RequestBroker::Instance().RenderSaveThumbnail(saveFile.GetContent(), true, false, ThumbnailWidth, FollowsRatio,
                                                      this);
}

LocalSaveActivity::~LocalSaveActivity()
{
    // A render still under way would otherwise report to a window that is gone.
    RequestBroker::Instance().UnregisterListener(this);
}

void LocalSaveActivity::Save()
{
    // The prompt keeps its own copy of the path, since Save's local is gone by the time the user
    // answers. An answer other than okay writes nothing and leaves the save window open.
    class FileOverwriteConfirmation : public ConfirmDialogueCallback
    {
    public:
        FileOverwriteConfirmation(LocalSaveActivity& activity, std::string path)
            : activity(activity), path(std::move(path))
        {}
        void Answered(DialogueAnswer answer) override
        {
            if (answer == AnswerOkay)
                activity.WriteSave(path);
        }

    private:
        LocalSaveActivity& activity;
        std::string path;
    };

    const std::string name = filenameBox->Content();
    if (name.empty()) {
        ShowError("You must specify a filename.");
        return;
    }
    // A name with a folder in it would write outside the saves folder.
    if (name.find('/') != std::string::npos) {
        ShowError("Unable to write save file.");
        return;
    }
    // The name bridge gives Saves/bridge.kvb; the extension is added to whatever was typed.
    const std::string path = std::string(SaveFolder) + "/" + name + Extension;
    // Title and path are set before the write, so the record that WriteSave hands to the callback
    // already names the new file.
    saveFile.SetTitle(name);
    saveFile.SetFilePath(path);
    if (SomethingAt(path))
        new ConfirmPrompt("Overwrite file", "Are you sure you wish to overwrite\n" + path,
                          std::make_unique<FileOverwriteConfirmation>(*this, path));
    else
        WriteSave(path);
}

void LocalSaveActivity::WriteSave(const std::string& path)
{
    Client::CreateFolder(SaveFolder);
    // A save that cannot be encoded leaves the file as it was; so does a write that fails.
    const std::vector<char> bytes = EncodeSave(saveFile.GetContent());
    // The empty test must come first, or a failed encoding would replace a good file with an empty
    // one.
    if (bytes.empty() || Client::WriteWholeFile(bytes, path) != 0) {
        ShowError("Unable to write save file.");
        return;
    }
    if (callback)
        callback->FileWritten(saveFile);
    // Reached after a successful write and the callback, because closing the window ends its life
    // and that of the record.
    Finish();
}

void LocalSaveActivity::OnRequestDone(void* result, int)
{
    // The window becomes the image's owner, and an earlier image is freed. A null result leaves no
    // thumbnail, which HandlePaint allows for.
    thumbnail.reset(static_cast<ImageBuffer*>(result));
}

void LocalSaveActivity::HandlePaint()
{
    Canvas& canvas = *ui::WindowManager::Instance().Surface();
    canvas.DrawRgbaBlock(SaveWindowPicture(), 0, 0, PictureAlpha);
    // The picture goes down first and the window's area is cleared over it, so the widgets stay
    // readable where the two overlap.
    canvas.EraseBox(position.x - 2, position.y - 2, size.x + 3, size.y + 3);
    canvas.StrokeBox(position.x, position.y, size.x, size.y, 255, 255, 255, 255);
    if (!thumbnail)
        return;
    // Centres the image: one that is 204 wide in the 220 wide window gets a margin of 8 on each
    // side.
    const int left = position.x + (size.x - thumbnail->width) / 2;
    const int top = position.y + ThumbnailTop;
    canvas.BlitImage(*thumbnail, left, top, 255);
    canvas.StrokeBox(left, top, thumbnail->width, thumbnail->height, ThumbnailFrame.r, ThumbnailFrame.g,
                     ThumbnailFrame.b, ThumbnailFrame.a);
}
