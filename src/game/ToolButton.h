#pragma once

#include "ui/widgets/Button.h"

#include <string>

// The button that stands for one tool: the tool's colour or icon, up to seven characters of its name, a border that
// marks the selection slot holding the tool (or a favourite tool), and a click of any mouse button that records
// which slot the player asked for before the action runs.
class ToolButton : public ui::Button
{
public:
    static constexpr int NoSlot = -1;
    static constexpr int LeftSlot = 0;
    static constexpr int RightSlot = 1;
    static constexpr int MiddleSlot = 2;
    static constexpr int ReplaceSlot = 3;
    static constexpr size_t MaxCaptionLength = 7;

    ToolButton(ui::Vec2 position, ui::Vec2 size, std::string caption, std::string toolIdentifier, std::string toolTip);
    ~ToolButton() override;

    void Paint(ui::Vec2 screenPosition) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandlePress(int x, int y, int button) override;
    void HandleRelease(int x, int y, int button) override;
    void UpdateDisplayText() override;

    void SetSlotHighlight(int slot);
    int SlotHighlight() const { return slotHighlight; }
    const std::string& ToolIdentifier() const { return toolIdentifier; }
    // The caption as drawn: its first seven characters.
    const std::string& ShownCaption() const { return shownCaption; }

private:
    int slotHighlight = NoSlot;
    std::string toolIdentifier;
    std::string shownCaption;
    bool pressRemembered = false;
};
