/*
 * Shows a user's picture, fetched through the request broker, and turns mouse presses into an
 * action or a context menu. The first tick with a user name sends the request, OnRequestDone keeps
 * the image, and Paint draws it from then on.
 */
#include "ui/widgets/AvatarButton.h"

#include "client/requests/RequestBroker.h"
#include "ui/Keys.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/WidgetCanvas.h"

namespace ui {

void AvatarButtonAction::Pressed(AvatarButton*) {}

AvatarButton::AvatarButton(Vec2 position, Vec2 size, std::string name)
    : Component(position, size), userName(std::move(name))
{}

AvatarButton::~AvatarButton()
{
    // The broker was handed this object as a plain pointer, so it must forget it before the memory
    // goes.
    RequestBroker::Instance().UnregisterListener(this);
}

void AvatarButton::HandleMenuItem(int) {}

void AvatarButton::HandleTick(float)
{
    if (avatar || requested || userName.empty())
        return;
    // Stays set even when the result is null, so a failed fetch is not repeated on every tick.
    requested = true;
    RequestBroker::Instance().FetchAvatar(userName, size.x, size.y, this);
}

void AvatarButton::OnRequestDone(void* result, int)
{
    // The result becomes this object's to delete, and the cast relies on it being an ImageBuffer.
    std::unique_ptr<ImageBuffer> image(static_cast<ImageBuffer*>(result));
    if (image)
        avatar = std::move(image);
}

void AvatarButton::Paint(Vec2 at)
{
    Component::Paint(at);
    if (avatar)
        WidgetSurface().BlitImage(*avatar, at.x, at.y, 255);
}

void AvatarButton::HandlePointerEnter(int, int)
{
    hovered = true;
}

void AvatarButton::HandlePointerLeave(int, int)
{
    hovered = false;
}

void AvatarButton::HandlePress(int x, int y, int button)
{
    if (button == MouseButton::Right) {
        if (ContextMenu* contextMenu = MenuOf(*this)) {
            // The press is relative to the widget, while the menu opens at a screen position.
            const Vec2 at = ScreenPosition() + Vec2{x, y};
            contextMenu->ShowAt(at.x, at.y);
        }
        return;
    }
    pressed = true;
}

void AvatarButton::HandleRelease(int, int, int button)
{
    if (button != MouseButton::Left || !pressed)
        return;
    pressed = false;
    FireAction();
}

void AvatarButton::FireAction()
{
    action.Fire([this](AvatarButtonAction& a) { a.Pressed(this); });
}

} // namespace ui
