#pragma once

#include "ui/Component.h"

namespace ui {

// A turning ring of grey spokes, shown while something loads.
class Spinner : public Component
{
public:
    Spinner(Vec2 position, Vec2 size);
    ~Spinner() override;

    void HandleTick(float frameStep) override;
    void Paint(Vec2 screenPosition) override;

    float Rotation() const { return rotation; }

private:
    float rotation = 0;
    int ticks = 0;
};

} // namespace ui
