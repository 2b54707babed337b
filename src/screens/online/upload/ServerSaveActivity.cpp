/*
 * Puts a simulation on the save server, either from a form the user fills in or at once behind a
 * small busy window. In the form, Save checks the entries, may ask for confirmation, and
 * PerformUpload copies the widgets into the record and submits it on the calling thread. The busy
 * window instead gives a copy of the record to a task, polls it from HandleTick and learns the
 * outcome in NotifyTaskDone. The form's preview picture arrives separately through OnRequestDone
 * and is painted once it is there.
 */
#include "screens/online/upload/ServerSaveActivity.h"

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "saves/GameSave.h"
#include "screens/online/upload/UploadHelpTexts.h"
#include "screens/online/upload/UploadPicture.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"
#include "ui/dialogues/SaveIDMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Checkbox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <utility>

namespace {

constexpr int RowHeight = 16;
constexpr int HeadingTop = 5;
constexpr int NameTop = 25;
constexpr int BoxesTop = 45;
constexpr int DescriptionTop = 65;
// The constants ending in Room are subtracted from the form's height or from half its width. The
// description box, for example, is 200 - 85 = 115 high and so ends at 180, just above the bottom
// buttons at 184.
constexpr int DescriptionRoom = 85;
constexpr int DescriptionMaxLength = 254;
constexpr int PausedLeft = 160;
constexpr int PausedWidth = 55;
constexpr int PublishRoom = 80;
constexpr int CancelRoom = 75;
constexpr int SaveButtonWidth = 76;
constexpr int HelpButtonWidth = 150;
constexpr int HelpHalfWidth = 75;
constexpr int PublishingRoom = 42;
constexpr int RulesRoom = 22;
constexpr int PreviewTop = 25;
constexpr int FollowsRatio = -1;
// Only the form has room for the preview beside it, and with it the divider.
constexpr int DividerFromWidth = 220;
constexpr int PictureLeft = -10;
constexpr float PictureAlpha = 0.7f;

constexpr ui::Colour CancelBorder{200, 200, 200, 255};
constexpr ui::Colour White{255, 255, 255, 255};
constexpr ui::Colour PreviewFrame{180, 180, 180, 255};

void ShowError(const std::string& message)
{
    new ErrorMessage("Error", message, nullptr);
}

std::unique_ptr<ui::Label> HeadingLabel(ui::Vec2 position, ui::Vec2 size, const std::string& text)
{
    auto label = std::make_unique<ui::Label>(position, size, text);
    label->SetTextColour(ui::Palette::InfoHeading);
    label->style.horizontalAlign = ui::Alignment::Near;
    label->style.verticalAlign = ui::Alignment::Middle;
    return label;
}

std::unique_ptr<ui::Button> FormButton(ui::Vec2 position, ui::Vec2 size, const std::string& caption,
                                       ui::Alignment horizontal)
{
    auto button = std::make_unique<ui::Button>(position, size, caption);
    button->style.horizontalAlign = horizontal;
    button->style.verticalAlign = ui::Alignment::Middle;
    return button;
}

} // namespace

SaveUploadTask::SaveUploadTask(OnlineSave record, Client& client) : uploadRecord(std::move(record)), client(client) {}

// Waiting has to happen in this destructor: the worker uses uploadRecord and uploadError, which
// are destroyed before the base class's destructor runs.
SaveUploadTask::~SaveUploadTask()
{
    WaitForWorker();
}

// SubmitSave reports success as 0, which becomes true here. The error text is fetched on this same
// thread right after the upload, whether or not it succeeded.
bool SaveUploadTask::Work()
{
    ReportProgress(-1);
    const bool uploaded = client.SubmitSave(uploadRecord) == 0;
    // The client keeps one error text per thread: this one is the worker's and goes when the thread does.
    uploadError = client.LastErrorText();
    return uploaded;
}

// Calls one fixed method of the window when its button is pressed. The method is a template
// argument, so each action stores just the window; calling through a member pointer still
// dispatches virtually, so an override of Save or the help methods in a derived window is reached.
// The window must outlive the action.
template <void (ServerSaveActivity::*Operation)()> class ForwardPress : public ui::ButtonAction
{
public:
    explicit ForwardPress(ServerSaveActivity& window) : window(window) {}
    void Pressed(ui::Button*) override { (window.*Operation)(); }

private:
    ServerSaveActivity& window;
};

