#pragma once

#include "game/brushes/DrawingBrush.h"

// The round brush: the cells inside the ellipse of the two radii.
class EllipseBrush : public DrawingBrush
{
public:
    EllipseBrush(int rx, int ry) { Resize(rx, ry); }
    ~EllipseBrush() override = default;

    void BuildMask() override;
};
