/*
 * Supplies the small value types that carry positions, rotations, colours and transforms, with the
 * short arithmetic inline and the longer routines in math.cpp. Angles cross the interface in
 * degrees and are turned into radians only for the trigonometry. Euler angles become a Quat
 * through angleAxis(), and Mat4::trs() turns a Quat into a matrix. Rotating a vector and inverting
 * a rotation both expect a unit quaternion. In products of rotations or matrices the right-hand
 * operand is applied first.
 */
#pragma once
// Vectors, quaternions and matrices in the game's frame: left-handed, y up,
// z forward, x right. Euler angles are degrees applied z, then x, then y.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Compares exactly, with no tolerance, so two results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // (0, 3, 4) becomes (0, 0.6, 0.8). A length of 1e-5 or less gives zero instead of a huge or
    // undefined direction, so callers must expect a result that isn't unit length.
    Vec3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: cross(up, forward) is right, and swapping the two gives left. Parallel inputs
// give zero.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
// Here t isn't clamped, unlike in lerpf(): t = 1.5 goes half the distance beyond b.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// Works per component, so the result can mix both inputs: (1, 5, 0) and (3, 2, 0) give (1, 2, 0).
constexpr Vec3 min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vec3 max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
// Unsigned angle between two directions, in degrees.
inline float angleBetween(Vec3 a, Vec3 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // A zero-length direction has no angle and reads as 0; the clamp below keeps rounding from
    // taking acos out of its range.
    if (d < 1e-12f) return 0.0f;
    return std::acos(std::clamp(dot(a, b) / d, -1.0f, 1.0f)) * kRadToDeg;
}

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Quat {
    // The default w of 1 makes a new Quat the identity rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat angleAxis(float degrees, Vec3 axis) {
        Vec3 n = axis.normalized();
        // Half the angle, because rotating a vector applies the quaternion on both sides. 90
        // degrees about y gives (0, 0.707, 0, 0.707).
        float h = degrees * kDegToRad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Rotation by z, then x, then y degrees.
    static Quat euler(float ex, float ey, float ez) {
        return angleAxis(ey, Vec3::up()) * angleAxis(ex, Vec3::right()) * angleAxis(ez, Vec3::forward());
    }
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
    // The rotation that turns +z to `forward` with +y as near `up` as it can be.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());

    // (a * b) * v equals a * (b * v), which is why euler() writes its z rotation last to have it
    // act first.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // The expanded form of q * v * inverse(q), with two cross products in place of two quaternion
    // products; it holds only at unit length.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
    // This is the conjugate, which equals the inverse only for a unit quaternion.
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        if (m < 1e-12f) return identity();
        return {x / m, y / m, z / m, w / m};
    }
    // Degrees in [0, 360) for each axis, the inverse of euler().
    Vec3 eulerAngles() const;
};

inline float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Angle in degrees between two orientations.
inline float angleBetween(Quat a, Quat b) {
    // The absolute value makes q and -q count as equal, and the cap keeps acos in range. Below
    // about 0.16 degrees the result is 0.
    float d = std::min(std::fabs(dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}
Quat slerp(Quat a, Quat b, float t);

// Column-major 4x4 matrix: m[column * 4 + row].
struct Mat4 {
    // Identity by default; orthographic() relies on this and sets only the entries that differ.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Left-handed perspective looking down +z; depth maps to [-1, 1].
    static Mat4 perspective(float fovYDegrees, float aspect, float nearClip, float farClip);
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearClip, float farClip);

    // The translation's x is at(0, 3), stored in m[12].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const;
    Mat4 inverse() const;
};

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * clamp01(t); }
// Lands exactly on the target instead of overshooting: with a step of 3, 0 goes to 3 on the way to
// 10, and 9 goes to 10. A negative maxDelta moves away.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float m = d.magnitude();
    // The second test prevents a division by zero when the points coincide and maxDelta is
    // negative.
    if (m <= maxDelta || m < 1e-9f) return target;
    return current + d / m * maxDelta;
}

// A half-line: where queries and picking rays start and which way they point.
struct Ray {
    Vec3 origin;
    // Need not be unit length: getPoint() normalizes it, so distance is in world units. A zero
    // direction returns the origin.
    Vec3 direction;
    Vec3 getPoint(float distance) const { return origin + direction.normalized() * distance; }
};

}  // namespace engine