class ServerSaveActivity::CancelAction : public ForwardPress<&ServerSaveActivity::Finish>
{
    using ForwardPress::ForwardPress;
};
class ServerSaveActivity::SaveAction : public ForwardPress<&ServerSaveActivity::Save>
{
    using ForwardPress::ForwardPress;
};
class ServerSaveActivity::PublishingAction : public ForwardPress<&ServerSaveActivity::OpenPublishingHelp>
{
    using ForwardPress::ForwardPress;
};
class ServerSaveActivity::RulesAction : public ForwardPress<&ServerSaveActivity::OpenRulesHelp>
{
    using ForwardPress::ForwardPress;
};

// Passes each edit of the name to UpdateHeading, so the heading follows the text while the user
// types.
class ServerSaveActivity::NameChangedAction : public ui::TextboxAction
{
public:
    explicit NameChangedAction(ServerSaveActivity& window) : window(window) {}
    void TextEdited(ui::Textbox* sender) override { window.UpdateHeading(sender->Content()); }

private:
    ServerSaveActivity& window;
};

ServerSaveActivity::ServerSaveActivity(OnlineSave record, std::unique_ptr<SaveUploadedCallback> callback)
    : ServerSaveActivity(std::move(record), std::move(callback), Client::Instance())
{}

ServerSaveActivity::ServerSaveActivity(OnlineSave record, std::unique_ptr<SaveUploadedCallback> callback,
                                       Client& client)
    : WindowActivity({-1, -1}, {FormWidth, FormHeight}), client(client), saveRecord(std::move(record)),
      uploadedCallback(std::move(callback))
{
    BuildHeadings();
    BuildEntries();
    BuildButtons();
    SetFocus(nameBox);
    // A record without content has nothing to render and shows no preview. The width asked for is
    // 440 / 2 - 16 = 204, which leaves 8 pixels on either side in the right half. The window
    // registers itself as the listener, which the destructor has to undo.
    if (saveRecord.GetContent())
        RequestBroker::Instance().RenderSaveThumbnail(saveRecord.GetContent(), false, true, FormWidth / 2 - 16,
                                                      FollowsRatio, this);
}

ServerSaveActivity::ServerSaveActivity(OnlineSave record, bool uploadAtOnce,
                                       std::unique_ptr<SaveUploadedCallback> callback)
    : ServerSaveActivity(std::move(record), uploadAtOnce, std::move(callback), Client::Instance())
{}

// Builds none of the form's widgets, so their pointers stay null; Save, UpdateHeading and
// PerformUpload must not be called on this variant. The listener is set before the launch so that
// it is in place however quickly the worker finishes.
ServerSaveActivity::ServerSaveActivity(OnlineSave record, bool, std::unique_ptr<SaveUploadedCallback> callback,
                                       Client& client)
    : WindowActivity({-1, -1}, {BusyWidth, BusyHeight}), client(client), saveRecord(std::move(record)),
      uploadedCallback(std::move(callback))
{
    auto label = std::make_unique<ui::Label>(ui::Vec2{0, 0}, size, "Saving to server...");
    label->SetTextColour(ui::Palette::InfoHeading);
    label->style.horizontalAlign = ui::Alignment::Middle;
    label->style.verticalAlign = ui::Alignment::Middle;
    InsertComponent(std::move(label));
    pendingUpload = std::make_unique<SaveUploadTask>(saveRecord, client);
    pendingUpload->SetListener(this);
    pendingUpload->Launch();
}

// Unregistering first keeps the broker from delivering a picture to a destroyed window. Resetting
// the task then waits for its worker while the window's other members still exist, so this may
// block until a running upload returns.
ServerSaveActivity::~ServerSaveActivity()
{
    RequestBroker::Instance().UnregisterListener(this);
    pendingUpload.reset();
}

void ServerSaveActivity::BuildHeadings()
{
    const int half = FormWidth / 2;
    headingLabel = InsertComponent(HeadingLabel({4, HeadingTop}, {half - 8, RowHeight}, ""));
    // Needs headingLabel, which the line above has just set; the label is created empty because
    // its text depends on the name and the owner.
    UpdateHeading(saveRecord.GetName());
    InsertComponent(HeadingLabel({half + 4, HeadingTop}, {half - 8, RowHeight}, "Preview:"));
}

