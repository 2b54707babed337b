#pragma once

#include "ui/Window.h"

#include <vector>

class TagsController;
class TagsModel;

namespace ui {
class Button;
class Component;
class Label;
class Textbox;
} // namespace ui

// The tag editor's window: one row per tag, with a delete button where the user may remove it, and a box to add
// one. The rows are rebuilt from the model after every change.
class TagsView : public ui::Window
{
public:
    static constexpr int MinimumTagLength = 4;

    TagsView();
    ~TagsView() override;

    void HandlePaint() override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;

    void NotifyTagsChanged(TagsModel* model);
    // Adds the text of the tag box, then empties it; a text too short stays and is refused.
    void AddTag();

    void SetController(TagsController* owner) { controller = owner; }
    TagsController* Controller() const { return controller; }
    ui::Button* AddButton() const { return addButton; }
    ui::Button* CloseButton() const { return closeButton; }
    ui::Textbox* TagBox() const { return tagBox; }
    const std::vector<ui::Component*>& Rows() const { return rows; }

    class CloseAction;
    class AddTagAction;
    class DeleteTagAction;

private:
    TagsController* controller = nullptr;
    ui::Button* addButton = nullptr;
    ui::Button* closeButton = nullptr;
    ui::Label* headingLabel = nullptr;
    ui::Textbox* tagBox = nullptr;
    std::vector<ui::Component*> rows;
};
