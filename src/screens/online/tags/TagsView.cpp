/*
 * Shows the tag editor window: a heading, one row per tag, a box with an add button, and a close
 * button. Presses go through small action objects to the controller, whose model calls back into
 * NotifyTagsChanged, and that rebuilds the rows from the save. Rows are therefore not edited in
 * place, and a server refusal arrives as an exception that becomes an error dialogue. The fixed
 * widgets are built once in the constructor, because the first notification already uses the add
 * button.
 */
#include "screens/online/tags/TagsView.h"

#include "client/Client.h"
#include "client/OnlineSave.h"
#include "screens/online/tags/TagsController.h"
#include "screens/online/tags/TagsModel.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"
#include "ui/widgets/WidgetCanvas.h"

#include <memory>
#include <string>
#include <utility>

namespace {

constexpr ui::Vec2 CentredOnPush{-1, -1};
constexpr ui::Vec2 WindowSize{195, 250};
constexpr int RowsTop = 35;
// Rows start at 35 and step by 16, so the third tag sits at 35 + 2 * 16 = 67.
constexpr int RowHeight = 16;
constexpr ui::Vec2 TagLabelSize{120, 16};
constexpr int TagLabelX = 35;
constexpr int DeleteButtonX = 15;
constexpr ui::Vec2 DeleteButtonSize{11, 12};
constexpr IconCode TagBoxIcon = 6;
constexpr IconCode DeleteIcon = 17;
constexpr IconCode AddIcon = 18;

// The author, a moderator and an administrator may take a tag away.
bool MayDeleteTags(const OnlineSave& save, const User& user)
{
    return save.GetUsername() == user.Username || user.Elevation == ElevationLevel::Admin ||
           user.Elevation == ElevationLevel::Mod;
}

} // namespace

class TagsView::CloseAction : public ui::ButtonAction
{
public:
    explicit CloseAction(TagsView& view) : view(view) {}
    void Pressed(ui::Button*) override
    {
        // The controller is attached after construction, so the pointer can still be null.
        if (view.controller)
            view.controller->Exit();
    }

private:
    TagsView& view;
};

class TagsView::AddTagAction : public ui::ButtonAction
{
public:
    explicit AddTagAction(TagsView& view) : view(view) {}
    void Pressed(ui::Button*) override { view.AddTag(); }

private:
    TagsView& view;
};

// Removing rebuilds the rows, which deletes this action with its button: everything it needs after the call is
// copied onto the stack first.
class TagsView::DeleteTagAction : public ui::ButtonAction
{
public:
    DeleteTagAction(TagsView& view, std::string tag) : view(view), tag(std::move(tag)) {}
    void Pressed(ui::Button*) override
    {
        TagsController* controller = view.controller;
        std::string removed = tag;
        if (!controller)
            return;
        try {
            // A refusal throws before the model notifies, so this row is still there; on success
            // the rows have been rebuilt by the time the call returns.
            controller->RemoveTag(std::move(removed));
        } catch (const TagsModelException& failure) {
            new ErrorMessage("Could not remove tag", failure.message, nullptr);
        }
    }

private:
    TagsView& view;
    std::string tag;
};

TagsView::TagsView() : ui::Window(CentredOnPush, WindowSize)
{
    auto close = std::make_unique<ui::Button>(ui::Vec2{0, size.y - 16}, ui::Vec2{195, 16}, "Close");
    close->style.horizontalAlign = ui::Alignment::Near;
    close->style.verticalAlign = ui::Alignment::Middle;
    close->SetAction(std::make_unique<CloseAction>(*this));
    closeButton = InsertComponent(std::move(close));
    SetCancelButton(closeButton);

    auto box = std::make_unique<ui::Textbox>(ui::Vec2{8, size.y - 40}, ui::Vec2{size.x - 60, 16}, "", "[new tag]");
    box->style.iconId = TagBoxIcon;
    box->style.horizontalAlign = ui::Alignment::Near;
    box->style.verticalAlign = ui::Alignment::Middle;
    tagBox = InsertComponent(std::move(box));

    // Placed from the box's own geometry: the box starts at 8 and is 195 - 60 = 135 wide, so the
    // button starts at 8 + 135 + 4 = 147 and ends at 187, leaving 8 on the right as on the left.
    auto add = std::make_unique<ui::Button>(ui::Vec2{tagBox->position.x + tagBox->size.x + 4, tagBox->position.y},
                                            ui::Vec2{40, 16}, "Add");
    add->style.iconId = AddIcon;
    add->style.horizontalAlign = ui::Alignment::Near;
    add->style.verticalAlign = ui::Alignment::Middle;
    add->SetAction(std::make_unique<AddTagAction>(*this));
    addButton = InsertComponent(std::move(add));

    auto heading = std::make_unique<ui::Label>(
        ui::Vec2{5, 5}, ui::Vec2{185, 28}, "Manage tags:    \bgTags are only to \nbe used to improve search results");
    heading->style.horizontalAlign = ui::Alignment::Near;
    heading->style.verticalAlign = ui::Alignment::Near;
    heading->SetWrapping(true);
    headingLabel = InsertComponent(std::move(heading));
}

