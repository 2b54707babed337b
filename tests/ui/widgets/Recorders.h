#pragma once

#include "ui/widgets/Button.h"

#include <functional>
#include <string>
#include <vector>

// A button action that logs what it is told and can run a test's code on a press.
class RecordingButtonAction : public ui::ButtonAction
{
public:
    explicit RecordingButtonAction(std::vector<std::string>& log) : log(log) {}
    void Pressed(ui::Button* sender) override
    {
        log.push_back("Pressed " + sender->Caption());
        if (onPress)
            onPress(sender);
    }
    void AlternatePressed(ui::Button* sender) override { log.push_back("Alternate " + sender->Caption()); }
    void PointerEntered(ui::Button* sender) override { log.push_back("Entered " + sender->Caption()); }

    std::function<void(ui::Button*)> onPress;

private:
    std::vector<std::string>& log;
};
