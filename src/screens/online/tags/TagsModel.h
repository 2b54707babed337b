#pragma once

#include <string>
#include <vector>

class Client;
class OnlineSave;
class TagsView;

// Why the server refused to change a save's tags.
struct TagsModelException
{
    std::string message;
};

// The tags of one online save. Every change goes to the server, and the list the server answers with replaces the
// save's own; nothing is added or removed locally.
class TagsModel
{
public:
    explicit TagsModel(Client& client);
    virtual ~TagsModel() = default;
    TagsModel(const TagsModel&) = delete;
    TagsModel& operator=(const TagsModel&) = delete;

    // The save is observed: it belongs to the game model and is used only while the editor is open.
    void SetSave(OnlineSave* next);
    OnlineSave* GetSave() const { return save; }
    void AddObserver(TagsView* view);
    // Without a save, nothing happens; a refusal throws TagsModelException.
    void AddTag(std::string tag);
    void RemoveTag(std::string tag);
    Client& ServerClient() const { return client; }

private:
    void NotifyTagsChanged();

    Client& client;
    OnlineSave* save = nullptr;
    std::vector<TagsView*> observers;
};
