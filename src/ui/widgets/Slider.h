#pragma once

#include "ui/Colour.h"
#include "ui/Component.h"
#include "ui/widgets/ActionSlot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class Slider;

class SliderAction
{
public:
    virtual void ValueChanged(Slider* sender);
    virtual ~SliderAction() = default;
};

// A horizontal picker of a value from 0 to its steps, over a gradient between two colours; press or drag to set it.
class Slider : public Component
{
public:
    Slider(Vec2 position, Vec2 size, int steps);
    ~Slider() override;

    void Paint(Vec2 screenPosition) override;
    void HandlePointerMove(int x, int y, int dx, int dy) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandlePress(int x, int y, int button) override;

    // Clamped into 0 to steps; calls no action.
    void SetValue(int value);
    int GetValue() const { return value; }
    // Never below 0; a value above the new steps comes down to them.
    void SetSteps(int count);
    int GetSteps() const { return steps; }
    void SetColours(Colour from, Colour to);
    void SetAction(std::unique_ptr<SliderAction> next) { action.Reset(std::move(next)); }
    // The value under a pointer x relative to the slider; the action runs when it changes.
    void SetValueFromPosition(int x);
    // Where the handle's centre lies, relative to the slider.
    int HandleX() const;

private:
    int steps;
    int value = 0;
    bool dragging = false;
    std::vector<uint8_t> gradient;
    ActionSlot<SliderAction> action;
    Colour colourA{0, 0, 0, 0};
    Colour colourB{0, 0, 0, 0};
};

} // namespace ui
