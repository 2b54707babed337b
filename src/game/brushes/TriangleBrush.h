#pragma once

#include "game/brushes/DrawingBrush.h"

// An upright triangle: its apex at the middle of the top row, its base the whole bottom row.
class TriangleBrush : public DrawingBrush
{
public:
    TriangleBrush(int rx, int ry) { Resize(rx, ry); }
    ~TriangleBrush() override = default;

    void BuildMask() override;
};
