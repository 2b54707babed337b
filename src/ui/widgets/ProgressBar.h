#pragma once

#include "ui/Component.h"

#include <string>

namespace ui {

// A framed bar filled to a percentage, or with a sliding block while the progress cannot be told (-1), under a
// centred status text.
class ProgressBar : public Component
{
public:
    static constexpr int Indeterminate = -1;

    ProgressBar(Vec2 position, Vec2 size, int progress, std::string statusText);
    ~ProgressBar() override;

    void HandleTick(float frameStep) override;
    void Paint(Vec2 screenPosition) override;

    // Values above 100 become 100.
    virtual void SetPercent(int value);
    virtual int Percent() const { return progress; }
    virtual void SetStatusText(const std::string& text) { status = text; }
    virtual std::string StatusText() const { return status; }
    float Phase() const { return phase; }

private:
    int progress;
    float phase = 0;
    std::string status;
};

} // namespace ui
