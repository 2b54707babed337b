/*
 * Declares a clickable user picture and the action it fires. The button is its own request
 * listener, so the image comes back to the object that asked for it.
 */
#pragma once

#include "client/requests/RequestListener.h"
#include "graphics/ImageBuffer.h"
#include "ui/Component.h"
#include "ui/widgets/ActionSlot.h"

#include <memory>
#include <string>

namespace ui {

class AvatarButton;

// Subclass this and pass it to SetAction to react to a click; the default does nothing.
class AvatarButtonAction
{
public:
    virtual void Pressed(AvatarButton* sender);
    virtual ~AvatarButtonAction() = default;
};

// A user's picture that can be clicked. The picture is asked for once, at the first tick with a user name.
class AvatarButton : public Component, public RequestListener
{
public:
    AvatarButton(Vec2 position, Vec2 size, std::string userName);
    ~AvatarButton() override;

    void HandleMenuItem(int entryId) override;
    void HandleTick(float frameStep) override;
    void Paint(Vec2 screenPosition) override;
    void HandlePointerEnter(int x, int y) override;
    void HandlePointerLeave(int x, int y) override;
    void HandlePress(int x, int y, int button) override;
    void HandleRelease(int x, int y, int button) override;
    void OnRequestDone(void* result, int identifier) override;

    virtual void FireAction();
    // Takes ownership. A handler may replace its own action here: the slot keeps the running one
    // until the call returns.
    void SetAction(std::unique_ptr<AvatarButtonAction> next) { action.Reset(std::move(next)); }
    bool HasAvatar() const { return avatar != nullptr; }
    bool IsRequested() const { return requested; }

    std::string userName;

private:
    // Null until a request has delivered an image.
    std::unique_ptr<ImageBuffer> avatar;
    // Set when the fetch is sent and not cleared again.
    bool requested = false;
    bool hovered = false;
    bool pressed = false;
    ActionSlot<AvatarButtonAction> action;
};

} // namespace ui
