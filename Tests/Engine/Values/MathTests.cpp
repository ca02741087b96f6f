/*
 * Pins the scalar, vector and quaternion helpers, including the axis conventions the rest of the
 * engine has to share. Vector results are mostly compared by distance through Near, and rotations
 * by the angle between them through SameRotation, because a rotation has two quaternion forms. The
 * Euler tests fix handedness first, then the order of axes, then the inverse conversion over a
 * grid of angles. Degenerate input such as zero vectors, opposite directions and equal ends is
 * checked next to the ordinary cases.
 */
#include "Engine/Values/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Vector3 kRight = Direction::Right, kLeft = Direction::Left, kUp = Direction::Up;
constexpr Vector3 kDown = Direction::Down, kForward = Direction::Forward, kBack = Direction::Back;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    // A NaN distance compares false, so a result containing NaN fails instead of passing
    // unnoticed.
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // Comparing the angle in degrees instead of the components lets q and -q match, since both
    // describe one rotation.
    if (Angle(a, b) < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rotations differ by " << Angle(a, b) << " degrees: (" << a.w << ", " << a.x << ", " << a.y
           << ", " << a.z << ") vs (" << b.w << ", " << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(Math, ApproximatelyIsRelativeWithAFloorNearZero) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f));
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Approximately(0.0f, 5e-7f));
    EXPECT_FALSE(Approximately(0.0f, 1e-6f));  // the floor is 8 * FLT_EPSILON, about 9.5e-7
    // The tolerance grows with the operands: at 1000 a gap of 0.0005 passes and 0.002 does not,
    // while at a million a gap of 0.5 passes.
    EXPECT_TRUE(Approximately(1000.0f, 1000.0005f));
    EXPECT_FALSE(Approximately(1000.0f, 1000.002f));
    EXPECT_TRUE(Approximately(-1e6f, -1e6f - 0.5f));
    EXPECT_FALSE(Approximately(1.0f, -1.0f));
}

TEST(Math, ApproximatelyForVectorsUsesSquaredDistance) {
    // The gap is about 9e-6, or 8.1e-11 squared. The next case, 2e-5 or 4e-10 squared, fails, so
    // the limit on the squared distance lies between them.
    EXPECT_TRUE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f)));
    EXPECT_FALSE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f)));
    EXPECT_TRUE(Approximately(Vector2(1, 2), Vector2(1.000005f, 2)));
}

