#pragma once

#include "client/Client.h"

#include <memory>
#include <string>

class ControllerCallback;
class LoginController;
class OnlineSave;
class PreviewModel;
class PreviewView;

// The save preview of one save of the save server: its thumbnail, record, votes and comments, with commenting,
// favouring, reporting and opening. The opener pushes View(), reads OpenRequested() and PreviewedSave() in its
// callback, which runs when the preview closes, and deletes the controller once isClosed is set.
class PreviewController : public ClientListener
{
public:
    // A date of 0 asks for the latest version; with openAtOnce the preview closes as soon as the save is complete
    // and no comments are fetched.
    PreviewController(int saveId, int saveDate, bool openAtOnce, std::unique_ptr<ControllerCallback> callback,
                      Client& client = Client::Instance());
    // The latest version of the save, its comments fetched; the flag is not used.
    PreviewController(int saveId, bool flag, std::unique_ptr<ControllerCallback> callback,
                      Client& client = Client::Instance());
    ~PreviewController() override;
    PreviewController(const PreviewController&) = delete;
    PreviewController& operator=(const PreviewController&) = delete;

    PreviewView* View() const { return view.get(); }
    PreviewModel* Model() const { return model.get(); }
    int SaveId() const { return recordId; }

    // Still owned by the model; null until the record has arrived.
    OnlineSave* PreviewedSave() const;
    bool OpenRequested() const;
    void RequestOpen();
    void Tick();
    void Close();
    // True when the comment was posted.
    bool SendComment(const std::string& text);
    void ToggleFavourite();
    void SendReport(const std::string& reason);
    void ShowInBrowser();
    // True when the next or previous page was requested.
    bool CommentPageForward();
    bool CommentPageBack();
    void OpenLogin();

    void NotifyLoginChanged(Client* source) override;

    bool isClosed = false;

private:
    PreviewController(int saveId, int saveDate, std::unique_ptr<ControllerCallback> callback, Client& client,
                      bool openAtOnce);
    bool IsViewOnTop() const;
    bool LoggedIn() const;

    Client& client;
    int recordId;
    int recordDate;
    std::unique_ptr<PreviewModel> model;
    std::unique_ptr<PreviewView> view;
    std::unique_ptr<LoginController> loginScreen;
    std::unique_ptr<ControllerCallback> onClose;
};
