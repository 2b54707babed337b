#pragma once

#include <memory>
#include <string>
#include <vector>

class Tool;

// One of the game screen's tool menus: a button glyph, the section's name and the tools in order. A menu owns the
// tools it was given; the favourites menu only lists tools that other menus own.
class Menu
{
public:
    Menu(char icon, std::string description, bool visible)
        : icon(icon), description(std::move(description)), visible(visible)
    {}
    virtual ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    char Icon() const { return icon; }
    std::string Description() const { return description; }
    bool Visible() const { return visible; }
    std::vector<Tool*> Tools() const { return tools; }

    // Appends a tool the menu keeps.
    void AddTool(std::unique_ptr<Tool> tool);
    // Appends a tool owned elsewhere.
    void ListTool(Tool* tool) { tools.push_back(tool); }
    // Empties the list; the tools the menu keeps stay alive until it is deleted.
    void ClearTools() { tools.clear(); }

private:
    char icon;
    std::string description;
    bool visible;
    std::vector<Tool*> tools;
    std::vector<std::unique_ptr<Tool>> owned;
};
