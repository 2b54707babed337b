/*
 * Drives the preview of one online save: it starts the fetch, polls it from the tick and passes
 * the player's actions to the model or the client. A request to open the save waits in the model
 * until the content has arrived, and then the tick closes the screen. Close informs the opener
 * once, however it is reached. The controller also listens to the client, so that commenting
 * follows the login state.
 */
#include "screens/online/preview/PreviewController.h"

#include "base/Process.h"
#include "client/OnlineSave.h"
#include "game/ScreenCallbacks.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginView.h"
#include "screens/online/preview/PreviewModel.h"
#include "screens/online/preview/PreviewView.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"

namespace {

// Comments this short are refused without asking the server.
constexpr std::size_t ShortestComment = 4;

} // namespace

PreviewController::PreviewController(int saveId, int saveDate, bool openAtOnce,
                                     std::unique_ptr<ControllerCallback> callback, Client& client)
    : PreviewController(saveId, saveDate, std::move(callback), client, openAtOnce)
{}

// The bool is not read: this form fetches with date 0 and does not open the save at once.
PreviewController::PreviewController(int saveId, bool, std::unique_ptr<ControllerCallback> callback, Client& client)
    : PreviewController(saveId, 0, std::move(callback), client, false)
{}

PreviewController::PreviewController(int saveId, int saveDate, std::unique_ptr<ControllerCallback> callback,
                                     Client& client, bool openAtOnce)
    : client(client), recordId(saveId), recordDate(saveDate), model(std::make_unique<PreviewModel>(client)),
      view(std::make_unique<PreviewView>(client))
{
    // The view subscribes before the fetch starts, so it is in place for whatever the model
    // reports from then on.
    model->Subscribe(view.get());
    view->BindController(this);
    model->MarkOpenPending(openAtOnce);
    model->StartFetch(saveId, saveDate);
    if (LoggedIn())
        model->AllowCommenting(true);
    client.AttachListener(this);
    onClose = std::move(callback);
}

PreviewController::~PreviewController()
{
    if (IsViewOnTop())
        ui::WindowManager::Instance().PopWindow();
    // The client holds a plain pointer to this listener and must not call it after destruction.
    client.DetachListener(this);
}

bool PreviewController::IsViewOnTop() const
{
    return ui::WindowManager::Instance().TopWindow() == view.get();
}

bool PreviewController::LoggedIn() const
{
    return client.GetLoggedInUser().UserID != 0;
}

OnlineSave* PreviewController::PreviewedSave() const
{
    return model->CurrentRecord();
}

bool PreviewController::OpenRequested() const
{
    // Close leaves the request set, so it can still be read when the opener is told of the close.
    return model->OpenPending();
}

void PreviewController::RequestOpen()
{
    model->MarkOpenPending(true);
}

void PreviewController::Tick()
{
    model->PollDownloads();
    // The login screen raises `closed` from within its own calls, so it is released here, on a
    // later tick, and not from inside them.
    if (loginScreen && loginScreen->closed)
        ui::DeleteLater(loginScreen);
    const OnlineSave* save = model->CurrentRecord();
    // Waits while another window, such as a login or an error message, lies over the preview.
    if (model->OpenPending() && save && save->GetContent() && IsViewOnTop())
        Close();
}

void PreviewController::Close()
{
    if (IsViewOnTop())
        ui::WindowManager::Instance().PopWindow();
    if (isClosed)
        return;
    // Set before the callback, so a Close made from within ChildClosed does not notify the opener
    // again.
    isClosed = true;
    if (onClose)
        onClose->ChildClosed();
}

bool PreviewController::SendComment(const std::string& text)
{
    // Counts bytes: "abc" is refused and "abcd" is sent.
    if (text.size() < ShortestComment) {
        new ErrorMessage("Error", "Comment is too short", nullptr);
        return false;
    }
    if (client.PostComment(recordId, text) != 0) {
        new ErrorMessage("Error Submitting comment", client.LastErrorText(), nullptr);
        return false;
    }
    // Reached only once the server has taken the comment. Page 1 is then fetched, whichever page
    // was showing.
    model->CountNewComment();
    model->FetchCommentPage(1);
    return true;
}

void PreviewController::ToggleFavourite()
{
    const OnlineSave* save = model->CurrentRecord();
    // Without a fetched record there is no current state to invert, and without a user no one to
    // keep the favourite for.
    if (!save || !LoggedIn())
        return;
    try {
        model->ChangeFavourite(!save->Favourite);
    } catch (const PreviewModelException& error) {
        new ErrorMessage("Error", error.what(), nullptr);
    }
}

void PreviewController::SendReport(const std::string& reason)
{
    if (client.SendSaveReport(recordId, reason) != 0) {
        new ErrorMessage("Error", "Unable file report: " + client.LastErrorText(), nullptr);
        return;
    }
    // Closes before the message appears. With the message on top, Close would not find the preview
    // there and would leave its window on the stack.
    Close();
    new ErrorMessage("Information", "Report submitted", nullptr);
}

void PreviewController::ShowInBrowser()
{
    OpenInBrowser("http://" + client.GetServerSettings().saveServerHost +
                  "/Browse/View.html?ID=" + std::to_string(recordId));
}

bool PreviewController::CommentPageForward()
{
    // Refuses on the last page, while a page is still loading, and while the save is about to
    // open. With 3 pages, page 2 leads to 3 and page 3 returns false.
    if (model->CurrentPage() >= model->PageCount() || !model->PageReady() || model->OpenPending())
        return false;
    model->FetchCommentPage(model->CurrentPage() + 1);
    return true;
}

bool PreviewController::CommentPageBack()
{
    // The same limits in the other direction: page 2 leads to 1, and page 1 returns false.
    if (model->CurrentPage() < 2 || !model->PageReady() || model->OpenPending())
        return false;
    model->FetchCommentPage(model->CurrentPage() - 1);
    return true;
}

void PreviewController::OpenLogin()
{
    // The screen held so far goes before the next is made, with any window of it still on the stack.
    ui::DeleteLater(loginScreen);
    // No callback is needed, because Tick watches `closed` itself.
    loginScreen = std::make_unique<LoginController>(nullptr, client);
    ui::WindowManager::Instance().PushWindow(loginScreen->View());
}

void PreviewController::NotifyLoginChanged(Client*)
{
    // Asks for the login state afresh, so logging out withdraws commenting just as logging in
    // grants it.
    model->AllowCommenting(LoggedIn());
}
