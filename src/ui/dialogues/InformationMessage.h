#pragma once

#include "ui/Window.h"

#include <string>

// A possibly long text in a scrolling panel with a dismiss button, which Return and Escape also press. The large
// form is 400 x 250 whatever its text; the other is 200 wide and as high as its text needs, up to a scrolling
// panel of 206 pixels.
class InformationMessage : public ui::Window
{
public:
    InformationMessage(const std::string& title, const std::string& message, bool large);

    void HandlePaint() override;
    void HandleClosing() override;

private:
    void Dismiss();
};