TEST(Math, ScalarHelpers) {
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Clamp01(0.25f), 0.25f);
    // NaN maps to 0. A clamp made of plain comparisons can let it through, depending on how they
    // are ordered.
    EXPECT_EQ(Clamp01(std::nanf("")), 0.0f);
    EXPECT_EQ(Lerp(10.0f, 20.0f, 0.5f), 15.0f);
    EXPECT_EQ(Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Reversed ends work: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_EQ(InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    // Equal ends would divide by zero, so the result is defined as 0.
    EXPECT_EQ(InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    // The step is a positive distance, and its direction comes from the target.
    EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The result is the shorter signed turn: from 350 to 10 is +20 through zero, not -340.
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Repeat(-10.0f, 360.0f), 350.0f);
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(Math, VectorHelpers) {
    EXPECT_EQ(Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5.0f);
    EXPECT_EQ(SqrMagnitude(Vector3(1, 2, 2)), 9.0f);
    EXPECT_EQ(Magnitude(Vector2(3, 4)), 5.0f);
    EXPECT_TRUE(Near(Normalize(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f)));
    // A vector of length 1e-6 counts as too short to have a direction and gives zero, which avoids
    // dividing by a tiny length.
    EXPECT_EQ(Normalize(Vector3(0, 1e-6f, 0)), Vector3(0));
    EXPECT_EQ(Lerp(Vector3(0), Vector3(10, 20, 30), 0.5f), Vector3(5, 10, 15));
    EXPECT_EQ(MoveTowards(Vector3(0), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(MoveTowards(Vector3(0), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    EXPECT_EQ(MoveTowards(Vector2(0), Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_EQ(ProjectOnPlane(Vector3(1, 2, 3), kUp), Vector3(1, 0, 3));
    EXPECT_FLOAT_EQ(Angle(kForward, kRight), 90.0f);
    EXPECT_FLOAT_EQ(Angle(kForward, kBack), 180.0f);
    // A zero vector has no direction, so the angle is defined as 0 rather than NaN.
    EXPECT_FLOAT_EQ(Angle(kForward, Vector3(0)), 0.0f);
    // Near zero the cosine is almost flat. Rounding a float dot product this close to 1 can move
    // its arc cosine by about 0.001 degrees, ten times the tolerance here.
    EXPECT_NEAR(Angle(kForward, Vector3(0, 0.001745f, 1)), 0.1f, 1e-4f);
}

TEST(Math, CrossFollowsTheAxes) {
    // The axes are cyclic: right, up, forward. Swapping the two operands flips the sign of the
    // result.
    EXPECT_EQ(Cross(kRight, kUp), kForward);
    EXPECT_EQ(Cross(kUp, kForward), kRight);
    EXPECT_EQ(Cross(kForward, kRight), kUp);
}

// kLeft-handed: positive yaw turns forward to the right, positive pitch looks down, positive roll
// turns right up.
TEST(Math, EulerHandedness) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(0, -90, 0) * kForward, kLeft));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
    EXPECT_TRUE(Near(Euler(-90, 0, 0) * kForward, kUp));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * kRight, kUp));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * kUp, kLeft));
    EXPECT_TRUE(Near(Euler(0, 180, 0) * kForward, kBack));
    EXPECT_TRUE(Near(AngleAxis(90, kUp) * kForward, kRight));
    EXPECT_TRUE(Near(AngleAxis(90, kRight) * kForward, kDown));
    EXPECT_TRUE(Near(AngleAxis(90, kForward) * kRight, kUp));
}

// z first, then x, then y: Euler(x, y, z) == Ry * Rx * Rz.
TEST(Math, EulerOrderIsZThenXThenY) {
    // Pitch down first, then yaw: still looking straight down. (Yaw first would end up looking right.)
    EXPECT_TRUE(Near(Euler(90, 90, 0) * kForward, kDown));
    // Roll right to up first, then yaw leaves up alone.
    EXPECT_TRUE(Near(Euler(0, 90, 90) * kRight, kUp));
    // Roll first, then pitch: right turns up, then pitch turns up towards forward.
    EXPECT_TRUE(Near(Euler(90, 0, 90) * kRight, kForward));

    // Three different nonzero angles make a swapped axis or a changed order visible. In the
    // product below the rightmost factor acts first, so z is applied before x and x before y.
    const Vector3 angles(30, 40, 50);
    const Quaternion composed =
        AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
    EXPECT_TRUE(SameRotation(Euler(angles), composed));
    EXPECT_TRUE(SameRotation(Euler(30, 40, 50), composed));
}

TEST(Math, EulerAnglesInvertsEuler) {
    const Vector3 e = EulerAngles(Euler(10, 20, 30));
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 20, 1e-3f);
    EXPECT_NEAR(e.z, 30, 1e-3f);

    const Vector3 negative = EulerAngles(Euler(-30, -45, -60));
    // Angles come back in the range from 0 up to 360, so -30 returns as 330.
    EXPECT_NEAR(negative.x, 330, 1e-3f);
    EXPECT_NEAR(negative.y, 315, 1e-3f);
    EXPECT_NEAR(negative.z, 300, 1e-3f);

    const Vector3 identity = EulerAngles(QuaternionIdentity());
    EXPECT_EQ(identity, Vector3(0));

    // Gimbal lock: z is folded into y.
    const Vector3 locked = EulerAngles(Euler(90, 30, 0));
    // At a pitch of 90 degrees yaw and roll turn about the same line, so only their combination
    // can be recovered. The tolerance is ten times looser than for ordinary angles.
    EXPECT_NEAR(locked.x, 90, 1e-2f);
    EXPECT_NEAR(locked.y, 30, 1e-2f);
    EXPECT_NEAR(locked.z, 0, 1e-2f);
}

TEST(Math, EulerAnglesRoundTripsEveryRotation) {
    // The grid has 25 * 17 * 13 = 5525 combinations, including pitches of 90 and -90 and pitches
    // beyond them. Several angle triples describe one rotation, so the check below compares
    // rotations and not the angles themselves.
    for (int x = -180; x <= 180; x += 15) {
        for (int y = -360; y <= 360; y += 45) {
            for (int z = -180; z <= 180; z += 30) {
                const Quaternion q = Euler(float(x), float(y), float(z));
                const Vector3 e = EulerAngles(q);
                for (float c : {e.x, e.y, e.z}) {
                    EXPECT_GE(c, 0.0f);
                    // The upper bound is strict. Adding 360 to a tiny negative angle can round to
                    // exactly 360 in float, so wrapping alone does not guarantee it.
                    EXPECT_LT(c, 360.0f);
                }
                EXPECT_TRUE(SameRotation(Euler(e), q)) << x << " " << y << " " << z;
            }
        }
    }
}

