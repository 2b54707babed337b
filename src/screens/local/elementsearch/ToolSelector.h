#pragma once

class Tool;

// What the element search needs of the game screen's controller: its selection slots (0 left, 1 right, 2 middle,
// 3 replace).
class ToolSelector
{
public:
    virtual ~ToolSelector() = default;
    virtual void SelectTool(int slot, Tool* tool) = 0;
    virtual Tool* SelectedTool(int slot) const = 0;
};
