#pragma once

namespace ui {

// A position, size or offset in window pixels.
struct Vec2
{
    int x = 0;
    int y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

} // namespace ui