TEST(Math, LookRotation) {
    EXPECT_TRUE(SameRotation(LookRotation(kRight), Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(LookRotation(kForward), QuaternionIdentity()));
    EXPECT_TRUE(SameRotation(LookRotation(kBack), Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(LookRotation(Vector3(0, 0, 5)), QuaternionIdentity()));

    const Vector3 dir = Normalize(Vector3(1, -2, 3));
    const Quaternion q = LookRotation(dir, kUp);
    EXPECT_TRUE(Near(Forward(q), dir));
    EXPECT_NEAR(Dot(Up(q), dir), 0.0f, 1e-5f);
    // Perpendicularity alone would also accept an upside-down result; the positive y rules that
    // out.
    EXPECT_GT(Up(q).y, 0.0f);
    EXPECT_NEAR(Right(q).y, 0.0f, 1e-5f);  // no roll: right stays level

    // kUp given as a direction not perpendicular to forward is made perpendicular.
    const Quaternion tilted = LookRotation(kForward, Vector3(1, 1, 0));
    EXPECT_TRUE(Near(Forward(tilted), kForward));
    EXPECT_TRUE(Near(Up(tilted), Normalize(Vector3(1, 1, 0))));

    // Degenerate cases.
    EXPECT_TRUE(SameRotation(LookRotation(Vector3(0)), QuaternionIdentity()));
    // Forward parallel to up leaves the roll undefined, because their cross product is zero. Only
    // the forward direction is therefore checked.
    EXPECT_TRUE(Near(Forward(LookRotation(kUp)), kUp));
    EXPECT_TRUE(Near(Forward(LookRotation(kDown, kUp)), kDown));
}

TEST(Math, FromToRotation) {
    EXPECT_TRUE(Near(FromToRotation(kForward, kRight) * kForward, kRight));
    // The target has length 2, so inputs need not be unit vectors.
    EXPECT_TRUE(Near(FromToRotation(kUp, Vector3(0, 0, 2)) * kUp, kForward));
    // Opposite directions have a zero cross product and many possible axes. The test asks only
    // that the start lands on the target, whichever axis is chosen.
    EXPECT_TRUE(Near(FromToRotation(kForward, kBack) * kForward, kBack));
    EXPECT_TRUE(Near(FromToRotation(kRight, kLeft) * kRight, kLeft));
    EXPECT_TRUE(SameRotation(FromToRotation(kUp, kUp), QuaternionIdentity()));
}

TEST(Math, AnglesBetweenRotations) {
    EXPECT_NEAR(Angle(QuaternionIdentity(), Euler(0, 90, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 350, 0)), 20.0f, 1e-3f);
    // The cosine of half this angle, 0.005 degrees, rounds to 1 in float, so a plain arc cosine
    // would return 0.
    EXPECT_NEAR(Angle(QuaternionIdentity(), Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
    EXPECT_NEAR(Angle(QuaternionIdentity(), Euler(0, 180, 0)), 180.0f, 1e-3f);
    // q and -q are the same rotation.
    const Quaternion q = Euler(10, 20, 30);
    EXPECT_NEAR(Angle(q, -q), 0.0f, 1e-3f);
    EXPECT_TRUE(Approximately(q, -q));
    EXPECT_FALSE(Approximately(q, Euler(10, 20, 31)));
}

TEST(Math, SlerpAndRotateTowards) {
    const Quaternion a = QuaternionIdentity(), b = Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Slerp(a, b, 0.0f), a));
    EXPECT_TRUE(SameRotation(Slerp(a, b, 1.0f), b));
    // Slerp clamps t, so 2 stops at b, while SlerpUnclamped carries on to 180 degrees.
    EXPECT_TRUE(SameRotation(Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0)));
    // The short way round, even from the other hemisphere.
    EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), Euler(0, 45, 0)));
    // From 350 to 10 the midpoint is 0; going the long way round would give 180.
    EXPECT_TRUE(SameRotation(Slerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), QuaternionIdentity()));

    EXPECT_TRUE(SameRotation(RotateTowards(a, b, 30.0f), Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(RotateTowards(a, b, 120.0f), b));
    // The angle between equal rotations is zero, so a step fraction computed by dividing by it
    // would not be finite.
    EXPECT_TRUE(SameRotation(RotateTowards(b, b, 10.0f), b));
}

TEST(Math, DirectionsOfARotation) {
    const Quaternion q = Euler(0, 90, 0);
    EXPECT_TRUE(Near(Forward(q), kRight));
    // The same yaw that turns forward to the right turns right to the back.
    EXPECT_TRUE(Near(Right(q), kBack));
    EXPECT_TRUE(Near(Up(q), kUp));
    EXPECT_TRUE(Near(Inverse(q) * kRight, kForward));
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kLeft, kUp), -90.0f);
    EXPECT_TRUE(SameRotation(Normalize(Quaternion(2, 0, 0, 0)), QuaternionIdentity()));
    // A zero quaternion cannot be scaled to unit length, so it becomes the identity.
    EXPECT_TRUE(SameRotation(Normalize(Quaternion(0, 0, 0, 0)), QuaternionIdentity()));
}

}  // namespace
}  // namespace Engine
