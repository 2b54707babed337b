#pragma once

#include "ui/Window.h"

#include <memory>
#include <string>

class ErrorMessageCallback
{
public:
    virtual void Dismissed();
    virtual ~ErrorMessageCallback() = default;
};

// An error text with a dismiss button, which Return and Escape also press. It shows itself when built and deletes
// itself, with its callback, once dismissed.
class ErrorMessage : public ui::Window
{
public:
    ErrorMessage(const std::string& title, const std::string& message, std::unique_ptr<ErrorMessageCallback> callback);
    ~ErrorMessage() override;

    // Runs a nested frame loop until the message is dismissed or the program quits.
    static void Blocking(const std::string& title, const std::string& message);

    void HandlePaint() override;
    void HandleClosing() override;

private:
    void Dismiss();

    std::unique_ptr<ErrorMessageCallback> callback;
};
