#pragma once

#include <cmath>

namespace engine
{

// Small value types for positions, colours and rotations. The world is 2D with depth: x to the
// right, y up, z into the screen (larger z is farther from the camera).

struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    friend constexpr bool operator==(Vec3, Vec3) = default;

    // Component-wise product, as scales combine.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float Length() const { return std::sqrt(Dot(*this, *this)); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// A unit quaternion. Euler angles are in degrees and apply about z first, then x, then y, so a
// rotation about z alone (the common case in a 2D scene) reads back unchanged.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vec3 degrees);
    static Quaternion AngleAxis(float degrees, Vec3 axis);
    // Angles in [0, 360) degrees.
    Vec3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const;

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

// An affine transform: a 3x3 linear part (rotation and scale, maybe sheared by a parent with
// non-uniform scale) and a translation. Points map as m * p + t.
struct Affine
{
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    static Affine Trs(Vec3 translation, Quaternion rotation, Vec3 scale);
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    // The inverse; a singular transform (a zero scale) maps everything to the origin.
    Affine Inverse() const;
    friend Affine operator*(const Affine& a, const Affine& b);
};

inline Quaternion Quaternion::Euler(Vec3 degrees)
{
    constexpr float HALF_RADIANS = 3.14159265358979323846f / 360.0f;
    const float cx = std::cos(degrees.x * HALF_RADIANS), sx = std::sin(degrees.x * HALF_RADIANS);
    const float cy = std::cos(degrees.y * HALF_RADIANS), sy = std::sin(degrees.y * HALF_RADIANS);
    const float cz = std::cos(degrees.z * HALF_RADIANS), sz = std::sin(degrees.z * HALF_RADIANS);
    const Quaternion qx{sx, 0, 0, cx};
    const Quaternion qy{0, sy, 0, cy};
    const Quaternion qz{0, 0, sz, cz};
    return qy * qx * qz;
}

inline Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis)
{
    const float length = axis.Length();
    if (length == 0.0f)
    {
        return Identity();
    }
    constexpr float HALF_RADIANS = 3.14159265358979323846f / 360.0f;
    const float s = std::sin(degrees * HALF_RADIANS) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(degrees * HALF_RADIANS)};
}

inline Vec3 Quaternion::Rotate(Vec3 v) const
{
    const Vec3 u{x, y, z};
    const Vec3 t = 2.0f * Vec3::Cross(u, v);
    return v + w * t + Vec3::Cross(u, t);
}

inline Vec3 Quaternion::EulerAngles() const
{
    // Inverts Euler's y * x * z order: the x angle comes from the matrix element (1, 2).
    constexpr float DEGREES = 180.0f / 3.14159265358979323846f;
    const float m12 = 2.0f * (y * z - w * x);
    float ex, ey, ez;
    if (std::fabs(m12) < 0.9999f)
    {
        ex = std::asin(-m12);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    else
    {
        // Gimbal lock: only the sum or difference of y and z is defined; put it all on y.
        ex = m12 < 0 ? 1.57079632679f : -1.57079632679f;
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    }
    auto wrap = [](float degrees)
    {
        float wrapped = std::fmod(degrees, 360.0f);
        if (wrapped < 0.0f)
        {
            wrapped += 360.0f;
        }
        // Rounding can leave a value a hair below 360; call it 0.
        return wrapped >= 359.9995f ? 0.0f : wrapped;
    };
    return {wrap(ex * DEGREES), wrap(ey * DEGREES), wrap(ez * DEGREES)};
}

inline Affine Affine::Trs(Vec3 translation, Quaternion q, Vec3 scale)
{
    Affine a;
    const Vec3 columns[3] = {q.Rotate({scale.x, 0, 0}), q.Rotate({0, scale.y, 0}),
                             q.Rotate({0, 0, scale.z})};
    for (int c = 0; c < 3; ++c)
    {
        a.m[0][c] = columns[c].x;
        a.m[1][c] = columns[c].y;
        a.m[2][c] = columns[c].z;
    }
    a.t = translation;
    return a;
}

inline Vec3 Affine::TransformVector(Vec3 v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

inline Vec3 Affine::TransformPoint(Vec3 p) const
{
    return TransformVector(p) + t;
}

inline Affine Affine::Inverse() const
{
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Affine inv;
    if (det == 0.0f)
    {
        for (auto& row : inv.m)
        {
            row[0] = row[1] = row[2] = 0.0f;
        }
        inv.t = {};
        return inv;
    }
    const float d = 1.0f / det;
    inv.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * d;
    inv.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * d;
    inv.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * d;
    inv.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * d;
    inv.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * d;
    inv.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * d;
    inv.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * d;
    inv.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * d;
    inv.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * d;
    inv.t = -inv.TransformVector(t);
    return inv;
}

inline Affine operator*(const Affine& a, const Affine& b)
{
    Affine r;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        }
    }
    r.t = a.TransformPoint(b.t);
    return r;
}

} // namespace engine
