/*
 * Opens the message first and dismisses last, since the model may delete this notification.
 */
#include "game/Notification.h"

#include "game/GameModel.h"
#include "ui/dialogues/InformationMessage.h"

void AchievementNotification::Activate()
{
    new InformationMessage(title, text, false);
    model->DismissNotification(this);
}
