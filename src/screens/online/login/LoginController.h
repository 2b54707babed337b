#pragma once

#include <memory>
#include <string>

class Client;
class ControllerCallback;
class LoginModel;
class LoginView;

// The login screen: signs a user in on the save server, or out. The opener pushes View() and deletes the controller
// once `closed` is set. Only CloseScreen changes the logged-in user: it hands over the user of a successful sign-in,
// or else an empty one, so that "Sign Out" logs out.
class LoginController
{
public:
    // The process-wide client; the callback is observed, not owned, and may be null.
    explicit LoginController(ControllerCallback* callback = nullptr);
    LoginController(ControllerCallback* callback, Client& client);
    virtual ~LoginController();
    LoginController(const LoginController&) = delete;
    LoginController& operator=(const LoginController&) = delete;

    LoginView* View() const { return screenView.get(); }
    LoginModel* Model() const { return screenModel.get(); }

    void SignIn(std::string username, std::string password);
    void CloseScreen();

    bool closed = false;

private:
    Client& client;
    std::unique_ptr<LoginView> screenView;
    std::unique_ptr<LoginModel> screenModel;
    ControllerCallback* exitCallback;
};
