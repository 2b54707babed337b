#pragma once

#include "game/tools/Tool.h"
#include "particles/PropertyField.h"

// Writes one chosen field of the particle record, with one chosen value, into every particle it is used on. The
// property window chooses the field and the value; until it has, the tool writes nothing.
class PropertyTool : public Tool
{
public:
    // The four bytes written, read by the kind of the chosen field.
    union Value {
        int integer;
        unsigned int unsignedInteger;
        float number;
    };

    PropertyKind propertyKind = ValueNone;
    Value propertyValue{0};
    int propertyOffset = 0; // byte offset of the field in ParticleRecord

    PropertyTool();

    void ApplyPoint(Simulation& sim, Brush* brush, ui::Vec2 point) override;
    void ApplyLine(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2, bool dragging) override;
    void ApplyBox(Simulation& sim, Brush* brush, ui::Vec2 point1, ui::Vec2 point2) override;
    void ApplyFill(Simulation& sim, Brush* brush, ui::Vec2 point) override;

    // Writes the value into the particle at the pixel: the particle map first, then the photon map.
    virtual void WritePropertyAt(Simulation& sim, int x, int y);
};
