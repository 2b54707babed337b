/*
 * Turns presses on the game view's buttons and answers to its prompts into calls on the
 * controller. The view's modifier flags and the login state choose between the online and the
 * local variant of an action. Hovering over a menu button merely notes a pending menu, which the
 * view opens while handling the pointer move. Tool buttons carry the mouse button that chose them
 * in their slot highlight.
 */
#include "screens/game/GameView.h"

#include "client/Client.h"
#include "game/FavoritesStore.h"
#include "game/GameModel.h"
#include "game/Notification.h"
#include "game/ToolButton.h"
#include "game/tools/Tool.h"
#include "screens/game/GameController.h"
#include "ui/WindowManager.h"

namespace {

bool SomeoneLoggedIn()
{
    return Client::Instance().GetLoggedInUser().UserID != 0;
}

// Matches anywhere in the identifier, not just at its start.
bool NamesElement(const std::string& identifier)
{
    return identifier.find("DEFAULT_PT_") != std::string::npos;
}

} // namespace

void GameView::SearchAction::Pressed(ui::Button*)
{
    if (view->ctrlHeld)
        view->controller->OpenLocalBrowse();
    else
        view->controller->OpenSaveSearch("");
}

void GameView::ReloadAction::Pressed(ui::Button*)
{
    view->controller->ReloadSave();
}

void GameView::ReloadAction::AlternatePressed(ui::Button*)
{
    view->controller->OpenCurrentSavePreview();
}

// The left half overwrites the open save and the right half saves anew. Ctrl, or having nobody
// logged in, sends both to the local save window, with true for the overwriting half.
void GameView::SaveSimulationAction::LeftPressed(SplitButton*)
{
    if (view->ctrlHeld || !SomeoneLoggedIn())
        view->controller->OpenLocalSaveWindow(true);
    else
        view->controller->SaveAsCurrent();
}

void GameView::SaveSimulationAction::RightPressed(SplitButton*)
{
    if (view->ctrlHeld || !SomeoneLoggedIn())
        view->controller->OpenLocalSaveWindow(false);
    else
        view->controller->OpenSaveWindow();
}

void GameView::OptionAction::Pressed(ui::Button*)
{
    option->Trigger();
    option->NotifyListeners();
}

void GameView::OptionListener::OptionChanged(QuickOption* option)
{
    // The expired token is tested before the button is touched, since the button may be gone after
    // a rebuild. Options other than toggles have no on state to mirror.
    if (rebuild.expired() || option->kind != QuickOption::Toggle)
        return;
    button->SetToggleMode(true);
    button->SetToggled(option->IsOn());
}

void GameView::MenuAction::PointerEntered(ui::Button*)
{
    // Ignored while the mouse is held for drawing, so a stroke that strays over the menu buttons
    // doesn't switch menus.
    if (!clickOnly && !view->isMouseDown)
        view->pendingMenu = menu;
}

void GameView::MenuAction::Pressed(ui::Button* sender)
{
    if (clickOnly)
        view->controller->OpenMenuSection(menu);
    else
        PointerEntered(sender);
}

// The slot highlight of the button holds the slot of the mouse button that released it.
void GameView::ToolAction::Pressed(ui::Button* sender)
{
    auto* button = dynamic_cast<ToolButton*>(sender);
    if (!button)
        return;
    GameController& control = *view->controller;
    const bool shift = view->shiftHeld;
    const bool ctrl = view->ctrlHeld;
    const bool alt = view->altHeld;
    const std::string identifier = tool->Identifier();

    // Shift and ctrl without alt edit the favourites instead of selecting: left adds, right
    // removes, middle opens the favourites menu. A right click on a tool that is no favourite
    // changes nothing.
    if (shift && ctrl && !alt) {
        FavoritesStore& favourites = FavoritesStore::Instance();
        const int slot = button->SlotHighlight();
        if (slot == ToolButton::RightSlot && favourites.Contains(identifier))
            favourites.Remove(identifier);
        else if (slot == ToolButton::LeftSlot)
            favourites.Add(identifier);
        else if (slot == ToolButton::MiddleSlot)
            control.OpenMenuSection(MenuIndex::Favourites);
        control.RefreshFavouritesMenu();
        return;
    }
    // Must come before the slot is read below, because it redirects the selection to the replace
    // slot whichever mouse button was used.
    if (ctrl && alt && !shift && NamesElement(identifier))
        button->SetSlotHighlight(ToolButton::ReplaceSlot);
    const int slot = button->SlotHighlight();
    // A highlight outside the range from left to replace selects nothing.
    if (slot >= ToolButton::LeftSlot && slot <= ToolButton::ReplaceSlot)
        control.SelectTool(slot, tool);
}

void GameView::ColourPresetAction::Pressed(ui::Button* sender)
{
    // Storing the colour may rebuild the presets, this button among them.
    const ui::Colour colour = sender->style.backgroundIdle;
    view->controller->SelectColourPreset(preset);
    view->controller->SetDecorationColour(colour);
}

void GameView::NotificationButtonAction::Pressed(ui::Button*)
{
    notification->Activate();
}

void GameView::CloseNotificationButtonAction::Pressed(ui::Button*)
{
    view->controller->DismissNotification(notification);
}

void GameView::CloseNotificationButtonAction::AlternatePressed(ui::Button*)
{
    view->controller->DismissNotification(notification);
}

void GameView::ExitConfirmation::Answered(DialogueAnswer answer)
{
    if (answer == AnswerOkay)
        ui::WindowManager::Instance().Stop();
}

void GameView::RecordingConfirmation::Answered(DialogueAnswer answer)
{
    if (answer == AnswerOkay)
        view->recording = true;
}