TagsView::~TagsView() = default;

void TagsView::NotifyTagsChanged(TagsModel* model)
{
    // This can run inside the Pressed of one of these very buttons. The old rows leave the window
    // before the list is cleared, since the list is what tells them from the fixed widgets.
    for (ui::Component* row : rows)
        RetireComponent(DetachComponent(row));
    rows.clear();

    const User user = model->ServerClient().GetLoggedInUser();
    addButton->enabled = user.UserID != 0;

    const OnlineSave* save = model->GetSave();
    // True on the first call, made when the view is added as an observer before a save is set: the
    // list stays empty.
    if (!save)
        return;
    const bool deletable = MayDeleteTags(*save, user);
    int y = RowsTop;
    for (const std::string& tag : save->GetTags()) {
        auto label = std::make_unique<ui::Label>(ui::Vec2{TagLabelX, y}, TagLabelSize, tag);
        label->style.horizontalAlign = ui::Alignment::Near;
        label->style.verticalAlign = ui::Alignment::Middle;
        label->SetClipped(true);
        rows.push_back(InsertComponent(std::move(label)));
        if (deletable) {
            // The button is 12 high in a row of 16, so 2 pixels down centres it.
            auto remove = std::make_unique<ui::Button>(ui::Vec2{DeleteButtonX, y + 2}, DeleteButtonSize);
            remove->style.iconId = DeleteIcon;
            remove->style.borderWidth = {0, 0, 0, 0};
            remove->style.margin.top += 2;
            remove->style.horizontalAlign = ui::Alignment::Middle;
            remove->style.verticalAlign = ui::Alignment::Middle;
            // The action gets its own copy of the tag, because the model replaces the list this
            // reference points into.
            remove->SetAction(std::make_unique<DeleteTagAction>(*this, tag));
            rows.push_back(InsertComponent(std::move(remove)));
        }
        y += RowHeight;
    }
}

void TagsView::AddTag()
{
    const std::string tag = tagBox->Content();
    // The size is in bytes, not characters. A tag that is too short stays in the box to be
    // extended.
    if (static_cast<int>(tag.size()) < MinimumTagLength) {
        new ErrorMessage("Tag not long enough", "Must be at least 4 letters", nullptr);
        return;
    }
    try {
        if (controller)
            controller->AddTag(tag);
    } catch (const TagsModelException& failure) {
        new ErrorMessage("Could not add tag", failure.message, nullptr);
    }
    // Reached after a success and after a refusal alike, so the box is emptied in both cases.
    tagBox->SetContent("");
}

void TagsView::HandlePaint()
{
    Canvas& canvas = ui::WidgetSurface();
    // Erasing starts 2 pixels outside the window, which clears a margin around the border; it must
    // come first or it would wipe the border.
    canvas.EraseBox(position.x - 2, position.y - 2, size.x + 3, size.y + 3);
    ui::StrokeBox(canvas, position.x, position.y, size.x, size.y, ui::Palette::White);
}

void TagsView::HandleKeyDown(int key, int, bool, bool, bool)
{
    if ((key == ui::Key::Return || key == ui::Key::KeypadEnter) && HasFocus(tagBox))
        AddTag();
}
