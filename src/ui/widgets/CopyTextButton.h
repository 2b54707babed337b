#pragma once

#include "ui/widgets/Button.h"

namespace ui {

class Label;

// A button that puts its whole caption on the clipboard when pressed and says "Copied!" in its companion label,
// which the same window holds. From the first copy on it stays tinted green.
class CopyTextButton : public Button
{
public:
    CopyTextButton(Vec2 position, Vec2 size, std::string caption, Label* companion);
    ~CopyTextButton() override;

    void HandlePointerEnter(int x, int y) override;
    void HandlePointerLeave(int x, int y) override;
    void HandlePress(int x, int y, int button) override;

private:
    Label* companion;
};

} // namespace ui
