/*
 * Lists a tool by its raw pointer before handing over ownership, because the move leaves `tool`
 * empty.
 */
#include "game/Menu.h"

#include "game/tools/Tool.h"

Menu::~Menu() = default;

void Menu::AddTool(std::unique_ptr<Tool> tool)
{
    tools.push_back(tool.get());
    owned.push_back(std::move(tool));
}
