#pragma once

#include <memory>
#include <string>

class Client;
class ControllerCallback;
class OnlineSave;
class TagsModel;
class TagsView;

// The tag editor of the online save open in the game. The opener pushes View(); Exit pops it and tells the
// opener, which deletes the controller later. Adding and removing block until the server has answered.
class TagsController
{
public:
    // The save is the game's own record, whose tags the editor replaces; the process-wide client.
    TagsController(std::unique_ptr<ControllerCallback> callback, OnlineSave* save);
    TagsController(std::unique_ptr<ControllerCallback> callback, OnlineSave* save, Client& client);
    virtual ~TagsController();
    TagsController(const TagsController&) = delete;
    TagsController& operator=(const TagsController&) = delete;

    TagsView* View() const { return view.get(); }
    TagsModel* Model() const { return model.get(); }

    // Both throw TagsModelException with the server's reason.
    void AddTag(std::string tag);
    void RemoveTag(std::string tag);
    void Exit();

private:
    std::unique_ptr<ControllerCallback> callback;
    std::unique_ptr<TagsView> view;
    std::unique_ptr<TagsModel> model;
};