void ServerSaveActivity::BuildEntries()
{
    const int half = FormWidth / 2;
    auto name = std::make_unique<ui::Textbox>(ui::Vec2{8, NameTop}, ui::Vec2{half - 16, RowHeight},
                                              saveRecord.GetName(), "[save name]");
    name->style.horizontalAlign = ui::Alignment::Near;
    name->style.verticalAlign = ui::Alignment::Middle;
    name->SetAction(std::make_unique<NameChangedAction>(*this));
    nameBox = InsertComponent(std::move(name));

    auto description =
        std::make_unique<ui::Textbox>(ui::Vec2{8, DescriptionTop}, ui::Vec2{half - 16, FormHeight - DescriptionRoom},
                                      saveRecord.GetDescription(), "[save description]");
    description->SetWrapping(true);
    description->SetMaxLength(DescriptionMaxLength);
    description->style.horizontalAlign = ui::Alignment::Near;
    description->style.verticalAlign = ui::Alignment::Near;
    descriptionBox = InsertComponent(std::move(description));

    auto publish =
        std::make_unique<ui::Checkbox>(ui::Vec2{8, BoxesTop}, ui::Vec2{half - PublishRoom, RowHeight}, "Publish", "");
    // Someone else's save starts unticked even if it is published, so publishing it under the
    // user's own name takes a deliberate click.
    publish->SetCheckedState(OwnedByLoggedInUser() && saveRecord.GetPublished());
    publishBox = InsertComponent(std::move(publish));

    auto paused =
        std::make_unique<ui::Checkbox>(ui::Vec2{PausedLeft, BoxesTop}, ui::Vec2{PausedWidth, RowHeight}, "Paused", "");
    paused->SetCheckedState(saveRecord.GetContent() && saveRecord.GetContent()->paused);
    pausedBox = InsertComponent(std::move(paused));
}

void ServerSaveActivity::BuildButtons()
{
    const int half = FormWidth / 2;
    auto cancel =
        FormButton({0, FormHeight - RowHeight}, {half - CancelRoom, RowHeight}, "Cancel", ui::Alignment::Near);
    cancel->style.borderIdle = CancelBorder;
    cancel->SetAction(std::make_unique<CancelAction>(*this));
    SetCancelButton(InsertComponent(std::move(cancel)));

    // Starts at 220 - 76 = 144 and ends at the middle of the form. Cancel covers 0 to 144, so the
    // two buttons share one column of pixels.
    auto save = FormButton({half - SaveButtonWidth, FormHeight - RowHeight}, {SaveButtonWidth, RowHeight}, "Save",
                           ui::Alignment::Near);
    save->style.textIdle = ui::Palette::InfoHeading;
    save->SetAction(std::make_unique<SaveAction>(*this));
    SetOkayButton(InsertComponent(std::move(save)));

    // Centres the help buttons in the right half: its middle is at 330, so they run from 255 to
    // 405.
    const int helpLeft = FormWidth * 3 / 4 - HelpHalfWidth;
    auto publishing = FormButton({helpLeft, FormHeight - PublishingRoom}, {HelpButtonWidth, RowHeight},
                                 "Publishing Info", ui::Alignment::Middle);
    publishing->style.textIdle = ui::Palette::InfoHeading;
    publishing->SetAction(std::make_unique<PublishingAction>(*this));
    InsertComponent(std::move(publishing));

    auto rules = FormButton({helpLeft, FormHeight - RulesRoom}, {HelpButtonWidth, RowHeight}, "Save Uploading Rules",
                            ui::Alignment::Middle);
    rules->style.textIdle = ui::Palette::InfoHeading;
    rules->SetAction(std::make_unique<RulesAction>(*this));
    InsertComponent(std::move(rules));
}

bool ServerSaveActivity::OwnedByLoggedInUser() const
{
    return saveRecord.GetUsername() == client.GetLoggedInUser().Username;
}

// Treats the upload as a change to an existing save only if the name is not empty, equals the
// record's name and the record belongs to the user. With the user's own save "Bridge", typing
// "Bridge2" switches to the new-simulation heading and deleting the 2 switches back.
void ServerSaveActivity::UpdateHeading(const std::string& name)
{
    const bool modifying = !name.empty() && name == saveRecord.GetName() && OwnedByLoggedInUser();
    headingLabel->SetContent(modifying ? "Modify simulation properties:" : "Upload new simulation:");
}

void ServerSaveActivity::Finish()
{
    WindowActivity::Finish();
}

