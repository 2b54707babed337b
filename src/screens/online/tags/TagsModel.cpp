/*
 * Sends each tag edit to the server, stores the returned list in the save and tells the observing
 * views to redraw from it.
 */
#include "screens/online/tags/TagsModel.h"

#include "client/Client.h"
#include "client/OnlineSave.h"
#include "screens/online/tags/TagsView.h"

#include <optional>
#include <utility>

TagsModel::TagsModel(Client& client) : client(client) {}

void TagsModel::SetSave(OnlineSave* next)
{
    save = next;
    NotifyTagsChanged();
}

void TagsModel::AddObserver(TagsView* view)
{
    // Calls the view at once, even with no save set, so a view must accept a null GetSave.
    observers.push_back(view);
    view->NotifyTagsChanged(this);
}

void TagsModel::AddTag(std::string tag)
{
    if (!save)
        return;
    std::optional<std::vector<std::string>> tags = client.TagSave(save->GetID(), tag);
    // Throwing here leaves the save's list and the views' rows as they were.
    if (!tags)
        throw TagsModelException{client.LastErrorText()};
    save->SetTags(std::move(*tags));
    NotifyTagsChanged();
}

void TagsModel::RemoveTag(std::string tag)
{
    if (!save)
        return;
    std::optional<std::vector<std::string>> tags = client.UntagSave(save->GetID(), tag);
    if (!tags)
        throw TagsModelException{client.LastErrorText()};
    save->SetTags(std::move(*tags));
    NotifyTagsChanged();
}

void TagsModel::NotifyTagsChanged()
{
    for (TagsView* view : observers)
        view->NotifyTagsChanged(this);
}
