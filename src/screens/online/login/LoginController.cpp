/*
 * Joins the login view and model and carries the result to the client. A successful attempt comes
 * back through the view, which calls CloseScreen while SignIn is still running. For that reason
 * CloseScreen only raises `closed`, and the owner deletes the controller later.
 */
#include "screens/online/login/LoginController.h"

#include "client/Client.h"
#include "game/ScreenCallbacks.h"
#include "screens/online/login/LoginModel.h"
#include "screens/online/login/LoginView.h"
#include "ui/WindowManager.h"

#include <utility>

LoginController::LoginController(ControllerCallback* callback) : LoginController(callback, Client::Instance()) {}

LoginController::LoginController(ControllerCallback* callback, Client& client)
    : client(client), screenView(std::make_unique<LoginView>(client)),
      screenModel(std::make_unique<LoginModel>(client)), exitCallback(callback)
{
    screenView->SetController(this);
    screenModel->AttachView(screenView.get());
}

LoginController::~LoginController()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    // Popping takes whatever window is on top, so it is done only if that is this screen's.
    if (manager.TopWindow() == screenView.get())
        manager.PopWindow();
    // The model points at the view, so it goes first.
    screenModel.reset();
    screenView.reset();
}

void LoginController::SignIn(std::string username, std::string password)
{
    screenModel->SignIn(std::move(username), std::move(password));
}

void LoginController::CloseScreen()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    if (manager.TopWindow() == screenView.get())
        manager.PopWindow();
    // Set before the callback, so the opener already finds the new user.
    client.SetLoggedInUser(screenModel->SignedInUser());
    if (exitCallback)
        exitCallback->ChildClosed();
    closed = true;
}
