#pragma once

// Vectors, rotations and the scalar helpers the game calls.
//
// The house space is left-handed: x right, y up, z forward. A positive angle about an axis turns
// clockwise when you look from the axis's positive end towards the origin (the left-hand rule:
// thumb along the axis, fingers curl the positive way). So:
//   - a positive y rotation (yaw) turns forward (+z) towards right (+x),
//   - a positive x rotation (pitch) turns forward (+z) down towards -y,
//   - a positive z rotation (roll) turns right (+x) up towards +y.
// Euler angles are degrees, applied z first, then x, then y: Euler(x, y, z) = Ry * Rx * Rz.
//
// GLM supplies the value types and their arithmetic (q * v rotates v by q, q1 * q2 applies q2
// first). Its look-at and Euler helpers assume other conventions, so the functions here are our own.

#include <cfloat>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
/// A unit quaternion. Careful: GLM's constructor takes (w, x, y, z), its memory holds x, y, z, w.
using Quaternion = glm::quat;

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

/// The unit directions of the house space.
namespace Direction {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
}  // namespace Direction

// ---- Scalars ----

/// The engine's approximate float equality: a relative tolerance of one in a million, and never
/// tighter than eight float epsilons, so values near zero compare sensibly.
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, FLT_EPSILON * 8.0f);
}

inline float Clamp(float value, float min, float max) {
    // Written so that a NaN value comes out as min rather than passing through.
    if (!(value > min)) return min;
    if (value > max) return max;
    return value;
}
inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// a + (b - a) * t with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

/// Moves current towards target by at most maxDelta, without overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

/// Wraps t into [0, length).
inline float Repeat(float t, float length) {
    float r = t - std::floor(t / length) * length;
    return r >= length ? 0.0f : r;
}

/// The shortest signed difference from angle current to angle target, in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

/// Lerp for angles in degrees, taking the short way round.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

/// MoveTowards for angles in degrees, taking the short way round.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// ---- Vectors ----

inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
/// The ordinary cross product: Cross(Right, Up) == Forward, Cross(Up, Forward) == Right. In a
/// left-handed space it points the way the left-hand rule gives.
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float SqrMagnitude(Vector2 v) {
    return Dot(v, v);
}
inline float SqrMagnitude(Vector3 v) {
    return Dot(v, v);
}
inline float Magnitude(Vector2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Magnitude(Vector3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vector2 a, Vector2 b) {
    return Magnitude(b - a);
}
inline float Distance(Vector3 a, Vector3 b) {
    return Magnitude(b - a);
}

/// Equal to within 1e-5 in distance (squared distance below 1e-10).
inline bool Approximately(Vector2 a, Vector2 b) {
    return SqrMagnitude(b - a) < 1e-10f;
}
inline bool Approximately(Vector3 a, Vector3 b) {
    return SqrMagnitude(b - a) < 1e-10f;
}

/// The vector scaled to length 1; the zero vector for one shorter than 1e-5.
inline Vector2 Normalize(Vector2 v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector2(0.0f);
}
inline Vector3 Normalize(Vector3 v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector3(0.0f);
}

inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

/// Moves current towards target by at most maxDistance, without overshooting.
inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 d = target - current;
    float sqr = SqrMagnitude(d);
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
    return current + d / std::sqrt(sqr) * maxDistance;
}
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 d = target - current;
    float sqr = SqrMagnitude(d);
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
    return current + d / std::sqrt(sqr) * maxDistance;
}

/// The vector's part along onNormal (which need not be unit length); zero for a zero normal.
inline Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqr = SqrMagnitude(onNormal);
    return sqr < FLT_EPSILON ? Vector3(0.0f) : onNormal * (Dot(v, onNormal) / sqr);
}
/// The vector with its part along planeNormal removed (for moving over the ground, say).
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

/// The unsigned angle between two directions, in degrees [0, 180]; 0 if either is zero.
float Angle(Vector3 from, Vector3 to);
/// The angle from `from` to `to` about `axis`, in degrees [-180, 180], positive the way a positive
/// rotation about axis turns: SignedAngle(Forward, Right, Up) == +90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

// ---- Rotations ----

inline Quaternion QuaternionIdentity() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

inline float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// The same rotation to within about 0.16 degrees (q and -q are the same rotation).
inline bool Approximately(const Quaternion& a, const Quaternion& b) {
    return std::fabs(Dot(a, b)) > 1.0f - 1e-6f;
}

/// Scaled to unit length; identity for a quaternion too short to normalise.
Quaternion Normalize(const Quaternion& q);
/// The inverse rotation (the conjugate, for a unit quaternion).
inline Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

/// A rotation of `degrees` about `axis` (normalised here), positive by the left-hand rule above.
Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation of z degrees about z, then x degrees about x, then y degrees about y.
/// Euler(0, 90, 0) * Forward == Right; Euler(90, 0, 0) * Forward == Down; Euler(0, 0, 90) * Right == Up.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

/// The Euler angles of a rotation, each in [0, 360), such that Euler(EulerAngles(q)) is q.
/// x comes from [-90, 90] (wrapped, so -30 reads 330); in gimbal lock (x = +-90) z is 0.
Vector3 EulerAngles(const Quaternion& q);

/// The rotation that turns Forward to `forward` and Up to as near `up` as it can (up made
/// perpendicular to forward). Identity for a zero forward; when up is parallel to forward, the
/// shortest rotation from Forward to `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Direction::Up);

/// The shortest rotation that turns direction `from` to direction `to`.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// The angle between two rotations, in degrees [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);

/// Spherical interpolation along the shorter arc; t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

/// Turns `from` towards `to` by at most maxDegrees, without overshooting.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// The rotation's forward (+z), right (+x) and up (+y) directions.
inline Vector3 Forward(const Quaternion& q) {
    return q * Direction::Forward;
}
inline Vector3 Right(const Quaternion& q) {
    return q * Direction::Right;
}
inline Vector3 Up(const Quaternion& q) {
    return q * Direction::Up;
}

}  // namespace Engine
