#include "Engine/Values/Math.h"

#include <algorithm>

// The rotations are worked in double and rounded once to float at the end, so that round trips
// (Euler to quaternion and back) keep float precision.

namespace Engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

struct DQuat {
    double w, x, y, z;
};

Quaternion ToFloat(const DQuat& q) {
    return Quaternion(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y),
                      static_cast<float>(q.z));
}

DQuat ToDouble(const Quaternion& q) {
    return {q.w, q.x, q.y, q.z};
}

DQuat NormalizeD(DQuat q) {
    double len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    if (!(len > 1e-12)) return {1, 0, 0, 0};
    return {q.w / len, q.x / len, q.y / len, q.z / len};
}

/// Wraps degrees into [0, 360), with a result that rounds up to 360 in float read as 0.
float Wrap360(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360.0;
    float f = static_cast<float>(r);
    return f >= 360.0f ? 0.0f : f;
}

/// The quaternion of an orthonormal basis given as the images of right, up and forward.
DQuat FromBasis(const double r[3], const double u[3], const double f[3]) {
    // Matrix with columns r, u, f: m[row][col].
    const double m00 = r[0], m01 = u[0], m02 = f[0];
    const double m10 = r[1], m11 = u[1], m12 = f[1];
    const double m20 = r[2], m21 = u[2], m22 = f[2];
    const double trace = m00 + m11 + m22;
    DQuat q;
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2;
        q = {0.25 * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        q = {(m21 - m12) / s, 0.25 * s, (m01 + m10) / s, (m02 + m20) / s};
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        q = {(m02 - m20) / s, (m01 + m10) / s, 0.25 * s, (m12 + m21) / s};
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25 * s};
    }
    return NormalizeD(q);
}

}  // namespace

float Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| and dot stays accurate for small and near-opposite angles, unlike acos.
    const double ax = from.x, ay = from.y, az = from.z, bx = to.x, by = to.y, bz = to.z;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double dot = ax * bx + ay * by + az * bz;
    if (cross == 0.0 && dot == 0.0) return 0.0f;
    return static_cast<float>(std::atan2(cross, dot) * kRad2Deg);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Quaternion Normalize(const Quaternion& q) {
    return ToFloat(NormalizeD(ToDouble(q)));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (!(len > 1e-12)) return QuaternionIdentity();
    const double half = degrees * kDeg2Rad * 0.5;
    const double s = std::sin(half) / len;
    return ToFloat({std::cos(half), axis.x * s, axis.y * s, axis.z * s});
}

Quaternion Euler(Vector3 degrees) {
    const double hx = degrees.x * kDeg2Rad * 0.5, hy = degrees.y * kDeg2Rad * 0.5,
                 hz = degrees.z * kDeg2Rad * 0.5;
    const double cx = std::cos(hx), sx = std::sin(hx);
    const double cy = std::cos(hy), sy = std::sin(hy);
    const double cz = std::cos(hz), sz = std::sin(hz);
    // qy * qx * qz, written out.
    return ToFloat({cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                    cy * cx * sz - sy * sx * cz});
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const DQuat q = NormalizeD(ToDouble(rotation));
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // Elements of the rotation matrix M = Ry * Rx * Rz that the angles come from:
    // M12 = -sin(x), M02 = sin(y)cos(x), M22 = cos(y)cos(x), M10 = cos(x)sin(z), M11 = cos(x)cos(z).
    const double m12 = 2 * (y * z - w * x);
    const double m02 = 2 * (x * z + w * y);
    const double m22 = 1 - 2 * (x * x + y * y);
    const double m10 = 2 * (x * y + w * z);
    const double m11 = 1 - 2 * (x * x + z * z);
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ex, ey, ez;
    if (cosX > 1e-6) {
        ex = std::atan2(-m12, cosX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only y - z (x = +90) or y + z (x = -90) is known; put it all in y.
        const double m00 = 1 - 2 * (y * y + z * z);
        const double m20 = 2 * (x * z - w * y);
        ex = m12 < 0 ? 3.14159265358979323846 / 2 : -3.14159265358979323846 / 2;
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    double f[3] = {forward.x, forward.y, forward.z};
    const double flen = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    if (!(flen > 1e-12)) return QuaternionIdentity();
    for (double& c : f)
        c /= flen;
    // right = up x forward, then up = forward x right.
    double r[3] = {up.y * f[2] - up.z * f[1], up.z * f[0] - up.x * f[2], up.x * f[1] - up.y * f[0]};
    const double rlen = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    if (!(rlen > 1e-9)) return FromToRotation(Direction::Forward, forward);
    for (double& c : r)
        c /= rlen;
    const double u[3] = {f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]};
    return ToFloat(FromBasis(r, u, f));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    double a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    const double alen = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double blen = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    if (!(alen > 1e-12) || !(blen > 1e-12)) return QuaternionIdentity();
    for (int i = 0; i < 3; ++i)
        a[i] /= alen, b[i] /= blen;
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    if (dot < -1.0 + 1e-12) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        double axis[3] = {0, -a[2], a[1]};  // a x (1, 0, 0)
        if (axis[1] * axis[1] + axis[2] * axis[2] < 1e-12)
            axis[0] = a[2], axis[1] = 0, axis[2] = -a[0];  // a x y
        return ToFloat(NormalizeD({0, axis[0], axis[1], axis[2]}));
    }
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return ToFloat(NormalizeD({1 + dot, c[0], c[1], c[2]}));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The relative rotation conj(a) * b; its angle is 2 atan2(|vector part|, |w|).
    const DQuat p = ToDouble(a), q = ToDouble(b);
    const double w = p.w * q.w + p.x * q.x + p.y * q.y + p.z * q.z;
    const double x = p.w * q.x - p.x * q.w - p.y * q.z + p.z * q.y;
    const double y = p.w * q.y + p.x * q.z - p.y * q.w - p.z * q.x;
    const double z = p.w * q.z - p.x * q.y + p.y * q.x - p.z * q.w;
    const double v = std::sqrt(x * x + y * y + z * z);
    return static_cast<float>(2.0 * std::atan2(v, std::fabs(w)) * kRad2Deg);
}

Quaternion SlerpUnclamped(const Quaternion& qa, const Quaternion& qb, float t) {
    const DQuat a = NormalizeD(ToDouble(qa));
    DQuat b = NormalizeD(ToDouble(qb));
    double dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (dot < 0) {
        b = {-b.w, -b.x, -b.y, -b.z};
        dot = -dot;
    }
    double wa, wb;
    if (dot > 1.0 - 1e-9) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(std::min(dot, 1.0));
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return ToFloat(
        NormalizeD({wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z}));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace Engine
