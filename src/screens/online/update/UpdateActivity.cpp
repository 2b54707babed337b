/*
 * Runs a program update from download to installation and then ends the program. The activity
 * hands a download task to a task window and keeps plain pointers to both; the task's Work fetches
 * the package, unpacks it, checks its signature and installs it. Results come back through
 * ErrorChanged and Finished: success ends the activity at once, failure opens a prompt whose
 * answer ends it. Task and activity point at each other, and whichever is destroyed first clears
 * the other's pointer.
 */
#include "screens/online/update/UpdateActivity.h"

#include "base/Clock.h"
#include "client/Client.h"
#include "client/UpdateInstaller.h"
#include "client/http/HttpClient.h"
#include "screens/online/update/UpdatePackage.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/tasks/TaskWindow.h"

#include <span>
#include <utility>
#include <vector>

namespace {

constexpr int NoPercentage = -1;
constexpr int FullPercentage = 100;
constexpr int IdlePollMilliseconds = 1;

constexpr const char* CorruptPrefix = "Downloaded update is corrupted\n";

} // namespace

UpdateDownloadTask::UpdateDownloadTask(UpdateActivity* activity, std::string url, Client& client,
                                       UpdateInstallStep install)
    : activity(activity), url(std::move(url)), client(client), updateKey(client.GetServerSettings().updateKey),
      install(std::move(install))
{}

// The worker has to stop first, since Work uses this object's members. The activity is then told
// to forget the task, so that its destructor does not call back into a task that is half
// destroyed.
UpdateDownloadTask::~UpdateDownloadTask()
{
    stopping = true;
    WaitForWorker();
    if (UpdateActivity* owner = std::exchange(activity, nullptr)) {
        owner->ForgetTask();
        delete owner;
    }
}

bool UpdateDownloadTask::Download(std::string& body)
{
    HttpRequestContext* request = HttpBeginRequest(nullptr, url.c_str(), nullptr, 0, false);
    ReportStatus("Downloading update");
    ReportProgress(NoPercentage);
    // Starts at -1 so that a first reading of 0 bytes counts as a change; later passes sleep only
    // when the count stood still.
    int lastReceived = -1;
    while (HttpPollRequest(request) == 0) {
        if (stopping) {
            HttpAbortRequest(request);
            HttpReleaseRequest(request);
            return false;
        }
        int total = 0;
        int received = 0;
        HttpGetProgress(request, &total, &received);
        // The double keeps received * 100 from overflowing an int, which would happen above about
        // 21 million bytes; 500 of 2000 bytes gives 25.
        if (total > 0)
            ReportProgress(static_cast<int>(static_cast<double>(received) * FullPercentage / total));
        else
            ReportProgress(NoPercentage);
        if (received == lastReceived)
            SleepMilliseconds(IdlePollMilliseconds);
        lastReceived = received;
    }
    int status = 0;
    int length = 0;
    const HttpBody reply(HttpFinishRequest(request, &status, &length));
    if (status != 200) {
        ReportError("Could not download update: Server responded with Status " + std::to_string(status));
        return false;
    }
    if (!reply || length <= 0) {
        ReportError("Server did not return any data");
        return false;
    }
    body.assign(reply.get(), static_cast<std::size_t>(length));
    return true;
}

bool UpdateDownloadTask::Install(std::vector<char> executable)
{
    ReportStatus("Applying update");
    ReportProgress(NoPercentage);
    // The mark is saved before the install step because that step may replace the process and not
    // return; a non-zero result takes the mark back.
    client.StorePref(UpdateActivity::PendingPreference, true);
    client.SavePreferences();
    if (install(executable.data(), static_cast<int>(executable.size())) != 0) {
        client.StorePref(UpdateActivity::PendingPreference, false);
        AbandonUpdate();
        ReportError("Update failed - try downloading a new version.");
        return false;
    }
    return true;
}

bool UpdateDownloadTask::Work()
{
    std::string body;
    if (!Download(body))
        return false;
    ReportStatus("Unpacking update");
    ReportProgress(NoPercentage);
    std::vector<char> executable;
    std::string reason = update_package::Unpack(std::span<char>(body.data(), body.size()), executable);
    // Swapping with an empty string releases the compressed package before the signature check and
    // the install.
    std::string().swap(body);
    std::size_t programLength = 0;
    if (reason.empty())
        reason = update_package::Verify(executable, updateKey, programLength);
    if (!reason.empty()) {
        ReportError(CorruptPrefix + reason);
        return false;
    }
    // Cuts off the signature, so that only the bytes it covers are installed.
    executable.resize(programLength);
    return Install(std::move(executable));
}

void UpdateDownloadTask::ErrorChanged()
{
    if (activity)
        activity->NotifyError(this);
}

void UpdateDownloadTask::Finished()
{
    if (activity)
        activity->TaskFinished(this);
}

// Whatever the answer, the program ends: the update cannot go on and the game view has already been left.
class UpdateActivity::ErrorMessageCallback : public ConfirmDialogueCallback
{
public:
    ErrorMessageCallback(UpdateActivity& activity, std::weak_ptr<bool> alive) : activity(activity), alive(alive) {}

    void Answered(DialogueAnswer) override
    {
        if (!alive.expired())
            activity.End();
    }

private:
    UpdateActivity& activity;
    std::weak_ptr<bool> alive;
};

UpdateActivity::UpdateActivity() : UpdateActivity(Client::Instance(), InstallUpdate) {}

UpdateActivity::UpdateActivity(Client& client, UpdateInstallStep install)
{
    const UpdateOffer offer = client.GetUpdateOffer();
    const std::string url = "http://" + client.GetServerSettings().updateServerHost + "/KLV" + offer.File;
    auto download = std::make_unique<UpdateDownloadTask>(this, url, client, std::move(install));
    task = download.get();
    taskWindow = new TaskWindow("Downloading update...", std::move(download));
}

UpdateActivity::~UpdateActivity()
{
    if (task)
        task->ForgetActivity();
}

// A failure is left alone here: ErrorChanged has the prompt opened, and its answer calls End.
void UpdateActivity::TaskFinished(Task* finished)
{
    if (finished->Succeeded())
        End();
}

void UpdateActivity::NotifyError(Task* failed)
{
    new ConfirmPrompt("Autoupdate failed",
                      "Please go online to manually download a newer version.\nError: " + failed->LastError(),
                      std::make_unique<ErrorMessageCallback>(*this, alive));
}

// The window pointer is copied first because the member dies with the activity. The destructor
// also detaches the task, so the task does not delete the activity a second time when its window
// goes.
void UpdateActivity::End()
{
    TaskWindow* window = taskWindow;
    delete this;
    window->CloseIfTop();
    ui::WindowManager::Instance().Stop();
}
