#pragma once

#include "client/OnlineSave.h"
#include "client/requests/RequestListener.h"
#include "ui/Activity.h"
#include "ui/tasks/Task.h"
#include "ui/tasks/TaskListener.h"

#include <memory>
#include <string>

class Client;
class ImageBuffer;

namespace ui {
class Checkbox;
class Label;
class Textbox;
} // namespace ui

// Uploads its own copy of a record on a thread of its own.
class SaveUploadTask : public Task
{
public:
    SaveUploadTask(OnlineSave record, Client& client);
    ~SaveUploadTask() override;

    // The last error text that the upload left on its thread; read it once the task has finished.
    const std::string& UploadError() const { return uploadError; }

protected:
    void BeforeWork() override {}
    void AfterWork() override {}
    bool Work() override;

private:
    OnlineSave uploadRecord;
    Client& client;
    std::string uploadError; // written by the worker, read after it was joined
};

// The window that puts the current simulation on the save server under the logged-in user's account. The form asks
// for a name, a description and whether the save is published or stored paused, and uploads when "Save" is pressed;
// the other form uploads at once while it shows "Saving to server...". Open either with new: it shows itself, tells
// its callback of a successful upload and deletes itself when done.
class ServerSaveActivity : public WindowActivity, public RequestListener, public TaskListener
{
public:
    static constexpr int FormWidth = 440;
    static constexpr int FormHeight = 200;
    static constexpr int BusyWidth = 200;
    static constexpr int BusyHeight = 50;

    class SaveUploadedCallback
    {
    public:
        virtual ~SaveUploadedCallback() = default;
        virtual void UploadFinished(OnlineSave save) = 0;
    };

    // The form. The record's content is the simulation to upload; the callback may be null.
    ServerSaveActivity(OnlineSave record, std::unique_ptr<SaveUploadedCallback> callback);
    ServerSaveActivity(OnlineSave record, std::unique_ptr<SaveUploadedCallback> callback, Client& client);
    // The upload at once, asking nothing; the flag only picks this form.
    ServerSaveActivity(OnlineSave record, bool uploadAtOnce, std::unique_ptr<SaveUploadedCallback> callback);
    ServerSaveActivity(OnlineSave record, bool uploadAtOnce, std::unique_ptr<SaveUploadedCallback> callback,
                       Client& client);
    ~ServerSaveActivity() override;

    void HandleTick(float frameStep) override;
    void HandlePaint() override;
    void Finish() override;

    // Checks the form, asks before publishing someone else's save, and uploads.
    virtual void Save();
    virtual void OpenPublishingHelp();
    virtual void OpenRulesHelp();
    virtual void UpdateHeading(const std::string& name);
    void OnRequestDone(void* result, int identifier) override;
    void NotifyTaskDone(Task* task) override;
    // Copies the form into the record and uploads it, holding the frame loop until the server has answered.
    void PerformUpload();

    const OnlineSave& Record() const { return saveRecord; }
    const ImageBuffer* Preview() const { return previewImage.get(); }
    ui::Label* Heading() const { return headingLabel; }
    ui::Textbox* NameBox() const { return nameBox; }
    ui::Textbox* DescriptionBox() const { return descriptionBox; }
    ui::Checkbox* PublishBox() const { return publishBox; }
    ui::Checkbox* PausedBox() const { return pausedBox; }

private:
    class NameChangedAction;
    class CancelAction;
    class SaveAction;
    class PublishingAction;
    class RulesAction;

    void BuildHeadings();
    void BuildEntries();
    void BuildButtons();
    bool OwnedByLoggedInUser() const;

    Client& client;
    std::unique_ptr<ImageBuffer> previewImage;
    OnlineSave saveRecord;
    std::unique_ptr<SaveUploadedCallback> uploadedCallback;
    std::unique_ptr<SaveUploadTask> pendingUpload;
    ui::Label* headingLabel = nullptr;
    ui::Textbox* nameBox = nullptr;
    ui::Textbox* descriptionBox = nullptr;
    ui::Checkbox* publishBox = nullptr;
    ui::Checkbox* pausedBox = nullptr;
};