// Refuses an empty name and leaves the form open. When another user's save is to be published, it
// opens a prompt and returns without uploading; PublishConfirmation carries on if the answer is
// okay, and any other answer leaves the form as it was. In the remaining cases the upload follows
// directly.
void ServerSaveActivity::Save()
{
    class PublishConfirmation : public ConfirmDialogueCallback
    {
    public:
        explicit PublishConfirmation(ServerSaveActivity& window) : window(window) {}
        void Answered(DialogueAnswer answer) override
        {
            if (answer != AnswerOkay)
                return;
            window.Finish();
            window.PerformUpload();
        }

    private:
        ServerSaveActivity& window;
    };

    if (nameBox->Content().empty()) {
        ShowError("You must specify a save name.");
        return;
    }
    if (!OwnedByLoggedInUser() && publishBox->IsChecked()) {
        new ConfirmPrompt("Publish",
                          "This save was created by " + saveRecord.GetUsername() +
                              ", you're about to publish this under your own name; If you haven't been given "
                              "permission by the author to do so, please uncheck the publish box, otherwise continue",
                          std::make_unique<PublishConfirmation>(*this));
        return;
    }
    // PerformUpload still reads the text boxes and checkboxes after Finish has run, so both this
    // path and the confirmed one rely on the window and its widgets existing until it returns.
    Finish();
    PerformUpload();
}

void ServerSaveActivity::PerformUpload()
{
    saveRecord.SetName(nameBox->Content());
    saveRecord.SetDescription(descriptionBox->Content());
    saveRecord.SetPublished(publishBox->IsChecked());
    // From here on the record counts as the user's own, whoever created it; the question about
    // publishing another user's save therefore has to come before this call.
    saveRecord.SetUsername(client.GetLoggedInUser().Username);
    saveRecord.SetID(0);
    // The paused state belongs to the simulation, not to the record, so it can be stored only when
    // there is content.
    if (GameSave* content = saveRecord.GetContent())
        content->paused = pausedBox->IsChecked();
    if (client.SubmitSave(saveRecord) != 0) {
        ShowError("Upload failed with error:\n" + client.LastErrorText());
        return;
    }
    // Without a callback a successful upload ends silently: the message with the save's ID is
    // skipped as well.
    if (!uploadedCallback)
        return;
    // The ID was set to 0 above, so the number shown is the one that SubmitSave left in the
    // record.
    new SaveIDMessage(saveRecord.GetID());
    uploadedCallback->UploadFinished(saveRecord);
}

// Drives the busy window: the task's state is picked up here on each tick. The form has no task
// and does nothing.
void ServerSaveActivity::HandleTick(float)
{
    if (pendingUpload)
        pendingUpload->SyncFromWorker();
}

void ServerSaveActivity::NotifyTaskDone(Task* task)
{
    if (task->Succeeded()) {
        if (uploadedCallback)
            uploadedCallback->UploadFinished(saveRecord);
        Finish();
        return;
    }
    Finish();
    // The text comes from the task and not from the client, because asking the client here would
    // give this thread's last error instead of the worker's.
    ShowError(pendingUpload->UploadError());
}

// Takes ownership of the result, which must be an ImageBuffer that can be deleted; an earlier
// preview is freed. A null result leaves the window without a preview, which HandlePaint allows
// for.
void ServerSaveActivity::OnRequestDone(void* result, int)
{
    previewImage.reset(static_cast<ImageBuffer*>(result));
}

void ServerSaveActivity::OpenPublishingHelp()
{
    new InformationMessage("Publishing Info", PublishingInfoText(), true);
}

void ServerSaveActivity::OpenRulesHelp()
{
    new InformationMessage("Save Uploading Rules", SaveUploadingRulesText(), true);
}

void ServerSaveActivity::HandlePaint()
{
    Canvas& canvas = *ui::WindowManager::Instance().Surface();
    // The order matters: the picture goes down first, then the window's area is cleared out of it
    // with a small margin, and the frame and contents are drawn on top.
    canvas.DrawRgbaBlock(UploadPicture(), PictureLeft, 0, PictureAlpha);
    canvas.EraseBox(position.x - 2, position.y - 2, size.x + 3, size.y + 3);
    canvas.StrokeBox(position.x, position.y, size.x, size.y, White.r, White.g, White.b, White.a);
    // The form is 440 wide and gets the line at 219 from its left edge; the busy window is 200
    // wide and gets none.
    if (size.x > DividerFromWidth) {
        const int divider = position.x + size.x / 2 - 1;
        canvas.StrokeLine(divider, position.y, divider, position.y + size.y - 1, White.r, White.g, White.b, White.a);
    }
    if (!previewImage)
        return;
    // Centres the picture in the right half by its actual width. One 204 wide starts at 220 + (220
    // - 204) / 2 = 228 from the window's left edge.
    const int left = position.x + size.x / 2 + (size.x / 2 - previewImage->width) / 2;
    const int top = position.y + PreviewTop;
    canvas.BlitImage(*previewImage, left, top, 255);
    canvas.StrokeBox(left, top, previewImage->width, previewImage->height, PreviewFrame.r, PreviewFrame.g,
                     PreviewFrame.b, PreviewFrame.a);
}
