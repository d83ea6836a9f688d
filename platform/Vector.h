/*
 * Plain two- and three-component float vectors, zero by default and passed by value, whose
 * component-wise arithmetic can run at compile time; Length and Distance go through std::sqrt and
 * are ordinary run-time functions.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    // Compares components exactly, with no tolerance. A NaN component makes a vector unequal even
    // to itself, while 0.0F and -0.0F count as equal.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

struct Vector3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;

    /// Component-wise product, as used for scales.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    constexpr Vector2 XY() const { return {x, y}; }
};

} // namespace platform
