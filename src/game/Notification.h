#pragma once

#include <string>

class GameModel;

// A clickable entry at the side of the game field, kept until the player closes it or acts on it.
class Notification
{
public:
    std::string message; // the text of its button

    explicit Notification(std::string message) : message(std::move(message)) {}
    virtual ~Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // The player clicked it. A notification that has done its work may dismiss itself here through the model.
    virtual void Activate() {}
};

// Announces an earned achievement; clicking it shows the achievement's text and dismisses it.
class AchievementNotification : public Notification
{
public:
    std::string text;
    std::string title;
    GameModel* model;

    AchievementNotification(std::string message, std::string text, std::string title, GameModel* model)
        : Notification(std::move(message)), text(std::move(text)), title(std::move(title)), model(model)
    {}

    void Activate() override;
};
