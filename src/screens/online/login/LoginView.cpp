/*
 * Builds the login form, passes its buttons to the controller and shows the model's status. A
 * status update only changes the goal height; the ticks then move the window and its buttons
 * towards it. When the model reports success, the view itself asks the controller to close the
 * screen.
 */
#include "screens/online/login/LoginView.h"

#include "client/Client.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginModel.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"
#include "ui/widgets/WidgetCanvas.h"

#include <memory>

namespace {

constexpr ui::Vec2 CentredOnPush{-1, -1};
// The buttons sit on the bottom edge, this far above it.
constexpr int ButtonsAboveBottom = 17;
// The status label takes its own height and this gap.
constexpr int StatusGap = 2;
// Each tick the size moves this fraction of the way to the goal, at least a pixel.
constexpr int GrowthDivisor = 5;
constexpr IconCode UserIcon = 20;
constexpr IconCode PasswordIcon = 21;

int StepTowards(int current, int goal)
{
    const int distance = goal - current;
    if (distance == 0)
        return current;
    // Integer division gives 0 for distances below 5, so a single pixel is used there; otherwise
    // the size would stop short of the goal. From 87 to 105 the first steps are 3, 3 and 2. A step
    // is never longer than the distance, so the goal is not passed in either direction.
    int step = distance / GrowthDivisor;
    if (step == 0)
        step = distance > 0 ? 1 : -1;
    return current + step;
}

} // namespace

class LoginView::LoginAction : public ui::ButtonAction
{
public:
    explicit LoginAction(LoginView& view) : view(view) {}
    void Pressed(ui::Button*) override
    {
        // The boxes are read at the moment of the press, so the attempt uses what they hold then.
        if (view.controller)
            view.controller->SignIn(view.userBox->Content(), view.passwordBox->Content());
    }

private:
    LoginView& view;
};

class LoginView::CancelAction : public ui::ButtonAction
{
public:
    explicit CancelAction(LoginView& view) : view(view) {}
    void Pressed(ui::Button*) override
    {
        // Closing without a successful attempt hands the client an empty user, which is how "Sign
        // Out" works.
        if (view.controller)
            view.controller->CloseScreen();
    }

private:
    LoginView& view;
};

LoginView::LoginView(const Client& client) : ui::Window(CentredOnPush, StartSize)
{
    auto status = std::make_unique<ui::Label>(ui::Vec2{8, 67}, ui::Vec2{184, 16}, "");
    status->style.horizontalAlign = ui::Alignment::Middle;
    status->style.verticalAlign = ui::Alignment::Near;
    status->SetWrapping(true);
    // Hidden until the first status arrives. StatusUpdated also uses this flag to tell whether the
    // goal height already includes the label.
    status->visible = false;
    statusLabel = InsertComponent(std::move(status));

    auto signIn = std::make_unique<ui::Button>(ui::Vec2{100, 70}, ui::Vec2{100, 17}, "Sign in");
    signIn->style.horizontalAlign = ui::Alignment::Far;
    signIn->style.verticalAlign = ui::Alignment::Middle;
    signIn->style.textIdle = ui::Palette::AcceptText;
    signIn->SetAction(std::make_unique<LoginAction>(*this));
    signInButton = InsertComponent(std::move(signIn));
    SetOkayButton(signInButton);

    auto signOut = std::make_unique<ui::Button>(ui::Vec2{0, 70}, ui::Vec2{101, 17}, "Sign Out");
    signOut->style.horizontalAlign = ui::Alignment::Near;
    signOut->style.verticalAlign = ui::Alignment::Middle;
    signOut->SetAction(std::make_unique<CancelAction>(*this));
    signOutButton = InsertComponent(std::move(signOut));

    auto heading = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{184, 16}, "Server login");
    heading->style.horizontalAlign = ui::Alignment::Near;
    heading->style.verticalAlign = ui::Alignment::Middle;
    headingLabel = InsertComponent(std::move(heading));

    // The name is filled in from the client, while the password box below starts empty.
    auto user = std::make_unique<ui::Textbox>(ui::Vec2{8, 25}, ui::Vec2{184, 17}, client.GetLoggedInUser().Username,
                                              "[username]");
    user->style.iconId = UserIcon;
    user->style.horizontalAlign = ui::Alignment::Near;
    user->style.verticalAlign = ui::Alignment::Middle;
    userBox = InsertComponent(std::move(user));
    SetFocus(userBox);

    auto password = std::make_unique<ui::Textbox>(ui::Vec2{8, 46}, ui::Vec2{184, 17}, "", "[password]");
    password->style.iconId = PasswordIcon;
    password->style.horizontalAlign = ui::Alignment::Near;
    password->style.verticalAlign = ui::Alignment::Middle;
    password->SetMasked(true);
    passwordBox = InsertComponent(std::move(password));
}

LoginView::~LoginView() = default;

void LoginView::StatusUpdated(LoginModel* model)
{
    // Takes the old label's share off the goal before the text and height change. With a label 14
    // high the goal is 87 + 16 = 103; if a label 28 high replaces it, the goal returns to 87 and
    // then becomes 117. Subtracting after FitHeight would use the wrong height and let the goal
    // drift.
    if (statusLabel->visible)
        goalSize.y -= statusLabel->size.y + StatusGap;
    statusLabel->SetContent(model->StatusText());
    statusLabel->FitHeight();
    if (!model->StatusText().empty()) {
        goalSize.y += statusLabel->size.y + StatusGap;
        statusLabel->visible = true;
    }
    // Comes last, after the label is up to date, because closing pops this window and notifies the
    // opener.
    if (model->IsSignedIn() && controller)
        controller->CloseScreen();
}

void LoginView::HandleTick(float)
{
    size.x = StepTowards(size.x, goalSize.x);
    size.y = StepTowards(size.y, goalSize.y);
    // The buttons follow the bottom edge as the window grows. At the starting height of 87 this
    // gives 70, the position they were built with.
    signInButton->position.y = size.y - ButtonsAboveBottom;
    signOutButton->position.y = size.y - ButtonsAboveBottom;
}

void LoginView::HandlePaint()
{
    Canvas& canvas = ui::WidgetSurface();
    // The erased box begins two pixels outside the frame at the left and top, so the window stands
    // clear of what lies behind it.
    canvas.EraseBox(position.x - 2, position.y - 2, size.x + 3, size.y + 3);
    ui::StrokeBox(canvas, position.x, position.y, size.x, size.y, ui::Palette::White);
}

void LoginView::RequestExit(CloseReason)
{
    // The password is not kept in a hidden window.
    passwordBox->SetContent("");
    // Leaves without going through CloseScreen, so the client's logged-in user stays as it was.
    ui::WindowManager::Instance().PopWindow();
}

void LoginView::HandleKeyDown(int key, int, bool, bool, bool)
{
    if (key != ui::Key::Tab)
        return;
    // Tab switches between the two boxes, and Shift makes no difference. If neither has the focus,
    // it goes to the user box.
    SetFocus(HasFocus(userBox) ? static_cast<ui::Component*>(passwordBox) : userBox);
}
