#pragma once

#include "ui/Vec2.h"
#include "ui/Window.h"

class Client;
class LoginController;
class LoginModel;

namespace ui {
class Button;
class Label;
class Textbox;
} // namespace ui

// The login window: user and password boxes, "Sign in" and "Sign Out", and a status line under them that the
// window grows towards, a few pixels a tick.
class LoginView : public ui::Window
{
public:
    static constexpr ui::Vec2 StartSize{200, 87};

    // The user box starts with the name of the client's logged-in user.
    explicit LoginView(const Client& client);
    ~LoginView() override;

    void HandleTick(float frameStep) override;
    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;

    void StatusUpdated(LoginModel* model);

    void SetController(LoginController* owner) { controller = owner; }
    LoginController* Controller() const { return controller; }
    ui::Button* SignInButton() const { return signInButton; }
    ui::Button* SignOutButton() const { return signOutButton; }
    ui::Label* StatusLabel() const { return statusLabel; }
    ui::Textbox* UserBox() const { return userBox; }
    ui::Textbox* PasswordBox() const { return passwordBox; }
    ui::Vec2 GoalSize() const { return goalSize; }

    class LoginAction;
    class CancelAction;

private:
    LoginController* controller = nullptr;
    ui::Button* signInButton = nullptr;
    ui::Button* signOutButton = nullptr;
    ui::Label* headingLabel = nullptr;
    ui::Label* statusLabel = nullptr;
    ui::Textbox* userBox = nullptr;
    ui::Textbox* passwordBox = nullptr;
    ui::Vec2 goalSize = StartSize;
};
