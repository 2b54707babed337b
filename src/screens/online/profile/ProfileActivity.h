#pragma once

#include "client/UserInfo.h"
#include "client/requests/RequestListener.h"
#include "ui/Activity.h"

#include <atomic>
#include <mutex>
#include <string>

class Client;

namespace ui {
class Button;
class Label;
class ScrollPanel;
} // namespace ui

// A user's public profile from the save server. The user's own profile can be edited: its location and biography
// are boxes, and "Save" sends them. The window shows itself when built and deletes itself when finished.
class ProfileActivity : public WindowActivity, public RequestListener
{
public:
    static constexpr ui::Vec2 WindowSize{236, 300};

    // The process-wide client.
    explicit ProfileActivity(std::string username);
    ProfileActivity(std::string username, Client& client);
    ~ProfileActivity() override;

    void HandleTick(float frameStep) override;
    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;

    void OnRequestDone(void* result, int identifier) override;
    void OnRequestFailed(int identifier) override;

    void setUserInfo(UserInfo info);
    // Sends the edited location and biography, unless a request is on its way or there is nothing to save over.
    void SaveChanges(ui::Button* sender);

    bool IsOwnProfile() const { return ownProfile; }
    const UserInfo& Profile() const { return profile; }
    ui::ScrollPanel* DetailPanel() const { return detailPanel; }
    ui::Label* LocationWidget() const { return locationWidget; }
    ui::Label* BiographyWidget() const { return biographyWidget; }
    ui::Button* SaveButton() const { return saveButton; }
    ui::Button* CloseButton() const { return closeButton; }

    // Keeps the view at the bottom of the panel while the biography box grows.
    void FitPanelToBiography();

private:
    // The lines of the detail panel, top down; each one that takes a y returns the y below it.
    void AddNameAndAvatar();
    int AddLocation(int y);
    int AddSaveStatistics(int y);
    void AddBiography(int y);

    Client& client;
    ui::ScrollPanel* detailPanel = nullptr;
    ui::Label* locationWidget = nullptr;
    ui::Label* biographyWidget = nullptr;
    ui::Button* saveButton = nullptr;
    ui::Button* closeButton = nullptr;
    UserInfo profile;
    bool ownProfile = false;
    bool awaitingLoad = false;
    bool awaitingSave = false;
    // Set once the profile has arrived: only then is there something to save over it.
    bool loaded = false;
    // The change was stored: the next tick closes the window.
    bool savedPending = false;
    // Written on the broker's worker; the text under the lock before the flag is raised.
    std::mutex failureLock;
    std::atomic<bool> failurePending{false};
    std::string failureText;
};
