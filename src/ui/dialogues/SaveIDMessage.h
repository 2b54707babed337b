#pragma once

#include "ui/Window.h"

// Tells the user that an upload was saved and shows the new save's number on a button that copies it to the
// clipboard. "OK", Escape and a click outside close it; Return does nothing.
class SaveIDMessage : public ui::Window
{
public:
    explicit SaveIDMessage(int saveId);

    void HandlePaint() override;
    void HandleClosing() override;
    void RequestExit(CloseReason reason) override;

private:
    void Close();
};
