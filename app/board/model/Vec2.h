#pragma once

namespace voltara {

/// A position on the stage, or an offset, in pixels; y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr Vec2 turned(int clockwiseQuarterTurns) const
    {
        return clockwiseQuarterTurns == 0 ? *this : Vec2{-y, x}.turned(clockwiseQuarterTurns - 1);
    }
};

} // namespace voltara
