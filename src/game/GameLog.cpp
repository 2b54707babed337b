/*
 * Keeps the log and the notifications, and turns a discovery into both. ElementDiscovered logs the
 * line and runs the achievement checks, and each achievement newly earned posts a notification.
 */
#include "game/GameModel.h"
#include "game/GameModelObserver.h"
#include "game/Notification.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr size_t LogCapacity = 100;

} // namespace

void GameModel::AddLogEntry(const std::string& text, bool echo)
{
    // The newest line is at the front, so the 101st entry drops the oldest from the back.
    logLines.push_front(text);
    if (logLines.size() > LogCapacity)
        logLines.pop_back();
    NotifyAll([&](GameModelObserver& view) { view.NotifyLogLineAdded(this, text); });
    if (echo)
        std::cout << text << std::endl;
}

void GameModel::PostNotification(std::unique_ptr<Notification> notification)
{
    pendingNotifications.push_back(std::move(notification));
    NotifyAll([this](GameModelObserver& view) { view.NotifyNotificationsChanged(this); });
}

void GameModel::DismissNotification(Notification* notification)
{
    const auto found = std::find_if(pendingNotifications.begin(), pendingNotifications.end(),
                                    [&](const auto& pending) { return pending.get() == notification; });
    if (found != pendingNotifications.end()) {
        // Ownership moves out before the erase, which then destroys only an empty pointer.
        retiredNotifications.push_back(std::move(*found));
        pendingNotifications.erase(found);
    }
    NotifyAll([this](GameModelObserver& view) { view.NotifyNotificationsChanged(this); });
}

std::vector<Notification*> GameModel::Notifications() const
{
    std::vector<Notification*> list;
    for (const auto& notification : pendingNotifications)
        list.push_back(notification.get());
    return list;
}

void GameModel::CheckAchievement(unsigned n)
{
    // Check also records the achievement, so a second call posts nothing.
    if (!achievements.Check(n, *simulation))
        return;
    const Achievement& achievement = AchievementTable()[n];
    PostNotification(
        std::make_unique<AchievementNotification>(UnlockMessage(n), achievement.text, achievement.title, this));
}

void GameModel::CheckAllAchievements()
{
    for (unsigned n = 0; n < AchievementCount; n++)
        CheckAchievement(n);
}

void GameModel::ElementDiscovered(int, const std::string& logLine)
{
    RebuildToolMenus();
    AddLogEntry(logLine, false);
    // The checks read the simulation's acquired flags, so the new element must be marked there
    // before this method is called.
    CheckAllAchievements();
    // EndFrame saves once, however many discoveries the frame brought.
    discoveredThisFrame = true;
}
