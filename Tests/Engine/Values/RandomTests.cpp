/*
 * Fixes the exact output of the seeded generator and checks the statistical shape of what is built
 * on it. Each Random carries its own state, and the calls advance it, so the order and number of
 * draws are part of what the pinned tests compare. Integer ranges, floats and geometric samples
 * are first checked for bounds, then for even spread over many draws. The seeds are fixed, so the
 * statistical checks do not vary from run to run.
 */
#include "Engine/Values/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Pinned values: the same on every machine, checked against a second implementation of
// xoshiro128** with SplitMix64 seeding. Changing them breaks every recorded run.
TEST(Random, SequenceIsPinned) {
    Random r(42);
    EXPECT_EQ(r.NextUInt(), 1776835114u);
    EXPECT_EQ(r.NextUInt(), 4165204688u);
    EXPECT_EQ(r.NextUInt(), 17111135u);
    EXPECT_EQ(r.NextUInt(), 2317295270u);
    EXPECT_EQ(r.NextUInt(), 2792088233u);

    // An all-zero xoshiro state would produce zeros forever, so seed 0 has to be expanded into a
    // nonzero state.
    Random zero(0);
    EXPECT_EQ(zero.NextUInt(), 3737715805u);
    EXPECT_EQ(zero.NextUInt(), 2584255861u);
    EXPECT_EQ(zero.NextUInt(), 2876756834u);
}

TEST(Random, RangesArePinned) {
    Random a(12345);
    const std::vector<int> hundred = {53, 58, 47, 94, 29, 11, 33, 80, 66, 56};
    for (int expected : hundred)
        EXPECT_EQ(a.Range(0, 100), expected);

    Random b(12345);
    // The upper bound is exclusive: -5 to 5 covers ten values, with 4 the largest.
    const std::vector<int> small = {0, 0, -1, 4, -3, -4, -2, 3, 1, 0};
    for (int expected : small)
        EXPECT_EQ(b.Range(-5, 5), expected);

    Random c(7);
    EXPECT_FLOAT_EQ(c.Value(), 0.4193505346775055f);
    EXPECT_FLOAT_EQ(c.Value(), 0.3618946969509125f);
    EXPECT_FLOAT_EQ(c.Value(), 0.6968157887458801f);
    EXPECT_FLOAT_EQ(c.Value(), 0.8356246948242188f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(2024), b(2024), other(2025);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs |= x != other.NextUInt();
    }
    EXPECT_TRUE(differs);

    Random c(99);
    const float first = c.Value();
    c.Range(0, 10);
    c.InsideUnitSphere();
    // Reseeding restarts the sequence however many values were drawn in between.
    c.Seed(99);
    EXPECT_EQ(c.Value(), first);

    Random d(5);
    d.NextUInt();
    const Random::State saved = d.GetState();
    const std::uint32_t next = d.NextUInt();
    Random e(1);
    e.SetState(saved);
    EXPECT_EQ(e.NextUInt(), next);
    // All zeros is a fixed point of xoshiro, so SetState must not keep it. Two outputs are
    // combined because a single zero is a legitimate value.
    e.SetState({0, 0, 0, 0});
    EXPECT_NE(e.NextUInt() | e.NextUInt(), 0u);
}

TEST(Random, IntegerRange) {
    Random r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed integer range returns the first bound.
    EXPECT_EQ(r.Range(5, 3), 5);
    EXPECT_EQ(r.Range(5, 6), 5);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const int v = r.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        ++counts[v + 3];
    }
    // Six values share 60000 draws, so 10000 each is expected. The standard deviation is about 91,
    // which makes 500 a generous margin.
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 500);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit in int, so computing it in signed
        // arithmetic would overflow.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeAndValue) {
    Random r(3);
    double sum = 0;
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(-2.5f, 7.5f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 7.5f);
        // Unlike the integer form, float bounds may come in either order, and both ends are
        // allowed as results.
        const float w = r.Range(10.0f, 5.0f);
        ASSERT_GE(w, 5.0f);
        ASSERT_LE(w, 10.0f);
    }
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, Geometry) {
    Random r(11);
    Vector3 sum(0);
    for (int i = 0; i < 20000; ++i) {
        const Vector2 c = r.InsideUnitCircle();
        ASSERT_LE(SqrMagnitude(c), 1.0f);
        const Vector3 s = r.InsideUnitSphere();
        ASSERT_LE(SqrMagnitude(s), 1.0f);
        const Vector3 o = r.OnUnitSphere();
        ASSERT_NEAR(Magnitude(o), 1.0f, 1e-6f);
        sum += o;
        const Quaternion q = r.RotationUniform();
        ASSERT_NEAR(Dot(q, q), 1.0f, 1e-6f);
    }
    // Uniform directions average out to nearly nothing.
    EXPECT_LT(Magnitude(sum / 20000.0f), 0.03f);

    // Points inside the circle fill it: about a quarter lie within radius 0.5.
    int inner = 0;
    for (int i = 0; i < 20000; ++i)
        inner += SqrMagnitude(r.InsideUnitCircle()) < 0.25f;
    // A quarter of the area lies within half the radius. Picking the radius evenly would crowd the
    // center and give about one half.
    EXPECT_NEAR(inner / 20000.0, 0.25, 0.02);
}

TEST(Random, GeometryIsPinned) {
    // Bit-exact on every machine: integer grids and correctly rounded operations only.
    Random r(8);
    const Vector2 c = r.InsideUnitCircle();
    const Vector3 s = r.OnUnitSphere();
    const Quaternion q = r.RotationUniform();
    // The calls must repeat in the same order, since each one starts from the state the previous
    // one left.
    Random again(8);
    EXPECT_EQ(again.InsideUnitCircle(), c);
    EXPECT_EQ(again.OnUnitSphere(), s);
    EXPECT_EQ(again.RotationUniform(), q);
    // EXPECT_EQ on floats is deliberate here: a change in the number of draws or in the order of
    // the arithmetic has to show up.
    EXPECT_EQ(c, Vector2(0.173277915f, 0.420085609f));
    EXPECT_EQ(s, Vector3(-0.115309499f, -0.0281851776f, 0.992929637f));
    EXPECT_EQ(q, Quaternion(0.0520974547f, 0.570305169f, 0.729498148f, 0.373992413f));
}

}  // namespace
}  // namespace Engine
