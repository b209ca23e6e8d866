/*
 * Supplies the vector, rotation and colour values the engine passes around by copy, along with the
 * blends between them. The blends of Vec3 and Color work channel by channel through the float
 * Lerp, so they share its clamping of t. Quat assumes unit length throughout: AboutZ builds such a
 * value, Rotate and inverse rely on it, and Nlerp restores it after blending.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 normalized() const {
        float l = length();
        // A vector of length 1e-5 or less gives zero instead of a division by almost nothing, so
        // the result is not certain to have length 1; {3, 4} gives {0.6, 0.8}.
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    bool operator==(const Vec3&) const = default;
    Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec2 xy() const { return {x, y}; }
};

inline float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
inline float Lerp(float a, float b, float t) {
    // Beyond the ends the result stays at a or b: Lerp(2, 6, 1.5) is 6, not 8.
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

// A rotation as a unit quaternion; most of the game rotates about z only.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quat Identity() { return {}; }
    static Quat AboutZ(float degrees) {
        // Quaternions hold half the angle, hence 360 and not 180: 90 degrees gives z and w of
        // about 0.707 each.
        float half = degrees * 3.14159265358979f / 360.0f;
        return {0, 0, std::sin(half), std::cos(half)};
    }
    // The right-hand rotation applies first: (a * b).Rotate(v) equals a.Rotate(b.Rotate(v)), up to
    // rounding.
    Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Negating the axis part undoes the rotation only at unit length, as nothing is divided by the
    // length here.
    Quat inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        Vec3 q{x, y, z};
        Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
    // The angle about z in degrees, for drawing.
    float zDegrees() const {
        // The result lies between -180 and 180, so AboutZ(270) reads back as about -90.
        return std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (y * y + z * z)) * 57.2957795f;
    }
    bool operator==(const Quat&) const = default;

    // The normalised linear blend from `a` towards `b` by `t` (clamped to 0..1), along the
    // shorter way round.
    static Quat Nlerp(Quat a, Quat b, float t) {
        t = Clamp01(t);
        // A quaternion and its negative are the same rotation, so b is flipped when the dot
        // product is negative. From 0 to 350 degrees the product is about -0.996, and the blend
        // turns back 10 degrees instead of forward 350.
        float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
        Quat q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
               a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
        float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return length > 0 ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : b;
    }

private:
    static Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

// Colour channels on a 0 to 1 scale.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    bool operator==(const Color&) const = default;
};

inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
